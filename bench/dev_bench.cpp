// The developer panel and its cutscene window over the game scene on padaro in the morning,
// drawn by the software SdlCanvas at 1280×720 and stepped as the game does. Read each median as
// a ratio to BM_PlainSdlFrame (canvas_bench.cpp) from the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "core/game_flags.hpp"
#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/viewport.hpp"
#include "main/game_scenes.hpp"
#include "main/main.hpp"
#include "shell/dev_cutscene_window.hpp"
#include "shell/dev_panel.hpp"

#include "frame_loop.hpp"
#include "temp_folder.hpp"

namespace {

constexpr double FRAME = 1.0 / 60.0;

struct GameDev {
  std::unique_ptr<eng::SdlRenderer> screen = eng::SdlRenderer::create_software(1280, 720);
  std::optional<eng::SceneTree> tree;
  std::optional<eng::Viewport> viewport;
  padaro::DevPanel* panel = nullptr;

  bool siapkan() {
    if (!screen) return false;
    eng::Platform::add_feature("dev");
    tree.emplace();
    viewport.emplace(*tree, screen.get());
    padaro::register_game_scenes();
    padaro::add_run_nodes(*tree);
    padaro::GameFlags::set_flag("intro_warisan");
    tree->change_scene(padaro::Main::SCENE);
    for (int i = 0; i < 60; ++i) tree->step(FRAME);
    panel = tree->root()->find_descendant<padaro::DevPanel>();
    if (!panel) return false;
    panel->toggle();
    for (int i = 0; i < 3; ++i) tree->step(FRAME);
    return true;
  }
};

// Measures the open panel's frame after tambahan has put more on the screen.
void ukur(benchmark::State& state, void (*tambahan)(benchmark::State&, GameDev&)) {
  eng::log::set_sink([](eng::log::Level, std::string_view) {});
  bench_support::Folder folder;
  GameDev g;
  if (!g.siapkan()) {
    state.SkipWithError("no software renderer or no developer panel");
  } else {
    if (tambahan) tambahan(state, g);
    padaro_bench::ukur_frame(state, *g.screen, *g.tree, *g.viewport, FRAME, [](int) {});
  }
  eng::log::set_sink(nullptr);
}

// The panel open at its top: the info lines, the slot picker and the action grid.
void BM_DevPanelFrame(benchmark::State& state) { ukur(state, nullptr); }
BENCHMARK(BM_DevPanelFrame)->Unit(benchmark::kMillisecond);

// The cutscene window over the panel: the villager cards with their heads and the first
// villager's list.
void BM_DevCutsceneWindowFrame(benchmark::State& state) {
  ukur(state, [](benchmark::State& s, GameDev& g) {
    padaro::DevCutsceneWindow* w = padaro::DevCutsceneWindow::buka(*g.panel);
    for (int i = 0; i < 30; ++i) g.tree->step(FRAME);
    s.counters["grup"] = double(w->grup().size());
  });
}
BENCHMARK(BM_DevCutsceneWindowFrame)->Unit(benchmark::kMillisecond);

}  // namespace
