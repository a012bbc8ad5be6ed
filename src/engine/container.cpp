/*
 * Gives layout controls their two shared tools: the list of children to place, and the fitting of
 * one child into a slot. Subclasses walk sorted_children and pass each child a rect.
 */
#include "engine/container.hpp"

#include <cmath>

namespace eng {

Container::Container() : Control("Container") { set_mouse_filter(MouseFilter::PASS); }
Container::Container(std::string name) : Control(std::move(name)) {
  set_mouse_filter(MouseFilter::PASS);
}

void Container::fit_child_in_rect(Control* child, const Rect2& rect) {
  Vector2 min = child->get_combined_minimum_size();
  Rect2 r = rect;
  int h = child->size_flags_horizontal();
  int v = child->size_flags_vertical();
  // Without SIZE_FILL the child takes its minimum, at the begin unless a shrink flag says
  // otherwise. In a slot 100 wide, a minimum of 31 moves by 69 for the end and by 34 for the
  // centre.
  if (!(h & SIZE_FILL)) {
    r.size.x = min.x;
    if (h & SIZE_SHRINK_END) {
      r.position.x += rect.size.x - min.x;
    } else if (h & SIZE_SHRINK_CENTER) {
      r.position.x += std::floor((rect.size.x - min.x) * 0.5f);
    }
  }
  if (!(v & SIZE_FILL)) {
    r.size.y = min.y;
    if (v & SIZE_SHRINK_END) {
      r.position.y += rect.size.y - min.y;
    } else if (v & SIZE_SHRINK_CENTER) {
      r.position.y += std::floor((rect.size.y - min.y) * 0.5f);
    }
  }
  child->_set_layout_rect(r);
}

std::vector<Control*> Container::sorted_children() const {
  std::vector<Control*> out;
  for (const auto& c : children()) {
    auto* ctl = dynamic_cast<Control*>(c.get());
    if (ctl && ctl->is_visible() && !ctl->is_top_level()) out.push_back(ctl);
  }
  return out;
}

}  // namespace eng
