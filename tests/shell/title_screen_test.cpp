// The title screen: its menu follows the save slots, the character pick and the name entry go
// back and forth as a player expects, and the roads into a game leave the right slot behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/game_version.hpp"
#include "engine/animated_sprite2d.hpp"
#include "engine/button.hpp"
#include "engine/engine.hpp"
#include "engine/gui.hpp"
#include "engine/line_edit.hpp"
#include "engine/scene_registry.hpp"
#include "engine/script_player.hpp"
#include "engine/serializer.hpp"
#include "engine/user_data.hpp"
#include "engine/utf8_text.hpp"
#include "main/game_scenes.hpp"
#include "main/main.hpp"
#include "save/cloud_save.hpp"
#include "save/game_services_plugin.hpp"
#include "save/save_game.hpp"
#include "save/slot_nama.hpp"
#include "shell/info_awal.hpp"
#include "shell/slot_panel.hpp"
#include "shell/title_screen.hpp"
#include "support/fake_game_services_plugin.hpp"
#include "support/demo_skrip.hpp"
#include "support/test_game.hpp"
#include "world/game_map.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

namespace padaro {
namespace {

using Gender = PlayerProfile::Gender;

// Pins a file the way a locked memory card or a read-only folder would: nobody, root included,
// can delete it until the pin is taken out. Not every file system can do it; ok() says.
class BerkasTerkunci {
 public:
  explicit BerkasTerkunci(std::filesystem::path path) : _path(std::move(path)) { _ok = _atur(true); }
  ~BerkasTerkunci() {
    if (_ok) _atur(false);
  }
  BerkasTerkunci(const BerkasTerkunci&) = delete;
  BerkasTerkunci& operator=(const BerkasTerkunci&) = delete;
  bool ok() const { return _ok; }

 private:
  bool _atur(bool kunci) {
    const int fd = ::open(_path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool jadi = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (jadi) {
      flags = kunci ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      jadi = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return jadi;
  }
  std::filesystem::path _path;
  bool _ok = false;
};

class TitleScreenTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    register_game_scenes();
    // The run's own nodes, as the program makes them before the first scene.
    GameCalendar::pastikan(tree());
    root()->make_child<SceneRouter>();
    // The first-run card has its own tests; here it would only cover the title.
    InfoAwal::sudah_tampil = true;
  }
  // The scripted run from the title through a door to a load from the settings.
  void skrip_judul_pintu_muat();
  void TearDown() override {
    InfoAwal::sudah_tampil = false;
    TestGame::TearDown();
  }

  TitleScreen* buka() {
    tree().change_scene(TitleScreen::SCENE);
    step(2);
    return title();
  }
  TitleScreen* title() { return dynamic_cast<TitleScreen*>(tree().current_scene()); }

  void simpan_di(int n) { ASSERT_TRUE(SaveGame::save(SaveGame::path_slot(n))) << n; }

