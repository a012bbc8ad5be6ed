/*
 * Sizes itself from its children plus the style's margins, gives all children the same inner rect
 * and paints the style over its full size.
 */
#include "engine/panel_container.hpp"

#include <algorithm>

namespace eng {

PanelContainer::PanelContainer(std::string name) : Container(std::move(name)) {
  set_mouse_filter(MouseFilter::STOP);
}

Vector2 PanelContainer::_get_minimum_size() const {
  Vector2 min;
  for (Control* c : sorted_children()) {
    Vector2 m = c->get_combined_minimum_size();
    // Children share one rect, so each axis takes its own maximum: 100x20 and 60x50 need 100x50.
    min = {std::max(min.x, m.x), std::max(min.y, m.y)};
  }
  return min + _style_size(get_theme_stylebox("panel"));
}

void PanelContainer::_sort_children() {
  const StyleBoxFlat* style = get_theme_stylebox("panel");
  Rect2 inner{_style_begin(style), size() - _style_size(style)};
  for (Control* c : sorted_children()) fit_child_in_rect(c, inner);
}

void PanelContainer::_draw(Canvas& canvas) {
  _draw_style(canvas, get_theme_stylebox("panel"), {{}, size()});
}

}  // namespace eng
