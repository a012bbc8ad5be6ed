/*
 * Breaks the children into lines by their minimum widths, then uses those lines both to measure
 * the container and to place the children. Measuring and placing share _lines() and the current
 * width, so the height asked for fits the lines that are placed.
 */
#include "engine/h_flow_container.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

void HFlowContainer::set_alignment(BoxAlignment alignment) {
  _alignment = alignment;
  queue_sort();
}

std::vector<HFlowContainer::Line> HFlowContainer::_lines(const std::vector<Control*>& kids,
                                                         float width) const {
  const float hsep = float(get_theme_constant("h_separation"));
  std::vector<Line> lines;
  for (size_t i = 0; i < kids.size(); ++i) {
    Vector2 m = kids[i]->get_combined_minimum_size();
    // A child that would pass the edge opens a new line: at width 100 and separation 4, three
    // children of 40 give 40 + 4 + 40 = 84, then 84 + 4 + 40 = 128, so the third wraps. One wider
    // than the container still gets a line of its own.
    if (lines.empty() || (lines.back().count > 0 && lines.back().width + hsep + m.x > width)) {
      lines.push_back({i, 0, 0, 0});
    }
    Line& line = lines.back();
    line.width += (line.count ? hsep : 0.0f) + m.x;
    line.height = std::max(line.height, m.y);
    ++line.count;
  }
  return lines;
}

Vector2 HFlowContainer::_get_minimum_size() const {
  std::vector<Control*> kids = sorted_children();
  Vector2 min;
  // Lines can wrap down to one child each, so the widest child sets the minimum width.
  for (Control* c : kids) min.x = std::max(min.x, c->get_combined_minimum_size().x);
  const float vsep = float(get_theme_constant("v_separation"));
  std::vector<Line> lines = _lines(kids, size().x);
  for (size_t i = 0; i < lines.size(); ++i) min.y += lines[i].height + (i ? vsep : 0.0f);
  return min;
}

void HFlowContainer::_sort_children() {
  std::vector<Control*> kids = sorted_children();
  std::vector<Line> lines = _lines(kids, size().x);
  _line_count = int(lines.size());
  const float hsep = float(get_theme_constant("h_separation"));
  const float vsep = float(get_theme_constant("v_separation"));
  float y = 0;
  for (const Line& line : lines) {
    float leftover = std::max(size().x - line.width, 0.0f);
    float ratio_total = 0;
    for (size_t i = line.first; i < line.first + line.count; ++i) {
      if (kids[i]->size_flags_horizontal() & SIZE_EXPAND) ratio_total += kids[i]->size_flags_stretch_ratio();
    }
    float x = 0;
    // Alignment matters only when no child takes up the leftover space.
    if (ratio_total <= 0) {
      if (_alignment == BoxAlignment::CENTER) x = std::floor(leftover * 0.5f);
      if (_alignment == BoxAlignment::END) x = leftover;
    }
    for (size_t i = line.first; i < line.first + line.count; ++i) {
      Control* c = kids[i];
      float w = c->get_combined_minimum_size().x;
      if (ratio_total > 0 && (c->size_flags_horizontal() & SIZE_EXPAND)) {
        // Leftover 30 with ratios 1 and 2 gives 10 and 20. Shares are rounded down, so a few
        // pixels may stay free at the end of the line.
        w += std::floor(leftover * c->size_flags_stretch_ratio() / ratio_total);
      }
      // The child fills its slot along the line and follows its vertical flags across it.
      Rect2 r(x, y, w, line.height);
      int v = c->size_flags_vertical();
      // FILL wins over the shrink flags. Without it the child keeps its minimum height, at the top
      // unless a shrink flag moves it.
      if (!(v & SIZE_FILL)) {
        float h = c->get_combined_minimum_size().y;
        if (v & SIZE_SHRINK_END) {
          r.position.y += line.height - h;
        } else if (v & SIZE_SHRINK_CENTER) {
          r.position.y += std::floor((line.height - h) * 0.5f);
        }
        r.size.y = h;
      }
      place_child(c, r);
      x += w + hsep;
    }
    y += line.height + vsep;
  }
}

}  // namespace eng
