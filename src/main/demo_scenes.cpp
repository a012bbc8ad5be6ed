#include "main/demo_scenes.hpp"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/canvas.hpp"
#include "engine/canvas_item.hpp"
#include "engine/font.hpp"
#include "engine/scene_registry.hpp"
#include "engine/style_box_flat.hpp"
#include "main/demo_gfx.hpp"

namespace padaro {

namespace {
using namespace eng;

// Every canvas primitive, in a labelled grid of cells.
void draw_primitives(Canvas& c) {
  const Font* font = Font::get_default();
  auto label = [&](Vector2 at, const char* text) {
    c.draw_string(font, at, text, HAlign::LEFT, -1, 14, Color(1, 1, 1));
  };
  c.draw_rect(Rect2(0, 0, 1280, 720), Color::html("#2b3a42"));

  label({20, 30}, "rect");
  c.draw_rect(Rect2(20, 40, 100, 60), Color::html("#e07a5f"));
  c.draw_rect(Rect2(130, 40, 100, 60), Color::html("#f2cc8f"), false, 3);

  label({260, 30}, "style box");
  StyleBoxFlat box;
  box.bg_color = Color::html("#81b29a");
  box.set_border_width_all(3);
  box.border_color = Color::html("#3d405b");
  box.set_corner_radius_all(14);
  box.shadow_color = Color(0, 0, 0, 0.35f);
  box.shadow_size = 6;
  box.draw(c, Rect2(260, 40, 200, 60));

  label({500, 30}, "circle, ring, arc");
  c.draw_circle({540, 75}, 30, Color::html("#f4a261"));
  c.draw_circle_outline({620, 75}, 30, Color::html("#e9c46a"), 4);
  c.draw_arc({700, 75}, 30, 0.0f, 4.5f, 32, Color::html("#2a9d8f"), 6, true);

  label({780, 30}, "lines");
  c.draw_line({780, 50}, {900, 100}, Color(1, 1, 1), 1, false);
  c.draw_line({780, 100}, {900, 50}, Color::html("#e76f51"), 6, true);
  c.draw_dashed_line({920, 50}, {1040, 100}, Color::html("#f1faee"), 3, 10);
  std::vector<Vector2> zig{{1060, 100}, {1090, 50}, {1120, 100}, {1150, 50}, {1180, 100}};
  c.draw_polyline(zig, Color::html("#a8dadc"), 5, true);

  label({20, 150}, "concave polygon, vertex colours");
  std::vector<Vector2> star;
  for (int i = 0; i < 10; ++i) {
    float r = i % 2 ? 22.0f : 50.0f;
    float a = static_cast<float>(i) * 3.14159265f / 5.0f - 1.5708f;
    star.push_back({90 + r * std::cos(a), 220 + r * std::sin(a)});
  }
  c.draw_colored_polygon(star, Color::html("#ffd166"));
  std::vector<Vector2> tri{{180, 270}, {260, 170}, {340, 270}};
  std::vector<Color> cols{Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1)};
  c.draw_polygon(tri, cols);

  label({380, 150}, "transform + clip");
  c.push_transform(Transform2D::from({460, 220}, 0.4f, {1, 1}));
  c.draw_rect(Rect2(-40, -30, 80, 60), Color::html("#8ecae6"));
  c.pop_transform();
  c.push_clip_rect(Rect2(540, 170, 80, 100));
  c.draw_circle({580, 220}, 60, Color::html("#fb8500"));
  c.pop_clip();

  label({660, 150}, "additive blend");
  c.draw_circle({720, 220}, 40, Color(0.8f, 0.1f, 0.1f));
  c.set_blend_mode(BlendMode::ADD);
  c.draw_circle({760, 220}, 40, Color(0.1f, 0.1f, 0.8f));
  c.set_blend_mode(BlendMode::MIX);

  label({840, 150}, "text, fallback");
  {
    c.draw_string(font, {840, 190}, "Warung Padaro ★ ✓ ♥", HAlign::LEFT, -1, 20,
                  Color(1, 1, 1));
    c.draw_string(font, {840, 225}, "بسم الله — ひらがな", HAlign::LEFT, -1, 22,
                  Color::html("#ffe8d6"));
    c.draw_string_outline(font, {840, 260}, "Outline", HAlign::LEFT, -1, 22, 4,
                          Color(0, 0, 0));
    c.draw_string(font, {840, 260}, "Outline", HAlign::LEFT, -1, 22,
                  Color::html("#ffb703"));
  }
}

std::unique_ptr<Node> build_ui_demo() {
  auto root = std::make_unique<Node>("DemoUi");
  auto* prims = root->make_child<CanvasItem>("Primitives");
  prims->set_draw_callback(draw_primitives);
  return root;
}
}  // namespace

void register_demo_scenes() {
  SceneRegistry::register_scene("demo/ui", build_ui_demo);
  SceneRegistry::register_scene("demo/gfx", build_gfx_demo);
}

}  // namespace padaro
