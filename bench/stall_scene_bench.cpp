// The whole stall scene (scenes/minigame/padaro_shop) at midday: the set-up screen over a filled
// display, and an open shift with its HUD, a pan frying chicken again and again, a plate with
// rice and a fried piece, and the toast; the busiest screen, a night shift with its queue; and
// the tutorial's first tray step with its card and pulsing frame; drawn by the software SdlCanvas at 1280×720, each
// frame stepped and drawn as the game does. Read each median as a ratio to BM_PlainSdlFrame
// (canvas_bench.cpp) from the same run.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "core/game_calendar.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/viewport.hpp"
#include "frame_loop.hpp"
#include "stall/etalase_slot.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"
#include "stall/padaro_tutorial.hpp"
#include "stall/rak_matang.hpp"
#include "stall/tatakan_source.hpp"
#include "stall/wajan.hpp"

namespace {

constexpr double FRAME = 1.0 / 60.0;

struct Warung {
  std::unique_ptr<eng::SdlRenderer> screen = eng::SdlRenderer::create_software(1280, 720);
  eng::SceneTree tree;
  eng::Viewport viewport{tree, screen.get()};
  padaro::PadaroShop* shop = nullptr;

  enum class Mode { BIASA, TUTORIAL };

  explicit Warung(padaro::Phase fase = padaro::Phase::SIANG, const std::function<void()>& siapkan = {},
                  Mode mode = Mode::BIASA) {
    eng::log::set_sink([](eng::log::Level, std::string_view) {});
    padaro::GameCalendar::pastikan(tree)->set_phase(fase);
    padaro::PadaroState::reset();
    padaro::PadaroState::etalase = {"nasi", "telur", "ayam"};
    if (siapkan) siapkan();
    auto s = std::make_unique<padaro::PadaroShop>();
    s->penuh = true;
    s->tutorial = mode == Mode::TUTORIAL;
    shop = tree.root()->add_child(std::move(s));
    for (int i = 0; i < 30; ++i) tree.step(FRAME);
  }
  ~Warung() { eng::log::set_sink(nullptr); }

  template <class T>
  T* objek(const char* nama) {
    return dynamic_cast<T*>(shop->panggung()->find_child(nama));
  }
  void ketuk(eng::Vector2 p) {
    shop->tekan(p);
    shop->lepas(p);
  }
  // A raw chicken from its tray into a pan.
  void goreng(const char* wajan = "Wajan1") {
    auto* pan = objek<padaro::Wajan>(wajan);
    if (pan->state() == padaro::Wajan::State::KOSONG) ketuk(pan->position());
    ketuk(shop->_slots()[2]->position());
    shop->tekan(pan->position());
  }
};

void BM_StallSceneSetupFrame(benchmark::State& state) {
  Warung w;
  if (!w.screen) {
    state.SkipWithError("no software renderer");
    return;
  }
  padaro_bench::ukur_frame(state, *w.screen, w.tree, w.viewport, FRAME, [](int) {});
  state.counters["items"] = double(w.viewport.drawn_item_count());
}
BENCHMARK(BM_StallSceneSetupFrame)->Unit(benchmark::kMillisecond);

// Every 7 s the done piece goes onto its rack and a new one goes in, so the pan's bar, the
// "Angkat!" tag and the oil gauge all draw in turn.
void BM_StallSceneShiftFrame(benchmark::State& state) {
  Warung w;
  if (!w.screen) {
    state.SkipWithError("no software renderer");
    return;
  }
  w.shop->detik_per_fase = 1e9;  // the clock never runs out while measured
  w.shop->start_shift();
  padaro::PadaroState::stok["ayam"] = 1000000;
  padaro::PadaroState::minyak = 1000000;
  w.goreng();
  for (int i = 0; i < 400; ++i) w.tree.step(FRAME);
  w.ketuk(w.objek<padaro::Wajan>("Wajan1")->position());
  w.ketuk(w.objek<padaro::TatakanSource>("TumpukanPiring")->position());
  w.ketuk(w.shop->_slots()[0]->position());
  w.ketuk(w.shop->_rak_for("ayam")->position());
  w.goreng();
  padaro_bench::ukur_frame(state, *w.screen, w.tree, w.viewport, FRAME, [&w](int f) {
    if (f % 420 != 419) return;
    auto* pan = w.objek<padaro::Wajan>("Wajan1");
    w.ketuk(pan->position());
    w.shop->_rak_for("ayam")->ambil();
    w.goreng();
  });
  state.counters["items"] = double(w.viewport.drawn_item_count());
}
BENCHMARK(BM_StallSceneShiftFrame)->Unit(benchmark::kMillisecond);

// The busiest screen: an open shift at night, a full queue of five, a customer at the counter
// showing the order board, both pans frying, the lamps, badges and HUD.
void BM_StallSceneBusiestFrame(benchmark::State& state) {
  Warung w(padaro::Phase::MALAM, [] {
    padaro::PadaroState::reputasi = 100;
    padaro::PadaroState::peralatan["papan_pesanan"] = 1;
    padaro::PadaroState::peralatan["wajan"] = 2;
  });
  if (!w.screen) {
    state.SkipWithError("no software renderer");
    return;
  }
  w.shop->detik_per_fase = 1e9;
  w.shop->start_shift();
  w.shop->spawn_timer = 1e9;
  padaro::PadaroState::stok["ayam"] = 1000000;
  padaro::PadaroState::minyak = 1000000;
  // Six who never tire of waiting: one steps up and orders from the board, five stay queued.
  for (int i = 0; i < 6; ++i) w.shop->tutorial_pelanggan({});
  for (auto& e : w.shop->antrian) e.skrip.reset();
  for (int i = 0; i < 90; ++i) w.tree.step(FRAME);
  w.goreng("Wajan1");
  w.goreng("Wajan2");
  padaro_bench::ukur_frame(state, *w.screen, w.tree, w.viewport, FRAME, [&w](int f) {
    w.shop->waited = 0.0;
    if (f % 420 != 419) return;
    for (const char* nama : {"Wajan1", "Wajan2"}) {
      w.ketuk(w.objek<padaro::Wajan>(nama)->position());
      w.shop->_rak_for("ayam")->ambil();
      w.goreng(nama);
    }
  });
  state.counters["items"] = double(w.viewport.drawn_item_count());
  state.counters["antrian"] = double(w.shop->antrian.size());
}
BENCHMARK(BM_StallSceneBusiestFrame)->Unit(benchmark::kMillisecond);

// The first-shift tutorial on its first tray step: the card, the pulsing frame around the tray
// and the blocking strips over the set-up screen.
void BM_StallSceneTutorialFrame(benchmark::State& state) {
  Warung w(padaro::Phase::SIANG, {}, Warung::Mode::TUTORIAL);
  if (!w.screen) {
    state.SkipWithError("no software renderer");
    return;
  }
  padaro::PadaroTutorial* t = w.shop->tutor.get();
  if (!t) {
    state.SkipWithError("no tutorial");
    return;
  }
  t->maju();
  for (int i = 0; i < 5; ++i) w.tree.step(FRAME);
  padaro_bench::ukur_frame(state, *w.screen, w.tree, w.viewport, FRAME, [](int) {});
  state.counters["items"] = double(w.viewport.drawn_item_count());
  state.counters["langkah"] = double(t->indeks());
}
BENCHMARK(BM_StallSceneTutorialFrame)->Unit(benchmark::kMillisecond);

}  // namespace
