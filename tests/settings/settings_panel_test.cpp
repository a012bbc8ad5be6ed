// The settings panel: its pages from the title and in a running game, the settings it changes
// and stores, the language switch, the player's control around it, and saving and loading
// through it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/sfx.hpp"
#include "dialogue/dialogue_box.hpp"
#include "dialogue/dialogue_parser.hpp"
#include "engine/audio_server.hpp"
#include "engine/button.hpp"
#include "engine/config_file.hpp"
#include "engine/engine.hpp"
#include "engine/gui.hpp"
#include "engine/h_slider.hpp"
#include "engine/input_event.hpp"
#include "engine/label.hpp"
#include "engine/map_builder.hpp"
#include "engine/scroll_container.hpp"
#include "engine/text_format.hpp"
#include "engine/translation_server.hpp"
#include "engine/user_data.hpp"
#include "main/main.hpp"
#include "save/cloud_panel.hpp"
#include "save/cloud_save.hpp"
#include "save/save_game.hpp"
#include "settings/audio_settings.hpp"
#include "settings/bahasa.hpp"
#include "settings/berkas_pengaturan.hpp"
#include "settings/grafis_settings.hpp"
#include "settings/kontrol_settings.hpp"
#include "settings/settings_button.hpp"
#include "settings/settings_panel.hpp"
#include "shell/dev_tools.hpp"
#include "shell/slot_panel.hpp"
#include "story/scene_director.hpp"
#include "support/cloud_fixture.hpp"
#include "support/test_game.hpp"
#include "weather/world_classes.hpp"
#include "widgets/shop_ui.hpp"
#include "world/map_classes.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

using namespace padaro;

namespace {

// Runs the panel inside a full game tree and drives it mostly through input events. The lookups
// search the tree anew at each call, so a test need not hold a control across a page change or a
// rebuild.
class SettingsPanelTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    // The engine values are static and outlive a test, and the settings services write to them.
    // They are noted here and put back in TearDown.
    _fps = eng::Engine::max_fps;
    _hemat = eng::Engine::power_saving;
    // With an Indonesian device, the "auto" language resolves to "id", so tests can look for the
    // Indonesian labels.
    platform.locale = "id_ID";
  }
  void TearDown() override {
    eng::Engine::max_fps = _fps;
    eng::Engine::power_saving = _hemat;
    // Static as well: a value left by one test must not reach the next.
    SaveGame::from_title = false;
    TestGame::TearDown();
  }

  // The game scene as the title starts it: router, calendar, HUD with the gear.
  Main* mulai_game() {
    siapkan_dunia();
    GameFlags::set_flag("intro_warisan");  // past the opening of a new game
    auto main = Main::build();
    // Taken before the move, which hands the scene to the tree. The returned pointer does not own
    // it.
    Main* m = main.get();
    tree().change_scene_to(std::move(main), Main::SCENE);
    step(2);
    return m;
  }
  // Looked up by group on each call, so it gives the player of the scene now running, or null when
  // there is none.
  Player* pemain() { return dynamic_cast<Player*>(tree().get_first_node_in_group("player")); }

  void buka() {
    // The work returned by SettingsPanel::buka runs under the root. The step gives it a frame
    // before a test reads panel().
    eng::spawn(*root(), SettingsPanel::buka(tree()));
    step();
  }
  SettingsPanel* panel() { return SettingsPanel::instance.get(); }
  // Counts the panels among the root's children instead of asking the single instance pointer,
  // which could not show a second one.
  int jumlah_panel() {
    int n = 0;
    for (const auto& c : root()->children()) n += dynamic_cast<SettingsPanel*>(c.get()) != nullptr;
    return n;
  }
  // Compares whole strings, so "0%" is not found in a label that reads "10%".
  bool tampak(const std::string& teks) {
    auto t = screen_texts();
    return std::find(t.begin(), t.end(), teks) != t.end();
  }
  // Searches the open panel only and returns the first control of that type and name. It is null
  // with the panel closed or the control on another page, so callers that use the result at once
  // must first open the right page.
  template <class T>
  T* cari(const std::string& nama) {
    if (!panel()) return nullptr;
    for (T* c : panel()->find_descendants<T>()) {
      if (c->name() == nama) return c;
    }
    return nullptr;
  }
  // Accepts the button's own text or the text it displays, so a button can be found by either one
  // after a language switch.
  eng::Button* tombol(const std::string& teks) {
    if (!panel()) return nullptr;
    for (eng::Button* b : panel()->find_descendants<eng::Button>()) {
      if (b->text() == teks || b->displayed_text() == teks) return b;
    }
    return nullptr;
  }
  // Sends a real press and release through the input path, a step apart, so whatever lies on top
  // at that point receives the tap. Emitting the button's signal would pass by anything covering
  // it.
  void klik(eng::Vector2 at) {
    wait_until_tappable(at);
    for (auto& e : eng::emulate_touch_from_mouse(eng::MouseButtonEvent{.button = eng::MouseButton::LEFT, .position = at, .pressed = true}))
      push(std::move(e));
    step();
    for (auto& e : eng::emulate_touch_from_mouse(eng::MouseButtonEvent{.button = eng::MouseButton::LEFT, .position = at, .pressed = false}))
      push(std::move(e));
    step();
  }
  // Brings a control of the scrolled page into view and taps it.
  bool ketuk(const std::string& teks) {
    // On a page without this container the scrolling is skipped and the button is tapped where it
    // stands. The step lets the new scroll position take effect before the tap.
    if (auto* gulir = cari<eng::ScrollContainer>("Gulir")) {
      if (eng::Button* b = tombol(teks)) {
        gulir->ensure_control_visible(b);
        step();
      }
    }
    return tap_control_with_text(teks);
  }
  // The slot panel the save page opened, and a slot's card or a button on it.
  SlotPanel* panel_slot() { return root()->find_descendant<SlotPanel>(); }
  // Slot cards are buttons named "Slot1", "Slot2" and so on, with smaller buttons nested inside.
  // Without a name the card itself is returned; di_kartu(1, "Hapus") gives the delete button on
  // card 1. Null means that the slot panel, the card or the inner button is not there.
  eng::Button* di_kartu(int n, const std::string& nama = {}) {
    SlotPanel* sp = panel_slot();
    if (!sp) return nullptr;
    for (auto* b : sp->find_descendants<eng::Button>()) {
      if (b->name() != eng::formatv("Slot%d", n)) continue;
      if (nama.empty()) return b;
      for (auto* c : b->find_descendants<eng::Button>()) {
        if (c->name() == nama) return c;
      }
    }
    return nullptr;
  }
  // Through the save page: the button, then slot n on the slot panel.
  void lewat_slot(const std::string& tombol_halaman, int n) {
    // A failed ASSERT returns from this helper only; the calling test carries on with its own
    // checks.
    ASSERT_TRUE(tap_control_with_text(tombol_halaman));
    step(2);
    eng::Button* kartu = di_kartu(n);
    ASSERT_NE(kartu, nullptr) << "slot " << n;
    klik(kartu->get_screen_rect().center());
    step(2);
  }

  // What the next run reads: the services forget and load the file again.
  static void muat_ulang_pengaturan() {
    // All four are reset before the load, because pastikan() does not read the file again for a
    // service already loaded. Without the reset a check would see the values still in memory and
    // prove nothing about the file.
    AudioSettings::reset();
    GrafisSettings::reset();
    KontrolSettings::reset();
    Bahasa::reset();
    AudioSettings::pastikan();
    GrafisSettings::pastikan();
    KontrolSettings::pastikan();
    Bahasa::pastikan();
  }

 private:
  int _fps = 60;
  bool _hemat = false;
};

