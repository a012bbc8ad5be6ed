#pragma once
// A colour gradient over 0–1: stops at offsets, blended linearly between them or held until
// the next stop (CONSTANT, for picking one of a few colours). Colour ramps of particles and
// the alpha falloff of procedural dots are made of these.
#include <initializer_list>
#include <vector>

#include "engine/color.hpp"

namespace eng {

class Gradient {
 public:
  enum class Interpolation { LINEAR, CONSTANT };
  struct Stop {
    float offset = 0.0f;
    Color color;
  };

  Gradient() = default;
  // Stops in any order; they are kept sorted by offset (equal offsets keep their order).
  Gradient(std::initializer_list<Stop> stops, Interpolation interpolation = Interpolation::LINEAR);

  void add_stop(float offset, Color color);
  void clear() { _stops.clear(); }
  const std::vector<Stop>& stops() const { return _stops; }
  bool empty() const { return _stops.empty(); }

  Interpolation interpolation() const { return _interpolation; }
  void set_interpolation(Interpolation interpolation) { _interpolation = interpolation; }

  // The colour at offset; the end stops hold beyond the ends; white when there are no stops.
  Color sample(float offset) const;

 private:
  std::vector<Stop> _stops;
  Interpolation _interpolation = Interpolation::LINEAR;
};

}  // namespace eng
