#pragma once
// 2×3 affine transform: x and y are the basis columns, origin the translation. A point p maps
// to x·p.x + y·p.y + origin. Composition reads like nested drawing: (parent * child) applies
// child first. The node layer builds global transforms from these.
#include <cmath>

#include "engine/rect2.hpp"
#include "engine/vector2.hpp"

namespace eng {

struct Transform2D {
  Vector2 x{1.0f, 0.0f};
  Vector2 y{0.0f, 1.0f};
  Vector2 origin;

  constexpr Transform2D() = default;
  constexpr Transform2D(Vector2 x_, Vector2 y_, Vector2 origin_) : x(x_), y(y_), origin(origin_) {}
  constexpr bool operator==(const Transform2D&) const = default;

  // Scale first, then rotation (radians, clockwise on screen as y points down), then position.
  static Transform2D from(Vector2 position, float rotation = 0.0f, Vector2 scale = {1.0f, 1.0f}) {
    float c = std::cos(rotation), s = std::sin(rotation);
    return {{c * scale.x, s * scale.x}, {-s * scale.y, c * scale.y}, position};
  }
  static constexpr Transform2D translation(Vector2 offset) { return {{1, 0}, {0, 1}, offset}; }
  static constexpr Transform2D scaling(Vector2 s) { return {{s.x, 0}, {0, s.y}, {}}; }

  constexpr Vector2 basis_xform(Vector2 v) const { return x * v.x + y * v.y; }
  constexpr Vector2 xform(Vector2 p) const { return basis_xform(p) + origin; }
  constexpr Transform2D operator*(const Transform2D& o) const {
    return {basis_xform(o.x), basis_xform(o.y), xform(o.origin)};
  }
  constexpr Transform2D& operator*=(const Transform2D& o) { return *this = *this * o; }

  constexpr float determinant() const { return x.x * y.y - x.y * y.x; }
  // Inverse of the whole affine map; a singular basis gives the identity rather than NaNs.
  constexpr Transform2D affine_inverse() const {
    float det = determinant();
    if (det == 0.0f) return {};
    float inv = 1.0f / det;
    Vector2 ix{y.y * inv, -x.y * inv};
    Vector2 iy{-y.x * inv, x.x * inv};
    Transform2D t{ix, iy, {}};
    t.origin = -t.basis_xform(origin);
    return t;
  }

  float rotation() const { return std::atan2(x.y, x.x); }
  Vector2 scale() const {
    float sy = y.length();
    return {x.length(), determinant() < 0.0f ? -sy : sy};
  }
  // Mean linear scale: what a line width or a radius grows by.
  float uniform_scale() const { return std::sqrt(std::fabs(determinant())); }
  // True when the basis keeps rectangles axis-aligned (no rotation or shear; mirroring is fine).
  constexpr bool is_axis_aligned() const { return x.y == 0.0f && y.x == 0.0f; }

  // Bounding box of a transformed rectangle.
  Rect2 xform_rect(const Rect2& r) const {
    Vector2 p[4] = {xform(r.position), xform({r.end().x, r.position.y}), xform(r.end()),
                    xform({r.position.x, r.end().y})};
    Vector2 lo = p[0], hi = p[0];
    for (const Vector2& q : p) {
      lo = {std::fmin(lo.x, q.x), std::fmin(lo.y, q.y)};
      hi = {std::fmax(hi.x, q.x), std::fmax(hi.y, q.y)};
    }
    return {lo, hi - lo};
  }
};

}  // namespace eng