TEST_F(SettingsPanelTest, FromTheTitleOnlyTheSettingsPagesShowAndThePlayerIsLeftAlone) {
  // Both starting values are needed: true would reveal a panel that takes control away, false one
  // that hands out control on closing.
  for (bool kendali : {true, false}) {
    Player* p = root()->make_child<Player>();
    p->can_control = kendali;
    buka();
    ASSERT_TRUE(SettingsPanel::is_open());
    EXPECT_FALSE(panel()->dalam_game());
    EXPECT_EQ(panel()->layer(), SettingsPanel::LAYER);
    EXPECT_EQ(panel()->tab(), "umum");
    for (const char* t : {"Pengaturan", "Kontrol", "Tentang"}) EXPECT_NE(tombol(t), nullptr) << t;
    // These two pages act on a running game, and here there is just a bare player under the root.
    for (const char* t : {"Stuck", "Simpan & Muat"}) EXPECT_EQ(tombol(t), nullptr) << t;
    EXPECT_EQ(p->can_control, kendali);
    ASSERT_TRUE(tap_control_with_text("Tutup"));
    step();
    EXPECT_FALSE(SettingsPanel::is_open());
    EXPECT_EQ(jumlah_panel(), 0);
    EXPECT_EQ(p->can_control, kendali);
    // The player is freed before the next round makes another, so two never stand in the tree
    // together.
    p->queue_free();
    step();
  }
}

