/*
 * Turns a label's text into lines and draws them, with two lazily filled caches on the way: the
 * translated string, then its wrapped lines. Setters that change the text or its wrapping drop
 * both and ask for a new minimum size; the next reader rebuilds what it needs. Measuring,
 * character counting and drawing read the same cached lines, so a revealed prefix is counted on
 * exactly what gets drawn.
 */
#include "engine/label.hpp"

#include <algorithm>
#include <cmath>

#include "engine/utf8_text.hpp"

namespace eng {

Label::Label(std::string name) : Control(std::move(name)) {
  set_mouse_filter(MouseFilter::IGNORE);
  _follow_locale();
}

void Label::set_text(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  _text_changed();
}

void Label::_text_changed() {
  // Both flags must fall before the new minimum size is asked for, as measuring reads the cached
  // lines and those are built from the cached translation.
  _shown_valid = false;
  _lines_valid = false;
  update_minimum_size();
}

void Label::_on_locale_changed() { _text_changed(); }

const std::string& Label::displayed_text() const {
  if (!_shown_valid) {
    _shown = atr(_text);
    _shown_valid = true;
  }
  return _shown;
}

void Label::set_autowrap_mode(AutowrapMode mode) {
  if (mode == _autowrap) return;
  _autowrap = mode;
  _text_changed();
}

void Label::set_clip_text(bool clip) {
  if (clip == _clip_text) return;
  // Clipping changes the width asked for, not the wrapping, so the cached lines stay valid.
  _clip_text = clip;
  update_minimum_size();
}

float Label::_wrap_width() const {
  if (_autowrap == AutowrapMode::OFF) return 0.0f;
  // A label not laid out yet has no width: measure it unwrapped until it gets one.
  return std::max(size().x - _style_size(get_theme_stylebox("normal")).x, 0.0f);
}

const std::vector<std::string>& Label::_lines() const {
  float width = _wrap_width();
  int font_size = get_theme_font_size();
  // Width and font size are compared on each read, so a resize rewraps without any notice; a theme
  // change clears the flag instead.
  if (!_lines_valid || width != _lines_width || font_size != _lines_size) {
    Font* font = get_theme_font();
    _line_cache = font ? font->wrap_lines(displayed_text(), width, font_size)
                       : std::vector<std::string>{displayed_text()};
    // At least one line is kept even for empty text, so lines.size() - 1 in _get_minimum_size
    // can't wrap around.
    if (_line_cache.empty()) _line_cache.emplace_back();
    _lines_width = width;
    _lines_size = font_size;
    _lines_valid = true;
  }
  return _line_cache;
}

float Label::get_line_height() const {
  Font* font = get_theme_font();
  return font ? font->get_height(get_theme_font_size()) : 0.0f;
}

Vector2 Label::_get_minimum_size() const {
  Font* font = get_theme_font();
  Vector2 style = _style_size(get_theme_stylebox("normal"));
  if (!font) return style;
  const auto& lines = _lines();
  int font_size = get_theme_font_size();
  float width = 0;
  if (_autowrap == AutowrapMode::OFF && !_clip_text) {
    for (const std::string& line : lines) width = std::max(width, font->get_string_size(line, font_size).x);
  }
  float spacing = float(get_theme_constant("line_spacing"));
  // Spacing goes between lines only: 3 lines of height 20 with spacing 4 need 60 + 8 = 68.
  float height = float(lines.size()) * get_line_height() + float(lines.size() - 1) * spacing;
  return Vector2{std::ceil(width), std::ceil(height)} + style;
}

int Label::get_total_character_count() const {
  size_t n = 0;
  for (const std::string& line : _lines()) n += utf8_length(line);
  return int(n);
}

float Label::visible_ratio() const {
  int total = get_total_character_count();
  if (_visible_chars < 0 || total == 0) return 1.0f;
  return std::min(float(_visible_chars) / float(total), 1.0f);
}

void Label::set_visible_ratio(float ratio) {
  if (ratio >= 1.0f) {
    _visible_chars = -1;
    return;
  }
  // Kept as a count, so it doesn't follow later text changes. Half of 7 characters gives 3; a
  // negative ratio gives 0.
  _visible_chars = int(std::floor(std::max(ratio, 0.0f) * float(get_total_character_count())));
}

void Label::_draw(Canvas& canvas) {
  const StyleBoxFlat* style = get_theme_stylebox("normal");
  _draw_style(canvas, style, {{}, size()});
  Font* font = get_theme_font();
  if (!font) return;
  Rect2 area{_style_begin(style), size() - _style_size(style)};
  const auto& lines = _lines();
  const int font_size = get_theme_font_size();
  const float line_h = get_line_height();
  const float step = line_h + float(get_theme_constant("line_spacing"));
  const float total_h = float(lines.size()) * step - (step - line_h);
  float y = area.position.y;
  if (_valign == VAlign::CENTER) y += std::floor((area.size.y - total_h) * 0.5f);
  if (_valign == VAlign::BOTTOM) y += area.size.y - total_h;
  const Color color = get_theme_color("font_color");
  const int outline = get_theme_constant("outline_size");
  const Color outline_color = get_theme_color("font_outline_color");
  const float ascent = font->get_ascent(font_size);

  if (_clip_text) canvas.push_clip_rect(area);
  size_t budget = _visible_chars < 0 ? SIZE_MAX : size_t(_visible_chars);
  for (const std::string& full : lines) {
    if (budget == 0) break;
    size_t n = utf8_length(full);
    std::string cut = n > budget ? utf8_truncate(full, budget) : std::string();
    const std::string& line = n > budget ? cut : full;
    // The budget runs on across lines: with 7 characters to show of "Hello" and "world", the first
    // line leaves 2, the second is cut to "wo" and the loop ends.
    budget = n > budget ? 0 : budget - n;
    // A partly revealed line keeps the place the whole line has.
    float x = area.position.x;
    if (_halign != HAlign::LEFT && &line == &cut) {
      float slack = area.size.x - font->get_string_size(full, font_size).x;
      x += _halign == HAlign::CENTER ? std::floor(slack * 0.5f) : slack;
    }
    // For a cut line x already holds the whole line's offset, so aligning again would shift it
    // twice. In an area 100 wide, a centred line of 60 starts at 20 however much of it shows.
    HAlign align = &line == &cut ? HAlign::LEFT : _halign;
    Vector2 baseline{x, std::round(y + ascent)};
    // The outline goes first so that the fill lies on top of it.
    if (outline > 0) {
      canvas.draw_string_outline(font, baseline, line, align, area.size.x, font_size, outline, outline_color);
    }
    canvas.draw_string(font, baseline, line, align, area.size.x, font_size, color);
    y += step;
  }
  if (_clip_text) canvas.pop_clip();
}

}  // namespace eng
