#pragma once
// CanvasModulate: a colour that multiplies everything drawn in the world (layer 0 and layers
// numbered 0), not the overlay layers; the day-night tint. When a world holds several, the
// first visible one in tree order applies; one under an overlay layer does nothing.
#include "engine/color.hpp"
#include "engine/node2d.hpp"

namespace eng {

class CanvasModulate : public Node2D {
 public:
  using Node2D::Node2D;

  Color color() const { return _color; }
  void set_color(Color color) { _color = color; }

 private:
  bool _is_drawn() const override { return false; }

  Color _color = Canvas::WHITE;
};

}  // namespace eng
