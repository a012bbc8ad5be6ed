/*
 * Measures the container as the largest child minimum on each axis, then gives each placed child
 * that minimum and splits the space left over, rounded down to whole units.
 */
#include "engine/center_container.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

Vector2 CenterContainer::_get_minimum_size() const {
  Vector2 min;
  for (Control* c : sorted_children()) {
    Vector2 m = c->get_combined_minimum_size();
    min = {std::max(min.x, m.x), std::max(min.y, m.y)};
  }
  return min;
}

void CenterContainer::_sort_children() {
  for (Control* c : sorted_children()) {
    Vector2 m = c->get_combined_minimum_size();
    Vector2 pos{std::floor((size().x - m.x) * 0.5f), std::floor((size().y - m.y) * 0.5f)};
    place_child(c, {pos, m});
  }
}

}  // namespace eng