TEST_F(SettingsPanelTest, EachSectionIsStoredAndReadBackByTheNextRun) {
  // One change made through the panel, and the check that must hold once the services have loaded
  // the file again.
  struct Kasus {
    const char* nama;
    const char* tab;
    std::function<void()> ubah;
    std::function<bool()> tersimpan;
  };
  // Each check expects a value other than the default, so a change that was not stored fails. The
  // size 1.45 lies inside the 0.6 to 1.6 limits and comes back as it was set. A frame cap of 0
  // means no cap.
  const std::vector<Kasus> kasus = {
      {"typing sound", "Pengaturan",
       [this] { EXPECT_TRUE(ketuk("Suara ketikan dialog")); },
       [] { return !AudioSettings::ketik; }},
      {"power saving", "Pengaturan",
       [this] { EXPECT_TRUE(ketuk("Mode hemat (resolusi lebih ringan)")); },
       [] { return GrafisSettings::hemat && eng::Engine::power_saving; }},
      {"no frame cap", "Pengaturan", [this] { EXPECT_TRUE(ketuk("Bebas")); },
       [] { return GrafisSettings::fps_maks == 0 && eng::Engine::max_fps == 0; }},
      {"language", "Pengaturan", [this] { EXPECT_TRUE(ketuk("English")); },
       [] { return Bahasa::pilihan == "en"; }},
      {"joystick side", "Kontrol", [this] { EXPECT_TRUE(ketuk("Kanan")); },
       [] { return KontrolSettings::joystick_kanan; }},
      {"walk through villagers", "Kontrol",
       [this] { EXPECT_TRUE(ketuk("Tembus warga (jalan mulus)")); },
       [] { return KontrolSettings::tembus_npc; }},
      {"joystick size", "Kontrol",
       [this] { cari<eng::HSlider>("SliderUkuran")->set_value(1.45); },
       [] { return std::abs(KontrolSettings::joystick_ukuran - 1.45) < 1e-9; }},
  };
  for (const Kasus& k : kasus) {
    SCOPED_TRACE(k.nama);
    // Every case starts from the defaults. The switches toggle, so the starting value matters: the
    // typing sound is on by default and one tap must turn it off.
    eng::UserData::remove(pengaturan::BERKAS);
    muat_ulang_pengaturan();
    eng::TranslationServer::set_locale("id");
    buka();
    ASSERT_TRUE(tap_control_with_text(k.tab));
    k.ubah();
    // Written at once: a run that ends now (the app killed) keeps it.
    muat_ulang_pengaturan();
    EXPECT_TRUE(k.tersimpan());
    // After the language case the reload has made English active, so the locale is set back before
    // the panel closes.
    eng::TranslationServer::set_locale("id");
    panel()->tutup();
    step();
  }
}

TEST_F(SettingsPanelTest, VolumesApplyWhileSlidingAndAreStoredWhenThePanelCloses) {
  AudioSettings::pastikan();
  buka();
  auto* bgm = cari<eng::HSlider>("SliderBgm");
  ASSERT_NE(bgm, nullptr);
  // Setting the slider's value is enough to drive the audio bus; no release or closing of the
  // panel is needed.
  bgm->set_value(0.0);
  EXPECT_TRUE(eng::AudioServer::is_bus_mute(AudioSettings::BUS_BGM)) << "muted at once";
  EXPECT_TRUE(tampak("0%"));
  cari<eng::HSlider>("SliderSfx")->set_value(0.35);
  EXPECT_TRUE(tampak("35%"));
  {
    // A separate read of the file, independent of the values AudioSettings holds. Nil means the
    // key is absent.
    eng::ConfigFile cfg;
    pengaturan::baca(cfg);
    EXPECT_TRUE(cfg.get_value(AudioSettings::SEKSI, "bgm").is_nil()) << "not written while sliding";
  }

  tap_key(eng::Key::ESCAPE);  // the cancel action closes as "Tutup" does
  step();
  EXPECT_FALSE(SettingsPanel::is_open());
  // Forgetting and loading again shows that closing the panel wrote both volumes.
  muat_ulang_pengaturan();
  EXPECT_DOUBLE_EQ(AudioSettings::bgm, 0.0);
  EXPECT_NEAR(AudioSettings::sfx, 0.35, 1e-9);

  buka();
  EXPECT_DOUBLE_EQ(cari<eng::HSlider>("SliderBgm")->value(), 0.0);
  EXPECT_TRUE(tampak("0%"));
}

