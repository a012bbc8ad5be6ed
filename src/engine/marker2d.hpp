#pragma once
// Marker2D: a named point in a map (where someone appears, where a scene walks a character to).
// It draws nothing; its name and position are all it carries.
#include "engine/node2d.hpp"

namespace eng {

class Marker2D : public Node2D {
 public:
  using Node2D::Node2D;

 private:
  bool _is_drawn() const override { return false; }
};

}  // namespace eng
