// The longest frames of normal play on the software renderer at 1280×720: each case plays one
// stretch as the game's loop does (a step of the tree, the draw, the present) and reports its
// longest frame as max_ms and the mean frame as mean_ms. A frame over 33 ms is a visible stutter.
// max_cpu_ms is the longest frame in this thread's own time: what the frame computed, without
// the waits on the disk (a save's sync) that a loaded machine stretches.
//
//   BM_Hitch/mulai      a new game's first two seconds on padaro, from the scene's opening
//   BM_Hitch/pintu      five door changes (padaro → Jalan 2 → pasar, back to Jalan 2 and padaro,
//                       then the park), first entries and returns, with the autosave on (written
//                       off the frame, as the game does) and a slot of about 300 KB (slot_kb), as
//                       after a long game
//   BM_Hitch/pintu_dalam_frame   the same with the autosave written in the frame
//   BM_Hitch/pintu_tanpa_simpan  the same doors without the autosave: what the doors cost alone
//   BM_Hitch/telepon    the phone opening over the game, then its map app
//   BM_Hitch/panel      the stall's change panel opening, then the shift report
//   BM_Hitch/layangan   the kite fight's first second (adu), after half a second of the event's
//                       opening (pembuka) in which its portraits decode
//
// BM_MapChangeMemory reports the peak resident size (peak_mib) of a child process that changes
// the map 160 times through every map of the village, drawing a few frames on each, and the most
// the renderer held in pictures loaded by path (loaded_mib, tinted copies included) after a map's
// frames.
//
// Run them alone (--benchmark_filter=BM_Hitch): the game-frame bench keeps its game, and with it
// the run's router, for the whole run.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activities/layangan_minigame.hpp"
#include "adegan_game.hpp"
#include "core/game_flags.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/task.hpp"
#include "layar.hpp"
#include "phone/phone_ui.hpp"
#include "save/save_game.hpp"
#include "stall/change_panel.hpp"
#include "stall/padaro_state.hpp"
#include "stall/shift_report.hpp"
#include "weather/cuaca.hpp"
#include "world/scene_router.hpp"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double FRAME = 1.0 / 60.0;

// Frames timed one by one, step and draw together.
struct Frames {
  eng::SdlRenderer& screen;
  eng::SceneTree& tree;
  eng::Viewport& viewport;
  eng::SdlCanvas canvas{screen};
  double max_ms = 0.0, total_ms = 0.0, stage_ms = 0.0, max_cpu_ms = 0.0;
  int count = 0;
  std::vector<std::pair<std::string, double>> stages = {};

  static double cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
  }
  void one() {
    const double c0 = cpu_ms();
    const auto t0 = Clock::now();
    tree.step(FRAME);
    canvas.clear(eng::Color(0.0f, 0.0f, 0.0f));
    viewport.draw(canvas);
    screen.present();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    max_ms = std::max(max_ms, ms);
    max_cpu_ms = std::max(max_cpu_ms, cpu_ms() - c0);
    stage_ms = std::max(stage_ms, ms);
    total_ms += ms;
    ++count;
  }
  void run(int n) {
    for (int i = 0; i < n; ++i) one();
  }
  // Frames until done() holds, at most limit of them.
  void until(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) one();
  }
  // Ends a stage of the stretch: its longest frame is reported as <name>_ms.
  void stage(std::string name) {
    stages.emplace_back(std::move(name), stage_ms);
    stage_ms = 0.0;
  }
  void report(benchmark::State& state) const {
    for (const auto& [name, ms] : stages) state.counters[name + "_ms"] = ms;
    state.counters["max_ms"] = max_ms;
    state.counters["max_cpu_ms"] = max_cpu_ms;
    state.counters["mean_ms"] = count ? total_ms / count : 0.0;
    state.counters["frames"] = count;
  }
};

// Each case is one run of its stretch: a first entry is first only once.
// A long game's slot: a few thousand story flags with their notes make it about 300 KB.
void isi_slot_besar() {
  const std::string catatan(96, 'x');
  for (int i = 0; i < 2800; ++i) padaro::GameFlags::set_flag("catatan_" + std::to_string(i), catatan);
}

#define HITCH(fn, name) BENCHMARK(fn)->Name(name)->Unit(benchmark::kMillisecond)->Iterations(1)

