#include "engine/triangulate.hpp"

#include <cmath>

namespace eng::geometry {

float polygon_area(std::span<const Vector2> points) {
  double twice = 0.0;
  for (size_t i = 0, n = points.size(); i < n; ++i) {
    const Vector2& a = points[i];
    const Vector2& b = points[(i + 1) % n];
    twice += double(a.x) * b.y - double(b.x) * a.y;
  }
  return float(twice * 0.5);
}

namespace {

// Turn at b on the path a→b→c, positive when it turns the polygon's way.
float turn(Vector2 a, Vector2 b, Vector2 c, float orientation) {
  return (b - a).cross(c - b) * orientation;
}

bool is_flat(Vector2 a, Vector2 b, Vector2 c) {
  float ab = (b - a).length(), bc = (c - b).length();
  if (ab < 1e-6f || bc < 1e-6f) return true;
  return std::fabs((b - a).cross(c - b)) <= 1e-5f * ab * bc;
}

// Inside or on the edge of triangle abc of the given orientation.
bool in_triangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c, float orientation) {
  return (b - a).cross(p - a) * orientation >= 0.0f && (c - b).cross(p - b) * orientation >= 0.0f &&
         (a - c).cross(p - c) * orientation >= 0.0f;
}

}  // namespace

std::vector<int> triangulate_polygon(std::span<const Vector2> p) {
  std::vector<int> out;
  const size_t n = p.size();
  if (n < 3) return out;
  float area = polygon_area(p);
  if (!std::isfinite(area) || std::fabs(area) < 1e-9f) return out;
  const float orientation = area > 0.0f ? 1.0f : -1.0f;

  std::vector<int> ring(n);
  for (size_t i = 0; i < n; ++i) ring[i] = int(i);
  out.reserve((n - 2) * 3);

  // Drop repeated and collinear points first (a spike doubling back along an edge too), so
  // that no ear is cut across one.
  for (bool removed = true; removed && ring.size() > 3;) {
    removed = false;
    for (size_t i = 0; i < ring.size() && ring.size() > 3;) {
      const size_t m = ring.size();
      if (is_flat(p[ring[(i + m - 1) % m]], p[ring[i]], p[ring[(i + 1) % m]])) {
        ring.erase(ring.begin() + long(i));
        removed = true;
      } else {
        ++i;
      }
    }
  }

  size_t k = 0;
  size_t misses = 0;  // vertices looked at since the ring last shrank
  while (ring.size() > 3) {
    const size_t m = ring.size();
    k %= m;
    int a = ring[(k + m - 1) % m], b = ring[k], c = ring[(k + 1) % m];
    bool clip = false;
    if (is_flat(p[a], p[b], p[c])) {
      ring.erase(ring.begin() + long(k));  // no area: drop without a triangle
      misses = 0;
      continue;
    }
    if (turn(p[a], p[b], p[c], orientation) > 0.0f) {
      clip = true;
      for (int j : ring) {
        if (j == a || j == b || j == c) continue;
        const Vector2& q = p[j];
        if (q == p[a] || q == p[b] || q == p[c]) continue;  // a touching vertex blocks nothing
        if (in_triangle(q, p[a], p[b], p[c], orientation)) {
          clip = false;
          break;
        }
      }
    }
    // After a full lap without an ear the input crosses itself: clip anyway to finish.
    if (clip || misses > m) {
      out.insert(out.end(), {a, b, c});
      ring.erase(ring.begin() + long(k));
      misses = 0;
    } else {
      ++k;
      ++misses;
    }
  }
  if (!is_flat(p[ring[0]], p[ring[1]], p[ring[2]])) out.insert(out.end(), {ring[0], ring[1], ring[2]});
  return out;
}

}  // namespace eng::geometry
