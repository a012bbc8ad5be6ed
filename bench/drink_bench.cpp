// The drink minigame drawn by the software SdlCanvas at 1280×720, each frame stepped and drawn as
// the game does: the stall's order view mid-pour (tea held over four layers and five cubes, with
// its splashes, the card and the stock badges) and free play pouring under its HUD. The backdrop
// is painted once into a texture. Read each median as a ratio to BM_PlainSdlFrame
// (canvas_bench.cpp) from the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "drinks/bahan_minuman.hpp"
#include "drinks/es_teh_minigame.hpp"
#include "drinks/es_teh_tata.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/task.hpp"
#include "engine/viewport.hpp"
#include "layar.hpp"
#include "stall/padaro_state.hpp"

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr uint64_t BENIH = 11;

eng::Task<> pesanan(eng::SceneTree& tree) {
  (void)co_await padaro::EsTehMinigame::layani(tree, 0, "Bu Yani", "", true);
}
eng::Task<> bebas(eng::SceneTree& tree) { (void)co_await padaro::EsTehMinigame::buka(tree); }

struct DrinkScreen : padaro_bench::Layar {
  explicit DrinkScreen(bool mode_pesanan) {
    eng::seed_global(BENIH);
    padaro::EsTehMinigame::benih_uji = BENIH;
    // Enough of everything that a long run never empties a container.
    for (std::string_view id : padaro::BahanMinuman::ids()) padaro::PadaroState::stok[std::string(id)] = 1'000'000'000;
    auto* pemanggil = tree.root()->make_child<eng::Node>("Pemanggil");
    if (mode_pesanan) eng::spawn(*pemanggil, pesanan(tree));
    else eng::spawn(*pemanggil, bebas(tree));
    for (int i = 0; i < 30; ++i) tree.step(FRAME);  // slid in
    padaro::EsTehMinigame* m = game();
    if (!m) return;
    if (!mode_pesanan) m->mulai();
    padaro::EsTehGelas& g = m->gelas();
    for (const char* k : {"teh", "gula", "teh", "gula"}) g.tuang(padaro::EsTehTata::rak_dari_kunci(k), 0.15, FRAME);
    for (int i = 0; i < padaro::EsTehGelas::KUBUS_MAKS; ++i) g.jatuhkan_es();
    for (int i = 0; i < 60; ++i) tree.step(FRAME);
    g.tekan(padaro::EsTehTata::rak_dari_kunci("teh"));
    for (int i = 0; i < 40; ++i) tree.step(FRAME);  // lifted and pouring
  }
  ~DrinkScreen() { padaro::EsTehMinigame::benih_uji = 0; }
  padaro::EsTehMinigame* game() const { return padaro::EsTehMinigame::instance.get(); }
};

void jalankan(benchmark::State& state, bool mode_pesanan) {
  DrinkScreen s(mode_pesanan);
  if (!s.screen || !s.game()) {
    state.SkipWithError("no software renderer or no minigame");
    return;
  }
  padaro_bench::ukur_frame(state, *s.screen, s.tree, s.viewport, FRAME, [&](int f) {
    // Poured away and refilled now and then, so the glass keeps its layers instead of spilling.
    if (f % 240 == 239) {
      padaro::EsTehGelas& g = s.game()->gelas();
      g.kosongkan();
      for (const char* k : {"teh", "gula", "teh", "gula"}) g.tuang(padaro::EsTehTata::rak_dari_kunci(k), 0.15, FRAME);
      for (int i = 0; i < padaro::EsTehGelas::KUBUS_MAKS; ++i) g.jatuhkan_es();
    }
  });
}

void BM_DrinkOrderFrame(benchmark::State& state) { jalankan(state, true); }
BENCHMARK(BM_DrinkOrderFrame)->Unit(benchmark::kMillisecond);

void BM_DrinkFreePlayFrame(benchmark::State& state) { jalankan(state, false); }
BENCHMARK(BM_DrinkFreePlayFrame)->Unit(benchmark::kMillisecond);

}  // namespace
