// The day's report window standing open over an empty screen, drawn by the software SdlCanvas
// at 1280×720, each frame stepped and drawn as the game does. Read the median as a ratio to
// BM_PlainSdlFrame (canvas_bench.cpp) from the same run.
#include <benchmark/benchmark.h>

#include "engine/task.hpp"
#include "layar.hpp"
#include "stall/daily_report.hpp"
#include "stall/daily_report_panel.hpp"
#include "stall/padaro_state.hpp"

namespace {

// A day with takings, spending and three villagers up and one down, read after the fade-in.
void BM_DailyReportFrame(benchmark::State& state) {
  padaro_bench::Layar s;
  if (!s.siap(state)) return;
  padaro::PadaroState::reset();
  padaro::PadaroState::siapkan_kas();
  padaro::DailyReport::reset();
  padaro::DailyReport::catat_masuk("padaro", 86000);
  padaro::DailyReport::catat_masuk("jual", 12000);
  padaro::DailyReport::catat_keluar("padaro", 45000);
  for (const char* id : {"lala", "rani", "tirto"}) padaro::DailyReport::catat_relasi(id, 2);
  padaro::DailyReport::catat_relasi("joko", -1);
  padaro::DailyReport::tutup_hari("Tgl 3, Rabu");
  eng::spawn(*s.tree.root(), padaro::DailyReportPanel::tampilkan(s.tree));
  s.tunggu(30);
  padaro_bench::ukur_frame(state, *s.screen, s.tree, s.viewport, s.FRAME, [](int) {});
  state.counters["terbuka"] = padaro::DailyReportPanel::is_open() ? 1 : 0;
}
BENCHMARK(BM_DailyReportFrame)->Unit(benchmark::kMillisecond);

}  // namespace
