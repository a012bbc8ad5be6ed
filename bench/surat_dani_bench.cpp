// Dani's letter in its reader over an empty screen, drawn by the software SdlCanvas at
// 1280×720: 0 a page of text, 1 the last page with the photograph, 2 the photograph enlarged.
// Read each median as a ratio to BM_PlainSdlFrame (canvas_bench.cpp) from the same run.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/task.hpp"
#include "engine/viewport.hpp"
#include "frame_loop.hpp"
#include "items/surat_dani_panel.hpp"

namespace {

constexpr double FRAME = 1.0 / 60.0;

void BM_SuratDaniFrame(benchmark::State& state) {
  auto screen = eng::SdlRenderer::create_software(1280, 720);
  if (!screen) {
    state.SkipWithError("no software renderer");
    return;
  }
  eng::log::set_sink([](eng::log::Level, std::string_view) {});
  {
    eng::SceneTree tree;
    eng::Viewport viewport(tree, screen.get());
    eng::spawn(*tree.root(), padaro::SuratDaniPanel::buka(tree));
    for (int i = 0; i < 5; ++i) tree.step(FRAME);
    padaro::SuratDaniPanel* s = padaro::SuratDaniPanel::instance.get();
    if (!s) {
      state.SkipWithError("the letter did not open");
    } else {
      s->ke_halaman(state.range(0) == 0 ? 1 : 3);
      if (state.range(0) == 2) s->perbesar_foto();
      padaro_bench::ukur_frame(state, *screen, tree, viewport, FRAME, [](int) {});
    }
    tree.change_scene_to(nullptr);
  }
  eng::log::set_sink(nullptr);
}
BENCHMARK(BM_SuratDaniFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