TEST_F(SettingsPanelTest, DraggingTheEffectsSliderPlaysOneSampleWhenLetGo) {
  AudioSettings::pastikan();
  buka();
  auto* sfx = cari<eng::HSlider>("SliderSfx");
  ASSERT_NE(sfx, nullptr);
  const eng::Rect2 r = sfx->get_screen_rect();
  // The drag runs from 90% to 30% of the slider's width at half its height, which brings the
  // volume below the 0.5 checked after the motion.
  const eng::Vector2 dari{r.position.x + r.size.x * 0.9f, r.position.y + r.size.y * 0.5f};
  const eng::Vector2 ke{r.position.x + r.size.x * 0.3f, dari.y};
  wait_until_tappable(sfx);
  // Each mouse event is also turned into its touch events, and gets a step of its own so that the
  // states between press and release can be checked.
  auto kirim = [this](eng::InputEvent e) {
    for (auto& x : eng::emulate_touch_from_mouse(e)) push(std::move(x));
    step();
  };
  kirim(eng::MouseButtonEvent{.button = eng::MouseButton::LEFT, .position = dari, .pressed = true});
  // The mask says the left button is still held, which makes this motion a drag and not a hover.
  kirim(eng::MouseMotionEvent{.position = ke, .button_mask = eng::mouse_button_mask(eng::MouseButton::LEFT)});
  EXPECT_LT(AudioSettings::sfx, 0.5);
  EXPECT_EQ(Sfx::sedang_bunyi(), 0) << "no sample while dragging";
  kirim(eng::MouseButtonEvent{.button = eng::MouseButton::LEFT, .position = ke, .pressed = false});
  // Exactly one: the release plays the sample, and the earlier motion must not have queued
  // another.
  EXPECT_EQ(Sfx::sedang_bunyi(), 1);
}

TEST_F(SettingsPanelTest, ChoicesInEffectAreMarkedAndARebuildKeepsTheScroll) {
  GrafisSettings::pastikan();
  buka();
  auto* gulir = cari<eng::ScrollContainer>("Gulir");
  ASSERT_NE(gulir, nullptr);
  // If the page fitted its area the scroll would stay at 0, and the check that it is kept would
  // pass without showing anything.
  ASSERT_GT(gulir->get_v_scroll_max(), 0) << "the page is taller than its area";
  // A choice in effect is drawn at full opacity and the others fainter; 60 is the default cap.
  EXPECT_FLOAT_EQ(tombol("60")->modulate().a, 1.0f);
  EXPECT_LT(tombol("Bebas")->modulate().a, 1.0f);

  gulir->ensure_control_visible(tombol("Bebas"));
  step();
  const int scroll = gulir->get_v_scroll();
  ASSERT_GT(scroll, 0);
  ASSERT_TRUE(tap_control_with_text("Bebas"));
  step();
  EXPECT_FLOAT_EQ(tombol("Bebas")->modulate().a, 1.0f);
  EXPECT_LT(tombol("60")->modulate().a, 1.0f);
  // The container is looked up again, since choosing an option rebuilds the page and the earlier
  // pointer belongs to the page before it.
  EXPECT_EQ(cari<eng::ScrollContainer>("Gulir")->get_v_scroll(), scroll);

  // The other scrolled page opens where this one was left.
  ASSERT_TRUE(tap_control_with_text("Kontrol"));
  step();
  // The position carries over but is limited by the new page's height: left at 200, a page that
  // scrolls at most 150 opens at 150.
  EXPECT_EQ(cari<eng::ScrollContainer>("Gulir")->get_v_scroll(),
            std::min(scroll, cari<eng::ScrollContainer>("Gulir")->get_v_scroll_max()));
  EXPECT_FLOAT_EQ(tombol("Kiri")->modulate().a, 1.0f);
  EXPECT_LT(tombol("Kanan")->modulate().a, 1.0f);
}

TEST_F(SettingsPanelTest, TheLanguageSwitchTranslatesTheOpenPanel) {
  // The English texts come from this catalog. Without it the locale would change while the labels
  // stayed Indonesian.
  ASSERT_TRUE(eng::TranslationServer::load_catalog("en", "assets/i18n/en.po"));
  Bahasa::pastikan();
  buka();
  EXPECT_TRUE(tampak("Aktif sekarang: Bahasa Indonesia"));
  ASSERT_TRUE(ketuk("English"));
  step();
  EXPECT_EQ(eng::TranslationServer::locale(), "en");
  for (const char* t : {"Settings", "Controls", "About", "Close", "Graphics", "Active now: English"}) {
    EXPECT_TRUE(tampak(t)) << t;
  }
  // The Indonesian label must be gone, which shows the open panel was redone and not covered by a
  // second one.
  EXPECT_FALSE(tampak("Tutup"));
  // The choice in effect is green, the others orange.
  EXPECT_EQ(tombol("English")->get_theme_stylebox("normal")->bg_color, ShopUI::HIJAU);
  // Found by its Indonesian source text although the screen shows English at this point.
  EXPECT_EQ(tombol("Otomatis (ikuti HP)")->get_theme_stylebox("normal")->bg_color, ShopUI::ORANYE);

  // "Automatic" follows the device, which is not English here.
  ASSERT_TRUE(ketuk("Automatic (follow phone)"));
  step();
  // The stored choice stays "auto"; the Indonesian labels come from the id_ID device locale set in
  // SetUp.
  EXPECT_EQ(Bahasa::pilihan, "auto");
  EXPECT_TRUE(tampak("Aktif sekarang: Bahasa Indonesia"));
  EXPECT_TRUE(tampak("Tutup"));
}

