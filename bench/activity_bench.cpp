// Frames of the side activities, drawn by the software SdlCanvas at 1280×720 and stepped as the
// game does. Read each median as a ratio to BM_PlainSdlFrame (canvas_bench.cpp) from the same
// run. Later activities add their cases here.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "activities/balap_karung_minigame.hpp"
#include "activities/bug_catch_minigame.hpp"
#include "activities/cerdas_cermat_minigame.hpp"
#include "activities/fishing_panel.hpp"
#include "activities/iqro_minigame.hpp"
#include "activities/kerja_rt_minigame.hpp"
#include "activities/layangan_minigame.hpp"
#include "activities/soccer_minigame.hpp"
#include "core/game_flags.hpp"
#include "core/inventory.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"
#include "lantai_frame.hpp"
#include "layar.hpp"
#include "main/demo_serangga.hpp"

namespace {

constexpr double FRAME = 1.0 / 60.0;

// An outing's overlay on its own layer, as the game opens it.
template <class T>
T* buka(eng::SceneTree& tree) {
  auto layer = std::make_unique<eng::CanvasLayer>("Overlay");
  layer->set_layer(T::LAYER);
  T* t = layer->add_child(std::make_unique<T>());
  tree.root()->add_child(std::move(layer));
  return t;
}

// Every insect of the catalogue at three sizes and the twelve shapes: 60 drawn insects a frame.
void BM_SeranggaDemoFrame(benchmark::State& state) {
  padaro_bench::Layar s;
  if (!s.siap(state)) return;
  s.tree.root()->add_child(padaro::build_serangga_demo());
  padaro_bench::ukur_frame(state, *s.screen, s.tree, s.viewport, FRAME, [](int) {});
}
BENCHMARK(BM_SeranggaDemoFrame)->Unit(benchmark::kMillisecond);

// The fishing window while reeling: sea, jetty, bent rod, line, spray, the bar with its zone and
// fish, and the meter; the player holds and lets go by turns.
void BM_FishingReelFrame(benchmark::State& state) {
  padaro_bench::Layar s;
  if (!s.siap(state)) return;
  padaro::Inventory::reset();
  padaro::Inventory::add("pancing_bambu");
  padaro::Inventory::add("umpan_cacing", 5);
  eng::seed_global(7);
  padaro::FishingPanel* p = buka<padaro::FishingPanel>(s.tree);
  s.tree.step(FRAME);
  p->set_holding(true);
  for (int i = 0; i < 30; ++i) s.tree.step(FRAME);
  p->set_holding(false);
  for (int i = 0; i < 900 && p->tahap() != padaro::FishingPanel::Tahap::NYAMBAR; ++i) s.tree.step(FRAME);
  p->set_holding(true);
  p->kemudahan = 0.5;
  padaro_bench::ukur_frame(state, *s.screen, s.tree, s.viewport, FRAME, [&](int f) {
    if (p->tahap() != padaro::FishingPanel::Tahap::TARIK) return;
    p->set_holding(f % 40 < 20);
  });
  if (p->tahap() != padaro::FishingPanel::Tahap::TARIK) state.SkipWithError("the reeling ended");
}
BENCHMARK(BM_FishingReelFrame)->Unit(benchmark::kMillisecond);

// The netting field in play: the mountain meadow, five insects with their shadows, two nets in
// flight and the time bar with the catch slots. Nothing is ever caught (the nets miss), so the
// field stays full.
void BM_NettingFrame(benchmark::State& state) {
  padaro_bench::Layar s;
  if (!s.siap(state)) return;
  eng::seed_global(7);
  padaro::BugCatchMinigame* m = buka<padaro::BugCatchMinigame>(s.tree);
  s.tree.step(FRAME);
  m->waktu_total = 1e9;
  m->radius_jaring = 0.0;
  m->radius_kaget = 0.0;
  m->jeda_jaring = 0.0;
  m->mulai();
  m->jumlah_aktif = 5;
  for (int i = 0; i < 30; ++i) s.tree.step(FRAME);
  padaro_bench::ukur_frame(state, *s.screen, s.tree, s.viewport, FRAME, [&](int f) {
    // Two nets always in the air, off every insect.
    if (f % 15 == 0) m->ayun({20.0f, 700.0f});
    if (f % 15 == 7) m->ayun({1260.0f, 700.0f});
  });
}
BENCHMARK(BM_NettingFrame)->Unit(benchmark::kMillisecond);

// The Iqro lesson's reading screen: the backdrop, the cream panel and a lesson's five cards in
// Amiri, two of them read.
void BM_IqroKartuFrame(benchmark::State& state) {
  padaro_bench::Layar s;
  if (!s.siap(state)) return;
  padaro::GameFlags::reset();
  padaro::GameFlags::set_flag(padaro::IqroData::KUNCI, int64_t(1));
  padaro::IqroMinigame* m = buka<padaro::IqroMinigame>(s.tree);
  s.tree.step(FRAME);
  m->ketuk_kartu(0);
  m->ketuk_kartu(3);
  padaro_bench::ukur_frame(state, *s.screen, s.tree, s.viewport, FRAME, [](int) {});
  padaro::GameFlags::reset();
}
BENCHMARK(BM_IqroKartuFrame)->Unit(benchmark::kMillisecond);

// A quiz question of the same lesson with its four answers in the script.
void BM_IqroKuisFrame(benchmark::State& state) {
  padaro_bench::Layar s;
  if (!s.siap(state)) return;
  padaro::GameFlags::reset();
  padaro::GameFlags::set_flag(padaro::IqroData::KUNCI, int64_t(1));
  eng::seed_global(7);
  padaro::IqroMinigame* m = buka<padaro::IqroMinigame>(s.tree);
  s.tree.step(FRAME);
  for (size_t i = 0; i < m->pelajaran().item.size(); ++i) m->ketuk_kartu(i);
  m->mulai_kuis();
  s.tree.step(FRAME);
  padaro_bench::ukur_frame(state, *s.screen, s.tree, s.viewport, FRAME, [](int) {});
  if (m->tahap() != padaro::IqroMinigame::Tahap::KUIS) state.SkipWithError("the quiz is not showing");
  padaro::GameFlags::reset();
}
BENCHMARK(BM_IqroKuisFrame)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A chore's overlay on its own layer, as kerja opens it, started at once with time to spare.
padaro::KerjaRTMinigame* buka_kerja(eng::SceneTree& tree, padaro::KerjaRTMinigame::Mode mode) {
  auto layer = std::make_unique<eng::CanvasLayer>("Overlay");
  layer->set_layer(padaro::KerjaRTMinigame::LAYER);
  padaro::KerjaRTMinigame* m = layer->add_child(std::make_unique<padaro::KerjaRTMinigame>(mode, true, 1e9));
  tree.root()->add_child(std::move(layer));
  tree.step(FRAME);
  m->mulai();
  return m;
}

// Mowing while the mower cuts a cell every frame, so the cached lawn is painted again each time:
// the mower drags to and fro and the cell under it grows back before each frame.
void BM_KerjaRumputFrame(benchmark::State& state) {
  padaro_bench::Layar s;
  if (!s.siap(state)) return;
  eng::seed_global(7);
  padaro::KerjaRTMinigame* m = buka_kerja(s.tree, padaro::KerjaRTMinigame::Mode::RUMPUT);
  m->batu().assign(6, eng::Vector2{-1000.0f, -1000.0f});
  padaro_bench::ukur_frame(state, *s.screen, s.tree, s.viewport, FRAME, [&](int f) {
    m->tekan({f % 120 < 60 ? 900.0f : 100.0f, 300.0f});
    const eng::Vector2 p = m->alat() - padaro::KerjaRTMinigame::AREA.position;
    const int x = std::clamp(int(p.x / (padaro::KerjaRTMinigame::AREA.size.x / padaro::KerjaRTMinigame::KOLOM)), 0,
                             padaro::KerjaRTMinigame::KOLOM - 1);
    const int y = std::clamp(int(p.y / (padaro::KerjaRTMinigame::AREA.size.y / padaro::KerjaRTMinigame::BARIS)), 0,
                             padaro::KerjaRTMinigame::BARIS - 1);
    m->sel()[size_t(y * padaro::KerjaRTMinigame::KOLOM + x)] = 0;
    m->hitung_ulang();
  });
}
BENCHMARK(BM_KerjaRumputFrame)->Unit(benchmark::kMillisecond);

// Sweeping in a gust: the field with its leaves, the broom held and moving, the wind's streaks.
void BM_KerjaSapuAnginFrame(benchmark::State& state) {
  padaro_bench::Layar s;
  if (!s.siap(state)) return;
  eng::seed_global(7);
  padaro::KerjaRTMinigame* m = buka_kerja(s.tree, padaro::KerjaRTMinigame::Mode::SAPU);
  for (int i = 0; i < 366 && !m->angin(); ++i) s.tree.step(FRAME);
  padaro_bench::ukur_frame(state, *s.screen, s.tree, s.viewport, FRAME, [&](int f) {
    // Back to the start of the gust whenever it ends, so every frame blows.
    if (!m->angin()) m->tiup();
    m->tekan({f % 120 < 60 ? 700.0f : 200.0f, 300.0f + float(f % 60) * 3.0f});
  });
}
BENCHMARK(BM_KerjaSapuAnginFrame)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A village contest opened as the event day opens it, its start pressed; null when it did not open.
template <class T>
T* buka_kontes(eng::SceneTree& tree) {
  eng::spawn(*tree.root(), [](eng::SceneTree& t) -> eng::Task<> { co_await T::main(t); }(tree));
  tree.step(FRAME);
  T* m = T::instance.get();
  if (m) m->tekan_mulai();
  return m;
}

// The sack race mid-race: the lanes with three hopping portraits, the player a third of the way.
// Jamal and Dani hold still and the player taps the same side every half second, so each tap
// stumbles and nobody reaches the line.
void BM_BalapKarungFrame(benchmark::State& state) {
  padaro_bench::Layar s;
  if (!s.siap(state)) return;
  eng::seed_global(7);
  using BK = padaro::BalapKarungMinigame;
  BK* m = buka_kontes<BK>(s.tree);
  if (!m) {
    state.SkipWithError("the race did not open");
    return;
  }
  for (int i = 0; i < 600 && m->fase() != BK::Fase::LOMBA; ++i) s.tree.step(FRAME);
  for (int i = 0; i < BK::LOMPATAN / 3; ++i) {
    m->ketuk(m->sisi_terakhir() == BK::Sisi::KIRI ? BK::Sisi::KANAN : BK::Sisi::KIRI);
    for (int j = 0; j < 2; ++j) m->set_timer_lawan(j, 0.0);
    for (int f = 0; f < 8; ++f) s.tree.step(FRAME);
  }
  padaro_bench::ukur_frame(state, *s.screen, s.tree, s.viewport, FRAME, [&](int f) {
    for (int j = 0; j < 2; ++j) m->set_timer_lawan(j, 1e9);
    if (f % 30 == 0) m->ketuk(m->sisi_terakhir() == BK::Sisi::KOSONG ? BK::Sisi::KIRI : m->sisi_terakhir());
  });
  if (m->fase() != BK::Fase::LOMBA) state.SkipWithError("the race is not running");
  s.tree.change_scene_to(nullptr);
}
BENCHMARK(BM_BalapKarungFrame)->Unit(benchmark::kMillisecond);

// A quiz question: the question, four answers, the player's and the opponent's portraits with
// their points, and the timer bar running down. Nobody ever answers, so each question stays its
// full time before the next one.
void BM_CerdasCermatFrame(benchmark::State& state) {
  padaro_bench::Layar s;
  if (!s.siap(state)) return;
  eng::seed_global(7);
  using CC = padaro::CerdasCermatMinigame;
  CC* m = buka_kontes<CC>(s.tree);
  if (!m) {
    state.SkipWithError("the quiz did not open");
    return;
  }
  m->set_jawaban_lawan(false, 1e9);
  for (int i = 0; i < 5; ++i) s.tree.step(FRAME);
  padaro_bench::ukur_frame(state, *s.screen, s.tree, s.viewport, FRAME, [&](int) {
    if (CC::instance && m->fase() == CC::Fase::MENJAWAB) m->set_jawaban_lawan(false, 1e9);
  });
  if (!CC::instance) state.SkipWithError("the match ended");
  s.tree.change_scene_to(nullptr);
}
BENCHMARK(BM_CerdasCermatFrame)->Unit(benchmark::kMillisecond);

// The kite fight in flight: four kites, the player's line crossing Jamal's and Dani's while the
// player pulls, sparks at the crossings, clouds and the meters. Lines are topped up and the
// tension held below the red so the duel never ends. Read ratio: the frame against its plain-SDL
// floor in the same run.
void BM_LayanganDuelFrame(benchmark::State& state) {
  padaro_bench::Layar s;
  if (!s.siap(state)) return;
  eng::seed_global(7);
  using LM = padaro::LayanganMinigame;
  eng::spawn(*s.tree.root(), [](eng::SceneTree& t) -> eng::Task<> { co_await LM::main(t, {}); }(s.tree));
  s.tree.step(FRAME);
  LM* m = LM::instance.get();
  if (!m) {
    state.SkipWithError("the kite fight did not open");
    return;
  }
  m->tekan_mulai();
  for (int i = 0; i < 600 && m->fase() != LM::Fase::TERBANG; ++i) s.tree.step(FRAME);
  m->sentuh_turun(0, {850, 55});
  padaro_bench::ukur_frame_lantai(state, *s.screen, s.tree, s.viewport, FRAME, [&](int) {
    for (size_t i = 0; i < m->kites().size(); ++i) {
      LM::Layang& k = m->layang(i);
      k.benang = LM::BENANG_MAKS;
      k.tegang = 0.0;
      if (i > 0) m->diamkan(i);
    }
    m->layang(0).pos = {850, 55};
    m->layang(1).pos = {420, 100};
    m->layang(2).pos = {640, 90};
    m->layang(3).pos = {780, 250};
  });
  if (m->fase() != LM::Fase::TERBANG) state.SkipWithError("the round ended");
  s.tree.change_scene_to(nullptr);
}
BENCHMARK(BM_LayanganDuelFrame)->Unit(benchmark::kMillisecond);

// The shoot-out's first round mid-shot: Jamal patrolling in front of the net and the ball curling
// toward the goal, kicked again from the spot whenever a shot has been judged.
void BM_SoccerTembakanFrame(benchmark::State& state) {
  padaro_bench::Layar s;
  if (!s.siap(state)) return;
  eng::seed_global(7);
  using SM = padaro::SoccerMinigame;
  SM* m = buka_kontes<SM>(s.tree);
  if (!m) {
    state.SkipWithError("the shoot-out did not open");
    return;
  }
  padaro_bench::ukur_frame(state, *s.screen, s.tree, s.viewport, FRAME, [&](int) {
    if (m->fase() != SM::Fase::TERBANG) m->terbangkan(SM::BOLA_AWAL, {-250.0f, -700.0f}, 0.8);
  });
  if (m->ronde() != 1) state.SkipWithError("the first round ended");
  s.tree.change_scene_to(nullptr);
}
BENCHMARK(BM_SoccerTembakanFrame)->Unit(benchmark::kMillisecond);

}  // namespace
