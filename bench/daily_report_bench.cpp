// The day's report window standing open over an empty screen, drawn by the software SdlCanvas
// at 1280×720, each frame stepped and drawn as the game does. Read the median as a ratio to
// BM_PlainSdlFrame (canvas_bench.cpp) from the same run.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/viewport.hpp"
#include "stall/daily_report.hpp"
#include "stall/daily_report_panel.hpp"
#include "stall/padaro_state.hpp"

namespace {

constexpr double FRAME = 1.0 / 60.0;

// A day with takings, spending and three villagers up and one down, read after the fade-in.
void BM_DailyReportFrame(benchmark::State& state) {
  auto screen = eng::SdlRenderer::create_software(1280, 720);
  if (!screen) {
    state.SkipWithError("no software renderer");
    return;
  }
  eng::log::set_sink([](eng::log::Level, std::string_view) {});
  eng::SceneTree tree;
  eng::Viewport viewport{tree, screen.get()};
  padaro::PadaroState::reset();
  padaro::PadaroState::siapkan_kas();
  padaro::DailyReport::reset();
  padaro::DailyReport::catat_masuk("padaro", 86000);
  padaro::DailyReport::catat_masuk("jual", 12000);
  padaro::DailyReport::catat_keluar("padaro", 45000);
  for (const char* id : {"lala", "rani", "tirto"}) padaro::DailyReport::catat_relasi(id, 2);
  padaro::DailyReport::catat_relasi("joko", -1);
  padaro::DailyReport::tutup_hari("Tgl 3, Rabu");
  eng::spawn(*tree.root(), padaro::DailyReportPanel::tampilkan(tree));
  for (int i = 0; i < 30; ++i) tree.step(FRAME);

  eng::SdlCanvas canvas(*screen);
  for (auto _ : state) {
    tree.step(FRAME);
    canvas.clear(eng::Color(0.0f, 0.0f, 0.0f));
    viewport.draw(canvas);
    screen->present();
  }
  state.counters["terbuka"] = padaro::DailyReportPanel::is_open() ? 1 : 0;
  eng::log::set_sink(nullptr);
}
BENCHMARK(BM_DailyReportFrame)->Unit(benchmark::kMillisecond);

}  // namespace
