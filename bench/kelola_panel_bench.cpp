// "Kelola Warung" opened from the stall's set-up screen at midday, on its drinks tab with the
// market notes owned (eleven drink cards, the fullest detail), drawn by the software SdlCanvas at
// 1280×720 and stepped as the game does. Read the median as a ratio to BM_PlainSdlFrame
// (canvas_bench.cpp) from the same run.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/game_calendar.hpp"
#include "drinks/bahan_minuman.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/viewport.hpp"
#include "frame_loop.hpp"
#include "stall/kelola_panel.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"
#include "stall/saran_harga.hpp"

namespace {

constexpr double FRAME = 1.0 / 60.0;

void BM_KelolaPanelFrame(benchmark::State& state) {
  auto screen = eng::SdlRenderer::create_software(1280, 720);
  if (!screen) {
    state.SkipWithError("no software renderer");
    return;
  }
  eng::log::set_sink([](eng::log::Level, std::string_view) {});
  {
    eng::SceneTree tree;
    eng::Viewport viewport(tree, screen.get());
    padaro::GameCalendar::pastikan(tree)->set_phase(padaro::Phase::SIANG);
    padaro::PadaroState::reset();
    padaro::PadaroState::etalase = {"nasi", "telur", "ayam"};
    padaro::PadaroState::peralatan[padaro::SaranHarga::ID_ALAT] = 1;
    padaro::BahanMinuman::beri_semua(20);
    auto s = std::make_unique<padaro::PadaroShop>();
    s->penuh = true;
    padaro::PadaroShop* shop = tree.root()->add_child(std::move(s));
    for (int i = 0; i < 10; ++i) tree.step(FRAME);
    shop->buka_kelola();
    for (int i = 0; i < 10; ++i) tree.step(FRAME);
    if (padaro::KelolaPanel* k = padaro::KelolaPanel::instance.get()) k->pilih_tab("minuman");
    for (int i = 0; i < 20; ++i) tree.step(FRAME);
    if (!padaro::KelolaPanel::is_open()) {
      state.SkipWithError("the panel did not open");
    } else {
      padaro_bench::ukur_frame(state, *screen, tree, viewport, FRAME, [](int) {});
      state.counters["items"] = double(viewport.drawn_item_count());
    }
  }
  eng::log::set_sink(nullptr);
}
BENCHMARK(BM_KelolaPanelFrame)->Unit(benchmark::kMillisecond);

}  // namespace
