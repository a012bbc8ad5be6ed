#pragma once
// CanvasLayer: a numbered drawing layer. Items below it draw in that layer instead of the
// world (layer 0): higher layers draw on top, negative ones under the world. The layer is fixed
// to the screen by default; with follow_viewport it moves with the camera like the world. Its
// offset, rotation and scale place everything inside it. CanvasModulate does not tint layers
// numbered other than 0.
#include "engine/node.hpp"
#include "engine/transform2d.hpp"
#include "engine/vector2.hpp"

namespace eng {

class CanvasLayer : public Node {
 public:
  using Node::Node;

  int layer() const { return _layer; }
  void set_layer(int layer) { _layer = layer; }

  bool is_visible() const { return _visible; }
  void set_visible(bool visible) { _visible = visible; }
  void show() { set_visible(true); }
  void hide() { set_visible(false); }

  // Screen-fixed (false) or moving with the camera's view (true).
  bool is_following_viewport() const { return _follow_viewport; }
  void set_follow_viewport(bool follow) { _follow_viewport = follow; }

  Vector2 offset() const { return _offset; }
  void set_offset(Vector2 offset) { _offset = offset; }
  float rotation() const { return _rotation; }
  void set_rotation(float radians) { _rotation = radians; }
  Vector2 scale() const { return _scale; }
  void set_scale(Vector2 scale) { _scale = scale; }
  // Offset, rotation and scale together (scale first, as for nodes).
  Transform2D transform() const { return Transform2D::from(_offset, _rotation, _scale); }

 private:
  Vector2 _offset;
  Vector2 _scale{1.0f, 1.0f};
  float _rotation = 0.0f;
  int _layer = 1;
  bool _visible = true;
  bool _follow_viewport = false;
};

}  // namespace eng
