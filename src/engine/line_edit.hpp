#pragma once
// LineEdit: a one-line text field. Clicking it takes the keyboard focus; while focused it
// takes typed text (KeyEvent::text, UTF-8) and Backspace, Delete, Left, Right, Home, End and
// Enter (text_submitted). The length limit counts code points, so "é" and "あ" count one; a
// digits-only filter keeps 0–9. text_changed follows edits by the player, not set_text. The
// placeholder shows (translated) while the text is empty; the text itself is never translated.
// Theme: style boxes normal, focus (over it while focused), read_only; colours font_color,
// font_placeholder_color, font_uneditable_color, caret_color; constant caret_width; font,
// font_size.
#include <string>

#include "engine/control.hpp"

namespace eng {

class LineEdit : public Control {
 public:
  explicit LineEdit(std::string name = "LineEdit");

  std::string text() const;
  // Cut to the length limit and filtered; the caret goes to the end.
  void set_text(std::string_view text);
  void clear() { set_text({}); }
  const std::string& placeholder_text() const { return _placeholder; }
  void set_placeholder_text(std::string text);

  // In code points; 0 is no limit. A lower limit cuts the text.
  int max_length() const { return _max_length; }
  void set_max_length(int max_length);
  bool is_digits_only() const { return _digits_only; }
  void set_digits_only(bool on);
  bool is_editable() const { return _editable; }
  void set_editable(bool editable);
  HAlign alignment() const { return _align; }
  void set_alignment(HAlign align) { _align = align; }

  // In code points from the start.
  int caret_column() const { return _caret; }
  void set_caret_column(int column);
  // As if typed: filtered, cut to the limit; emits text_changed when anything went in.
  void insert_text_at_caret(std::string_view text);

  bool wants_text_input() const override { return _editable; }
  std::string_view theme_type() const override { return "LineEdit"; }

  Signal<const std::string&> text_changed;
  Signal<const std::string&> text_submitted;

 protected:
  void _gui_input(const InputEvent& event) override;
  Vector2 _get_minimum_size() const override;
  void _draw(Canvas& canvas) override;
  void _on_locale_changed() override { update_minimum_size(); }

 private:
  // The code points of text that pass the filter, at most room of them.
  std::u32string _accepted(std::string_view text, size_t room) const;
  std::string _utf8(size_t from, size_t to) const;
  float _prefix_width(size_t code_points) const;
  void _edited();

  std::u32string _chars;
  std::string _placeholder;
  int _max_length = 0;
  int _caret = 0;
  bool _digits_only = false;
  bool _editable = true;
  HAlign _align = HAlign::LEFT;
  float _scroll = 0.0f;  // how far the text is shifted left to keep the caret in view
};

}  // namespace eng