TEST_F(SettingsPanelTest, ALanguageSwitchInPlayAlsoRedoesTheHudLinesFilledInCode) {
  ASSERT_TRUE(eng::TranslationServer::load_catalog("en", "assets/i18n/en.po"));
  mulai_game();
  // Makes sure that the HUD line stood there in Indonesian before the switch, so its absence at
  // the end means something.
  ASSERT_TRUE(tampak("Pagi Hari"));
  buka();
  ASSERT_TRUE(ketuk("English"));
  step();
  EXPECT_TRUE(tampak("Morning"));
  // This line joins a day number and a weekday name, so it must be composed again and not just
  // looked up.
  EXPECT_TRUE(tampak("Day 1, Monday"));
  EXPECT_FALSE(tampak("Pagi Hari"));
}

TEST_F(SettingsPanelTest, InAGameTheGearOpensOnePanelWithAllPagesAndHoldsThePlayer) {
  mulai_game();
  auto* gear = root()->find_descendant<SettingsButton>();
  ASSERT_NE(gear, nullptr);
  ASSERT_TRUE(pemain()->can_control);
  const eng::Rect2 r = gear->get_screen_rect();
  EXPECT_FLOAT_EQ(gear->size().x, SettingsButton::SIZE);
  klik(r.center());
  ASSERT_TRUE(SettingsPanel::is_open());
  EXPECT_TRUE(panel()->dalam_game());
  EXPECT_FALSE(pemain()->can_control);
  for (const char* t : {"Pengaturan", "Kontrol", "Stuck", "Simpan & Muat", "Tentang"}) {
    EXPECT_NE(tombol(t), nullptr) << t;
  }
  // The signal is emitted directly because a tap on the gear would land on the open panel's dim. A
  // second request must leave the one panel in place.
  gear->pressed.emit();  // the gear again, past the dim
  step();
  EXPECT_EQ(jumlah_panel(), 1);

  // Every page in and out.
  for (const char* t : {"Kontrol", "Stuck", "Simpan & Muat", "Tentang", "Pengaturan"}) {
    ASSERT_TRUE(tap_control_with_text(t)) << t;
    // The button of the page being shown is at full opacity, so this confirms that the tap really
    // changed the page.
    EXPECT_FLOAT_EQ(tombol(t)->modulate().a, 1.0f) << t;
  }
  ASSERT_TRUE(tap_control_with_text("Tentang"));
  EXPECT_TRUE(tampak("Versi 0.1b (tahap awal)"));

  tap_key(eng::Key::ESCAPE);
  step();
  EXPECT_FALSE(SettingsPanel::is_open());
  EXPECT_TRUE(pemain()->can_control);
}

TEST_F(SettingsPanelTest, ClosingNeverTakesControlFromAPlayerWhoGotItBackMeanwhile) {
  mulai_game();
  pemain()->can_control = false;  // a cutscene holds the player as the panel opens
  buka();
  pemain()->can_control = true;  // ... and gives control back while it is open
  // The player had no control when the panel opened. Writing that remembered value back on closing
  // would freeze a player whom the cutscene has already released.
  panel()->tutup();
  step();
  EXPECT_TRUE(pemain()->can_control);
}

TEST_F(SettingsPanelTest, ARefusedUnstuckSaysWhyAndKeepsThePanel) {
  mulai_game();
  buka();
  ASSERT_TRUE(tap_control_with_text("Stuck"));
  // Setting the flag is enough to make the game count as being in a cutscene; no scene has to run.
  SceneDirector::instance->playing = true;
  ASSERT_TRUE(tap_control_with_text("Unstuck (pindah ke titik aman)"));
  EXPECT_TRUE(SettingsPanel::is_open());
  EXPECT_TRUE(tampak("Belum bisa sekarang (sedang adegan / minigame / transisi)."));
}

TEST_F(SettingsPanelTest, AnUnstuckThatWorksMovesThePlayerAndClosesThePanel) {
  mulai_game();
  Player* p = pemain();
  ASSERT_TRUE(p);
  // Serves as the visible trace of the unstuck, which clears it.
  p->ghost = true;
  buka();
  ASSERT_TRUE(tap_control_with_text("Stuck"));
  ASSERT_TRUE(tap_control_with_text("Unstuck (pindah ke titik aman)"));
  // The unstuck takes more than one frame, so the test gives it time before looking at the
  // results.
  step(30);
  EXPECT_FALSE(SettingsPanel::is_open());
  EXPECT_FALSE(p->ghost);
}