  // The visible button showing text, or null.
  eng::Button* tombol(const std::string& text) {
    for (eng::Button* b : root()->find_descendants<eng::Button>()) {
      if (b->is_visible_in_tree() && b->displayed_text() == text) return b;
    }
    return nullptr;
  }
  bool tampak(const std::string& text) {
    auto t = screen_texts();
    return std::find(t.begin(), t.end(), text) != t.end();
  }
  eng::LineEdit* kolom_nama() { return root()->find_descendant<eng::LineEdit>(); }
  eng::AnimatedSprite2D* karakter(const char* kartu) {
    eng::Node* k = title()->get_node(std::string("PilihKarakter/Tengah/Panel/Isi/Kartu/") + kartu);
    return k ? k->find_descendant<eng::AnimatedSprite2D>() : nullptr;
  }
  // A click on the control's centre, as the window sends it.
  void ketuk(eng::Control* c) {
    ASSERT_NE(c, nullptr);
    wait_until_tappable(c);
    eng::Gui::of(tree()).update_layout();
    const eng::Vector2 at = c->get_screen_rect().center();
    for (const eng::InputEvent& e : {eng::InputEvent(eng::MouseMotionEvent{.position = at}),
                                     eng::InputEvent(eng::MouseButtonEvent{.position = at, .pressed = true})}) {
      for (eng::InputEvent& t : eng::emulate_touch_from_mouse(e)) push(std::move(t));
    }
    step();
    for (eng::InputEvent& t : eng::emulate_touch_from_mouse(
             eng::MouseButtonEvent{.position = at, .pressed = false})) {
      push(std::move(t));
    }
    step();
  }
  // Slot n's card in the open slot panel.
  eng::Button* kartu_slot(int n) {
    SlotPanel* panel = root()->find_descendant<SlotPanel>();
    if (!panel) return nullptr;
    for (eng::Button* b : panel->find_descendants<eng::Button>()) {
      if (b->name() == "Slot" + std::to_string(n) && b->is_visible_in_tree()) return b;
    }
    return nullptr;
  }
  // Answers a chain of questions with their second, acting button: "Timpa (1/3)"...
  void konfirmasi(const char* kata, int langkah) {
    for (int i = 1; i <= langkah; ++i) {
      run_seconds(0.3);
      const std::string teks = std::string(kata) + " (" + std::to_string(i) + "/" +
                               std::to_string(langkah) + ")";
      ASSERT_TRUE(tap_control_with_text(teks)) << teks;
    }
    step();
  }
  void ketik(const std::string& text) {
    push(eng::KeyEvent{.key = eng::Key::NONE, .pressed = true, .text = text});
    step();
  }
  // Through the pick to the name entry with a gender chosen.
  void ke_isi_nama(const char* gender) {
    ASSERT_TRUE(tap_control_with_text("Mulai Baru"));
    ASSERT_TRUE(tap_control_with_text(gender));
    ASSERT_TRUE(tap_control_with_text(std::string("Mulai sebagai ") + gender));
    step();  // the field takes the focus at the end of the frame
  }
};

TEST_F(TitleScreenTest, IsTheFirstScene) {
  EXPECT_EQ(first_scene(), TitleScreen::SCENE);
  EXPECT_TRUE(eng::SceneRegistry::has(first_scene()));
}

TEST_F(TitleScreenTest, MenuFollowsTheSaveSlots) {
  struct Kasus {
    std::vector<int> terisi;
    bool lanjut_aktif;
    const char* baris;
  } kasus[] = {
      {{}, false, "Belum ada data simpanan"},
      {{3}, true, "5 slot simpanan"},  // the number of slots, not of used ones
      {{1, 2, 4}, true, "5 slot simpanan"},
  };
  for (const Kasus& k : kasus) {
    SaveGame::delete_slot(0);
    for (int n : k.terisi) simpan_di(n);
    buka();
    eng::Button* lanjut = tombol("Lanjutkan");
    ASSERT_NE(lanjut, nullptr);
    EXPECT_EQ(lanjut->is_disabled(), !k.lanjut_aktif) << k.baris;
    EXPECT_TRUE(tampak(k.baris)) << k.baris;
    EXPECT_TRUE(tampak("v" + GameVersion::nama()));
    EXPECT_TRUE(tampak("PADARO"));
    EXPECT_TRUE(tombol("Mulai Baru") && tombol("Pengaturan"));
    EXPECT_EQ(tombol("Pulihkan dari Cloud Save"), nullptr) << "no cloud backend";
  }
}

TEST_F(TitleScreenTest, TheCloudButtonShowsOnlyWithACloudBackend) {
  struct Kasus {
    bool debug;
    const char* os;
    bool plugin;
    bool ada;
  } kasus[] = {
      {false, "Linux", false, false},   // a desktop release: no cloud at all
      {true, "Linux", false, true},     // the local stand-in of debug builds
      {true, "Android", false, false},  // a phone without the game-services plug-in
      {false, "Android", true, true},   // a phone with it
  };
  for (const Kasus& k : kasus) {
    CloudSave::reset();  // a new run chooses again
    GameServicesPlugin::kosongkan();
    if (k.plugin) {
      GameServicesPlugin::daftar(GameServicesPlugin::NAMA,
                                 std::make_unique<padaro_test::FakeGameServicesPlugin>());
    }
    platform.debug = k.debug;
    platform.os = k.os;
    buka();
    EXPECT_EQ(tombol("Pulihkan dari Cloud Save") != nullptr, k.ada) << k.os << " " << k.debug;
  }
}

TEST_F(TitleScreenTest, KeluarOnlyWhereTheGameClosesItself) {
  struct Kasus {
    const char* fitur;
    bool ada;
  } kasus[] = {{"pc", true}, {"web", false}, {"mobile", false}};
  for (const Kasus& k : kasus) {
    platform.features = {k.fitur};
    buka();
    EXPECT_EQ(tombol("Keluar") != nullptr, k.ada) << k.fitur;
  }
  platform.features = {"pc"};
  buka();
  ASSERT_TRUE(tap_control_with_text("Keluar"));
  EXPECT_TRUE(tree().is_quitting());
}

TEST_F(TitleScreenTest, BackgroundSwaysWithinItsMargin) {
  buka();
  auto* latar = dynamic_cast<eng::Control*>(title()->find_child("Latar"));
  ASSERT_NE(latar, nullptr);
  float paling_kiri = 0, paling_kanan = -1000;
  for (int i = 0; i < 90; ++i) {  // across a whole period and more
    run_seconds(1.0, 0.25);
    paling_kiri = std::min(paling_kiri, latar->position().x);
    paling_kanan = std::max(paling_kanan, latar->position().x);
    EXPECT_FLOAT_EQ(latar->size().x, 1280 + 2 * TitleScreen::AYUN);
  }
  EXPECT_NEAR(paling_kiri, -2 * TitleScreen::AYUN, 0.5f);
  EXPECT_NEAR(paling_kanan, 0.0f, 0.5f);
}

TEST_F(TitleScreenTest, CharacterPickChoosesAndSwitchesFreely) {
  buka();
  ASSERT_TRUE(tap_control_with_text("Mulai Baru"));
  EXPECT_EQ(tombol("Mulai Baru"), nullptr) << "the menu is hidden under the pick";
  EXPECT_TRUE(tampak("Pilih Karakter"));
  EXPECT_TRUE(tampak("dipanggil \"Mas\""));
  EXPECT_TRUE(tampak("dipanggil \"Mbak\""));
  eng::Button* go = tombol("Pilih karakter dulu");
  ASSERT_NE(go, nullptr);
  EXPECT_TRUE(go->is_disabled());
  EXPECT_FALSE(title()->pilihan());

  struct Langkah {
    const char* ketuk;
    Gender gender;
    const char* go_teks;
  } langkah[] = {{"Cewek", Gender::CEWEK, "Mulai sebagai Cewek"},
                 {"Cowok", Gender::COWOK, "Mulai sebagai Cowok"},
                 {"dipanggil \"Mbak\"", Gender::CEWEK, "Mulai sebagai Cewek"}};  // anywhere on a card
  for (const Langkah& l : langkah) {
    ASSERT_TRUE(tap_control_with_text(l.ketuk));
    EXPECT_EQ(title()->pilihan(), l.gender) << l.ketuk;
    ASSERT_NE(tombol(l.go_teks), nullptr) << l.ketuk;
    EXPECT_FALSE(tombol(l.go_teks)->is_disabled());
    const bool cowok = l.gender == Gender::COWOK;
    EXPECT_EQ(karakter("KartuCowok")->animation(), cowok ? "walk_down" : "idle_down");
    EXPECT_EQ(karakter("KartuCewek")->animation(), cowok ? "idle_down" : "walk_down");
  }
}

TEST_F(TitleScreenTest, KembaliFromThePickForgetsTheGender) {
  buka();
  ASSERT_TRUE(tap_control_with_text("Mulai Baru"));
  ASSERT_TRUE(tap_control_with_text("Cowok"));
  ASSERT_TRUE(tap_control_with_text("Kembali"));
  EXPECT_NE(tombol("Mulai Baru"), nullptr);
  EXPECT_FALSE(tampak("Pilih Karakter"));

  ASSERT_TRUE(tap_control_with_text("Mulai Baru"));
  EXPECT_FALSE(title()->pilihan());
  ASSERT_NE(tombol("Pilih karakter dulu"), nullptr);
  EXPECT_TRUE(tombol("Pilih karakter dulu")->is_disabled());
  EXPECT_EQ(karakter("KartuCowok")->animation(), "idle_down");
}

TEST_F(TitleScreenTest, KembaliFromTheNameKeepsTheGender) {
  buka();
  ke_isi_nama("Cewek");
  EXPECT_TRUE(tampak("Siapa namamu?"));
  EXPECT_FALSE(tampak("Pilih Karakter")) << "the pick is hidden under the name entry";
  ASSERT_TRUE(tap_control_with_text("Kembali"));
  EXPECT_TRUE(tampak("Pilih Karakter"));
  EXPECT_FALSE(tampak("Siapa namamu?"));
  EXPECT_EQ(title()->pilihan(), Gender::CEWEK);
  ASSERT_NE(tombol("Mulai sebagai Cewek"), nullptr);
  EXPECT_FALSE(tombol("Mulai sebagai Cewek")->is_disabled());
}

TEST_F(TitleScreenTest, NameFieldTakesTheFocusAndKeepsTwelveCodePoints) {
  buka();
  ke_isi_nama("Cowok");
  eng::LineEdit* kolom = kolom_nama();
  ASSERT_NE(kolom, nullptr);
  EXPECT_TRUE(kolom->has_focus());
  EXPECT_TRUE(tampak("Ketik namamu") || kolom->placeholder_text() == "Ketik namamu");
  ketik("Ádé Ñúñez あいう xyz");  // 18 code points, more bytes
  EXPECT_EQ(kolom->text(), "Ádé Ñúñez あい");
  EXPECT_FALSE(tombol("Mulai!")->is_disabled());
}

TEST_F(TitleScreenTest, MulaiStaysOffForABlankName) {
  buka();
  ke_isi_nama("Cowok");
  eng::Button* mulai = tombol("Mulai!");
  ASSERT_NE(mulai, nullptr);
  EXPECT_TRUE(mulai->is_disabled()) << "disabled before anything is typed";
  ketik("    ");
  EXPECT_TRUE(mulai->is_disabled());
  tap_key(eng::Key::ENTER);
  run_seconds(0.5);
  EXPECT_EQ(root()->find_descendant<SlotPanel>(), nullptr) << "Enter on a blank name does nothing";
  EXPECT_FALSE(SaveGame::from_title);
  EXPECT_TRUE(tampak("Siapa namamu?"));

  ketik("a");
  EXPECT_FALSE(mulai->is_disabled());
  tap_key(eng::Key::BACKSPACE);
  EXPECT_TRUE(mulai->is_disabled()) << "back to blanks";
}

TEST_F(TitleScreenTest, ANewGameTakesItsSlotWithItsFirstMorning) {
  struct Kasus {
    int slot;
    bool terisi;  // a used slot asks three times and loses its name
  } kasus[] = {{2, false}, {3, true}};
  for (const Kasus& k : kasus) {
    SCOPED_TRACE(k.slot);
    SaveGame::delete_slot(0);
    if (k.terisi) {
      GameCalendar::instance->pasang_tanggal({.day = 6});
      simpan_di(k.slot);
      SlotNama::atur(k.slot, "Warung Lama");
    }
    buka();
    ke_isi_nama("Cowok");
    ketik(" Ani  Sri ");  // blanks before, between and after
    ASSERT_TRUE(tap_control_with_text("Mulai!"));
    ketuk(kartu_slot(k.slot));
    if (k.terisi) konfirmasi("Timpa", 3);
    step(2);
    EXPECT_EQ(tree().current_scene_path(), Main::SCENE);
    EXPECT_EQ(PlayerProfile::gender, Gender::COWOK);
    EXPECT_EQ(PlayerProfile::panggilan_kustom, "Ani Sri");
    EXPECT_EQ(SaveGame::slot, k.slot);
    EXPECT_TRUE(SaveGame::from_title);
    // The slot holds the new game at its start, not the old game's later day.
    ASSERT_TRUE(eng::UserData::exists(SaveGame::path_slot(k.slot)));
    EXPECT_EQ(SaveGame::hari_total_file(SaveGame::path_slot(k.slot)), 1);
    EXPECT_EQ(eng::UserData::exists(SaveGame::path_slot(k.slot) + ".bak"), k.terisi);
    EXPECT_EQ(SlotNama::ambil(k.slot), "");
    SaveGame::from_title = false;  // the next round starts from a fresh title
    tree().change_scene_to(nullptr);  // and not during this game's opening, which holds saving
    step();
  }
}

TEST_F(TitleScreenTest, CancellingTheSlotPanelKeepsTheNameEntry) {
  buka();
  ke_isi_nama("Cewek");
  ketik("Rina");
  tap_key(eng::Key::ENTER);  // Enter does what "Mulai!" does
  ASSERT_NE(root()->find_descendant<SlotPanel>(), nullptr);
  ASSERT_TRUE(tap_control_with_text("Batal"));
  step();
  EXPECT_EQ(root()->find_descendant<SlotPanel>(), nullptr);
  EXPECT_TRUE(tampak("Siapa namamu?"));
  EXPECT_EQ(kolom_nama()->text(), "Rina");
  EXPECT_FALSE(SaveGame::from_title);
  EXPECT_EQ(tree().current_scene_path(), TitleScreen::SCENE);

  // And the entry still works afterwards.
  ASSERT_TRUE(tap_control_with_text("Mulai!"));
  EXPECT_NE(root()->find_descendant<SlotPanel>(), nullptr);
}

// The second tap of a double tap lands on the slot panel the first one opened, on whatever card
// lies under the finger: an empty one would take the new game at once, a used one would load.
TEST_F(TitleScreenTest, ADoubleTapOnMulaiOrLanjutkanPicksNoSlot) {
  struct Kasus {
    const char* tombol;
    bool slot_terisi;
  } kasus[] = {{"Mulai!", false}, {"Lanjutkan", true}};
  for (const Kasus& k : kasus) {
    SCOPED_TRACE(k.tombol);
    for (int n = 1; n <= SaveGame::SLOT_JUMLAH; ++n) {
      if (k.slot_terisi) {
        simpan_di(n);
      } else {
        SaveGame::delete_slot(n);
      }
    }
    buka();
    if (!k.slot_terisi) {
      ke_isi_nama("Cewek");
      ketik("Rina");
    }
    eng::Button* b = tombol(k.tombol);
    ASSERT_NE(b, nullptr);
    wait_until_tappable(b);
    const eng::Vector2 at = b->get_screen_rect().center();

    double_tap(at);
    SlotPanel* panel = root()->find_descendant<SlotPanel>();
    ASSERT_NE(panel, nullptr);
    eng::Control* di_bawah = eng::Gui::of(tree()).control_at(at);
    ASSERT_TRUE(di_bawah && panel->is_ancestor_of(di_bawah)) << "the second tap fell on it";
    step(2);
    EXPECT_EQ(tree().current_scene_path(), TitleScreen::SCENE);
    EXPECT_FALSE(SaveGame::from_title);
    EXPECT_NE(root()->find_descendant<SlotPanel>(), nullptr);
    ASSERT_TRUE(tap_control_with_text("Batal"));
    step();
  }
}

// A slot that cannot take the new game's first state would keep the old game's later day, and
// the autosave, which never writes an earlier day over a later one, would refuse every save of
// the new game: the game must not start there.
TEST_F(TitleScreenTest, ANewGameDoesNotStartInASlotItCannotWrite) {
  simpan_di(2);
  SlotNama::atur(2, "Warung Lama");
  BerkasTerkunci kunci(eng::UserData::root() / SaveGame::path_slot(2));
  if (!kunci.ok()) GTEST_SKIP() << "this file system cannot pin a file";
  buka();
  ke_isi_nama("Cowok");
  ketik("Budi");
  ASSERT_TRUE(tap_control_with_text("Mulai!"));
  ketuk(kartu_slot(2));
  konfirmasi("Timpa", 3);
  run_seconds(0.5);
  EXPECT_TRUE(tampak("Gagal Memulai"));
  EXPECT_EQ(tree().current_scene_path(), TitleScreen::SCENE);
  EXPECT_FALSE(SaveGame::from_title);
  EXPECT_TRUE(SaveGame::has_save(2));
  EXPECT_EQ(SlotNama::ambil(2), "Warung Lama") << "the old game stays, and keeps its name";

  ASSERT_TRUE(tap_control_with_text("Mengerti"));
  step();
  EXPECT_TRUE(tampak("Siapa namamu?")) << "back to the name entry, to pick another slot";
  ASSERT_TRUE(tap_control_with_text("Mulai!"));
  ketuk(kartu_slot(4));
  step(2);
  EXPECT_EQ(tree().current_scene_path(), Main::SCENE);
  EXPECT_EQ(SaveGame::slot, 4);
}

TEST_F(TitleScreenTest, LanjutkanLoadsTheChosenSlot) {
  PlayerProfile::panggilan_kustom = "Rina";
  simpan_di(4);
  PlayerProfile::reset();
  buka();
  ASSERT_TRUE(tap_control_with_text("Lanjutkan"));
  ketuk(kartu_slot(4));
  step(2);
  EXPECT_EQ(tree().current_scene_path(), Main::SCENE);
  EXPECT_EQ(SaveGame::slot, 4);
  EXPECT_EQ(PlayerProfile::panggilan_kustom, "Rina");
  EXPECT_TRUE(SaveGame::from_title);
}

TEST_F(TitleScreenTest, ASlotThatCannotBeReadIsReportedAndTheTitleStays) {
  const std::vector<uint8_t> rusak = {'b', 'u', 'k', 'a', 'n', ' ', 's', 'a', 'v', 'e'};
  ASSERT_TRUE(eng::UserData::write_bytes_direct(SaveGame::path_slot(2), rusak));
  buka();
  ASSERT_TRUE(tap_control_with_text("Lanjutkan"));
  ketuk(kartu_slot(2));
  run_seconds(0.5);
  EXPECT_TRUE(tampak("Gagal Memuat"));
  EXPECT_TRUE(tampak(SaveGame::PESAN_RUSAK));
  ASSERT_TRUE(tap_control_with_text("Mengerti"));
  step();
  EXPECT_EQ(tree().current_scene_path(), TitleScreen::SCENE);
  EXPECT_FALSE(SaveGame::from_title);
  EXPECT_NE(tombol("Lanjutkan"), nullptr);
  ASSERT_TRUE(tap_control_with_text("Lanjutkan")) << "the menu works again";
  EXPECT_NE(root()->find_descendant<SlotPanel>(), nullptr);
}

TEST_F(TitleScreenTest, DeletingSlotsInTheContinuePanelRebuildsTheTitle) {
  simpan_di(1);
  TitleScreen* awal = buka();

  // Cancelling with nothing deleted keeps this title.
  ASSERT_TRUE(tap_control_with_text("Lanjutkan"));
  ASSERT_TRUE(tap_control_with_text("Batal"));
  step(2);
  EXPECT_EQ(title(), awal);

  ASSERT_TRUE(tap_control_with_text("Lanjutkan"));
  ASSERT_TRUE(tap_control_with_text("Hapus"));
  konfirmasi("Hapus", 4);
  run_seconds(0.3);
  ASSERT_TRUE(tap_control_with_text("Batal"));
  step(2);
  ASSERT_NE(title(), nullptr);
  EXPECT_NE(title(), awal) << "reloaded";
  ASSERT_NE(tombol("Lanjutkan"), nullptr);
  EXPECT_TRUE(tombol("Lanjutkan")->is_disabled());
  EXPECT_TRUE(tampak("Belum ada data simpanan"));
}

// The scripted run the game is checked with, played here through the same input path: from
// the title into a new game in slot 1, through the stall tutorial that follows the opening, a
// door (the autosave), a few steps on, and the slot loaded again from the settings: the player
// is back where the door left her. Played with the saves written in their frame, and off it as
// a headless run writes them.
TEST_F(TitleScreenTest, TheScriptedRunFromTheTitleEndsInTheLoadedSlot) { skrip_judul_pintu_muat(); }

TEST_F(TitleScreenTest, TheScriptedRunEndsInTheLoadedSlotWithItsSavesWrittenOffTheFrame) {
  SaveGame::atur_mode_tulis(SaveGame::ModeTulis::LATAR_TERTIB);
  skrip_judul_pintu_muat();
  // A game about to be suspended waits for its autosave's write, not only for its encoding: the
  // system may end it unasked.
  GameFlags::set_flag("dijeda");
  SaveGame::titik_uji_tulis = [](int tahap) {
    if (tahap == 3) usleep(30000);  // a slow rename
  };
  tree().app_paused.emit();
  step();
  std::optional<std::vector<uint8_t>> bytes = eng::UserData::read_bytes(SaveGame::path_slot(1));
  ASSERT_TRUE(bytes);
  eng::Serializer ser;
  std::optional<eng::Variant> slot = ser.decode(*bytes);
  ASSERT_TRUE(slot && slot->is_dictionary());
  EXPECT_TRUE(slot->dictionary_ptr()->get_dictionary("flags").has("dijeda"));
  SaveGame::atur_mode_tulis(SaveGame::ModeTulis::SINKRON);
}

void TitleScreenTest::skrip_judul_pintu_muat() {
  InfoAwal::sudah_tampil = false;
  add_run_nodes(tree());
  std::optional<eng::ScriptPlayer> sp = padaro_test::muat_skrip("title_new_game_door_load.txt");
  ASSERT_TRUE(sp);

  tree().change_scene(first_scene());
  std::optional<eng::Vector2> setelah_pintu;
  for (int i = 0; i < 60 * 180 && !sp->finished() && !sp->wants_quit(); ++i) {
    sp->before_frame(tree());
    step();
    for (const std::string& shot : sp->take_shots()) {
      // Where the door put the player, before the steps that the load takes back.
      if (shot == "title_07_door.png") {
        auto* p = dynamic_cast<Player*>(tree().get_first_node_in_group("player"));
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(eng::UserData::exists(SaveGame::path_slot(1))) << "the door autosaved";
        setelah_pintu = p->global_position();
      }
      if (shot == "title_08_settings.png") {
        auto* p = dynamic_cast<Player*>(tree().get_first_node_in_group("player"));
        ASSERT_TRUE(p && setelah_pintu);
        EXPECT_GT(p->global_position().x, setelah_pintu->x + 100) << "walked on before loading";
      }
    }
  }
  ASSERT_TRUE(sp->wants_quit()) << "the script ran to its end";
  ASSERT_TRUE(setelah_pintu);
  EXPECT_EQ(tree().current_scene_path(), Main::SCENE);
  EXPECT_EQ(SaveGame::slot, 1);
  EXPECT_EQ(PlayerProfile::gender, Gender::CEWEK);
  EXPECT_EQ(PlayerProfile::panggilan_kustom, "Siti");
  ASSERT_NE(SceneRouter::instance->current_map(), nullptr);
  EXPECT_EQ(SceneRouter::instance->current_map()->map_path(), "scenes/maps/jalan2");
  auto* p = dynamic_cast<Player*>(tree().get_first_node_in_group("player"));
  ASSERT_NE(p, nullptr);
  EXPECT_NEAR(p->global_position().x, setelah_pintu->x, 1.0f) << "loaded back to the door";
  EXPECT_NEAR(p->global_position().y, setelah_pintu->y, 1.0f);
}

// A new game over a used slot, closed while its opening plays (when every save is held): the
// slot never stands empty. It holds the new game at its start, and the old game stays in its
// backup copy.
TEST_F(TitleScreenTest, ANewGameOverASlotClosedInItsOpeningLeavesTheSlotLoadable) {
  SaveGame::new_game(Gender::CEWEK, "Sari");
  GameFlags::set_flag("intro_warisan");
  GameCalendar::instance->pasang_tanggal({.day = 9, .season = Season::CERAH, .year = 1});
  simpan_di(1);
  SaveGame::reset();
  InfoAwal::sudah_tampil = false;
  add_run_nodes(tree());
  std::optional<eng::ScriptPlayer> sp = padaro_test::muat_skrip("title_new_game_over_slot.txt");
  ASSERT_TRUE(sp);
  tree().change_scene(first_scene());
  for (int i = 0; i < 60 * 60 && !sp->finished() && !sp->wants_quit(); ++i) {
    sp->before_frame(tree());
    step();
    (void)sp->take_shots();
  }
  ASSERT_TRUE(sp->wants_quit()) << "the script ran to its end";
  ASSERT_EQ(tree().current_scene_path(), Main::SCENE);
  ASSERT_TRUE(SaveGame::terkunci_adegan()) << "closed during the opening";
  tree().notify_close_request();  // the autosave a close asks for is refused now
  step(2);

  // The next run: slot 1 loads, as the new game at its start.
  tree().change_scene_to(nullptr);
  step();
  SaveGame::reset();
  ASSERT_TRUE(SaveGame::has_save(1));
  ASSERT_TRUE(SaveGame::load_game()) << SaveGame::alasan_gagal;
  EXPECT_EQ(PlayerProfile::panggilan_kustom, "Budi");
  EXPECT_EQ(PlayerProfile::gender, Gender::COWOK);
  EXPECT_FALSE(GameFlags::has("intro_warisan")) << "its opening plays again";
  EXPECT_EQ(SaveGame::hari_total_file(SaveGame::path_slot(1)), 1);
  EXPECT_EQ(SaveGame::hari_total_file(SaveGame::path_slot(1) + ".bak"),
            GameCalendar::DAYS_PER_SEASON + 9)
      << "the old game kept as the backup";
}

TEST_F(TitleScreenTest, AsksForTheFirstRunCardOnceTheTitleStands) {
  InfoAwal::sudah_tampil = false;
  buka();
  EXPECT_TRUE(InfoAwal::sudah_tampil);
}

}  // namespace
}  // namespace padaro
