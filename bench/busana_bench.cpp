// The outfit windows over an empty screen, drawn by the software SdlCanvas at 1280×720 and
// stepped as the game does: the boutique (all fourteen outfits, two bought, one worn; another
// card selected every 30 frames), the wardrobe of a gender's seven outfits and the weekly
// outfit schedule with two days set, each with the outfits' standing pictures. Read each median as a ratio to
// BM_PlainSdlFrame (canvas_bench.cpp) from the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "frame_loop.hpp"
#include "core/game_flags.hpp"
#include "core/player_profile.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/task.hpp"
#include "engine/viewport.hpp"
#include "items/jadwal_outfit_panel.hpp"
#include "items/lemari_panel.hpp"
#include "items/outfit_data.hpp"
#include "shops/butik_panel.hpp"
#include "stall/padaro_state.hpp"

namespace {

constexpr double FRAME = 1.0 / 60.0;

struct BusanaScreen {
  std::unique_ptr<eng::SdlRenderer> screen = eng::SdlRenderer::create_software(1280, 720);
  eng::SceneTree tree;
  eng::Viewport viewport{tree, screen.get()};

  BusanaScreen() {
    eng::log::set_sink([](eng::log::Level, std::string_view) {});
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
    eng::log::set_sink(nullptr);
  }

  // Opens the window and steps past its opening; false when it did not open.
  template <class W>
  bool buka(benchmark::State& state, eng::Task<> t) {
    if (!screen) {
      state.SkipWithError("no software renderer");
      return false;
    }
    eng::spawn(*tree.root(), std::move(t));
    for (int i = 0; i < 20; ++i) tree.step(FRAME);
    if (!W::instance) {
      state.SkipWithError("the window did not open");
      return false;
    }
    return true;
  }
};

void BM_ButikFrame(benchmark::State& state) {
  BusanaScreen s;
  if (!s.buka<padaro::ButikPanel>(state, padaro::ButikPanel::buka(s.tree))) return;
  padaro::ButikPanel* w = padaro::ButikPanel::instance.get();
  const std::vector<std::string> kartu = w->card_order();
  padaro_bench::ukur_frame(state, *s.screen, s.tree, s.viewport, FRAME, [&](int f) {
    if (f % 30 == 0 && !kartu.empty()) w->select(kartu[size_t(f / 30) % kartu.size()]);
  });
  state.counters["kartu"] = double(kartu.size());
}
BENCHMARK(BM_ButikFrame)->Unit(benchmark::kMillisecond);

void BM_LemariFrame(benchmark::State& state) {
  BusanaScreen s;
  if (!s.buka<padaro::LemariPanel>(state, padaro::LemariPanel::buka(s.tree))) return;
  padaro_bench::ukur_frame(state, *s.screen, s.tree, s.viewport, FRAME, [](int) {});
}
BENCHMARK(BM_LemariFrame)->Unit(benchmark::kMillisecond);

void BM_JadwalOutfitFrame(benchmark::State& state) {
  BusanaScreen s;
  padaro::PlayerProfile::set_jadwal(0, "cowo_outfit1");
  padaro::PlayerProfile::set_jadwal(4, "cowo_special");
  if (!s.buka<padaro::JadwalOutfitPanel>(state, padaro::JadwalOutfitPanel::buka(s.tree))) return;
  padaro_bench::ukur_frame(state, *s.screen, s.tree, s.viewport, FRAME, [](int) {});
}
BENCHMARK(BM_JadwalOutfitFrame)->Unit(benchmark::kMillisecond);

}  // namespace