TEST_F(SettingsPanelTest, DuringACutsceneSavingAndLoadingWaitAndTheNoticeClearsItself) {
  mulai_game();
  buka();
  ASSERT_TRUE(tap_control_with_text("Simpan & Muat"));
  EXPECT_TRUE(tampak("Slot aktif: 1 (autosave menulis ke sini)"));
  SceneDirector::instance->playing = true;
  // Nothing is tapped between the flag and the checks: the open page has to notice the change by
  // itself, and again below when the cutscene ends.
  step();
  const char* pesan = "Adegan sedang berlangsung. Tunggu sampai selesai dulu, baru bisa simpan / muat.";
  EXPECT_TRUE(tampak(pesan));
  EXPECT_TRUE(tombol("Simpan ke slot…")->is_disabled());
  EXPECT_TRUE(tombol("Muat dari slot…")->is_disabled());

  SceneDirector::instance->playing = false;
  step();
  EXPECT_FALSE(tampak(pesan));
  EXPECT_FALSE(tombol("Simpan ke slot…")->is_disabled());
  EXPECT_FALSE(tombol("Muat dari slot…")->is_disabled());
}

TEST_F(SettingsPanelTest, TheCloudButtonsShowOnlyInADebugBuildOnTheDesktop) {
  mulai_game();
  for (bool debug : {false, true}) {
    CloudSave::reset();  // a new run chooses its backend again
    // Set before the panel opens, so the page is built under the build type being tested.
    platform.debug = debug;
    buka();
    ASSERT_TRUE(tap_control_with_text("Simpan & Muat"));
    // One comparison covers both rounds: the button must be missing when debug is false and
    // present when it is true.
    EXPECT_EQ(tombol("Backup save file ke Google") != nullptr, debug);
    EXPECT_EQ(tombol("Sinkronkan save file") != nullptr, debug);
    ASSERT_TRUE(tap_control_with_text("Tutup"));
    step();
  }
}

TEST_F(SettingsPanelTest, ThePerSlotCloudWindowNotesARestoreUnlessTheSettingsClosedUnderIt) {
  mulai_game();
  CloudSave::reset();
  platform.debug = true;
  // Finds the cloud window among the root's children, where it stands beside the settings panel,
  // or gives null once it has closed.
  const auto awan_panel = [this] {
    for (const auto& c : root()->children()) {
      if (auto* p = dynamic_cast<CloudPanel*>(c.get())) return p;
    }
    return static_cast<CloudPanel*>(nullptr);
  };
  const std::string catatan = "Save dipulihkan dari cloud. Pilih \"Muat dari slot…\" untuk memainkannya.";
  // In the first round the cloud window closes over open settings and the notice appears. In the
  // second the settings close first, so there is no page left to show it.
  for (bool tutup_dulu : {false, true}) {
    SCOPED_TRACE(tutup_dulu);
    // A slot of its own for each round: the file restored to slot 3 in the first would otherwise
    // satisfy has_save in the second.
    const int n = tutup_dulu ? 4 : 3;
    ASSERT_TRUE(padaro_test::tulis_awan(n, padaro_test::slot_bytes(6, 1000), 6, 1000,
                                        CloudSave::id_perangkat()));
    buka();
    ASSERT_TRUE(tap_control_with_text("Simpan & Muat"));
    ASSERT_TRUE(tap_control_with_text("Detail per slot…"));
    step(2);
    CloudPanel* awan = awan_panel();
    ASSERT_NE(awan, nullptr);
    EXPECT_EQ(awan->slot_terkunci, SaveGame::slot);
    // The sign-in can last from the first round into the second, in which case there is no sign-in
    // button to tap.
    if (!CloudSave::sudah_masuk()) {
      ASSERT_TRUE(tap_control_with_text("Masuk Google Play Games"));
    }
    step(2);
    awan->unduh_slot(n);
    step(2);
    ASSERT_TRUE(SaveGame::has_save(n));
    if (tutup_dulu) panel()->tutup();  // as the cancel key would, were the window not over it
    step();
    awan->tutup();
    step(2);
    EXPECT_EQ(awan_panel(), nullptr);
    EXPECT_EQ(tampak(catatan), !tutup_dulu);
    // In the second round the panel is already gone, and panel() is null.
    if (panel()) panel()->tutup();
    step(2);
  }
}

