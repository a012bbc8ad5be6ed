/*
 * Sets up a left-aligned toggle button with a square beside its text. _extra_size reserves the
 * space and _draw_extra paints into the room it is handed; both read check_size, so the reserved
 * and the painted square agree.
 */
#include "engine/check_box.hpp"

#include <algorithm>
#include <cmath>

#include "engine/style_box_flat.hpp"

namespace eng {

CheckBox::CheckBox(std::string name) : Button(std::move(name)) {
  set_toggle_mode(true);
  set_alignment(HAlign::LEFT);
}

Vector2 CheckBox::_extra_size() const {
  // The gap counts only when there is text to keep apart, so a box without text is exactly
  // check_size wide.
  float sep = text().empty() ? 0.0f : float(get_theme_constant("h_separation"));
  float side = float(get_theme_constant("check_size"));
  return {side + sep, side};
}

void CheckBox::_draw_extra(Canvas& canvas, const Rect2& room) {
  const float side = float(get_theme_constant("check_size"));
  Rect2 box{room.position.x, room.position.y + std::floor((room.size.y - side) * 0.5f), side, side};
  StyleBoxFlat s;
  s.bg_color = get_theme_color(is_disabled()   ? "toggle_disabled_color"
                               : is_pressed() ? "toggle_on_color"
                                              : "toggle_off_color");
  s.set_corner_radius_all(3.0f);
  s.set_content_margin_all(0.0f);
  canvas.draw_style_box(s, box);
  if (!is_pressed()) return;
  const Vector2 tick[3] = {box.position + Vector2{side * 0.22f, side * 0.52f},
                           box.position + Vector2{side * 0.42f, side * 0.72f},
                           box.position + Vector2{side * 0.78f, side * 0.3f}};
  // The stroke is an eighth of the side but at least 2: a side of 24 gives 3.
  canvas.draw_polyline(tick, get_theme_color("knob_color"), std::max(2.0f, side / 8.0f), true);
}

}  // namespace eng
