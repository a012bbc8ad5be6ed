// "Kelola Warung" opened from the stall's set-up screen at midday, on its drinks tab with the
// market notes owned (eleven drink cards, the fullest detail), drawn by the software SdlCanvas at
// 1280×720 and stepped as the game does. Read the median as a ratio to BM_PlainSdlFrame
// (canvas_bench.cpp) from the same run.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/game_calendar.hpp"
#include "drinks/bahan_minuman.hpp"
#include "frame_loop.hpp"
#include "layar.hpp"
#include "stall/kelola_panel.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"
#include "stall/saran_harga.hpp"

namespace {

void BM_KelolaPanelFrame(benchmark::State& state) {
  padaro_bench::Layar s;
  if (!s.siap(state)) return;
  padaro::GameCalendar::pastikan(s.tree)->set_phase(padaro::Phase::SIANG);
  padaro::PadaroState::reset();
  padaro::PadaroState::etalase = {"nasi", "telur", "ayam"};
  padaro::PadaroState::peralatan[padaro::SaranHarga::ID_ALAT] = 1;
  padaro::BahanMinuman::beri_semua(20);
  auto toko = std::make_unique<padaro::PadaroShop>();
  toko->penuh = true;
  padaro::PadaroShop* shop = s.tree.root()->add_child(std::move(toko));
  s.tunggu(10);
  shop->buka_kelola();
  s.tunggu(10);
  if (padaro::KelolaPanel* k = padaro::KelolaPanel::instance.get()) k->pilih_tab("minuman");
  s.tunggu(20);
  if (!padaro::KelolaPanel::is_open()) {
    state.SkipWithError("the panel did not open");
    return;
  }
  padaro_bench::ukur_frame(state, *s.screen, s.tree, s.viewport, padaro_bench::Layar::FRAME, [](int) {});
  state.counters["items"] = double(s.viewport.drawn_item_count());
}
BENCHMARK(BM_KelolaPanelFrame)->Unit(benchmark::kMillisecond);

}  // namespace