TEST_F(SettingsPanelTest, SavingIntoAChosenSlotMakesItActiveAndAFailedSaveKeepsTheOldOne) {
  mulai_game();
  ASSERT_EQ(SaveGame::slot, 1);
  buka();
  ASSERT_TRUE(tap_control_with_text("Simpan & Muat"));

  // The disk refuses both the temporary file and the direct write.
  std::filesystem::create_directory(*eng::UserData::path("save_3.dat.tmp"));
  eng::UserData::fail_next_write(eng::UserData::FailStep::WRITE);
  lewat_slot("Simpan ke slot…", 3);
  // The active slot may change only after the save has succeeded; otherwise autosaves would go to
  // a slot that holds nothing.
  EXPECT_EQ(SaveGame::slot, 1);
  EXPECT_TRUE(tampak("Gagal menyimpan: ruang penyimpanan perangkat penuh.")) << "the real cause";
  EXPECT_TRUE(tampak("Slot aktif: 1 (autosave menulis ke sini)"));

  // The blocking directory bears slot 3's name, so slot 4 can be written normally.
  lewat_slot("Simpan ke slot…", 4);
  EXPECT_EQ(SaveGame::slot, 4) << "later autosaves go to the slot saved into";
  EXPECT_TRUE(SaveGame::has_save(4));
  EXPECT_TRUE(tampak("Tersimpan di slot 4."));
  EXPECT_TRUE(tampak("Slot aktif: 4 (autosave menulis ke sini)"));
  EXPECT_TRUE(SettingsPanel::is_open());
}

TEST_F(SettingsPanelTest, LoadingInPlaceClosesThePanelAndARefusalKeepsTheSlotAndSaysWhy) {
  mulai_game();
  ASSERT_TRUE(SaveGame::save(SaveGame::path_slot(1)));
  ASSERT_TRUE(SaveGame::save(SaveGame::path_slot(2)));
  // Plain text in place of a save: the slot counts as used and can be picked, but loading it must
  // fail.
  const std::string rusak = "bukan simpanan";
  ASSERT_TRUE(eng::UserData::write_bytes_direct(
      SaveGame::path_slot(3), std::span(reinterpret_cast<const uint8_t*>(rusak.data()), rusak.size())));
  buka();
  ASSERT_TRUE(tap_control_with_text("Simpan & Muat"));

  // The running slot cannot be deleted from the load panel.
  ASSERT_TRUE(tap_control_with_text("Muat dari slot…"));
  step(2);
  // Checked for null first, as the following lines use the button at once.
  ASSERT_NE(di_kartu(1, "Hapus"), nullptr);
  EXPECT_TRUE(di_kartu(1, "Hapus")->is_disabled());
  EXPECT_FALSE(di_kartu(2, "Hapus")->is_disabled());
  klik(di_kartu(3)->get_screen_rect().center());
  step(2);
  EXPECT_EQ(SaveGame::slot, 1);
  EXPECT_TRUE(tampak(SaveGame::PESAN_RUSAK));

  // Refused between maps: the waiting notice, not the last file's complaint.
  SceneRouter::instance->busy = true;
  lewat_slot("Muat dari slot…", 2);
  EXPECT_EQ(SaveGame::slot, 1);
  EXPECT_TRUE(tampak("Belum bisa memuat sekarang (sedang adegan / transisi). Coba lagi sebentar."));
  EXPECT_FALSE(tampak(SaveGame::PESAN_RUSAK));
  EXPECT_TRUE(SettingsPanel::is_open());
  SceneRouter::instance->busy = false;

  // The same pick as before, now accepted: a refusal leaves nothing behind that blocks a later
  // try.
  lewat_slot("Muat dari slot…", 2);
  step();
  EXPECT_FALSE(SettingsPanel::is_open());
  EXPECT_EQ(SaveGame::slot, 2);
  // Looked up after the load, not kept from before it, since the load may have put another player
  // in the scene.
  ASSERT_NE(pemain(), nullptr);
  EXPECT_TRUE(pemain()->can_control);
}

TEST_F(SettingsPanelTest, ASlotPickedAfterThePanelWasClosedUnderItIsDropped) {
  mulai_game();
  buka();
  ASSERT_TRUE(tap_control_with_text("Simpan & Muat"));
  ASSERT_TRUE(tap_control_with_text("Simpan ke slot…"));
  step(2);
  ASSERT_NE(panel_slot(), nullptr);
  // The cancel key goes to the slot panel alone, which leaves it be: it cannot close the
  // settings under it. Closed some other way, the settings must not take a late answer.
  tap_key(eng::Key::ESCAPE);
  EXPECT_TRUE(SettingsPanel::is_open());
  panel()->tutup();
  step();
  EXPECT_FALSE(SettingsPanel::is_open());
  // Closing the settings gives control back even though the slot panel is still on the screen.
  EXPECT_TRUE(pemain()->can_control);

  // The slot panel still takes the tap and closes, but with the settings gone its answer must
  // neither write slot 5 nor change the active slot.
  klik(di_kartu(5)->get_screen_rect().center());
  step(2);
  EXPECT_EQ(panel_slot(), nullptr) << "the slot panel is answered and gone";
  EXPECT_FALSE(SaveGame::has_save(5));
  EXPECT_EQ(SaveGame::slot, 1);
}

