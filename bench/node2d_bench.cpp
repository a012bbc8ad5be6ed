// Cost of the node layer per frame: walking a map-sized tree of sprites, sorting and setting up
// each item, without the cost of any backend (a canvas that draws nothing), and the on-demand
// global transform of a deeply nested node.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/camera2d.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/canvas_modulate.hpp"
#include "engine/image.hpp"
#include "engine/recording_canvas.hpp"
#include "engine/render_context.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite2d.hpp"
#include "engine/texture.hpp"
#include "engine/viewport.hpp"

using namespace eng;

namespace {

constexpr int GROUPS = 40;
constexpr int SPRITES_PER_GROUP = 50;  // 2,000 sprites

// Keeps the base's state stacks and nothing else.
class NullCanvas final : public Canvas {
 protected:
  void _draw_rect(const Rect2&, Color, bool, float) override {}
  void _draw_style_box(const StyleBoxFlat&, const Rect2&) override {}
  void _draw_circle(Vector2, float, Color, bool, float, bool) override {}
  void _draw_arc(Vector2, float, float, float, int, Color, float, bool) override {}
  void _draw_polyline(std::span<const Vector2>, Color, float, bool) override {}
  void _draw_dashed_line(Vector2, Vector2, Color, float, float) override {}
  void _draw_polygon(std::span<const Vector2>, std::span<const Color>, std::span<const Vector2>,
                     const Texture*) override {}
  void _draw_texture(const Texture&, const Rect2&, const Rect2&, Color,
                     const TextureDraw&) override {}
  void _draw_string(const Font&, Vector2, std::string_view, int, int, Color) override {}
  void _clear(Color) override {}
};

// A map: a tint, a camera on a player, 40 groups of 50 sprites (with mixed z when asked) and a
// HUD layer on top.
struct World {
  std::unique_ptr<RenderContext> context = RenderContext::create_headless(8, 8);
  std::unique_ptr<Texture> texture = context->create_texture(Image::create(32, 48));
  SceneTree tree;
  Viewport viewport{tree, context.get()};

  explicit World(bool mixed_z) {
    Node* map = tree.root()->make_child<Node2D>("Map");
    map->make_child<CanvasModulate>()->set_color({0.6f, 0.6f, 0.8f});
    for (int g = 0; g < GROUPS; ++g) {
      auto* group = map->make_child<Node2D>();
      group->set_position({float(g % 8) * 160.0f, float(g / 8) * 140.0f});
      for (int i = 0; i < SPRITES_PER_GROUP; ++i) {
        auto* s = group->make_child<Sprite2D>();
        s->set_texture(texture.get());
        s->set_position({float(i % 10) * 16.0f, float(i / 10) * 28.0f});
        if (mixed_z) s->set_z_index((g * 7 + i) % 5 - 2);
      }
    }
    auto* player = map->make_child<Node2D>("Player");
    player->set_position({600, 350});
    player->make_child<Camera2D>()->set_zoom({1.5f, 1.5f});
    tree.root()->make_child<CanvasLayer>("HUD")->make_child<Sprite2D>()->set_texture(texture.get());
  }
};

void draw_world(benchmark::State& state, bool mixed_z) {
  World world(mixed_z);
  NullCanvas canvas;
  for (auto _ : state) {
    world.viewport.draw(canvas);
    benchmark::ClobberMemory();
  }
  double items = double(world.viewport.drawn_item_count());
  state.counters["items"] = items;
  state.counters["per_item"] = benchmark::Counter(
      items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ViewportDraw2000Sprites(benchmark::State& state) { draw_world(state, false); }
void BM_ViewportDraw2000SpritesMixedZ(benchmark::State& state) { draw_world(state, true); }

// The same frame into a RecordingCanvas: what a snapshot test pays.
void BM_ViewportRecord2000Sprites(benchmark::State& state) {
  World world(false);
  RecordingCanvas canvas;
  for (auto _ : state) {
    canvas.clear_commands();
    world.viewport.draw(canvas);
  }
  state.counters["per_item"] =
      benchmark::Counter(double(world.viewport.drawn_item_count()),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// global_position() walks the parents each call; depth as a figure under map, group, etc.
void BM_GlobalPosition(benchmark::State& state) {
  SceneTree tree;
  Node* n = tree.root();
  for (int i = 0; i < state.range(0); ++i) {
    auto* child = n->make_child<Node2D>();
    child->set_position({1, 2});
    child->set_rotation(0.1f);
    n = child;
  }
  auto* leaf = static_cast<Node2D*>(n);
  for (auto _ : state) benchmark::DoNotOptimize(leaf->global_position());
}

}  // namespace

BENCHMARK(BM_ViewportDraw2000Sprites);
BENCHMARK(BM_ViewportDraw2000SpritesMixedZ);
BENCHMARK(BM_ViewportRecord2000Sprites);
BENCHMARK(BM_GlobalPosition)->Arg(4)->Arg(8)->Arg(16);
