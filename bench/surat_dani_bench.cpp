// Dani's letter in its reader over an empty screen, drawn by the software SdlCanvas at
// 1280×720: 0 a page of text, 1 the last page with the photograph, 2 the photograph enlarged.
// Read each median as a ratio to BM_PlainSdlFrame (canvas_bench.cpp) from the same run.
#include <benchmark/benchmark.h>

#include "items/surat_dani_panel.hpp"
#include "layar.hpp"

namespace {

void BM_SuratDaniFrame(benchmark::State& state) {
  padaro_bench::Layar s;
  padaro::SuratDaniPanel* w = s.buka<padaro::SuratDaniPanel>(state, padaro::SuratDaniPanel::buka(s.tree), 5);
  if (w) {
    w->ke_halaman(state.range(0) == 0 ? 1 : 3);
    if (state.range(0) == 2) w->perbesar_foto();
    padaro_bench::ukur_frame(state, *s.screen, s.tree, s.viewport, s.FRAME, [](int) {});
  }
  s.tree.change_scene_to(nullptr);
}
BENCHMARK(BM_SuratDaniFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