void BM_Hitch_Mulai(benchmark::State& state) {
  for (auto _ : state) {
    padaro_bench::AdeganGame a;
    if (!a.screen) {
      state.SkipWithError("no software renderer");
      return;
    }
    a.tree.emplace();
    a.viewport.emplace(*a.tree, a.screen.get());
    padaro::register_game_scenes();
    padaro::add_run_nodes(*a.tree);
    padaro::Cuaca::paksa_aktif = true;
    padaro::Cuaca::paksa = padaro::Cuaca::Jenis::CERAH;
    padaro::GameFlags::set_flag("intro_warisan");
    Frames f{*a.screen, *a.tree, *a.viewport};
    a.tree->change_scene(padaro::Main::SCENE);
    f.run(120);
    f.report(state);
  }
}
HITCH(BM_Hitch_Mulai, "BM_Hitch/mulai");

void pintu(benchmark::State& state, bool simpan_otomatis, padaro::SaveGame::ModeTulis mode) {
  for (auto _ : state) {
    padaro_bench::AdeganGame a;
    if (!a.siapkan(state)) return;
    isi_slot_besar();
    if (!padaro::SaveGame::save()) {
      state.SkipWithError("the slot could not be written");
      return;
    }
    padaro::SaveGame::atur_mode_tulis(mode);
    padaro::SaveGame::from_title = simpan_otomatis;  // every map change autosaves, as in play
    Frames f{*a.screen, *a.tree, *a.viewport};
    padaro::SceneRouter* router = padaro::SceneRouter::instance.get();
    if (!router || router->tree() != &*a.tree) {
      state.SkipWithError("another bench's game holds the router: run BM_Hitch alone");
      return;
    }
    const std::pair<const char*, const char*> pintu[] = {{"scenes/maps/jalan2", "DariPadaro"},
                                                         {"scenes/maps/pasar", "DariJalan2"},
                                                         {"scenes/maps/jalan2", "DariPasar"},
                                                         {"scenes/maps/padaro", "DariJalan2"},
                                                         {"scenes/maps/taman", "DariPadaro"}};
    int k = 0;
    for (const auto& [map, spawn] : pintu) {
      eng::spawn(*router, router->transfer(map, spawn));
      f.until([&] { return !router->busy; }, 600);
      f.run(30);
      f.stage("pintu" + std::to_string(++k));
    }
    padaro::SaveGame::from_title = false;
    padaro::SaveGame::atur_mode_tulis(padaro::SaveGame::ModeTulis::SINKRON);
    f.report(state);
    state.counters["slot_kb"] =
        double(std::filesystem::file_size(a.folder.path / padaro::SaveGame::path_slot(1))) / 1024.0;
  }
}
using Mode = padaro::SaveGame::ModeTulis;
void BM_Hitch_Pintu(benchmark::State& state) { pintu(state, true, Mode::LATAR); }
HITCH(BM_Hitch_Pintu, "BM_Hitch/pintu");
void BM_Hitch_PintuDalamFrame(benchmark::State& state) { pintu(state, true, Mode::SINKRON); }
HITCH(BM_Hitch_PintuDalamFrame, "BM_Hitch/pintu_dalam_frame");
void BM_Hitch_PintuTanpaSimpan(benchmark::State& state) { pintu(state, false, Mode::LATAR); }
HITCH(BM_Hitch_PintuTanpaSimpan, "BM_Hitch/pintu_tanpa_simpan");

void BM_Hitch_Telepon(benchmark::State& state) {
  for (auto _ : state) {
    padaro_bench::AdeganGame a;
    if (!a.siapkan(state)) return;
    Frames f{*a.screen, *a.tree, *a.viewport};
    // The game on screen for a while first: the phone opens over frames already drawn, not
    // over the first drawing of the map.
    Frames game{*a.screen, *a.tree, *a.viewport};
    game.run(30);
    eng::spawn(*a.tree->root(), padaro::PhoneUI::open_phone(*a.tree));
    f.run(45);
    f.stage("buka");
    if (padaro::PhoneUI* p = padaro::PhoneUI::instance.get()) p->_open_app("peta");
    f.run(60);
    f.stage("peta");
    if (!padaro::PhoneUI::is_open()) state.SkipWithError("the phone did not open");
    f.report(state);
  }
}
HITCH(BM_Hitch_Telepon, "BM_Hitch/telepon");

