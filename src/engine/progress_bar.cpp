/*
 * Draws the bar in layers, background, fill, then text, with the fill and the percentage both
 * taken from get_as_ratio.
 */
#include "engine/progress_bar.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

// With Range's default step of 1, a bar from 0 to 1 could show only empty or full.
ProgressBar::ProgressBar(std::string name) : Range(std::move(name)) { set_step(0.0); }

void ProgressBar::set_show_percentage(bool show) {
  _show_percentage = show;
  update_minimum_size();
}

// The text adds only to the height; the width comes from the style boxes alone.
Vector2 ProgressBar::_get_minimum_size() const {
  Vector2 bg = _style_size(get_theme_stylebox("background"));
  Vector2 fill = _style_size(get_theme_stylebox("fill"));
  Vector2 min{std::max(bg.x, fill.x), std::max(bg.y, fill.y)};
  if (_show_percentage) {
    if (Font* font = get_theme_font()) min.y = std::max(min.y, std::ceil(font->get_height(get_theme_font_size())));
  }
  return min;
}

void ProgressBar::_draw(Canvas& canvas) {
  _draw_style(canvas, get_theme_stylebox("background"), {{}, size()});
  float width = std::round(size().x * float(get_as_ratio()));
  if (width > 0) _draw_style(canvas, get_theme_stylebox("fill"), {0, 0, width, size().y});
  if (!_show_percentage) return;
  Font* font = get_theme_font();
  if (!font) return;
  int font_size = get_theme_font_size();
  std::string text = std::to_string(int(std::round(get_as_ratio() * 100.0))) + "%";
  // The baseline that centres the line: height 20, line height 14 and ascent 11 give 3 + 11 = 14.
  float y = (size().y - font->get_height(font_size)) * 0.5f + font->get_ascent(font_size);
  canvas.draw_string(font, {0, std::round(y)}, text, HAlign::CENTER, size().x, font_size,
                     get_theme_color("font_color"));
}

}  // namespace eng
