/*
 * Lays children out one after another along one axis, with x and y swapped for the vertical case.
 * Sorting first gathers each child's minimum, then shares the spare length among the expanding
 * children, and last places them all in order, giving each the full extent across the axis.
 */
#include "engine/box_container.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

BoxContainer::BoxContainer(bool vertical, std::string name)
    : Container(std::move(name)), _vertical(vertical) {}

void BoxContainer::set_alignment(BoxAlignment alignment) {
  _alignment = alignment;
  // Alignment only moves children and does not enter the minimum size, so a new sort is enough.
  queue_sort();
}

// Adds up along the axis, with a gap before each child but the first, and takes the largest across
// it. Widths 30 and 50 with a separation of 4 need 84.
Vector2 BoxContainer::_get_minimum_size() const {
  const float sep = float(get_theme_constant("separation"));
  Vector2 total;
  bool first = true;
  for (Control* c : sorted_children()) {
    Vector2 m = c->get_combined_minimum_size();
    if (_vertical) {
      total.y += m.y + (first ? 0.0f : sep);
      total.x = std::max(total.x, m.x);
    } else {
      total.x += m.x + (first ? 0.0f : sep);
      total.y = std::max(total.y, m.y);
    }
    first = false;
  }
  return total;
}

void BoxContainer::_sort_children() {
  const std::vector<Control*> kids = sorted_children();
  if (kids.empty()) return;
  const float sep = float(get_theme_constant("separation"));
  const float length = _vertical ? size().y : size().x;

  struct Entry {
    float min = 0, final = 0;
    bool stretch = false;
  };
  std::vector<Entry> entries(kids.size());
  float min_total = 0, stretch_avail = 0, ratio_total = 0;
  for (size_t i = 0; i < kids.size(); ++i) {
    Control* c = kids[i];
    Vector2 m = c->get_combined_minimum_size();
    Entry& e = entries[i];
    e.min = e.final = _vertical ? m.y : m.x;
    int flags = _vertical ? c->size_flags_vertical() : c->size_flags_horizontal();
    e.stretch = (flags & SIZE_EXPAND) != 0;
    min_total += e.min;
    if (e.stretch) {
      stretch_avail += e.min;
      ratio_total += c->size_flags_stretch_ratio();
    }
  }
  const float space = length - sep * float(kids.size() - 1);
  const float leftover = std::max(space - min_total, 0.0f);
  // The pool to share is the expanding children's own minimums plus the spare length; the fixed
  // children's minimums stay out of it.
  stretch_avail += leftover;

  bool stretched = false;
  // Each pass either fits all the shares or drops one child whose minimum is larger than its
  // share, then starts over because the others' shares have changed. With 100 pixels, minimums 60
  // and 10 and equal ratios, the first share of 50 is too small for 60, so that child keeps 60 and
  // the other gets 40.
  while (ratio_total > 0) {
    stretched = true;
    bool refit = true;
    float error = 0;  // fractions of pixels, handed out as whole pixels
    for (size_t i = 0; i < kids.size(); ++i) {
      Entry& e = entries[i];
      if (!e.stretch) continue;
      float share = stretch_avail * kids[i]->size_flags_stretch_ratio() / ratio_total;
      if (share < e.min) {
        e.stretch = false;
        ratio_total -= kids[i]->size_flags_stretch_ratio();
        stretch_avail -= e.min;
        e.final = e.min;
        refit = false;
        break;
      }
      // Rounding down alone would lose pixels: 5 shared equally by two children becomes 2 and,
      // with the carried half, 3.
      e.final = std::floor(share);
      error += share - e.final;
      if (error >= 1.0f) {
        e.final += 1.0f;
        error -= 1.0f;
      }
    }
    if (refit) break;
  }

  float ofs = 0;
  // Alignment is skipped once sharing was tried, even if every expanding child dropped out.
  // `leftover` is never negative, so children that do not fit start at 0 and run past the end.
  if (!stretched) {
    if (_alignment == BoxAlignment::CENTER) ofs = std::floor(leftover * 0.5f);
    if (_alignment == BoxAlignment::END) ofs = leftover;
  }
  for (size_t i = 0; i < kids.size(); ++i) {
    if (i > 0) ofs += sep;
    float from = ofs, to = ofs + entries[i].final;
    // The last stretching child ends exactly at the far edge.
    if (entries[i].stretch && i == kids.size() - 1) to = length;
    Rect2 r = _vertical ? Rect2(0, from, size().x, to - from) : Rect2(from, 0, to - from, size().y);
    fit_child_in_rect(kids[i], r);
    ofs = to;
  }
}

}  // namespace eng
