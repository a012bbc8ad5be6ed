#pragma once
// Node2D: a CanvasItem placed by position, rotation (radians, clockwise on screen) and scale,
// applied scale first. Global placement is computed on demand from the parent chain (see
// CanvasItem for what the chain is), so it is always current after any ancestor moves.
#include "engine/canvas_item.hpp"
#include "engine/vector2.hpp"

namespace eng {

class Node2D : public CanvasItem {
 public:
  using CanvasItem::CanvasItem;

  Vector2 position() const { return _position; }
  void set_position(Vector2 position);
  float rotation() const { return _rotation; }
  void set_rotation(float radians);
  Vector2 scale() const { return _scale; }
  void set_scale(Vector2 scale);
  // Moves by offset in the parent's coordinates.
  void translate(Vector2 offset) { set_position(_position + offset); }

  Vector2 global_position() const { return global_transform().origin; }
  void set_global_position(Vector2 position);

  // Between this node's local coordinates and its layer's coordinates.
  Vector2 to_global(Vector2 local_point) const { return global_transform().xform(local_point); }
  Vector2 to_local(Vector2 global_point) const;

  Transform2D local_transform() const override { return _local; }

 private:
  void _update_local() { _local = Transform2D::from(_position, _rotation, _scale); }

  Vector2 _position;
  Vector2 _scale{1.0f, 1.0f};
  float _rotation = 0.0f;
  Transform2D _local;  // kept in step with the three above: the viewport reads it every frame
};

}  // namespace eng
