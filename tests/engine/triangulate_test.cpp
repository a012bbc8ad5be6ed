/*
 * Checks polygon triangulation and the mesh helpers for outlines and convex fills, mainly by area.
 * An outline is turned into triangle indices, the triangle areas are summed and the sum is
 * compared with the area of the outline: a gap lowers it and an overlap raises it. Shapes are run
 * in both windings, since callers may pass either. Degenerate, touching and self-crossing outlines
 * are checked for an empty result, the right area or indices within range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/mesh.hpp"
#include "engine/triangulate.hpp"

using namespace eng;

namespace {

// Turns the winding round, which flips the sign of a signed area but not its size.
std::vector<Vector2> reversed(std::vector<Vector2> p) { return {p.rbegin(), p.rend()}; }

// Points alternate between the two radii, half a tip apart: 5 tips give 10 points, 36 degrees from
// one to the next, with the even ones outside. Equal radii give a regular polygon, so star(24,
// 100, 100) is a 48-sided circle.
std::vector<Vector2> star(int tips, float outer, float inner) {
  std::vector<Vector2> p;
  for (int i = 0; i < tips * 2; ++i) {
    float a = float(i) * 3.14159265f / float(tips);
    p.push_back(Vector2::from_angle(a) * (i % 2 ? inner : outer));
  }
  return p;
}

// Takes the absolute area of each triangle, so winding does not matter and overlapping triangles
// count twice instead of cancelling out.
float triangles_area(const std::vector<Vector2>& p, const std::vector<int>& tris) {
  float sum = 0.0f;
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    sum += std::fabs((p[tris[i + 1]] - p[tris[i]]).cross(p[tris[i + 2]] - p[tris[i]])) * 0.5f;
  }
  return sum;
}

struct Case {
  std::string name;
  std::vector<Vector2> points;
};

}  // namespace

TEST(Triangulate, TrianglesCoverExactlyThePolygon) {
  const std::vector<Vector2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const std::vector<Vector2> ell{{0, 0}, {20, 0}, {20, 5}, {5, 5}, {5, 20}, {0, 20}};
  const std::vector<Vector2> comb{{0, 0}, {30, 0}, {30, 20}, {25, 20}, {25, 5}, {20, 5}, {20, 20},
                                  {10, 20}, {10, 5}, {5, 5}, {5, 20}, {0, 20}};
  // The last three cases hold points that add no area: in the middle of an edge, repeated (also
  // first and last), and a spike from x = 10 out to 15 and back.
  std::vector<Case> cases{
      {"square", square},
      {"square reversed", reversed(square)},
      {"L", ell},
      {"L reversed", reversed(ell)},
      {"star", star(5, 50, 20)},
      {"star reversed", reversed(star(5, 50, 20))},
      {"comb", comb},
      {"collinear points on edges", {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}, {0, 10}, {0, 5}}},
      {"repeated points", {{0, 0}, {0, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 10}, {0, 0}}},
      {"spike back along an edge", {{0, 0}, {10, 0}, {15, 0}, {10, 0}, {10, 10}, {0, 10}}},
  };
  for (const Case& c : cases) {
    std::vector<int> tris = geometry::triangulate_polygon(c.points);
    ASSERT_EQ(tris.size() % 3, 0u) << c.name;
    // Indices refer to the points as passed in, repeated ones included. The check must come before
    // the area sum, which uses them unchecked.
    for (int i : tris) ASSERT_TRUE(i >= 0 && size_t(i) < c.points.size()) << c.name;
    float want = std::fabs(geometry::polygon_area(c.points));
    // The tolerance grows with the shape: 0.01 for the square of area 100.
    EXPECT_NEAR(triangles_area(c.points, tris), want, want * 1e-4f) << c.name;
  }
}

TEST(Triangulate, DegenerateInputGivesNothingAndBadInputStillEnds) {
  EXPECT_TRUE(geometry::triangulate_polygon(std::vector<Vector2>{}).empty());
  EXPECT_TRUE(geometry::triangulate_polygon(std::vector<Vector2>{{0, 0}, {1, 1}}).empty());
  // Four points on one line, the last going back along it, enclose nothing.
  EXPECT_TRUE(geometry::triangulate_polygon(std::vector<Vector2>{{0, 0}, {5, 5}, {10, 10}, {2, 2}}).empty());
  EXPECT_TRUE(geometry::triangulate_polygon(std::vector<Vector2>{{3, 3}, {3, 3}, {3, 3}}).empty());

  // Two squares touching at one corner, walked as one outline.
  const std::vector<Vector2> bow{{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}, {0, 10}};
  std::vector<int> tris = geometry::triangulate_polygon(bow);
  // Two squares of 10 by 10 give 200; the shared corner (10, 10) appears twice in the outline and
  // must not join or lose either half.
  EXPECT_NEAR(triangles_area(bow, tris), 200.0f, 0.1f);

  // A figure eight crosses itself: any triangles will do, within range, as long as it ends.
  const std::vector<Vector2> eight{{0, 0}, {10, 10}, {10, 0}, {0, 10}};
  for (int i : geometry::triangulate_polygon(eight)) EXPECT_TRUE(i >= 0 && i < 4);
  // One coordinate that is not a number is enough for an empty result.
  const std::vector<Vector2> bad{{0, 0}, {NAN, 1}, {1, 1}};
  EXPECT_TRUE(geometry::triangulate_polygon(bad).empty());
}

TEST(Mesh, OffsetRingMovesOutwardForEitherWinding) {
  const std::vector<Vector2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  for (const auto& ring : {square, reversed(square)}) {
    std::vector<Vector2> out = Mesh::offset_ring(ring, 1.0f);
    // Each side moves by 1, so the 10 by 10 square grows to 12 by 12, or 144, and with -1 shrinks
    // to 8 by 8, or 64. The absolute value is needed as the reversed ring has the opposite sign.
    EXPECT_NEAR(std::fabs(geometry::polygon_area(out)), 144.0f, 1e-3f);
    std::vector<Vector2> in = Mesh::offset_ring(ring, -1.0f);
    EXPECT_NEAR(std::fabs(geometry::polygon_area(in)), 64.0f, 1e-3f);
  }
}

// A convex fill covers its outline exactly once, for either winding and wherever the outline
// starts, and its triangles keep to narrow boxes: together no more than about twice the
// shape's own box (a fan from the centre blends half the shape's box per triangle).
TEST(Mesh, ConvexFillCoversTheShapeInNarrowBands) {
  // A 400 by 300 rectangle with corners of radius 20. Each corner adds 9 points over a quarter
  // turn, 11.25 degrees apart, the first from 180 to 270 degrees; that makes 36 points in all.
  std::vector<Vector2> rounded;
  for (int corner = 0; corner < 4; ++corner) {
    const Vector2 c{corner == 0 || corner == 3 ? 20.0f : 380.0f, corner < 2 ? 20.0f : 280.0f};
    for (int i = 0; i <= 8; ++i) {
      rounded.push_back(c + Vector2::from_angle(3.14159265f * (1.0f + 0.5f * float(corner) + 0.0625f * float(i))) * 20.0f);
    }
  }
  std::vector<Vector2> turned = rounded;
  // Point 13 lies in the middle of the second corner's arc, so this outline starts away from the
  // end of any straight side.
  std::rotate(turned.begin(), turned.begin() + 13, turned.end());
  const std::vector<Case> cases{
      {"rounded rect", rounded},
      {"rounded rect reversed", reversed(rounded)},
      {"rounded rect from another point", turned},
      {"circle", star(24, 100, 100)},
      {"triangle", {{0, 0}, {50, 10}, {10, 60}}},
  };
  for (const Case& c : cases) {
    Mesh m;
    m.add_convex(c.points, Color(1, 0, 0), false);
    std::vector<Vector2> at;
    for (const Vertex& v : m.vertices) at.push_back(v.position);
    const float want = std::fabs(geometry::polygon_area(c.points));
    EXPECT_NEAR(triangles_area(at, m.indices), want, want * 1e-4f) << c.name;
    // A convex outline of n points needs n - 2 triangles: the 36 points here give 34 triangles, or
    // 102 indices.
    EXPECT_EQ(m.indices.size(), (c.points.size() - 2) * 3) << c.name;
    Vector2 lo = c.points[0], hi = lo;
    for (const Vector2& p : c.points) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    float boxes = 0.0f;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
      const Vector2 a = at[m.indices[i]], b = at[m.indices[i + 1]], d = at[m.indices[i + 2]];
      // Adds the area of the triangle's bounding box, not of the triangle itself; long slanted
      // triangles have large boxes even where they cover little.
      boxes += (std::max({a.x, b.x, d.x}) - std::min({a.x, b.x, d.x})) *
               (std::max({a.y, b.y, d.y}) - std::min({a.y, b.y, d.y}));
    }
    // For the rounded rectangle the limit is 2.2 * 400 * 300 = 264000. The plain triangle stays
    // well below its own limit, as its one box is the shape's box.
    EXPECT_LE(boxes, 2.2f * (hi.x - lo.x) * (hi.y - lo.y)) << c.name;
  }
}
