#include "engine/camera2d.hpp"

#include <cmath>

#include <algorithm>

#include "engine/scene_tree.hpp"
#include "engine/viewport.hpp"

namespace eng {
namespace {

unsigned long g_current_counter = 0;

// Clamps v into [lo, hi], or the middle of the two when they cross.
float clamp_axis(float v, float lo, float hi) {
  if (lo > hi) return (lo + hi) * 0.5f;
  return std::clamp(v, lo, hi);
}

}  // namespace

Camera2D::Camera2D() : Camera2D("Camera2D") {}

Camera2D::Camera2D(std::string name) : Node2D(std::move(name)) {
  add_to_group(GROUP);
  // A camera placed anew starts where it is, not eased from where it was.
  tree_entered.connect(*this, [this] { _has_smoothed = false; });
}

Camera2D* Camera2D::current_in(const SceneTree* tree) {
  if (!tree) return nullptr;
  Camera2D* best = nullptr;
  for (Node* n : tree->get_nodes_in_group(GROUP)) {
    auto* cam = dynamic_cast<Camera2D*>(n);
    if (!cam || !cam->_enabled) continue;
    if (!best || cam->_current_order > best->_current_order) best = cam;
  }
  return best;
}

void Camera2D::make_current() { _current_order = ++g_current_counter; }

void Camera2D::set_zoom(Vector2 zoom) {
  constexpr float MIN_ZOOM = 0.001f;
  _zoom = {std::max(zoom.x, MIN_ZOOM), std::max(zoom.y, MIN_ZOOM)};
}

void Camera2D::reset_smoothing() {
  _smoothed = global_position();
  _has_smoothed = true;
}

void Camera2D::_process(double delta) {
  Vector2 target = global_position();
  if (!_smoothing || !_has_smoothed) {
    _smoothed = target;
    _has_smoothed = true;
    return;
  }
  float k = std::min(1.0f, _smoothing_speed * float(delta));
  _smoothed += (target - _smoothed) * k;
}

Vector2 Camera2D::get_screen_center_position() const {
  Viewport* vp = viewport();
  return screen_center_position(vp ? vp->size() : Viewport::DEFAULT_SIZE);
}

Vector2 Camera2D::screen_center_position(Vector2 viewport_size) const {
  Vector2 base = (_smoothing && _has_smoothed) ? _smoothed : global_position();
  Vector2 center = base + _offset;
  Vector2 half{viewport_size.x / _zoom.x * 0.5f, viewport_size.y / _zoom.y * 0.5f};
  center.x = clamp_axis(center.x, float(_limit_left) + half.x, float(_limit_right) - half.x);
  center.y = clamp_axis(center.y, float(_limit_top) + half.y, float(_limit_bottom) - half.y);
  return center;
}

Transform2D Camera2D::view_transform(Vector2 viewport_size) const {
  Vector2 center = screen_center_position(viewport_size);
  // The view moves by whole pixels: a moving camera then leaves every shape in the world on
  // the same sub-pixel place, so what was painted once is copied again instead of painted anew.
  const Vector2 origin = viewport_size * 0.5f - center * _zoom;
  return {{_zoom.x, 0.0f}, {0.0f, _zoom.y}, {std::round(origin.x), std::round(origin.y)}};
}

}  // namespace eng
