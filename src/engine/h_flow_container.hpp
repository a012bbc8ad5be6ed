#pragma once
// HFlowContainer: children left to right at their minimum widths, wrapping to a new line when
// the next one would pass the right edge; "h_separation" between children, "v_separation"
// between lines. A line is as tall as its tallest child; children that EXPAND horizontally
// share the rest of their line, otherwise the line sits at the begin, centre or end. The
// minimum height follows the width, so it is measured again once the width is known.
#include <string>
#include <vector>

#include "engine/box_container.hpp"
#include "engine/container.hpp"

namespace eng {

class HFlowContainer : public Container {
 public:
  explicit HFlowContainer(std::string name = "HFlowContainer") : Container(std::move(name)) {}

  BoxAlignment alignment() const { return _alignment; }
  void set_alignment(BoxAlignment alignment);
  // Lines after the last layout.
  int line_count() const { return _line_count; }

  std::string_view theme_type() const override { return "HFlowContainer"; }

 protected:
  Vector2 _get_minimum_size() const override;
  void _sort_children() override;
  bool _min_size_depends_on_width() const override { return true; }

 private:
  struct Line {
    size_t first = 0, count = 0;
    float width = 0, height = 0;  // minimum widths with separations; tallest child
  };
  std::vector<Line> _lines(const std::vector<Control*>& kids, float width) const;

  BoxAlignment _alignment = BoxAlignment::BEGIN;
  int _line_count = 0;
};

}  // namespace eng
