// The stall's counter as the demo lays it out (padaro --demo stall): the background, a page of
// display trays with badges, a rack, the bowls, the pans, the serving tray with a meal and a
// customer with the order board, by day and at night with the lamps lit; drawn by the software
// SdlCanvas at 1280×720, each frame stepped and drawn as the game does. Read each median as a
// ratio to BM_PlainSdlFrame (canvas_bench.cpp) from the same run.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/viewport.hpp"
#include "main/demo_stall.hpp"

namespace {

constexpr double FRAME = 1.0 / 60.0;

void counter_frame(benchmark::State& state, bool malam) {
  eng::log::set_sink([](eng::log::Level, std::string_view) {});
  auto screen = eng::SdlRenderer::create_software(1280, 720);
  if (!screen) {
    state.SkipWithError("no software renderer");
    return;
  }
  {
    eng::SceneTree tree;
    eng::Viewport viewport{tree, screen.get()};
    tree.root()->add_child(padaro::build_stall_demo(malam));
    eng::SdlCanvas canvas(*screen);
    // Past the bubble's pop and the board's placing.
    for (int i = 0; i < 30; ++i) tree.step(FRAME);
    for (auto _ : state) {
      tree.step(FRAME);
      canvas.clear(eng::Color(0.0f, 0.0f, 0.0f));
      viewport.draw(canvas);
      screen->present();
    }
  }
  eng::log::set_sink(nullptr);
}

void BM_StallCounterFrame(benchmark::State& state) { counter_frame(state, false); }
BENCHMARK(BM_StallCounterFrame)->Unit(benchmark::kMillisecond);

void BM_StallCounterNightFrame(benchmark::State& state) { counter_frame(state, true); }
BENCHMARK(BM_StallCounterNightFrame)->Unit(benchmark::kMillisecond);

}  // namespace
