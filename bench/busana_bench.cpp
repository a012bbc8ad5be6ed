// The outfit windows over an empty screen, drawn by the software SdlCanvas at 1280×720 and
// stepped as the game does: the boutique (all fourteen outfits, two bought, one worn; another
// card selected every 30 frames), the wardrobe of a gender's seven outfits and the weekly
// outfit schedule with two days set, each with the outfits' standing pictures. Read each median as a ratio to
// BM_PlainSdlFrame (canvas_bench.cpp) from the same run.
#include <benchmark/benchmark.h>

#include "core/game_flags.hpp"
#include "core/player_profile.hpp"
#include "items/jadwal_outfit_panel.hpp"
#include "items/lemari_panel.hpp"
#include "items/outfit_data.hpp"
#include "layar.hpp"
#include "shops/butik_panel.hpp"
#include "stall/padaro_state.hpp"

namespace {

struct BusanaScreen : padaro_bench::Layar {
  BusanaScreen() {
    padaro::PadaroState::reset();
    padaro::GameFlags::reset();
    padaro::PlayerProfile::reset();
    padaro::PlayerProfile::gender = padaro::PlayerProfile::Gender::COWOK;
    for (const char* id : {"cowo_outfit1", "cowo_outfit2"}) padaro::GameFlags::set_flag(padaro::OutfitData::flag_beli(id), true);
    padaro::PlayerProfile::set_outfit("cowo_outfit1");
  }
  ~BusanaScreen() {
    padaro::GameFlags::reset();
    padaro::PlayerProfile::reset();
  }
};

void BM_ButikFrame(benchmark::State& state) {
  BusanaScreen s;
  if (auto* w = s.buka<padaro::ButikPanel>(state, padaro::ButikPanel::buka(s.tree), 20)) {
    padaro_bench::ukur_jendela(state, s, *w);
  }
}
BENCHMARK(BM_ButikFrame)->Unit(benchmark::kMillisecond);

void BM_LemariFrame(benchmark::State& state) {
  BusanaScreen s;
  if (!s.buka<padaro::LemariPanel>(state, padaro::LemariPanel::buka(s.tree), 20)) return;
  padaro_bench::ukur_frame(state, *s.screen, s.tree, s.viewport, s.FRAME, [](int) {});
}
BENCHMARK(BM_LemariFrame)->Unit(benchmark::kMillisecond);

void BM_JadwalOutfitFrame(benchmark::State& state) {
  BusanaScreen s;
  padaro::PlayerProfile::set_jadwal(0, "cowo_outfit1");
  padaro::PlayerProfile::set_jadwal(4, "cowo_special");
  if (!s.buka<padaro::JadwalOutfitPanel>(state, padaro::JadwalOutfitPanel::buka(s.tree), 20)) return;
  padaro_bench::ukur_frame(state, *s.screen, s.tree, s.viewport, s.FRAME, [](int) {});
}
BENCHMARK(BM_JadwalOutfitFrame)->Unit(benchmark::kMillisecond);

}  // namespace