void BM_Hitch_Panel(benchmark::State& state) {
  for (auto _ : state) {
    padaro_bench::Layar s;
    if (!s.siap(state)) return;
    padaro::PadaroState::reset();
    padaro::PadaroState::siapkan_kas();
    Frames f{*s.screen, s.tree, s.viewport};
    auto* panel = s.tree.root()->add_child(std::make_unique<padaro::ChangePanel>());
    f.run(1);
    panel->open("Bu Yani", {20000}, 12000, "Ini uangnya, kembaliannya ya!");
    f.run(40);
    f.stage("kembalian");
    auto* laporan = s.tree.root()->add_child(std::make_unique<padaro::ShiftReport>());
    f.run(1);
    padaro::ShiftReport::Uang uang{.total = 30000, .cash = 20000, .bank = 10000, .saldo_cash = 70000,
                                   .saldo_bank = 100010000, .ekstra = {}};
    laporan->open("Laporan Penjualan", "Siang · Tgl 3, Kemarau",
                  {{"Pelanggan dilayani", 3}, {"Pesanan sempurna", 2}, {"Pesanan salah", 1},
                   {"Pelanggan kabur", 1}, {"Reputasi", "+2  (total 5)"}},
                  uang, 3.7);
    f.run(40);
    f.stage("laporan");
    f.report(state);
    padaro::PadaroState::reset();
  }
}
HITCH(BM_Hitch_Panel, "BM_Hitch/panel");

void BM_Hitch_Layangan(benchmark::State& state) {
  for (auto _ : state) {
    padaro_bench::Layar s;
    if (!s.siap(state)) return;
    eng::seed_global(7);
    using LM = padaro::LayanganMinigame;
    Frames f{*s.screen, s.tree, s.viewport};
    // As the event does while its line-up fades and the host talks: the portraits decode ahead.
    LM::siapkan_potret(*s.screen, {});
    f.run(30);
    f.stage("pembuka");
    eng::spawn(*s.tree.root(), [](eng::SceneTree& t) -> eng::Task<> { co_await LM::main(t, {}); }(s.tree));
    f.run(60);
    f.stage("adu");
    if (!LM::instance) state.SkipWithError("the kite fight did not open");
    f.report(state);
    s.tree.change_scene_to(nullptr);
  }
}
HITCH(BM_Hitch_Layangan, "BM_Hitch/layangan");

void BM_MapChangeMemory(benchmark::State& state) {
  for (auto _ : state) {
    int pipa[2];
    if (pipe(pipa) != 0) {
      state.SkipWithError("no pipe");
      return;
    }
    const pid_t pid = fork();
    if (pid == 0) {
      close(pipa[0]);
      padaro_bench::AdeganGame a;
      if (!a.siapkan(state)) _exit(1);
      padaro::SceneRouter* router = padaro::SceneRouter::instance.get();
      if (!router) _exit(1);
      const char* maps[] = {"jalan2", "pasar", "jalan1", "taman", "dermaga", "gunung1", "gunung2", "lapangan",
                            "sekolah", "puskesmas", "kafe", "butik", "jalan_serba_ada", "toko_bangunan",
                            "toko_hadiah", "toko_perabotan", "kamar_mc", "padaro", "lapangan_layangan", "jalan2"};
      Frames f{*a.screen, *a.tree, *a.viewport};
      double loaded_mib = 0.0;
      for (int round = 0; round < 8; ++round) {
        for (const char* m : maps) {
          router->load_map(std::string("scenes/maps/") + m);
          f.run(3);
          loaded_mib = std::max(loaded_mib, double(a.screen->loaded_bytes()) / double(1 << 20));
        }
      }
      const bool sent = write(pipa[1], &loaded_mib, sizeof loaded_mib) == ssize_t(sizeof loaded_mib);
      _exit(sent ? 0 : 1);
    }
    close(pipa[1]);
    double loaded_mib = 0.0;
    const bool got = pid > 0 && read(pipa[0], &loaded_mib, sizeof loaded_mib) == ssize_t(sizeof loaded_mib);
    close(pipa[0]);
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the map changes failed");
      return;
    }
    state.counters["peak_mib"] = double(usage.ru_maxrss) / 1024.0;
    if (got) state.counters["loaded_mib"] = loaded_mib;
  }
}
BENCHMARK(BM_MapChangeMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
