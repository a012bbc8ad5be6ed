/*
 * Does overlap, union and hit tests on axis-aligned boxes in constexpr float arithmetic; boxes
 * that merely touch do not overlap.
 */
#pragma once
#include <algorithm>

#include "engine/vector2.hpp"

namespace eng {

// Axis-aligned rectangle: position (top-left) and size.
struct Rect2 {
  Vector2 position;
  Vector2 size;

  constexpr Rect2() = default;
  constexpr Rect2(Vector2 p, Vector2 s) : position(p), size(s) {}
  constexpr Rect2(float x, float y, float w, float h) : position(x, y), size(w, h) {}
  constexpr bool operator==(const Rect2&) const = default;

  constexpr Vector2 end() const { return position + size; }
  constexpr Vector2 center() const { return position + size * 0.5f; }
  // Half-open: a rect from 0 of width 10 holds x = 0 but not x = 10, so two adjoining rects never
  // both claim a point.
  constexpr bool has_point(Vector2 p) const {
    return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x &&
           p.y < position.y + size.y;
  }
  constexpr bool intersects(const Rect2& o) const {
    return position.x < o.position.x + o.size.x && o.position.x < position.x + size.x &&
           position.y < o.position.y + o.size.y && o.position.y < position.y + size.y;
  }
  constexpr Rect2 intersection(const Rect2& o) const {
    float x0 = std::max(position.x, o.position.x), y0 = std::max(position.y, o.position.y);
    float x1 = std::min(end().x, o.end().x), y1 = std::min(end().y, o.end().y);
    // Spans 0..10 and 10..20 give x1 == x0, which ends here as a default Rect2.
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
  }
  // The smallest rect holding both.
  constexpr Rect2 merged(const Rect2& o) const {
    // A zero-size rect still counts: (0,0,0,0) merged with (10,10,5,5) gives (0,0,15,15).
    float x0 = std::min(position.x, o.position.x), y0 = std::min(position.y, o.position.y);
    float x1 = std::max(end().x, o.end().x), y1 = std::max(end().y, o.end().y);
    return {x0, y0, x1 - x0, y1 - y0};
  }
  // Grows on all four sides: (10,10,20,20) by 5 is (5,5,30,30). A negative value shrinks, with no
  // clamp at zero.
  constexpr Rect2 grown(float by) const {
    return {position.x - by, position.y - by, size.x + 2 * by, size.y + 2 * by};
  }
};

}  // namespace eng
