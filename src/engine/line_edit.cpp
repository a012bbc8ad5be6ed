/*
 * Edits one line of text held as UTF-32, so the caret, the length limit and deletions all index
 * whole code points; UTF-8 appears only on the way in and out. Incoming text passes through
 * _accepted, and edits by the player end in _edited, which emits text_changed. Drawing settles the
 * scroll offset, and a later click reads it to turn a position into a caret column. The caret must
 * stay within 0 and the number of code points, as insertion and deletion use it as an index
 * unchecked.
 */
#include "engine/line_edit.hpp"

#include <utf8.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/utf8_text.hpp"

namespace eng {

LineEdit::LineEdit(std::string name) : Control(std::move(name)) {
  set_focus_mode(FocusMode::CLICK);
  _follow_locale();
}

std::string LineEdit::text() const { return _utf8(0, _chars.size()); }

// Encodes the half-open range from..to; both must lie within _chars.
std::string LineEdit::_utf8(size_t from, size_t to) const {
  std::string out;
  utf8::utf32to8(_chars.begin() + std::ptrdiff_t(from), _chars.begin() + std::ptrdiff_t(to),
                 std::back_inserter(out));
  return out;
}

std::u32string LineEdit::_accepted(std::string_view text, size_t room) const {
  // Repair comes first because the unchecked decoder below relies on well-formed UTF-8.
  std::string valid = utf8_repair(text);
  std::u32string out;
  // Room is used up by accepted code points only: "a1b2" with digits only and room for 2 gives
  // "12".
  for (auto it = valid.begin(); it != valid.end() && out.size() < room;) {
    char32_t cp = utf8::unchecked::next(it);
    if (cp < 0x20 || cp == 0x7F) continue;  // no control characters on one line
    if (_digits_only && (cp < U'0' || cp > U'9')) continue;
    out.push_back(cp);
  }
  return out;
}

// Replaces the text without emitting text_changed, so a handler of that signal can call this
// without setting it off again.
void LineEdit::set_text(std::string_view text) {
  _chars = _accepted(text, _max_length > 0 ? size_t(_max_length) : SIZE_MAX);
  _caret = int(_chars.size());
  update_minimum_size();
}

void LineEdit::set_placeholder_text(std::string text) {
  _placeholder = std::move(text);
  update_minimum_size();
}

void LineEdit::set_max_length(int max_length) {
  // A negative limit becomes 0, which means no limit.
  _max_length = std::max(max_length, 0);
  if (_max_length > 0 && _chars.size() > size_t(_max_length)) {
    _chars.resize(size_t(_max_length));
    // The caret may have stood in the part just cut off.
    _caret = std::min(_caret, _max_length);
  }
}

void LineEdit::set_digits_only(bool on) {
  _digits_only = on;
  // Setting the text to itself runs it through the filter, which drops what isn't a digit and
  // moves the caret to the end.
  if (on) set_text(text());
}

void LineEdit::set_editable(bool editable) {
  _editable = editable;
  // A read-only field ignores input, so it must not go on holding the keyboard focus.
  if (!editable) release_focus();
}

void LineEdit::set_caret_column(int column) { _caret = std::clamp(column, 0, int(_chars.size())); }

void LineEdit::insert_text_at_caret(std::string_view text) {
  // With a limit of 5 and 3 characters held, room is 2 and pasting "abcd" inserts "ab". A full
  // field has room 0, so nothing changes and no signal goes out.
  size_t room = _max_length > 0 ? size_t(std::max(_max_length - int(_chars.size()), 0)) : SIZE_MAX;
  std::u32string add = _accepted(text, room);
  if (add.empty()) return;
  _chars.insert(size_t(_caret), add);
  _caret += int(add.size());
  _edited();
}

void LineEdit::_edited() {
  update_minimum_size();
  text_changed.emit(text());
}

void LineEdit::_gui_input(const InputEvent& event) {
  if (!_editable) return;
  if (std::optional<Pointer> p = primary_pointer(event)) {
    if (p->kind != Pointer::PRESS) return;
    // The caret goes to the boundary nearest the click.
    const StyleBoxFlat* style = get_theme_stylebox("normal");
    float x = p->position.x - _style_begin(style).x + _scroll;
    size_t best = 0;
    float best_d = std::fabs(x);
    for (size_t i = 1; i <= _chars.size(); ++i) {
      // Boundary i lies after i characters. With boundaries at 0, 10 and 20, x = 14 is 14, 4 and 6
      // away, so the caret goes to 1; on a tie the earlier one stays.
      float d = std::fabs(x - _prefix_width(i));
      if (d < best_d) {
        best_d = d;
        best = i;
      }
    }
    _caret = int(best);
    accept_event();
    return;
  }
  const auto* k = event.as<KeyEvent>();
  if (!k || !has_focus()) return;
  if (!k->text.empty()) {
    // The release of an event with text is taken as well, but only the press inserts.
    if (k->pressed) insert_text_at_caret(k->text);
    accept_event();
    return;
  }
  switch (k->key) {
    case Key::ESCAPE: case Key::TAB: case Key::UP: case Key::DOWN: case Key::PAGE_UP:
    case Key::PAGE_DOWN: case Key::SHIFT: case Key::CTRL: case Key::ALT: case Key::NONE:
    case Key::F1: case Key::F2: case Key::F3: case Key::F4: case Key::F5: case Key::F6:
    case Key::F7: case Key::F8: case Key::F9: case Key::F10: case Key::F11: case Key::F12:
      return;  // for the rest of the game (Escape closes panels)
    default: break;
  }
  // Keys that type (letters, digits, space) are taken here too, so they do not also act as
  // game controls; their text arrives with the press or as a separate text event.
  accept_event();
  if (!k->pressed) return;
  switch (k->key) {
    case Key::BACKSPACE:
      // At the start there is nothing to delete, and text_changed stays silent.
      if (_caret > 0) {
        _chars.erase(size_t(_caret - 1), 1);
        --_caret;
        _edited();
      }
      break;
    case Key::DELETE:
      if (size_t(_caret) < _chars.size()) {
        _chars.erase(size_t(_caret), 1);
        _edited();
      }
      break;
    // set_caret_column clamps, so stepping past either end leaves the caret where it is.
    case Key::LEFT: set_caret_column(_caret - 1); break;
    case Key::RIGHT: set_caret_column(_caret + 1); break;
    case Key::HOME: _caret = 0; break;
    case Key::END: _caret = int(_chars.size()); break;
    case Key::ENTER:
      // Holding Enter down submits once, as repeats are marked as echo.
      if (!k->echo) text_submitted.emit(text());
      break;
    default: break;
  }
}

float LineEdit::_prefix_width(size_t code_points) const {
  Font* font = get_theme_font();
  if (!font || code_points == 0) return 0.0f;
  // The prefix is measured as one string, the same way _draw measures the whole text, so caret and
  // text agree.
  return font->get_string_size(_utf8(0, code_points), get_theme_font_size()).x;
}

Vector2 LineEdit::_get_minimum_size() const {
  Font* font = get_theme_font();
  Vector2 style = _style_size(get_theme_stylebox("normal"));
  if (!font) return style;
  int font_size = get_theme_font_size();
  // Room for a few characters, as an empty field still needs to be hit.
  float width = std::ceil(font->get_string_size("MMMM", font_size).x);
  return Vector2{width, std::ceil(font->get_height(font_size))} + style;
}

void LineEdit::_draw(Canvas& canvas) {
  const StyleBoxFlat* style = get_theme_stylebox(_editable ? "normal" : "read_only");
  const Rect2 whole{{}, size()};
  _draw_style(canvas, style, whole);
  if (has_focus()) _draw_style(canvas, get_theme_stylebox("focus"), whole);
  Font* font = get_theme_font();
  if (!font) return;
  // The text area comes from the "normal" box even when "read_only" is drawn, so the text keeps
  // its place when editing is switched off, and clicks are measured from the same origin.
  const StyleBoxFlat* normal = get_theme_stylebox("normal");
  const Rect2 area{_style_begin(normal), size() - _style_size(normal)};
  const int font_size = get_theme_font_size();
  const float top = area.position.y + (area.size.y - font->get_height(font_size)) * 0.5f;
  const float baseline = std::round(top + font->get_ascent(font_size));

  canvas.push_clip_rect(area);
  if (_chars.empty()) {
    _scroll = 0;
    if (!_placeholder.empty()) {
      canvas.draw_string(font, {area.position.x, baseline}, atr(_placeholder), _align, area.size.x,
                         font_size, get_theme_color("font_placeholder_color"));
    }
  } else {
    const std::string shown = text();
    const float width = font->get_string_size(shown, font_size).x;
    const float caret_x = _prefix_width(size_t(_caret));
    if (width <= area.size.x) {
      _scroll = 0;
    } else {
      // The first clamp moves the scroll just far enough to show the caret, the second leaves no
      // gap after the text. With an area of 100, text of 150 and the caret at 130, a scroll of 0
      // becomes 30; moving the caret to 10 then brings it to 10.
      _scroll = std::clamp(_scroll, caret_x - area.size.x, caret_x);
      _scroll = std::clamp(_scroll, 0.0f, width - area.size.x);
    }
    float x = area.position.x - _scroll;
    if (width <= area.size.x && _align != HAlign::LEFT) {
      float slack = area.size.x - width;
      x += _align == HAlign::CENTER ? std::floor(slack * 0.5f) : slack;
    }
    // Alignment is already in x, so the string itself is drawn from the left.
    canvas.draw_string(font, {x, baseline}, shown, HAlign::LEFT, -1.0f, font_size,
                       get_theme_color(_editable ? "font_color" : "font_uneditable_color"));
  }
  if (has_focus() && _editable) {
    float x = area.position.x - _scroll + _prefix_width(size_t(_caret));
    if (_chars.empty() && _align != HAlign::LEFT) {
      x += _align == HAlign::CENTER ? std::floor(area.size.x * 0.5f) : area.size.x;
    } else if (!_chars.empty() && _align != HAlign::LEFT) {
      float slack = area.size.x - font->get_string_size(text(), font_size).x;
      // The same shift as the text got above: in an area of 100, centred text 40 wide moves both
      // by 30. Text that overflows gets none, as _scroll places it.
      if (slack > 0) x += _align == HAlign::CENTER ? std::floor(slack * 0.5f) : slack;
    }
    // At least one pixel, so a theme constant of 0 still leaves a caret to see.
    float w = float(std::max(get_theme_constant("caret_width"), 1));
    canvas.draw_rect({std::round(x), top, w, font->get_height(font_size)}, get_theme_color("caret_color"));
  }
  canvas.pop_clip();
}

}  // namespace eng
