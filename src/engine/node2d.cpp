/*
 * Setters keep one cached local transform in step, and the global conversions go through the
 * inverse of a transform built from the parent chain.
 */
#include "engine/node2d.hpp"

namespace eng {

void Node2D::set_position(Vector2 position) {
  _position = position;
  // Only the origin depends on position, so no full rebuild is needed.
  _local.origin = position;
}

void Node2D::set_rotation(float radians) {
  _rotation = radians;
  _update_local();
}

void Node2D::set_scale(Vector2 scale) {
  _scale = scale;
  _update_local();
}

void Node2D::set_global_position(Vector2 position) {
  set_position(parent_global_transform().affine_inverse().xform(position));
}

Vector2 Node2D::to_local(Vector2 global_point) const {
  return global_transform().affine_inverse().xform(global_point);
}

}  // namespace eng
