#pragma once
// A curve of values over 0–1 through a few points, linear between them and flat beyond the
// end points: the size of a particle over its life.
#include <initializer_list>
#include <vector>

#include "engine/vector2.hpp"

namespace eng {

class Curve {
 public:
  Curve() = default;
  // Points as (offset, value) in any order; kept sorted by offset.
  Curve(std::initializer_list<Vector2> points);

  void add_point(float offset, float value);
  void clear() { _points.clear(); }
  const std::vector<Vector2>& points() const { return _points; }
  bool empty() const { return _points.empty(); }

  // The value at offset; 1 when the curve has no points.
  float sample(float offset) const;

 private:
  std::vector<Vector2> _points;
};

}  // namespace eng
