#include "engine/mesh.hpp"

#include <algorithm>
#include <cmath>

#include "engine/triangulate.hpp"

namespace eng {
namespace {

constexpr float MITER_LIMIT = 4.0f;  // longer mitres are cut short rather than spiking out

Vector2 left_normal(Vector2 d) { return {-d.y, d.x}; }

// Direction of the corner offset at a join of two unit normals, scaled so the offset edges
// stay parallel to both segments.
Vector2 miter(Vector2 n0, Vector2 n1) {
  Vector2 m = n0 + n1;
  float len = m.length();
  if (len < 1e-4f) return n0;  // the path turns straight back
  m = m / len;
  return m / std::max(m.dot(n1), 1.0f / MITER_LIMIT);
}

std::vector<Vector2> without_repeats(std::span<const Vector2> points, bool closed) {
  std::vector<Vector2> out;
  out.reserve(points.size());
  for (const Vector2& p : points) {
    if (out.empty() || out.back().distance_squared_to(p) > 1e-8f) out.push_back(p);
  }
  if (closed) {
    while (out.size() > 1 && out.back().distance_squared_to(out.front()) <= 1e-8f) out.pop_back();
  }
  return out;
}

}  // namespace

int Mesh::add_vertex(Vector2 position, Color color, Vector2 uv) {
  vertices.push_back({position, color, uv});
  return int(vertices.size()) - 1;
}

void Mesh::add_polygon(std::span<const Vector2> points, std::span<const Color> colors,
                       std::span<const Vector2> uvs) {
  if (colors.empty()) return;
  std::vector<int> tris = geometry::triangulate_polygon(points);
  if (tris.empty()) return;
  int base = int(vertices.size());
  for (size_t i = 0; i < points.size(); ++i) {
    add_vertex(points[i], colors.size() == points.size() ? colors[i] : colors[0],
               uvs.size() == points.size() ? uvs[i] : Vector2{});
  }
  for (int i : tris) indices.push_back(base + i);
}

void Mesh::add_convex(std::span<const Vector2> ring, Color color, bool antialiased) {
  if (ring.size() < 3) return;
  std::vector<Vector2> solid;
  if (antialiased) {
    solid = offset_ring(ring, -0.5f);
    ring = solid;
  }
  int first = int(vertices.size());
  for (const Vector2& p : ring) add_vertex(p, color);
  // Triangles between the two sides, top to bottom: each spans only the rows between
  // neighbouring points. A fan from the centre gives every triangle a box of half the shape,
  // and a software rasteriser works through each triangle's whole box.
  const int n = int(ring.size());
  int top = 0;
  for (int i = 1; i < n; ++i) {
    if (ring[size_t(i)].y < ring[size_t(top)].y) top = i;
  }
  int a = (top + 1) % n, b = (top + n - 1) % n;  // the ends of the two sides reached so far
  add_triangle(first + top, first + a, first + b);
  for (int left = n - 3; left > 0; --left) {
    const int na = (a + 1) % n, nb = (b + n - 1) % n;
    if (ring[size_t(na)].y <= ring[size_t(nb)].y) {
      add_triangle(first + a, first + na, first + b);
      a = na;
    } else {
      add_triangle(first + b, first + a, first + nb);
      b = nb;
    }
  }
  if (antialiased) add_band(offset_ring(ring, 1.0f), color.with_alpha(0.0f), ring, color);
}

void Mesh::add_band(std::span<const Vector2> outer, Color outer_color,
                    std::span<const Vector2> inner, Color inner_color) {
  int n = int(std::min(outer.size(), inner.size()));
  if (n < 2) return;
  int o = int(vertices.size());
  for (int i = 0; i < n; ++i) add_vertex(outer[size_t(i)], outer_color);
  int in = int(vertices.size());
  for (int i = 0; i < n; ++i) add_vertex(inner[size_t(i)], inner_color);
  for (int i = 0; i < n; ++i) {
    int j = (i + 1) % n;
    add_triangle(o + i, o + j, in + j);
    add_triangle(o + i, in + j, in + i);
  }
}

void Mesh::add_stroke(std::span<const Vector2> raw, Color color, float width, bool closed,
                      bool antialiased) {
  std::vector<Vector2> p = without_repeats(raw, closed);
  if (closed && p.size() < 3) closed = false;
  const size_t n = p.size();
  if (n < 2 || width <= 0.0f) return;

  float core = width * 0.5f;
  float edge = core;
  if (antialiased) {
    // The fade straddles the edge; lines under a pixel fade their colour instead of thinning.
    if (width < 1.0f) color.a *= width;
    core = std::max(core, 0.5f) - 0.5f;
    edge = core + 1.0f;
  }
  const Color clear = color.with_alpha(0.0f);
  const int columns = antialiased ? 4 : 2;

  // One row of vertices across the line per point (plus fading end rows when antialiased).
  auto add_row = [&](Vector2 at, Vector2 offset, bool faded) {
    if (antialiased) add_vertex(at + offset * edge, clear);
    add_vertex(at + offset * core, faded ? clear : color);
    add_vertex(at - offset * core, faded ? clear : color);
    if (antialiased) add_vertex(at - offset * edge, clear);
  };
  auto join_rows = [&](int r0, int r1) {
    for (int c = 0; c + 1 < columns; ++c) {
      add_triangle(r0 + c, r0 + c + 1, r1 + c + 1);
      add_triangle(r0 + c, r1 + c + 1, r1 + c);
    }
  };

  const bool caps = antialiased && !closed;
  const int first_row = int(vertices.size()) + (caps ? columns : 0);
  for (size_t i = 0; i < n; ++i) {
    bool has_prev = closed || i > 0;
    bool has_next = closed || i + 1 < n;
    Vector2 d_in = has_prev ? (p[i] - p[(i + n - 1) % n]).normalized() : Vector2{};
    Vector2 d_out = has_next ? (p[(i + 1) % n] - p[i]).normalized() : Vector2{};
    Vector2 offset = has_prev && has_next ? miter(left_normal(d_in), left_normal(d_out))
                                          : left_normal(has_prev ? d_in : d_out);
    if (caps && i == 0) {
      add_row(p[i] - d_out, offset, true);
      join_rows(first_row - columns, first_row);
    }
    add_row(p[i], offset, false);
    if (i > 0) join_rows(first_row + int(i - 1) * columns, first_row + int(i) * columns);
    if (caps && i + 1 == n) {
      add_row(p[i] + d_in, offset, true);
      join_rows(first_row + int(i) * columns, first_row + int(i + 1) * columns);
    }
  }
  if (closed) join_rows(first_row + int(n - 1) * columns, first_row);
}

std::vector<Vector2> Mesh::offset_ring(std::span<const Vector2> ring, float distance) {
  const size_t n = ring.size();
  std::vector<Vector2> out(ring.begin(), ring.end());
  float area = 0.0f;
  for (size_t i = 0; i < n; ++i) area += ring[i].cross(ring[(i + 1) % n]);
  if (n < 3 || area == 0.0f) return out;
  // Outward is to the right of travel for one winding, to the left for the other.
  const float side = area > 0.0f ? -1.0f : 1.0f;
  for (size_t i = 0; i < n; ++i) {
    // Nearest distinct neighbours: rings from square corners repeat points.
    size_t a = i, b = i;
    for (size_t s = 1; s < n && ring[a] == ring[i]; ++s) a = (i + n - s) % n;
    for (size_t s = 1; s < n && ring[b] == ring[i]; ++s) b = (i + s) % n;
    if (ring[a] == ring[i] || ring[b] == ring[i]) continue;
    Vector2 n0 = left_normal((ring[i] - ring[a]).normalized()) * side;
    Vector2 n1 = left_normal((ring[b] - ring[i]).normalized()) * side;
    out[i] = ring[i] + miter(n0, n1) * distance;
  }
  return out;
}

}  // namespace eng
