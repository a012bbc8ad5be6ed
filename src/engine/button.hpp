#pragma once
// Button: a push button with a text (translated) and an optional icon, a style box and a text
// colour per state, and optionally a toggle. A press captures the pointer; `pressed` follows a
// release inside the button (or anywhere with keep_pressed_outside), after `toggled` in toggle
// mode. A focused button also presses on Enter or Space. It reacts to the mouse and to real
// touches, never to touches made from the mouse, so one click presses it once.
// Theme: style boxes normal, hover, pressed, hover_pressed (else pressed), disabled, focus;
// colours font_color, font_hover_color, font_pressed_color, font_hover_pressed_color,
// font_focus_color, font_disabled_color, font_outline_color; constants h_separation (icon to
// text), outline_size; font, font_size.
#include <string>

#include "engine/control.hpp"
#include "engine/ui_texture.hpp"

namespace eng {

class Texture;

class Button : public Control {
 public:
  enum class DrawMode { NORMAL, PRESSED, HOVER, DISABLED, HOVER_PRESSED };

  explicit Button(std::string name = "Button");

  const std::string& text() const { return _text; }
  void set_text(std::string text);
  const std::string& displayed_text() const;
  const Texture* icon() const { return _icon.get(*this); }
  void set_icon(const Texture* icon);
  void set_icon_path(std::string path);

  HAlign alignment() const { return _align; }
  void set_alignment(HAlign align) { _align = align; }
  bool is_clipping_text() const { return _clip_text; }
  void set_clip_text(bool clip);
  // No style box drawn (text and icon only).
  bool is_flat() const { return _flat; }
  void set_flat(bool flat) { _flat = flat; }

  bool is_disabled() const { return _disabled; }
  // Disabling drops a press under way without signals.
  void set_disabled(bool disabled);
  bool is_toggle_mode() const { return _toggle_mode; }
  void set_toggle_mode(bool on);
  // Toggle mode: whether it is on. Otherwise: held down by a pointer right now.
  bool is_pressed() const;
  // Toggle mode only; emits toggled when the state changes.
  void set_pressed(bool pressed);
  void set_pressed_no_signal(bool pressed);
  bool is_keep_pressed_outside() const { return _keep_pressed_outside; }
  void set_keep_pressed_outside(bool keep) { _keep_pressed_outside = keep; }
  DrawMode get_draw_mode() const;

  std::string_view theme_type() const override { return "Button"; }

  Signal<> pressed;
  Signal<bool> toggled;
  Signal<> button_down;
  Signal<> button_up;

 protected:
  void _gui_input(const InputEvent& event) override;
  Vector2 _get_minimum_size() const override;
  void _draw(Canvas& canvas) override;
  void _on_locale_changed() override;

  // Runs before the pressed signal (OptionButton opens its list here).
  virtual void _pressed() {}
  // Room for a drawing beside the text (a switch, a box, an arrow), separation included, and
  // which side it is on; drawn by _draw_extra in that room.
  virtual Vector2 _extra_size() const { return {}; }
  virtual bool _extra_on_left() const { return false; }
  virtual void _draw_extra(Canvas& /*canvas*/, const Rect2& /*room*/) {}
  // The text colour of the current state.
  Color _font_color() const;

 private:
  void _act();
  void _cancel_press();

  std::string _text;
  mutable std::string _shown;
  mutable bool _shown_valid = false;
  UiTexture _icon;
  HAlign _align = HAlign::CENTER;
  bool _clip_text = false;
  bool _flat = false;
  bool _disabled = false;
  bool _toggle_mode = false;
  bool _on = false;  // toggle state
  bool _keep_pressed_outside = false;
  bool _pressing = false;
  bool _inside = false;
  int _pointer = Pointer::MOUSE;
};

}  // namespace eng
