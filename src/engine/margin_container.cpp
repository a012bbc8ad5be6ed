/*
 * Gives all children the same inner rect, and asks for the largest child plus the margins.
 */
#include "engine/margin_container.hpp"

#include <algorithm>

namespace eng {

// A size of 100 by 50 with margins 10, 5, 20, 5 gives {10, 5, 70, 40}.
Rect2 MarginContainer::_inner() const {
  float l = float(get_theme_constant("margin_left"));
  float t = float(get_theme_constant("margin_top"));
  float r = float(get_theme_constant("margin_right"));
  float b = float(get_theme_constant("margin_bottom"));
  return {l, t, size().x - l - r, size().y - t - b};
}

Vector2 MarginContainer::_get_minimum_size() const {
  Vector2 min;
  // Children overlap, so each axis takes the maximum: 40x10 and 20x30 need 40x30.
  for (Control* c : sorted_children()) {
    Vector2 m = c->get_combined_minimum_size();
    min = {std::max(min.x, m.x), std::max(min.y, m.y)};
  }
  return min + Vector2(float(get_theme_constant("margin_left") + get_theme_constant("margin_right")),
                       float(get_theme_constant("margin_top") + get_theme_constant("margin_bottom")));
}

void MarginContainer::_sort_children() {
  Rect2 inner = _inner();
  for (Control* c : sorted_children()) fit_child_in_rect(c, inner);
}

}  // namespace eng
