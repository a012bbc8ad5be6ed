/*
 * Provides a pair of floats passed by value, with arithmetic that returns new vectors, and two
 * segment queries built on its dot and cross products. Angles are in radians, and the operations
 * that divide by a length handle zero length first.
 */
#pragma once
// 2D vector and the plane-geometry helpers the minigames need.
#include <cmath>

namespace eng {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vector2 operator/(float k) const { return {x / k, y / k}; }
  constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vector2& operator*=(float k) { x *= k; y *= k; return *this; }
  // Compares the floats exactly, without a tolerance.
  constexpr bool operator==(const Vector2&) const = default;

  float length() const { return std::sqrt(x * x + y * y); }
  constexpr float length_squared() const { return x * x + y * y; }
  float distance_to(Vector2 o) const { return (*this - o).length(); }
  constexpr float distance_squared_to(Vector2 o) const { return (*this - o).length_squared(); }
  constexpr float dot(Vector2 o) const { return x * o.x + y * o.y; }
  // The sign tells on which side of this vector o lies; zero means parallel, or that one of them
  // is zero.
  constexpr float cross(Vector2 o) const { return x * o.y - y * o.x; }
  float angle() const { return std::atan2(y, x); }
  float angle_to_point(Vector2 to) const { return (to - *this).angle(); }
  Vector2 normalized() const {
    float l = length();
    // A zero vector stays zero instead of becoming NaN.
    return l > 0.0f ? Vector2{x / l, y / l} : Vector2{};
  }
  Vector2 rotated(float a) const {
    float c = std::cos(a), s = std::sin(a);
    return {x * c - y * s, x * s + y * c};
  }
  constexpr Vector2 lerp(Vector2 to, float t) const { return {x + (to.x - x) * t, y + (to.y - y) * t}; }
  Vector2 move_toward(Vector2 to, float delta) const {
    Vector2 d = to - *this;
    float l = d.length();
    // Landing on the target once it is within delta prevents overshooting: with delta 3, (0, 0)
    // moves towards (10, 0) to (3, 0), but (9, 0) goes straight to (10, 0). The tiny limit avoids
    // dividing by almost nothing.
    return (l <= delta || l < 1e-6f) ? to : *this + d / l * delta;
  }
  Vector2 limit_length(float max_len) const {
    float l = length();
    // With max_len 5, (6, 8) has length 10 and is scaled by 0.5 to (3, 4).
    return (l > max_len && l > 0.0f) ? *this * (max_len / l) : *this;
  }
  static Vector2 from_angle(float a) { return {std::cos(a), std::sin(a)}; }
};

constexpr Vector2 operator*(float k, Vector2 v) { return v * k; }

namespace geometry {
// Closest point to p on the segment a–b.
inline Vector2 closest_point_on_segment(Vector2 p, Vector2 a, Vector2 b) {
  Vector2 ab = b - a;
  float len2 = ab.length_squared();
  // Both ends coincide, so there is no direction to project on.
  if (len2 <= 0.0f) return a;
  float t = (p - a).dot(ab) / len2;
  // Clamping keeps the result between the ends. For p (3, 4) and the segment (0, 0) to (10, 0), t
  // is 30 / 100 = 0.3, giving (3, 0).
  t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  return a + ab * t;
}

// Crossing point of segments a1–a2 and b1–b2; false when they do not cross.
inline bool segment_intersection(Vector2 a1, Vector2 a2, Vector2 b1, Vector2 b2, Vector2* out) {
  Vector2 r = a2 - a1, s = b2 - b1;
  float denom = r.cross(s);
  // Parallel segments report no crossing, even when they overlap.
  if (std::fabs(denom) < 1e-9f) return false;
  Vector2 qp = b1 - a1;
  float t = qp.cross(s) / denom;
  float u = qp.cross(r) / denom;
  // t and u are the fractions along each segment, and touching at an end counts. For (0, 0) to (4,
  // 0) and (1, -1) to (1, 1), denom is 8, t is 0.25 and u is 0.5, so they cross at (1, 0).
  if (t < 0.0f || t > 1.0f || u < 0.0f || u > 1.0f) return false;
  // out may be null when only the answer matters, and it is not written on false.
  if (out) *out = a1 + r * t;
  return true;
}
}  // namespace geometry

}  // namespace eng
