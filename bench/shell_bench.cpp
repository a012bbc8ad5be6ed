// The shell's windows over the settings panel, drawn by the software SdlCanvas at 1280×720 and
// stepped as the game does. Read each median as a ratio to BM_PlainSdlFrame (canvas_bench.cpp)
// from the same run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "engine/button.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/user_data.hpp"
#include "engine/viewport.hpp"
#include "main/game_scenes.hpp"
#include "main/main.hpp"
#include "save/cloud_backend_palsu.hpp"
#include "save/cloud_panel.hpp"
#include "save/cloud_save.hpp"
#include "save/save_game.hpp"
#include "settings/settings_panel.hpp"
#include "shell/kalender_panel.hpp"
#include "shell/login_harian.hpp"
#include "shell/login_harian_panel.hpp"
#include "shell/tutorial_action.hpp"
#include "stall/daily_report.hpp"

#include "adegan_game.hpp"
#include "frame_loop.hpp"
#include "temp_folder.hpp"

namespace {

constexpr double FRAME = 1.0 / 60.0;

using bench_support::Folder;

eng::Dictionary slot(int day, int64_t ribuan) {
  return eng::Dictionary{
      {"calendar", eng::Dictionary{{"day", day}, {"season", 0}, {"year", 1}, {"phase", day % 3}}},
      {"padaro", eng::Dictionary{{"kas", eng::Dictionary{{1000, ribuan}}}}}};
}

// The cloud window as "Detail per slot…" opens it: five filled slots, three of them in a
// signed-in local cloud (one the same, one behind, one ahead), so every row carries both lines,
// a decision and its two buttons.
void BM_CloudPanelFrame(benchmark::State& state) {
  eng::log::set_sink([](eng::log::Level, std::string_view) {});
  Folder folder;
  auto screen = eng::SdlRenderer::create_software(1280, 720);
  if (!screen) {
    state.SkipWithError("no software renderer");
    return;
  }
  {
    eng::SceneTree tree;
    eng::Viewport viewport{tree, screen.get()};
    padaro::CloudSave::reset();
    auto backend = std::make_unique<padaro::CloudBackendPalsu>();
    backend->masuk_ok = true;
    padaro::CloudSave::backend = std::move(backend);
    for (int n = 1; n <= padaro::SaveGame::SLOT_JUMLAH; ++n) {
      padaro::SaveGame::_tulis_aman(padaro::SaveGame::path_slot(n), slot(3 * n, 10 * n));
      if (n <= 3) eng::spawn(*tree.root(), padaro::CloudSave::unggah(tree, padaro::SaveGame::path_slot(n), n));
    }
    padaro::SaveGame::_tulis_aman(padaro::SaveGame::path_slot(2), slot(2, 20));
    padaro::SaveGame::_tulis_aman(padaro::SaveGame::path_slot(3), slot(12, 30));

    tree.root()->add_child(std::make_unique<padaro::SettingsPanel>(false));
    tree.step(FRAME);
    eng::spawn(*tree.root(), padaro::CloudPanel::buka(tree, 1));
    for (int i = 0; i < 30; ++i) tree.step(FRAME);

    eng::SdlCanvas canvas(*screen);
    for (auto _ : state) {
      tree.step(FRAME);
      canvas.clear(eng::Color(0.0f, 0.0f, 0.0f));
      viewport.draw(canvas);
      screen->present();
    }
    // Two per row, the sign-in (hidden) and "Tutup" of the window, over the settings' own.
    state.counters["tombol_awan"] = 0;
    for (const auto& c : tree.root()->children()) {
      if (auto* p = dynamic_cast<padaro::CloudPanel*>(c.get())) {
        state.counters["tombol_awan"] = double(p->find_descendants<eng::Button>().size());
      }
    }
  }
  padaro::CloudSave::reset();
  eng::log::set_sink(nullptr);
}
BENCHMARK(BM_CloudPanelFrame)->Unit(benchmark::kMillisecond);

// The calendar on a past season: the hot season seen from the rainy one, so all 28 cells carry
// their weather, with the village event's pennant and a birthday portrait, and the notes of a
// day with money.
void BM_KalenderPanelFrame(benchmark::State& state) {
  eng::log::set_sink([](eng::log::Level, std::string_view) {});
  auto screen = eng::SdlRenderer::create_software(1280, 720);
  if (!screen) {
    state.SkipWithError("no software renderer");
    return;
  }
  {
    eng::SceneTree tree;
    eng::Viewport viewport{tree, screen.get()};
    padaro::GameCalendar* cal = padaro::GameCalendar::pastikan(tree);
    cal->season = padaro::Season::HUJAN;
    cal->day = 20;
    padaro::DailyReport::riwayat = {{5, {45000, 52000, 120000}}};
    eng::spawn(*tree.root(), padaro::KalenderPanel::buka(tree));
    for (int i = 0; i < 30; ++i) tree.step(FRAME);
    padaro::KalenderPanel* p = padaro::KalenderPanel::instance.get();
    if (!p) {
      state.SkipWithError("the calendar did not open");
      return;
    }
    p->geser(1);
    p->pilih(0, 5);
    tree.step(FRAME);

    padaro_bench::ukur_frame(state, *screen, tree, viewport, FRAME, [](int) {});
    int bercuaca = 0;
    for (const auto* k : p->kotak()) bercuaca += k->cuaca >= 0;
    state.counters["cuaca"] = bercuaca;
    p->tutup();
    tree.step(FRAME);
  }
  padaro::DailyReport::reset();
  eng::log::set_sink(nullptr);
}
BENCHMARK(BM_KalenderPanelFrame)->Unit(benchmark::kMillisecond);

// The daily login panel over the game with box 3 due: two boxes ticked, today's in orange, the
// ten boxes with their envelopes, coins and pack pictures.
void BM_LoginHarianPanelFrame(benchmark::State& state) {
  padaro_bench::AdeganGame g;
  if (!g.siapkan(state)) return;
  padaro::LoginHarian::reset();
  padaro::LoginHarian::hari_paksa = 100;
  padaro::LoginHarian::klaim();
  padaro::LoginHarian::hari_paksa = 101;
  padaro::LoginHarian::klaim();
  padaro::LoginHarian::hari_paksa = 102;
  eng::spawn(*g.tree->root(), padaro::LoginHarianPanel::buka(*g.tree));
  g.langkah(30);
  if (!padaro::LoginHarianPanel::is_open()) {
    state.SkipWithError("the panel did not open");
    return;
  }
  g.ukur(state);
  state.counters["kotak_berikut"] = padaro::LoginHarian::kotak_berikut();
  padaro::LoginHarianPanel::instance->tutup();
  g.langkah(1);
  padaro::LoginHarian::reset();
}
BENCHMARK(BM_LoginHarianPanelFrame)->Unit(benchmark::kMillisecond);

// The second action card over the game: the dim around the action bars and the pulsing frame.
void BM_TutorialActionKartu2Frame(benchmark::State& state) {
  padaro_bench::AdeganGame g;
  if (!g.siapkan(state)) return;
  padaro::GameFlags::flags.erase(eng::Variant(padaro::TutorialAction::FLAG));
  eng::spawn(*g.tree->root(), padaro::TutorialAction::mainkan(*g.tree));
  g.langkah(3);
  padaro::TutorialAction* kartu = padaro::TutorialAction::instance.get();
  if (!kartu) {
    state.SkipWithError("the cards did not open");
    return;
  }
  kartu->lanjut();
  g.langkah(3);
  g.ukur(state);
  state.counters["sorot"] = kartu->sorot().has_value();
  for (int i = 0; i < 3; ++i) kartu->lanjut();
  g.langkah(1);
}
BENCHMARK(BM_TutorialActionKartu2Frame)->Unit(benchmark::kMillisecond);

}  // namespace
