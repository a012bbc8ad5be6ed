/*
 * Lays children out row by row in a grid whose column widths and row heights come from the largest
 * minimum size in each track. The minimum size query and the sorting pass both build on the same
 * track data, so they agree on the grid's shape. Sorting then shares the spare space among
 * expanding tracks.
 */
#include "engine/grid_container.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace eng {
namespace {

// Track sizes along one axis: minimums, with the expanding tracks sharing the rest equally.
// An expanding track whose share is below its minimum keeps its minimum and drops out.
std::vector<float> distribute(const std::vector<float>& min, const std::vector<bool>& expand,
                              float space) {
  // For minimums 100, 50 and 20, all expanding in a space of 240, the first share is 80. The 100
  // track drops out, and the other two split the remaining 140 into 70 each.
  std::vector<float> out = min;
  std::vector<bool> stretch = expand;
  float fixed = 0;
  int count = 0;
  for (size_t i = 0; i < min.size(); ++i) {
    if (stretch[i]) {
      ++count;
    } else {
      fixed += min[i];
    }
  }
  while (count > 0) {
    // Whole-unit shares can leave a little space unused: 100 over three tracks gives 33 each and
    // leaves 1.
    float share = std::floor((space - fixed) / float(count));
    bool refit = true;
    for (size_t i = 0; i < min.size(); ++i) {
      if (stretch[i] && share < min[i]) {
        stretch[i] = false;
        fixed += min[i];
        --count;
        refit = false;
      }
    }
    // Each refit removes at least one track, so the loop ends; the survivors need a new, smaller
    // share.
    if (!refit) continue;
    for (size_t i = 0; i < min.size(); ++i) {
      if (stretch[i]) out[i] = share;
    }
    break;
  }
  return out;
}

}  // namespace

void GridContainer::set_columns(int columns) {
  _columns = std::max(columns, 1);
  update_minimum_size();
}

GridContainer::Tracks GridContainer::_tracks(const std::vector<Control*>& kids) const {
  Tracks t;
  // Fewer children than columns means fewer tracks, so empty columns add no separation. Rows round
  // up: five children in three columns make two rows.
  size_t cols = std::min(size_t(_columns), kids.size());
  size_t rows = cols ? (kids.size() + cols - 1) / cols : 0;
  t.col_min.assign(cols, 0);
  t.row_min.assign(rows, 0);
  t.col_expand.assign(cols, false);
  t.row_expand.assign(rows, false);
  for (size_t i = 0; i < kids.size(); ++i) {
    size_t c = i % cols, r = i / cols;
    Vector2 m = kids[i]->get_combined_minimum_size();
    t.col_min[c] = std::max(t.col_min[c], m.x);
    t.row_min[r] = std::max(t.row_min[r], m.y);
    // One expanding child is enough to make its whole column or row expand.
    if (kids[i]->size_flags_horizontal() & SIZE_EXPAND) t.col_expand[c] = true;
    if (kids[i]->size_flags_vertical() & SIZE_EXPAND) t.row_expand[r] = true;
  }
  return t;
}

Vector2 GridContainer::_get_minimum_size() const {
  Tracks t = _tracks(sorted_children());
  // Without tracks, size() - 1 below would wrap around as an unsigned value.
  if (t.col_min.empty()) return {};
  float hsep = float(get_theme_constant("h_separation"));
  float vsep = float(get_theme_constant("v_separation"));
  return {std::accumulate(t.col_min.begin(), t.col_min.end(), 0.0f) + hsep * float(t.col_min.size() - 1),
          std::accumulate(t.row_min.begin(), t.row_min.end(), 0.0f) + vsep * float(t.row_min.size() - 1)};
}

void GridContainer::_sort_children() {
  std::vector<Control*> kids = sorted_children();
  Tracks t = _tracks(kids);
  if (t.col_min.empty()) return;
  float hsep = float(get_theme_constant("h_separation"));
  float vsep = float(get_theme_constant("v_separation"));
  std::vector<float> widths =
      distribute(t.col_min, t.col_expand, size().x - hsep * float(t.col_min.size() - 1));
  std::vector<float> heights =
      distribute(t.row_min, t.row_expand, size().y - vsep * float(t.row_min.size() - 1));
  size_t cols = widths.size();
  float y = 0;
  for (size_t r = 0; r < heights.size(); ++r) {
    float x = 0;
    // The second condition stops at the last child when the final row is only partly filled.
    for (size_t c = 0; c < cols && r * cols + c < kids.size(); ++c) {
      fit_child_in_rect(kids[r * cols + c], Rect2(x, y, widths[c], heights[r]));
      x += widths[c] + hsep;
    }
    y += heights[r] + vsep;
  }
}

}  // namespace eng
