// The developer panel and its cutscene window over the game scene on padaro in the morning,
// drawn by the software SdlCanvas at 1280×720 and stepped as the game does. Read each median as
// a ratio to BM_PlainSdlFrame (canvas_bench.cpp) from the same run.
#include <benchmark/benchmark.h>

#include "adegan_game.hpp"
#include "engine/platform.hpp"
#include "shell/dev_cutscene_window.hpp"
#include "shell/dev_panel.hpp"

namespace {

// Measures the open panel's frame after tambahan has put more on the screen.
void ukur(benchmark::State& state, void (*tambahan)(benchmark::State&, padaro_bench::AdeganGame&, padaro::DevPanel&)) {
  eng::Platform::add_feature("dev");
  padaro_bench::AdeganGame g;
  if (!g.siapkan(state)) return;
  padaro::DevPanel* panel = g.tree->root()->find_descendant<padaro::DevPanel>();
  if (!panel) {
    state.SkipWithError("no developer panel");
    return;
  }
  panel->toggle();
  g.langkah(3);
  if (tambahan) tambahan(state, g, *panel);
  g.ukur(state);
}

// The panel open at its top: the info lines, the slot picker and the action grid.
void BM_DevPanelFrame(benchmark::State& state) { ukur(state, nullptr); }
BENCHMARK(BM_DevPanelFrame)->Unit(benchmark::kMillisecond);

// The cutscene window over the panel: the villager cards with their heads and the first
// villager's list.
void BM_DevCutsceneWindowFrame(benchmark::State& state) {
  ukur(state, [](benchmark::State& s, padaro_bench::AdeganGame& g, padaro::DevPanel& panel) {
    padaro::DevCutsceneWindow* w = padaro::DevCutsceneWindow::buka(panel);
    g.langkah(30);
    s.counters["grup"] = double(w->grup().size());
  });
}
BENCHMARK(BM_DevCutsceneWindowFrame)->Unit(benchmark::kMillisecond);

}  // namespace
