#pragma once
// A flat panel look: fill, per-side borders, per-corner radii, a soft drop shadow and the
// content margins a container keeps inside it. A plain value; the UI keeps one per state.
#include "engine/color.hpp"
#include "engine/rect2.hpp"
#include "engine/transform2d.hpp"

namespace eng {

class Canvas;
class Mesh;

enum class Side { LEFT, TOP, RIGHT, BOTTOM };
enum class Corner { TOP_LEFT, TOP_RIGHT, BOTTOM_RIGHT, BOTTOM_LEFT };

struct StyleBoxFlat {
  Color bg_color{0.6f, 0.6f, 0.6f, 1.0f};
  bool draw_center = true;
  Color border_color{0.8f, 0.8f, 0.8f, 1.0f};
  float border_width[4] = {0, 0, 0, 0};   // by Side
  float corner_radius[4] = {0, 0, 0, 0};  // by Corner
  int corner_detail = 8;                  // segments per rounded corner
  float content_margin[4] = {-1, -1, -1, -1};  // by Side; negative: the border width
  Color shadow_color{0.0f, 0.0f, 0.0f, 0.6f};
  float shadow_size = 0.0f;  // how far the shadow fades out beyond the box
  Vector2 shadow_offset;
  bool anti_aliased = true;

  void set_border_width_all(float w);
  void set_corner_radius_all(float r);
  void set_content_margin_all(float m);
  float border(Side s) const { return border_width[int(s)]; }
  float radius(Corner c) const { return corner_radius[int(c)]; }
  // The margin in effect on a side.
  float get_content_margin(Side s) const;
  // Left + right and top + bottom content margins.
  Vector2 get_minimum_size() const;

  void draw(Canvas& canvas, const Rect2& rect) const;
  // Appends the triangles for rect, mapped by to_target into target pixels (SDL backend).
  void build_mesh(Mesh& mesh, const Rect2& rect, const Transform2D& to_target) const;
};

}  // namespace eng