TEST_F(SettingsPanelTest, ADoubleTapOnSaveOrLoadLeavesTheSlotUnderTheFingerAlone) {
  struct Kasus {
    const char* tombol;
    bool slot_terisi;  // the load panel takes only used slots, the save panel empty ones at once
  } kasus[] = {{"Muat dari slot…", true}, {"Simpan ke slot…", false}};
  mulai_game();
  for (const Kasus& k : kasus) {
    SCOPED_TRACE(k.tombol);
    // For loading, every slot is filled; for saving, only slot 1 is. Any other card under the
    // finger could then act on a single tap, which makes an unwanted second tap show up.
    for (int n = 1; n <= SaveGame::SLOT_JUMLAH; ++n) {
      if (k.slot_terisi || n == 1) {
        ASSERT_TRUE(SaveGame::save(SaveGame::path_slot(n)));
      } else {
        SaveGame::delete_slot(n);
      }
    }
    // The first round ends by loading another slot, so the active one is set back for the second.
    SaveGame::slot = 1;
    buka();
    ASSERT_TRUE(tap_control_with_text("Simpan & Muat"));
    eng::Control* tombol = eng::Gui::of(tree()).find_control_showing(k.tombol);
    ASSERT_NE(tombol, nullptr);
    // The point is kept because the later taps must fall on the same spot, whatever has opened
    // there by then.
    const eng::Vector2 at = tombol->get_screen_rect().center();
    wait_until_tappable(at);

    double_tap(at);
    ASSERT_NE(panel_slot(), nullptr) << "the second tap picked the slot under the finger";
    // Shows that a card or another part of the slot panel really lies at this point. If the tap
    // fell beside the panel, the checks below would pass for no reason.
    eng::Control* di_bawah = eng::Gui::of(tree()).control_at(at);
    ASSERT_TRUE(di_bawah && panel_slot()->is_ancestor_of(di_bawah)) << "the second tap fell on it";
    EXPECT_EQ(SaveGame::slot, 1);
    EXPECT_TRUE(SettingsPanel::is_open());
    // In the load round all slots must still be filled, in the save round all but the first still
    // empty.
    for (int n = 2; n <= SaveGame::SLOT_JUMLAH; ++n) EXPECT_EQ(SaveGame::has_save(n), k.slot_terisi) << n;

    // Tapped on purpose a moment later, the slot under the finger is taken.
    klik(at);
    step(2);
    // Which card lies there depends on the layout, so the test asks only that the active slot has
    // moved away from 1.
    EXPECT_NE(SaveGame::slot, 1);
    // A load closes the settings by itself, while a save leaves them open for this line to close.
    if (SettingsPanel* p = panel()) p->tutup();
    step(2);
  }
}

// The gear works during a dialogue, and the settings then hold every key: a number pressed
// there must not choose in the menu they cover (the bed's "2" would sleep a day away).
TEST_F(SettingsPanelTest, OverADialogueTheKeysStayWithThePanelAndLoadingSaysWhyItWaits) {
  mulai_game();
  ASSERT_TRUE(SaveGame::save(SaveGame::path_slot(2)));
  DialogueBox* box = DialogueBox::instance.get();
  ASSERT_NE(box, nullptr);
  box->char_time = 0;
  std::vector<int> dipilih;
  // Records the index of each choice made. It counts from 0, so the key "2" on "Tidur" gives 1.
  box->choice_made.connect([&dipilih](const std::string&, int i, const std::string&) { dipilih.push_back(i); });
  eng::spawn(*root(), box->start(DialogueParser::parse("[start]\nMau ngapain?\n- Istirahat\n- Tidur\n", "test")));
  run_seconds(0.5);
  ASSERT_TRUE(DialogueBox::is_active());

  buka();
  // Both ways of choosing by key are tried, a number and the confirm key; neither may reach the
  // dialogue or close the panel.
  tap_key(eng::Key::DIGIT_2);
  tap_key(eng::Key::ENTER);
  run_seconds(0.5);
  EXPECT_TRUE(dipilih.empty());
  EXPECT_TRUE(SettingsPanel::is_open());

  ASSERT_TRUE(tap_control_with_text("Simpan & Muat"));
  lewat_slot("Muat dari slot…", 2);
  // A running dialogue refuses the load, so the active slot stays and the page shows the
  // dialogue's own reason.
  EXPECT_EQ(SaveGame::slot, 1);
  EXPECT_TRUE(tampak(DevTools::PESAN_DIALOG));

  ASSERT_TRUE(tap_control_with_text("Tutup"));
  step();
  ASSERT_FALSE(SettingsPanel::is_open());
  // The counterpart to the silent keys above: the same key now chooses, so it was the panel that
  // held it back and not a dialogue unable to answer.
  tap_key(eng::Key::DIGIT_2);
  EXPECT_EQ(dipilih, std::vector<int>{1}) << "with the panel closed the key chooses again";
}

}  // namespace
