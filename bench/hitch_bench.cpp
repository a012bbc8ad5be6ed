// The longest frames of normal play on the software renderer at 1280×720: each case plays one
// stretch as the game's loop does (a step of the tree, the draw, the present) and reports its
// longest frame as max_ms and the mean frame as mean_ms. A frame over 33 ms is a visible stutter.
// max_cpu_ms is the longest frame in this thread's own time: what the frame computed, without
// the waits on the disk (a save's sync) that a loaded machine stretches.
//
//   BM_Hitch/mulai      a new game's first two seconds on padaro, from the scene's opening; the
//                       screen stays black while the first map's pictures get ready: for
//                       hitam_ms (and hitam_frames frames), then the two seconds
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
// PADARO_BENCH_SHOTS=DIR saves a few frames of the phone and panel cases there.
//
// The cases below play a long game (the same 300 KB slot, every map change and new phase
// autosaved off the frame) under clear skies with the map already on screen, through the game's
// own entry points (the title's buttons, a spot's interact, the keys and taps of the headless
// scripts):
//   BM_Hitch/lanjut     from the title: "Lanjutkan" and the slot list (slot), slot 1 and the
//                       game's first two seconds (main)
//   BM_Hitch/tidur      to bed at night: the menu, the dark and the new day (gelap), the day's
//                       report (laporan), the morning's greeting (pagi), the daily login (login)
//   BM_Hitch/tas        the bag (tas), then the windows at the café's, the boutique's, the
//                       hardware shop's and the gift shop's counters (each entered untimed), and
//                       those Bu Lala, the furniture shop and Pak Yanto open from the talk
//   BM_Hitch/mancing    at the jetty: the fishing window (buka), the cast, bite and first reeling
//                       (tarik), the catch and the window's close (tutup)
//   BM_Hitch/bantu      a help minigame's first second over the game: Bu Lala's quick change, of
//                       them all the one whose first frame is longest
//   BM_Hitch/ojek       a ride ordered on the phone from padaro to the market: the app
//                       (aplikasi), the ride to its arrival (jalan), the dark with the market's
//                       loading and the light coming back (gelap), the first second there (tiba)
//   BM_Hitch/warung     into the stall at midday: the door's fade (gelap), the counter's set-up
//                       (warung), two trays filled and the shift's first five seconds (buka)
//
// BM_MapChangeMemory reports the peak resident size (peak_mib) of a program of its own (this
// bench started again) that changes the map 160 times through every map of the village, drawing a few frames on each, and the most
// the renderer held in pictures loaded by path (loaded_mib, tinted copies included) after a map's
// frames.
//
// Run them alone (--benchmark_filter='BM_Hitch/tidur/'), several times: the game-frame bench keeps
// its game, and with it the run's router, for the whole run, and a first of anything is first
// only once in a process.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "activities/fishing_panel.hpp"
#include "activities/fishing_spot.hpp"
#include "activities/layangan_minigame.hpp"
#include "adegan_game.hpp"
#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/inventory.hpp"
#include "engine/gui.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/script_player.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/task.hpp"
#include "layar.hpp"
#include "minigames/mei_minigame.hpp"
#include "phone/ojek_perjalanan.hpp"
#include "phone/phone_ui.hpp"
#include "save/save_game.hpp"
#include "shell/login_harian_panel.hpp"
#include "shell/title_screen.hpp"
#include "shops/bangunan_kasir.hpp"
#include "shops/butik_kasir.hpp"
#include "shops/hadiah_kasir.hpp"
#include "shops/kafe_kasir.hpp"
#include "stall/change_panel.hpp"
#include "stall/daily_report_panel.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"
#include "stall/shop_entrance.hpp"
#include "stall/shift_report.hpp"
#include "villagers/pembuka_bicara.hpp"
#include "weather/cuaca.hpp"
#include "world/bed_spot.hpp"
#include "world/game_map.hpp"
#include "world/player.hpp"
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
  // Plays a stretch of scripted play (the headless game's script commands, texts found on
  // screen), at most limit frames; false when it did not get to its end. A wait ends nothing:
  // the stretch ends with its last input, and run() times what follows.
  bool play(std::string_view script, int limit = 1800) {
    std::string error;
    std::optional<eng::ScriptPlayer> sp = eng::ScriptPlayer::parse(script, &error);
    if (!sp) return false;
    sp->find_text = [](eng::SceneTree& t, const std::string& text) -> std::optional<eng::Vector2> {
      eng::Control* c = eng::Gui::of(t).find_control_showing(text);
      if (!c) return std::nullopt;
      return c->get_screen_rect().center();
    };
    for (int i = 0; i < limit && !sp->finished(); ++i) {
      sp->before_frame(tree);
      one();
    }
    return sp->finished();
  }
  // PADARO_BENCH_SHOTS=DIR saves the last frame drawn as DIR/<name>.png, to compare looks.
  void shot(const std::string& name) const {
    if (const char* dir = std::getenv("PADARO_BENCH_SHOTS")) screen.save_screenshot(std::string(dir) + "/" + name + ".png");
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
    const auto t0 = Clock::now();
    f.run(1);
    f.until([] { return !padaro_bench::AdeganGame::holding(); }, 600);
    state.counters["hitam_ms"] = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    state.counters["hitam_frames"] = f.count;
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
    // The game on screen for a while first: the doors leave a map already drawn, not the
    // game's first drawing.
    Frames game{*a.screen, *a.tree, *a.viewport};
    game.run(30);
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
    f.shot("telepon_buka");
    f.stage("buka");
    if (padaro::PhoneUI* p = padaro::PhoneUI::instance.get()) p->_open_app("peta");
    f.run(40);
    f.shot("telepon_peta_muncul");  // the app fading in
    f.run(20);
    f.shot("telepon_peta");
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
    f.run(4);
    f.shot("panel_kembalian_muncul");
    f.run(36);
    f.shot("panel_kembalian");
    f.stage("kembalian");
    auto* laporan = s.tree.root()->add_child(std::make_unique<padaro::ShiftReport>());
    f.run(1);
    padaro::ShiftReport::Uang uang{.total = 30000, .cash = 20000, .bank = 10000, .saldo_cash = 70000,
                                   .saldo_bank = 100010000, .ekstra = {}};
    laporan->open("Laporan Penjualan", "Siang · Tgl 3, Kemarau",
                  {{"Pelanggan dilayani", 3}, {"Pesanan sempurna", 2}, {"Pesanan salah", 1},
                   {"Pelanggan kabur", 1}, {"Reputasi", "+2  (total 5)"}},
                  uang, 3.7);
    f.run(4);
    f.shot("panel_laporan_muncul");
    f.run(36);
    f.shot("panel_laporan");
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

// The game as a long game plays it: the slot of about 300 KB written, and every map change and
// new phase autosaved, written off the frame, as after continuing from the title.
struct GamePanjang {
  padaro_bench::AdeganGame a;
  padaro::SceneRouter* router = nullptr;

  bool siapkan(benchmark::State& state) {
    // Clear skies every run: rain and mist are the walking frames' own cost, measured apart.
    padaro::Cuaca::paksa_aktif = true;
    padaro::Cuaca::paksa = padaro::Cuaca::Jenis::CERAH;
    if (!a.siapkan(state)) return false;
    isi_slot_besar();
    if (!padaro::SaveGame::save()) {
      state.SkipWithError("the slot could not be written");
      return false;
    }
    padaro::SaveGame::atur_mode_tulis(padaro::SaveGame::ModeTulis::LATAR);
    padaro::SaveGame::from_title = true;
    router = padaro::SceneRouter::instance.get();
    if (!router || router->tree() != &*a.tree) {
      state.SkipWithError("another bench's game holds the router: run BM_Hitch alone");
      return false;
    }
    // The map on screen for a while first: what a case times opens over frames already drawn.
    frames().run(30);
    padaro::SaveGame::tunggu_tulis();
    return true;
  }
  ~GamePanjang() {
    padaro::Cuaca::paksa_aktif = false;
    padaro::SaveGame::from_title = false;
    padaro::SaveGame::tunggu_tulis();
    padaro::SaveGame::atur_mode_tulis(padaro::SaveGame::ModeTulis::SINKRON);
  }
  Frames frames() { return Frames{*a.screen, *a.tree, *a.viewport}; }
  // A map entered and on screen for a second, untimed: what the case times comes after.
  bool masuk(const std::string& map, std::string_view spawn = {}) {
    if (!router->load_map(map, spawn)) return false;
    frames().run(60);
    padaro::SaveGame::tunggu_tulis();
    return true;
  }
  padaro::Player* player() const { return router->player(); }
  template <class T>
  T* cari() const {
    padaro::GameMap* m = router->current_map();
    return m ? m->find_descendant<T>() : nullptr;
  }
};

// From the title as a player continues: the slot list, slot 1, and the game's first two seconds.
void BM_Hitch_Lanjut(benchmark::State& state) {
  for (auto _ : state) {
    GamePanjang g;
    if (!g.siapkan(state)) return;
    padaro::SaveGame::tunggu_tulis();
    g.a.tree->change_scene(padaro::TitleScreen::SCENE);
    // The title stands and its first-run card, shown once its picture is in, is read before
    // the player reaches for a slot.
    Frames judul = g.frames();
    eng::Gui& gui = eng::Gui::of(*g.a.tree);
    judul.until([&] { return gui.find_control_showing("Mengerti") != nullptr; }, 600);
    judul.run(30);
    judul.play("tap_text Mengerti");
    judul.run(30);
    Frames f = g.frames();
    const bool ok = f.play("tap_text Lanjutkan");
    f.run(30);
    f.stage("slot");
    // The slot's row by its date: its number alone is also the phone's badge.
    const bool dimuat = f.play("tap_text \"Tgl 1, Pagi\"");
    f.run(120);
    f.stage("main");
    if (!ok || !dimuat || !g.router->current_map()) state.SkipWithError("the slot was not continued");
    f.report(state);
  }
}
HITCH(BM_Hitch_Lanjut, "BM_Hitch/lanjut");

// To bed in the player's room at night: the bed's menu, the dark and the new day, the morning's
// fade and the day's report, the morning's greeting, then the daily login.
void BM_Hitch_Tidur(benchmark::State& state) {
  for (auto _ : state) {
    GamePanjang g;
    if (!g.siapkan(state)) return;
    if (padaro::GameCalendar* c = padaro::GameCalendar::instance.get()) c->set_phase(padaro::Phase::MALAM);
    if (!g.masuk("scenes/maps/kamar_mc")) {
      state.SkipWithError("no room");
      return;
    }
    padaro::BedSpot* bed = g.cari<padaro::BedSpot>();
    padaro::Player* p = g.player();
    if (!bed || !p) {
      state.SkipWithError("no bed or no player");
      return;
    }
    Frames f = g.frames();
    bed->interact(*p);
    const bool ok = f.play("wait 60\nkey 1");
    f.stage("menu");
    f.until([] { return padaro::DailyReportPanel::is_open(); }, 600);
    f.stage("gelap");
    // As the game started from the title does at every new day: the daily login waits for the
    // report and the greeting, then opens.
    eng::spawn(*g.a.tree->root(), padaro::LoginHarianPanel::tampilkan_jika_perlu(*g.a.tree));
    f.run(60);
    f.stage("laporan");
    f.play("tap_text Lanjut");
    f.run(120);
    f.stage("pagi");
    f.play("tap 640 620");
    f.until([] { return padaro::LoginHarianPanel::is_open(); }, 300);
    f.run(60);
    f.stage("login");
    const padaro::GameCalendar* c = padaro::GameCalendar::instance.get();
    if (!ok || !c || c->day != 2 || !padaro::LoginHarianPanel::is_open()) {
      state.SkipWithError("the night was not slept through to the daily login");
    }
    f.report(state);
  }
}
HITCH(BM_Hitch_Tidur, "BM_Hitch/tidur");

// The bag opened with ten kinds of things, then each shop's window at its counter or from its
// shopkeeper's talk.
void BM_Hitch_Tas(benchmark::State& state) {
  for (auto _ : state) {
    GamePanjang g;
    if (!g.siapkan(state)) return;
    for (const char* id : {"vitamin", "amplop_mei_kecil", "surat_dani", "syal_laras", "pancing_bambu",
                           "umpan_cacing", "kafe_kopi_susu", "sepatu_bekas", "kembung", "bandeng"}) {
      padaro::Inventory::add(id, 3);
    }
    Frames f = g.frames();
    const bool tas = f.play("key I");
    f.run(60);
    f.stage("tas");
    f.play("tap_text ✕");
    f.run(20);
    bool toko = tas;
    auto buka = [&]<class K>(std::type_identity<K>, const char* map, const char* nama) {
      K* k = g.masuk(map) ? g.cari<K>() : nullptr;
      padaro::Player* p = g.player();
      if (!k || !p) {
        toko = false;
        return;
      }
      k->interact(*p);
      f.run(60);
      f.play("tap_text ✕");
      f.run(20);
      f.stage(nama);
    };
    buka(std::type_identity<padaro::KafeKasir>{}, "scenes/maps/kafe", "kafe");
    buka(std::type_identity<padaro::ButikKasir>{}, "scenes/maps/butik", "butik");
    buka(std::type_identity<padaro::BangunanKasir>{}, "scenes/maps/toko_bangunan", "bangunan");
    buka(std::type_identity<padaro::HadiahKasir>{}, "scenes/maps/toko_hadiah", "hadiah");
    // The windows a shopkeeper opens from the talk, as the talk opens them.
    padaro::PembukaBicara& bicara = padaro::PembukaBicara::aktif();
    eng::SceneTree& t = *g.a.tree;
    const std::pair<const char*, std::function<eng::Task<>()>> lewat_bicara[] = {
        {"sembako",
         [&] { return bicara.belanja(t, "Warung Sembako Bu Lala", {"beras", "minyak", "telur"}, "bu_lala"); }},
        {"perabot", [&] { return bicara.perabot(t, "Toko Perabotan"); }},
        {"pancing", [&] { return bicara.pancing(t, "Toko Pancing Pak Yanto"); }}};
    for (const auto& [nama, buka_jendela] : lewat_bicara) {
      g.frames().run(30);
      eng::spawn(*t.root(), buka_jendela());
      f.run(60);
      f.play("tap_text ✕");
      f.run(20);
      f.stage(nama);
    }
    if (!toko) state.SkipWithError("a window did not open");
    f.report(state);
  }
}
HITCH(BM_Hitch_Tas, "BM_Hitch/tas");

// At the jetty: the fishing window, the cast held and let go, the wait, the bite and the first
// reeling frames, then the catch and the window's close.
void BM_Hitch_Mancing(benchmark::State& state) {
  for (auto _ : state) {
    GamePanjang g;
    if (!g.siapkan(state)) return;
    eng::seed_global(7);
    padaro::Inventory::add("pancing_bambu");
    padaro::Inventory::add("umpan_cacing", 5);
    if (!g.masuk("scenes/maps/dermaga")) {
      state.SkipWithError("no jetty");
      return;
    }
    padaro::FishingSpot* spot = g.cari<padaro::FishingSpot>();
    padaro::Player* p = g.player();
    if (!spot || !p) {
      state.SkipWithError("no fishing spot or no player");
      return;
    }
    using FP = padaro::FishingPanel;
    Frames f = g.frames();
    spot->interact(*p);
    f.until([] { return FP::is_open(); }, 120);
    f.run(30);
    f.stage("buka");
    FP* panel = FP::instance.get();
    if (!panel) {
      state.SkipWithError("the fishing window did not open");
      return;
    }
    panel->set_holding(true);
    f.run(30);
    panel->set_holding(false);
    f.until([&] { return panel->tahap() == FP::Tahap::NYAMBAR; }, 900);
    panel->set_holding(true);
    f.until([&] { return panel->tahap() == FP::Tahap::TARIK; }, 120);
    f.run(30);
    f.stage("tarik");
    const bool tarik = panel->tahap() == FP::Tahap::TARIK;
    panel->set_holding(false);
    f.until([] { return !FP::is_open(); }, 1800);
    f.run(30);
    f.stage("tutup");
    if (!tarik) state.SkipWithError("no reeling");
    f.report(state);
  }
}
HITCH(BM_Hitch_Mancing, "BM_Hitch/mancing");

// A help minigame's first second, opened over the game as a villager's job opens it.
void BM_Hitch_Bantu(benchmark::State& state) {
  for (auto _ : state) {
    GamePanjang g;
    if (!g.siapkan(state)) return;
    eng::seed_global(7);
    Frames f = g.frames();
    eng::spawn(*g.a.tree->root(), [](eng::SceneTree& t) -> eng::Task<> {
      (void)co_await padaro::MeiMinigame::mainkan(t, "kembalian_cepat");
    }(*g.a.tree));
    f.run(60);
    if (!padaro::MeiMinigame::instance) state.SkipWithError("the minigame did not open");
    f.report(state);
  }
}
HITCH(BM_Hitch_Bantu, "BM_Hitch/bantu");

// A ride ordered on the phone from padaro to the market: the app, the ride, its arrival.
void BM_Hitch_Ojek(benchmark::State& state) {
  for (auto _ : state) {
    GamePanjang g;
    if (!g.siapkan(state)) return;
    Frames f = g.frames();
    const bool ok = f.play("key P\nwait 0.5s\ntap_text Ojek\nwait 0.3s\ntap_text Pasar");
    f.run(18);
    f.stage("aplikasi");
    f.play("tap_text Berangkat!");
    using OP = padaro::OjekPerjalanan;
    f.until([] { return !OP::instance || OP::instance->tahap() == OP::Tahap::SELESAI; }, 1800);
    f.stage("jalan");
    f.until([&] { return !g.router->busy; }, 600);
    f.stage("gelap");
    f.run(60);
    f.stage("tiba");
    const padaro::GameMap* m = g.router->current_map();
    if (!ok || !m || m->scene_path().find("pasar") == std::string::npos) state.SkipWithError("the ride did not arrive");
    f.report(state);
  }
}
HITCH(BM_Hitch_Ojek, "BM_Hitch/ojek");

// Into the stall at midday for a shift: the door's fade, the counter's set-up, two trays filled
// and the shift opened, its first customer ordering.
void BM_Hitch_Warung(benchmark::State& state) {
  for (auto _ : state) {
    GamePanjang g;
    if (!g.siapkan(state)) return;
    padaro::GameFlags::set_flag("tutor_warung");
    if (padaro::GameCalendar* c = padaro::GameCalendar::instance.get()) c->set_phase(padaro::Phase::SIANG);
    g.frames().run(30);
    padaro::ShopEntrance* pintu = g.cari<padaro::ShopEntrance>();
    padaro::Player* p = g.player();
    if (!pintu || !p) {
      state.SkipWithError("no stall door or no player");
      return;
    }
    Frames f = g.frames();
    pintu->interact(*p);
    f.until([] { return bool(padaro::PadaroShop::instance); }, 600);
    f.stage("gelap");
    f.run(120);
    f.stage("warung");
    // Rice and an omelette on two trays, then the shift: its first customers.
    f.play("tap 600 318\nwait 0.5s\ntap_text \"Nasi Putih\"\nwait 0.3s\ntap 780 318\nwait 0.5s\n"
           "tap_text \"Telur Dadar\"\nwait 0.3s\ntap_text \"Buka Warung!\"");
    f.run(300);
    f.stage("buka");
    const padaro::PadaroShop* shop = padaro::PadaroShop::instance.get();
    if (!shop || shop->fase != padaro::PadaroShop::Fase::BUKA) state.SkipWithError("the shift did not open");
    f.report(state);
  }
}
HITCH(BM_Hitch_Warung, "BM_Hitch/warung");

// The map changes themselves, in the process that measures them: the most held in pictures
// loaded by path is written to fd. False when the game did not start.
bool ganti_peta(benchmark::State& state, int fd) {
  padaro_bench::AdeganGame a;
  if (!a.siapkan(state)) return false;
  padaro::SceneRouter* router = padaro::SceneRouter::instance.get();
  if (!router) return false;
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
  return write(fd, &loaded_mib, sizeof loaded_mib) == ssize_t(sizeof loaded_mib);
}

constexpr const char* PETA_ANAK = "PADARO_BENCH_PETA_FD";

void BM_MapChangeMemory(benchmark::State& state) {
  // The child runs this bench again in a program of its own: a child only forked would share
  // what the earlier benches of the run left resident, and count it in its peak.
  if (const char* fd = std::getenv(PETA_ANAK)) {
    for (auto _ : state) _exit(ganti_peta(state, std::atoi(fd)) ? 0 : 1);
    return;
  }
  for (auto _ : state) {
    int pipa[2];
    if (pipe(pipa) != 0) {
      state.SkipWithError("no pipe");
      return;
    }
    const pid_t pid = fork();
    if (pid == 0) {
      close(pipa[0]);
      setenv(PETA_ANAK, std::to_string(pipa[1]).c_str(), 1);
      execl("/proc/self/exe", "padaro_bench", "--benchmark_filter=^BM_MapChangeMemory/", static_cast<char*>(nullptr));
      _exit(1);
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
