/*
 * Keeps the stops sorted on insertion, so that sampling can find the surrounding pair by binary
 * search.
 */
#include "engine/gradient.hpp"

#include <algorithm>

namespace eng {

Gradient::Gradient(std::initializer_list<Stop> stops, Interpolation interpolation)
    : _interpolation(interpolation) {
  for (const Stop& s : stops) add_stop(s.offset, s.color);
}

void Gradient::add_stop(float offset, Color color) {
  auto at = std::upper_bound(_stops.begin(), _stops.end(), offset,
                             [](float o, const Stop& s) { return o < s.offset; });
  _stops.insert(at, Stop{offset, color});
}

Color Gradient::sample(float offset) const {
  if (_stops.empty()) return Color(1.0f, 1.0f, 1.0f, 1.0f);
  if (!(offset > _stops.front().offset)) return _stops.front().color;  // NaN lands here too
  if (offset >= _stops.back().offset) return _stops.back().color;
  // The first stop past offset; the one before it is at or below offset.
  auto next = std::upper_bound(_stops.begin(), _stops.end(), offset,
                               [](float o, const Stop& s) { return o < s.offset; });
  // The two early returns leave offset strictly between the end stops, so next is neither begin()
  // nor end() and both dereferences are valid.
  const Stop& b = *next;
  const Stop& a = *(next - 1);
  if (_interpolation == Interpolation::CONSTANT) return a.color;
  float span = b.offset - a.offset;
  // With stops at 0.2 and 0.6, offset 0.3 blends a quarter of the way from a to b.
  return span > 0.0f ? a.color.lerp(b.color, (offset - a.offset) / span) : b.color;
}

}  // namespace eng
