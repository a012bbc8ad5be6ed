// Particles per frame and map scene building. 500 rain-like particles (a 1280-wide strip, fast
// and short-lived, pre-run so the screen is full) updated, then updated and drawn through the
// viewport: to a canvas that draws nothing, to the RecordingCanvas, and to the software
// SdlCanvas at 1280×720 with a painted soft dot (upright, or each particle turned, which takes
// the geometry path). Then a 200×120 map file with 120 villager placements built into a scene.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/cpu_particles2d.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/map_builder.hpp"
#include "engine/node_registry.hpp"
#include "engine/procedural_texture.hpp"
#include "engine/recording_canvas.hpp"
#include "engine/resources.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/viewport.hpp"
#include "village_map.hpp"

using namespace eng;

namespace {

// Times two separate things. Each particle benchmark builds its own Rain, whose constructor sets
// up the emitter and advances one frame untimed, then steps the tree by a fixed 1/60 s per
// iteration and, except in the update-only case, draws it through the viewport. Only the SDL case
// needs a renderer; the others give the viewport a null one. The map benchmark writes a temporary
// data root, points the engine's global state at it, times the builds and puts the state back.
constexpr double FRAME = 1.0 / 60.0;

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
  void _draw_texture(const Texture&, const Rect2&, const Rect2&, Color, const TextureDraw&) override {}
  void _draw_string(const Font&, Vector2, std::string_view, int, int, Color) override {}
  void _clear(Color) override {}
};

struct Rain {
  // The screen outlives the tree: the emitter's texture goes first.
  std::unique_ptr<SdlRenderer> screen;
  SceneTree tree;
  Viewport viewport;
  CpuParticles2D* emitter = nullptr;

  // The screen is also null when the software renderer cannot be created, so a caller that asked
  // for one must check it before use.
  explicit Rain(bool with_screen, bool turned = false)
      : screen(with_screen ? SdlRenderer::create_software(1280, 720) : nullptr),
        viewport(tree, screen.get()) {
    emitter = tree.root()->make_child<CpuParticles2D>("Rain");
    emitter->set_fixed_seed(1);
    emitter->set_amount(500);
    emitter->set_lifetime(0.9);
    // Longer than the 0.9 s lifetime, so a whole generation has passed before the first frame.
    emitter->set_preprocess(1.0);
    emitter->set_position({560, -40});
    emitter->set_emission_shape(CpuParticles2D::EmissionShape::RECTANGLE);
    emitter->set_emission_rect_extents({800, 4});
    emitter->set_direction({0.22f, 1.0f});
    emitter->set_spread(2.0f);
    // Even the slowest drop covers 1000 × 0.9 = 900 units in its life, more than the 760 from the
    // emitter at y -40 to the screen's bottom at 720.
    emitter->set_initial_velocity(1000, 1500);
    emitter->set_scale_amount(0.7f, 1.3f);
    // Alpha climbs from 0 to 0.55 in the first fifth of the life, 0.18 s, then sinks to 0.3.
    emitter->set_color_ramp(Gradient{{0.0f, Color(0.78f, 0.86f, 1.0f, 0.0f)},
                                     {0.2f, Color(0.78f, 0.86f, 1.0f, 0.55f)},
                                     {1.0f, Color(0.78f, 0.86f, 1.0f, 0.3f)}});
    if (turned) emitter->set_angular_velocity(-90, 90);
    if (with_screen) emitter->set_texture_image(ProceduralTexture::soft_dot(16));
    tree.step(FRAME);
  }
};

void BM_Particles500Update(benchmark::State& state) {
  Rain rain(false);
  for (auto _ : state) rain.tree.step(FRAME);
  state.counters["alive"] = rain.emitter->active_count();
}
BENCHMARK(BM_Particles500Update)->Unit(benchmark::kMicrosecond);

void BM_Particles500UpdateAndDrawNull(benchmark::State& state) {
  Rain rain(false);
  NullCanvas canvas;
  for (auto _ : state) {
    rain.tree.step(FRAME);
    rain.viewport.draw(canvas);
  }
}
BENCHMARK(BM_Particles500UpdateAndDrawNull)->Unit(benchmark::kMicrosecond);

void BM_Particles500UpdateAndDrawRecording(benchmark::State& state) {
  Rain rain(false);
  RecordingCanvas canvas;
  for (auto _ : state) {
    rain.tree.step(FRAME);
    // Keeps one frame's commands at a time; without it they would pile up and the counter below
    // would not be that of a single frame.
    canvas.clear_commands();
    rain.viewport.draw(canvas);
  }
  state.counters["commands"] = double(canvas.commands().size());
}
BENCHMARK(BM_Particles500UpdateAndDrawRecording)->Unit(benchmark::kMicrosecond);

void BM_Particles500UpdateAndDrawSdl(benchmark::State& state) {
  Rain rain(true, state.range(0) != 0);
  if (!rain.screen) {
    state.SkipWithError("no software renderer");
    return;
  }
  SdlCanvas canvas(*rain.screen);
  for (auto _ : state) {
    rain.tree.step(FRAME);
    canvas.clear(Color(0.1f, 0.12f, 0.2f));
    rain.viewport.draw(canvas);
    rain.screen->present();
  }
}
BENCHMARK(BM_Particles500UpdateAndDrawSdl)->ArgName("turned")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The map of the walkable-grid benchmark: a village of houses and fences, 120 placements.
constexpr int W = 200, H = 120;

// A cell is closed by a fence or a house. Fences stand where x % 40 is 20, with gaps where y % 60
// is 0 to 4; houses are 7 × 5 cells, repeated every 12 × 10. So (20, 30) is fence and (20, 62) is
// open, but (20, 64), though in the fence's gap, is closed: 20 % 12 = 8 and 64 % 10 = 4 fall
// inside a house.
bool is_open(int x, int y) {
  if (x % 40 == 20 && y % 60 > 4) return false;
  return !(x % 12 >= 3 && x % 12 < 10 && y % 10 >= 3 && y % 10 < 8);
}

std::string village_map_text() { return padaro_bench::village_map_text(W, H, is_open); }

void BM_BuildMapScene(benchmark::State& state) {
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / ("padaro_map_scene_bench_" + std::to_string(::getpid()));
  fs::create_directories(root / "scenes/maps");
  fs::create_directories(root / "assets/maps/desa");
  // The temporary stream closes at the end of the statement, so the file is complete before a
  // build reads it.
  std::ofstream(root / "scenes/maps/desa.tmj") << village_map_text();
  Image::create(64, 48, Color(0.4f, 0.6f, 0.3f)).save_jpg((root / "assets/maps/desa/base.jpg").string());
  std::string previous = Engine::data_root();
  Engine::set_data_root(root.string());
  Resources::clear_cache();
  NodeRegistry::register_placeholder("NPC");
  for (auto _ : state) {
    // The built scene is destroyed at the end of each iteration, so its teardown is timed too.
    MapBuildResult built = MapBuilder::build("scenes/maps/desa");
    if (!built.root || !built.warnings.empty()) state.SkipWithError("the map did not build cleanly");
    benchmark::DoNotOptimize(built.root);
  }
  NodeRegistry::unregister_class("NPC");
  // The root goes back and the cache is emptied so that later benchmarks see neither the temporary
  // folder nor anything loaded from it.
  Engine::set_data_root(previous);
  Resources::clear_cache();
  fs::remove_all(root);
}
BENCHMARK(BM_BuildMapScene)->Unit(benchmark::kMillisecond);

}  // namespace
