/*
 * Turns pointer and key events into button signals and draws the button from its current state. A
 * press is held in a few flags that pointer events and cancelling change; the look is worked out
 * from them on each request, not stored. Pointer release and key press meet in one action step,
 * which flips a toggle and emits the signals. Handlers may destroy the button, so a weak reference
 * is checked before members are touched again.
 */
#include "engine/button.hpp"

#include <algorithm>
#include <cmath>

#include "engine/texture.hpp"

namespace eng {

Button::Button(std::string name) : Control(std::move(name)) {
  _follow_locale();
  // A press left standing while the button is hidden or out of the tree would block it later,
  // because a new press is ignored while `_pressing` is set.
  visibility_changed.connect([this] {
    if (!is_visible()) _cancel_press();
  });
  tree_exiting.connect([this] { _cancel_press(); });
}

void Button::set_text(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  // New text needs the same work as a new language: drop the cached translation and measure again.
  _on_locale_changed();
}

void Button::_on_locale_changed() {
  _shown_valid = false;
  update_minimum_size();
}

// Translates on the first call after a change and then reuses the result. The returned reference
// is to that cache, so its content changes with the text or the language.
const std::string& Button::displayed_text() const {
  if (!_shown_valid) {
    _shown = atr(_text);
    _shown_valid = true;
  }
  return _shown;
}

void Button::set_icon(const Texture* icon) {
  _icon.set(icon);
  update_minimum_size();
}

void Button::set_icon_path(std::string path) {
  _icon.set_path(std::move(path));
  update_minimum_size();
}

void Button::set_clip_text(bool clip) {
  _clip_text = clip;
  update_minimum_size();
}

void Button::set_disabled(bool disabled) {
  if (disabled == _disabled) return;
  _disabled = disabled;
  // With the press dropped, a later release finds `_pressing` false and emits nothing.
  if (disabled) _cancel_press();
}

void Button::set_toggle_mode(bool on) {
  _toggle_mode = on;
  // `_on` must not outlive toggle mode, since get_draw_mode() reads it without checking the mode
  // and would keep drawing the button as pressed. No signal is sent for this.
  if (!on) _on = false;
}

bool Button::is_pressed() const { return _toggle_mode ? _on : _pressing; }

void Button::set_pressed(bool on) {
  if (!_toggle_mode || on == _on) return;
  _on = on;
  // Emitted last, with the new state already set, so a handler reads the right value and nothing
  // here touches the button afterwards.
  toggled.emit(on);
}

void Button::set_pressed_no_signal(bool on) {
  if (_toggle_mode) _on = on;
}

void Button::_cancel_press() {
  _pressing = false;
  _inside = false;
}

// Disabled wins over everything, and hover counts only while no press is held. For a held button
// the comparison with `_on` works as an exclusive or: a toggle that is on shows released with the
// pointer inside and pressed again once it is dragged out. A plain button has `_on` false, so it
// simply follows the pointer.
Button::DrawMode Button::get_draw_mode() const {
  if (_disabled) return DrawMode::DISABLED;
  if (!_pressing && is_hovered()) return _on ? DrawMode::HOVER_PRESSED : DrawMode::HOVER;
  bool down = _on;
  // While held, a toggle that is on shows released, so the press shows what it will do.
  if (_pressing) down = (_inside || _keep_pressed_outside) != _on;
  return down ? DrawMode::PRESSED : DrawMode::NORMAL;
}

void Button::_gui_input(const InputEvent& event) {
  if (_disabled) return;
  if (const auto* k = event.as<KeyEvent>()) {
    // Repeats of a held key are ignored, so one key press acts once. Keys act on the way down and
    // send neither button_down nor button_up.
    if (has_focus() && k->pressed && !k->echo && (k->key == Key::ENTER || k->key == Key::SPACE)) {
      accept_event();
      _act();
    }
    return;
  }
  std::optional<Pointer> p = primary_pointer(event);
  if (!p) return;
  switch (p->kind) {
    case Pointer::PRESS:
      // The first pointer owns the press; a second finger is ignored until it ends, and motion or
      // release counts only with the stored id.
      if (_pressing) return;
      _pressing = true;
      _inside = true;
      _pointer = p->id;
      accept_event();
      button_down.emit();
      break;
    case Pointer::MOTION:
      if (_pressing && p->id == _pointer) _inside = has_point(p->position);
      break;
    case Pointer::RELEASE: {
      if (!_pressing || p->id != _pointer) return;
      // Tests the release position itself, as the pointer may have moved since the last motion
      // event.
      bool act = has_point(p->position) || _keep_pressed_outside;
      // Cleared before the signals, so their handlers already see the press as over.
      _cancel_press();
      accept_event();
      WeakRef<Button> self(this);
      button_up.emit();
      if (act && self) _act();
      break;
    }
  }
}

// The order is toggled, _pressed(), pressed, with the new toggle state in place before the first.
// The button is checked after each step that can run outside code.
void Button::_act() {
  WeakRef<Button> self(this);
  if (_toggle_mode) {
    _on = !_on;
    toggled.emit(_on);
    if (!self) return;
  }
  _pressed();
  if (self) pressed.emit();
}

Color Button::_font_color() const {
  switch (get_draw_mode()) {
    case DrawMode::NORMAL:
      return get_theme_color(has_focus() ? "font_focus_color" : "font_color");
    case DrawMode::HOVER: return get_theme_color("font_hover_color");
    case DrawMode::PRESSED: return get_theme_color("font_pressed_color");
    case DrawMode::HOVER_PRESSED: return get_theme_color("font_hover_pressed_color");
    case DrawMode::DISABLED: return get_theme_color("font_disabled_color");
  }
  return get_theme_color("font_color");
}

Vector2 Button::_get_minimum_size() const {
  Vector2 min;
  Font* font = get_theme_font();
  int font_size = get_theme_font_size();
  if (font && !displayed_text().empty()) {
    Vector2 t = font->get_string_size(displayed_text(), font_size);
    // Clipped text asks for no width but keeps its height, so the button can shrink below its
    // text. Without text one line's height is still reserved.
    min = {_clip_text ? 0.0f : std::ceil(t.x), std::ceil(t.y)};
  } else if (font) {
    min.y = std::ceil(font->get_height(font_size));
  }
  Vector2 icon = _icon.size(*this);
  if (icon.x > 0) {
    // The gap counts only between icon and text: text 40.3 wide with a 16 pixel icon and a
    // separation of 4 needs 41 + 16 + 4 = 61.
    min.x += icon.x + (displayed_text().empty() ? 0.0f : float(get_theme_constant("h_separation")));
    min.y = std::max(min.y, icon.y);
  }
  Vector2 extra = _extra_size();
  min = {min.x + extra.x, std::max(min.y, extra.y)};
  return min + _style_size(get_theme_stylebox("normal"));
}

void Button::_draw(Canvas& canvas) {
  const DrawMode mode = get_draw_mode();
  const StyleBoxFlat* style = nullptr;
  switch (mode) {
    case DrawMode::NORMAL: style = get_theme_stylebox("normal"); break;
    case DrawMode::HOVER: style = get_theme_stylebox("hover"); break;
    case DrawMode::PRESSED: style = get_theme_stylebox("pressed"); break;
    case DrawMode::HOVER_PRESSED:
      style = get_theme_stylebox("hover_pressed");
      if (!style) style = get_theme_stylebox("pressed");
      break;
    case DrawMode::DISABLED: style = get_theme_stylebox("disabled"); break;
  }
  const Rect2 whole{{}, size()};
  if (!_flat) _draw_style(canvas, style, whole);
  if (has_focus()) _draw_style(canvas, get_theme_stylebox("focus"), whole);

  // Content sits in the normal box's margins so the text does not jump between states.
  const StyleBoxFlat* normal = get_theme_stylebox("normal");
  Rect2 area{_style_begin(normal), size() - _style_size(normal)};
  Vector2 extra = _extra_size();
  // Cuts the extra drawing's room off one side of the content area, so icon and text are laid out
  // in what remains.
  if (extra.x > 0) {
    Rect2 room{area.position.x, area.position.y, extra.x, area.size.y};
    if (_extra_on_left()) {
      area.position.x += extra.x;
    } else {
      room.position.x = area.end().x - extra.x;
    }
    area.size.x -= extra.x;
    _draw_extra(canvas, room);
  }
  // Starts after the extra drawing, so only icon and text are clipped; the pop at the end must be
  // under the same condition.
  if (_clip_text) canvas.push_clip_rect(area);
  const Texture* icon = _icon.get(*this);
  const std::string& text = displayed_text();
  if (icon) {
    Vector2 is = icon->size();
    // An icon alone is centred; beside text it sits at the left edge, and the text is aligned in
    // the space after it.
    float x = text.empty() ? area.position.x + std::floor((area.size.x - is.x) * 0.5f) : area.position.x;
    canvas.draw_texture(*icon, {x, area.position.y + std::floor((area.size.y - is.y) * 0.5f)},
                        _disabled ? Color{1, 1, 1, 0.5f} : Canvas::WHITE);
    float used = is.x + float(get_theme_constant("h_separation"));
    area.position.x += used;
    area.size.x -= used;
  }
  Font* font = get_theme_font();
  if (font && !text.empty()) {
    int font_size = get_theme_font_size();
    // Centres the line's height in the area and goes down by the ascent to the baseline, which is
    // rounded to a whole pixel.
    float y = area.position.y + (area.size.y - font->get_height(font_size)) * 0.5f;
    Vector2 baseline{area.position.x, std::round(y + font->get_ascent(font_size))};
    int outline = get_theme_constant("outline_size");
    if (outline > 0) {
      // Drawn before the text so that the letters lie on top of their outline.
      canvas.draw_string_outline(font, baseline, text, _align, area.size.x, font_size, outline,
                                 get_theme_color("font_outline_color"));
    }
    canvas.draw_string(font, baseline, text, _align, area.size.x, font_size, _font_color());
  }
  if (_clip_text) canvas.pop_clip();
}

}  // namespace eng
