/*
 * Builds the triangles of a flat panel, appending the shadow first and then the fill and border,
 * so that the shadow lies beneath when they are drawn in order. build_mesh makes outlines with
 * rounded_ring and passes them to Mesh, either as filled convex shapes or as bands between two
 * rings. All rings of one call share the same detail, which the pairing of their points relies on.
 */
#include "engine/style_box_flat.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/canvas.hpp"
#include "engine/mesh.hpp"

namespace eng {
namespace {

using Radii = std::array<Vector2, 4>;  // per Corner, x and y radius

// A rounded rect's outline, clockwise on screen from the left end of the top-left corner, with
// detail + 1 points per corner even when square, so that rings of different radii pair up
// point for point.
std::vector<Vector2> rounded_ring(const Rect2& r, const Radii& radii, int detail,
                                  const Transform2D& to_target) {
  constexpr float QUARTER = Canvas::TAU / 4.0f;
  // Each centre lies inside its corner by that corner's radii, in Corner order. A radius of 0 puts
  // all detail + 1 points on the corner itself.
  const Vector2 centres[4] = {
      {r.position.x + radii[0].x, r.position.y + radii[0].y},
      {r.end().x - radii[1].x, r.position.y + radii[1].y},
      {r.end().x - radii[2].x, r.end().y - radii[2].y},
      {r.position.x + radii[3].x, r.end().y - radii[3].y},
  };
  // With y pointing down, growing angles run clockwise: the top-left corner starts at half a turn,
  // pointing left, and ends at three quarters, pointing up.
  const float starts[4] = {2 * QUARTER, 3 * QUARTER, 0.0f, QUARTER};
  std::vector<Vector2> out;
  out.reserve(size_t(4 * (detail + 1)));
  for (int c = 0; c < 4; ++c) {
    for (int k = 0; k <= detail; ++k) {
      // Needs detail of at least 1, which build_mesh ensures by clamping. With detail 2 the
      // top-left corner gets points at 180, 225 and 270 degrees.
      float a = starts[c] + QUARTER * float(k) / float(detail);
      out.push_back(to_target.xform(centres[c] + Vector2{std::cos(a) * radii[size_t(c)].x,
                                                         std::sin(a) * radii[size_t(c)].y}));
    }
  }
  return out;
}

// Growing the radii by as much as the rect leaves the corner centres in place, so the rim keeps an
// even distance from the box. A square corner becomes an arc of radius by.
Radii grown(const Radii& r, float by) {
  Radii out = r;
  for (Vector2& v : out) v = {v.x + by, v.y + by};
  return out;
}

}  // namespace

void StyleBoxFlat::set_border_width_all(float w) { std::fill(std::begin(border_width), std::end(border_width), w); }
void StyleBoxFlat::set_corner_radius_all(float r) { std::fill(std::begin(corner_radius), std::end(corner_radius), r); }
void StyleBoxFlat::set_content_margin_all(float m) { std::fill(std::begin(content_margin), std::end(content_margin), m); }

// With a border of 3, a margin of -1 gives 3, while a margin of 0 stays 0.
float StyleBoxFlat::get_content_margin(Side s) const {
  float m = content_margin[int(s)];
  return m >= 0.0f ? m : border_width[int(s)];
}

Vector2 StyleBoxFlat::get_minimum_size() const {
  return {get_content_margin(Side::LEFT) + get_content_margin(Side::RIGHT),
          get_content_margin(Side::TOP) + get_content_margin(Side::BOTTOM)};
}

void StyleBoxFlat::draw(Canvas& canvas, const Rect2& rect) const { canvas.draw_style_box(*this, rect); }

void StyleBoxFlat::build_mesh(Mesh& mesh, const Rect2& rect, const Transform2D& to_target) const {
  const float w = rect.size.x, h = rect.size.y;
  // Written as a negation so that a NaN size also returns here, along with zero and negative ones.
  if (!(w > 0.0f && h > 0.0f)) return;
  const int detail = std::clamp(corner_detail, 1, 32);

  // Radii shrink together when two on one side would overlap.
  float r[4];
  for (int i = 0; i < 4; ++i) r[i] = std::max(corner_radius[i], 0.0f);
  float fit = 1.0f;
  // The tightest side sets one factor for all four corners, which keeps their proportions. On a
  // box 100 wide and 40 high with radii of 30, the left side needs 60, so fit is 40/60 and each
  // radius becomes 20.
  auto limit = [&](float length, float a, float b) {
    if (a + b > length) fit = std::min(fit, length / (a + b));
  };
  limit(w, r[0], r[1]);
  limit(w, r[3], r[2]);
  limit(h, r[0], r[3]);
  limit(h, r[1], r[2]);
  Radii outer_radii;
  for (int i = 0; i < 4; ++i) outer_radii[size_t(i)] = {r[i] * fit, r[i] * fit};

  if (shadow_color.a > 0.0f && (shadow_size > 0.0f || shadow_offset != Vector2{})) {
    Rect2 sr(rect.position + shadow_offset, rect.size);
    std::vector<Vector2> body = rounded_ring(sr, outer_radii, detail, to_target);
    if (shadow_size > 0.0f) {
      // The body's edge is left hard because the fading band starts right there in the same
      // colour.
      mesh.add_convex(body, shadow_color, false);
      mesh.add_band(rounded_ring(sr.grown(shadow_size), grown(outer_radii, shadow_size), detail, to_target),
                    shadow_color.with_alpha(0.0f), body, shadow_color);
    } else {
      mesh.add_convex(body, shadow_color, anti_aliased);
    }
  }

  const float bl = border(Side::LEFT), bt = border(Side::TOP), br = border(Side::RIGHT),
              bb = border(Side::BOTTOM);
  const bool has_border = border_color.a > 0.0f && (bl > 0 || bt > 0 || br > 0 || bb > 0);
  const bool has_fill = draw_center && bg_color.a > 0.0f;
  std::vector<Vector2> outer = rounded_ring(rect, outer_radii, detail, to_target);
  if (!has_border) {
    if (has_fill) mesh.add_convex(outer, bg_color, anti_aliased);
    return;
  }

  // Borders wider than the box give an inner size of 0 instead of a negative one; the fill is then
  // skipped but the border is still built.
  Rect2 inner_rect(rect.position.x + bl, rect.position.y + bt, std::max(w - bl - br, 0.0f),
                   std::max(h - bt - bb, 0.0f));
  // Each corner loses the widths of the two sides that meet there: a radius of 10 with left 4 and
  // top 2 becomes 6 in x and 8 in y.
  const Radii inner_radii = {
      Vector2{std::max(outer_radii[0].x - bl, 0.0f), std::max(outer_radii[0].y - bt, 0.0f)},
      Vector2{std::max(outer_radii[1].x - br, 0.0f), std::max(outer_radii[1].y - bt, 0.0f)},
      Vector2{std::max(outer_radii[2].x - br, 0.0f), std::max(outer_radii[2].y - bb, 0.0f)},
      Vector2{std::max(outer_radii[3].x - bl, 0.0f), std::max(outer_radii[3].y - bb, 0.0f)},
  };
  std::vector<Vector2> inner = rounded_ring(inner_rect, inner_radii, detail, to_target);
  if (has_fill && inner_rect.size.x > 0.0f && inner_rect.size.y > 0.0f) {
    mesh.add_convex(inner, bg_color, false);
  }
  if (!anti_aliased) {
    mesh.add_band(outer, border_color, inner, border_color);
    return;
  }
  const Color clear = border_color.with_alpha(0.0f);
  // The fade straddles the outline, half a pixel to each side. The rings are already mapped by
  // to_target, so this is in target pixels at any scale.
  std::vector<Vector2> outer_solid = Mesh::offset_ring(outer, -0.5f);
  mesh.add_band(Mesh::offset_ring(outer, 0.5f), clear, outer_solid, border_color);
  // The inner edge fades over the fill too, but only where every side has a border: a side
  // without one would show a faint line of border colour.
  if (std::min({bl, bt, br, bb}) >= 1.0f) {
    // Outward from the inner ring is into the border, so +0.5 is the solid edge and -0.5 the clear
    // one over the fill.
    std::vector<Vector2> inner_solid = Mesh::offset_ring(inner, 0.5f);
    mesh.add_band(outer_solid, border_color, inner_solid, border_color);
    mesh.add_band(inner_solid, border_color, Mesh::offset_ring(inner, -0.5f), clear);
  } else {
    mesh.add_band(outer_solid, border_color, inner, border_color);
  }
}

}  // namespace eng
