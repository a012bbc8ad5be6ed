/*
 * Sets up a left-aligned toggle button with a round-ended track and a knob that sits at one end of
 * it. _extra_size and _draw_extra read the same theme constants, so the room reserved matches the
 * switch painted.
 */
#include "engine/check_button.hpp"

#include <cmath>

#include "engine/style_box_flat.hpp"

namespace eng {

CheckButton::CheckButton(std::string name) : Button(std::move(name)) {
  set_toggle_mode(true);
  set_alignment(HAlign::LEFT);
}

Vector2 CheckButton::_extra_size() const {
  float sep = text().empty() ? 0.0f : float(get_theme_constant("h_separation"));
  return {float(get_theme_constant("switch_width")) + sep, float(get_theme_constant("switch_height"))};
}

void CheckButton::_draw_extra(Canvas& canvas, const Rect2& room) {
  const float w = float(get_theme_constant("switch_width"));
  const float h = float(get_theme_constant("switch_height"));
  // Measured back from the right edge, which leaves the reserved gap between text and track.
  Rect2 track{room.end().x - w, room.position.y + std::floor((room.size.y - h) * 0.5f), w, h};
  StyleBoxFlat s;
  s.bg_color = get_theme_color(is_disabled()   ? "toggle_disabled_color"
                               : is_pressed() ? "toggle_on_color"
                                              : "toggle_off_color");
  s.set_corner_radius_all(h * 0.5f);
  s.set_content_margin_all(0.0f);
  canvas.draw_style_box(s, track);
  // The knob keeps 3 units clear of the track's edge: a height of 24 gives a radius of 9.
  const float r = h * 0.5f - 3.0f;
  const float cx = is_pressed() ? track.end().x - h * 0.5f : track.position.x + h * 0.5f;
  canvas.draw_circle({cx, track.position.y + h * 0.5f}, r, get_theme_color("knob_color"));
}

}  // namespace eng
