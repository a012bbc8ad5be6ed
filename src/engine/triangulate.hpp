#pragma once
// Polygon triangulation by ear clipping, for filled polygons drawn through triangles.
#include <span>
#include <vector>

#include "engine/vector2.hpp"

namespace eng::geometry {

// Triangles (three indices each) covering a simple polygon of either winding. Collinear and
// repeated points are skipped; a polygon with no area gives none. Self-touching or
// self-crossing input still ends and gives triangles that stay within the points.
std::vector<int> triangulate_polygon(std::span<const Vector2> points);

// Signed area: positive when the points turn from +x toward +y.
float polygon_area(std::span<const Vector2> points);

}  // namespace eng::geometry
