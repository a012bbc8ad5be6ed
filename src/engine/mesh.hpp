#pragma once
// Triangles with per-vertex colours and texture coordinates, built in target pixels by the
// SDL canvas and the style box. Anti-aliased edges are a one-pixel strip fading to alpha 0,
// half inside the shape and half outside.
#include <span>
#include <vector>

#include "engine/color.hpp"
#include "engine/vector2.hpp"

namespace eng {

struct Vertex {
  Vector2 position;
  Color color;
  Vector2 uv;
};

class Mesh {
 public:
  std::vector<Vertex> vertices;
  std::vector<int> indices;

  void clear() {
    vertices.clear();
    indices.clear();
  }
  bool empty() const { return indices.empty(); }
  int add_vertex(Vector2 position, Color color, Vector2 uv = {});
  void add_triangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }

  // Any simple polygon, ear-clipped; one colour or one per point, uvs empty or one per point.
  void add_polygon(std::span<const Vector2> points, std::span<const Color> colors,
                   std::span<const Vector2> uvs = {});
  // A convex outline filled as a fan, with a feathered edge when antialiased.
  void add_convex(std::span<const Vector2> ring, Color color, bool antialiased);
  // A line of the given width along points, mitred at the joins; closed joins the last point
  // to the first. Anti-aliased lines also fade out past their ends.
  void add_stroke(std::span<const Vector2> points, Color color, float width, bool closed,
                  bool antialiased);
  // The band between two closed rings with the same number of points.
  void add_band(std::span<const Vector2> outer, Color outer_color, std::span<const Vector2> inner,
                Color inner_color);

  // A closed ring moved outward (negative: inward) along its corner normals, either winding.
  static std::vector<Vector2> offset_ring(std::span<const Vector2> ring, float distance);
};

}  // namespace eng
