// Frames of the side activities, drawn by the software SdlCanvas at 1280×720 and stepped as the
// game does. Read each median as a ratio to BM_PlainSdlFrame (canvas_bench.cpp) from the same
// run. Later activities add their cases here.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/viewport.hpp"
#include "frame_loop.hpp"
#include "main/demo_serangga.hpp"

namespace {

constexpr double FRAME = 1.0 / 60.0;

// Every insect of the catalogue at three sizes and the twelve shapes: 60 drawn insects a frame.
void BM_SeranggaDemoFrame(benchmark::State& state) {
  eng::log::set_sink([](eng::log::Level, std::string_view) {});
  auto screen = eng::SdlRenderer::create_software(1280, 720);
  if (!screen) {
    state.SkipWithError("no software renderer");
    return;
  }
  eng::SceneTree tree;
  eng::Viewport viewport(tree, screen.get());
  tree.root()->add_child(padaro::build_serangga_demo());
  padaro_bench::ukur_frame(state, *screen, tree, viewport, FRAME, [](int) {});
  eng::log::set_sink(nullptr);
}
BENCHMARK(BM_SeranggaDemoFrame)->Unit(benchmark::kMillisecond);

}  // namespace
