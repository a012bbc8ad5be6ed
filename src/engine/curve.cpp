/*
 * Keeps curve points sorted by offset on insertion, so that sampling can binary-search them.
 */
#include "engine/curve.hpp"

#include <algorithm>

namespace eng {

Curve::Curve(std::initializer_list<Vector2> points) {
  for (Vector2 p : points) add_point(p.x, p.y);
}

void Curve::add_point(float offset, float value) {
  // Equal offsets go in after those already there, so two points at one offset make a step.
  auto at = std::upper_bound(_points.begin(), _points.end(), offset,
                             [](float o, const Vector2& p) { return o < p.x; });
  _points.insert(at, Vector2(offset, value));
}

float Curve::sample(float offset) const {
  if (_points.empty()) return 1.0f;
  // Written negated so that a NaN offset also ends here.
  if (!(offset > _points.front().x)) return _points.front().y;
  if (offset >= _points.back().x) return _points.back().y;
  auto next = std::upper_bound(_points.begin(), _points.end(), offset,
                               [](float o, const Vector2& p) { return o < p.x; });
  Vector2 b = *next, a = *(next - 1);
  float span = b.x - a.x;
  return span > 0.0f ? a.y + (b.y - a.y) * (offset - a.x) / span : b.y;
}

}  // namespace eng
