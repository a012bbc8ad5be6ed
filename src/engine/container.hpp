#pragma once
// Container: a control that places its direct Control children itself (their anchors and
// offsets are ignored). Hidden and top-level children are left out. Subclasses compute their
// minimum size from the children's and place them in _sort_children; a re-sort happens with
// the next layout pass after any change of a child's minimum size, flags or visibility.
#include <string>
#include <vector>

#include "engine/control.hpp"

namespace eng {

class Container : public Control {
 public:
  Container();
  explicit Container(std::string name);

  // Places child within rect by its size flags: filling it, or at its minimum size at the
  // begin, centre or end of each axis.
  void fit_child_in_rect(Control* child, const Rect2& rect);
  // The children are placed again with the next layout pass.
  void queue_sort() { _queue_layout(); }

  std::string_view theme_type() const override { return "Container"; }

 protected:
  // The children this container places: visible, not top level, in child order.
  std::vector<Control*> sorted_children() const;
  // Gives child exactly rect.
  static void place_child(Control* child, const Rect2& rect) { child->_set_layout_rect(rect); }
};

}  // namespace eng
