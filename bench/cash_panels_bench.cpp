// The stall's payment panels over an empty screen, drawn by the software SdlCanvas at 1280×720,
// each frame stepped and drawn as the game does. Read each median as a ratio to
// BM_PlainSdlFrame (canvas_bench.cpp) from the same run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/input_event.hpp"
#include "layar.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/viewport.hpp"
#include "stall/change_panel.hpp"
#include "stall/padaro_state.hpp"
#include "stall/qris_panel.hpp"
#include "stall/shift_report.hpp"

namespace {

constexpr double FRAME = 1.0 / 60.0;

struct PanelScreen : padaro_bench::Layar {
  PanelScreen() {
    padaro::PadaroState::reset();
    padaro::PadaroState::siapkan_kas();
  }
  void tap(eng::Vector2 at) {
    mouse(eng::MouseButtonEvent{.position = at, .pressed = true});
    tree.step(FRAME);
    mouse(eng::MouseButtonEvent{.position = at, .pressed = false});
    tree.step(FRAME);
  }
};

void jalankan(benchmark::State& state, PanelScreen& s, const std::function<void(int)>& tiap) {
  if (!s.screen) {
    state.SkipWithError("no software renderer");
    return;
  }
  padaro_bench::ukur_frame(state, *s.screen, s.tree, s.viewport, FRAME, tiap);
}

// The change for 12,000 paid with 20,000, three pieces on the tray; a piece goes on and comes
// back every 20 frames, so the tray and the drawer are laid out again as a player makes them.
void BM_ChangePanelFrame(benchmark::State& state) {
  PanelScreen s;
  auto* panel = s.tree.root()->add_child(std::make_unique<padaro::ChangePanel>());
  s.tree.step(FRAME);
  panel->open("Bu Yani", {20000}, 12000, "Ini uangnya, kembaliannya ya!");
  for (int i = 0; i < 30; ++i) s.tree.step(FRAME);
  for (float x : {635.0f, 523.0f, 411.0f}) s.tap({x, 478});
  jalankan(state, s, [&](int f) {
    if (f % 20 == 0) s.tap({187, 478});
    if (f % 20 == 10) s.tap({540, 250});
  });
  state.counters["nampan"] = double(panel->nampan().size());
}
BENCHMARK(BM_ChangePanelFrame)->Unit(benchmark::kMillisecond);

// The card dragged along under the swaying phone; the scan set never to finish, so the
// scanning screen, the moving target and the card with its shadow draw every frame.
void BM_QrisPanelFrame(benchmark::State& state) {
  PanelScreen s;
  auto* panel = s.tree.root()->add_child(std::make_unique<padaro::QrisPanel>());
  s.tree.step(FRAME);
  panel->waktu_scan = 1.0e9;
  panel->open("Jamal", 15000);
  for (int i = 0; i < 30; ++i) s.tree.step(FRAME);
  const eng::Vector2 asal{280, 80};
  s.mouse(eng::MouseButtonEvent{.position = asal + padaro::QrisPanel::RUMAH_KARTU, .pressed = true});
  s.tree.step(FRAME);
  jalankan(state, s, [&](int f) {
    const float x = 360 + 60 * std::sin(0.05f * float(f));
    s.mouse(eng::MouseMotionEvent{.position = asal + eng::Vector2{x, 360},
                                  .button_mask = eng::mouse_button_mask(eng::MouseButton::LEFT)});
  });
  state.counters["diseret"] = panel->sedang_diseret() ? 1 : 0;
}
BENCHMARK(BM_QrisPanelFrame)->Unit(benchmark::kMillisecond);

// The shift's report standing open after its fade-in, as the player reads it.
void BM_ShiftReportFrame(benchmark::State& state) {
  PanelScreen s;
  auto* laporan = s.tree.root()->add_child(std::make_unique<padaro::ShiftReport>());
  s.tree.step(FRAME);
  padaro::ShiftReport::Uang uang{.total = 30000, .cash = 20000, .bank = 10000, .saldo_cash = 70000,
                                 .saldo_bank = 100010000, .ekstra = {}};
  laporan->open("Laporan Penjualan", "Siang · Tgl 3, Kemarau",
                {{"Pelanggan dilayani", 3}, {"Pesanan sempurna", 2}, {"Pesanan salah", 1},
                 {"Pelanggan kabur", 1}, {"  · kemahalan", 1}, {"  · kelamaan antri", 0},
                 {"Lauk gosong", 0}, {"Reputasi", "+2  (total 5)"}},
                uang, 3.7);
  for (int i = 0; i < 30; ++i) s.tree.step(FRAME);
  jalankan(state, s, [](int) {});
}
BENCHMARK(BM_ShiftReportFrame)->Unit(benchmark::kMillisecond);

}  // namespace
