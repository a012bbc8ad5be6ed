// The title screen: its menu follows the save slots, the character pick and the name entry go
// back and forth as a player expects, and the roads into a game leave the right slot behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animated_sprite2d.hpp"
#include "engine/button.hpp"
#include "engine/line_edit.hpp"
#include "engine/scene_registry.hpp"
#include "engine/utf8_text.hpp"
#include "main/game_scenes.hpp"
#include "main/main.hpp"
#include "support/test_game.hpp"
#include "systems/game_calendar.hpp"
#include "systems/game_version.hpp"
#include "systems/save_game.hpp"
#include "systems/scene_router.hpp"
#include "ui/info_awal.hpp"
#include "ui/slot_panel.hpp"
#include "ui/title_screen.hpp"

namespace padaro {
namespace {

using Gender = PlayerProfile::Gender;

class TitleScreenTest : public padaro_test::TestGame {
 protected:
  // The base class comes first because everything after it needs its tree and root.
  void SetUp() override {
    TestGame::SetUp();
    // buka changes scene by TitleScreen::SCENE, so the scenes are registered before any test opens
    // one.
    register_game_scenes();
    // The run's own nodes, as the program makes them before the first scene.
    GameCalendar::pastikan(tree());
    root()->make_child<SceneRouter>();
    // The first-run card has its own tests; here it would only cover the title.
    InfoAwal::sudah_tampil = true;
  }
  // The flag is static and would outlive this test, so it is put back for whichever test runs next
  // in the process.
  void TearDown() override {
    InfoAwal::sudah_tampil = false;
    TestGame::TearDown();
  }

  // Opens the title afresh on each call, so look buttons up again afterwards. Returns null when
  // the current scene is no TitleScreen.
  TitleScreen* buka() {
    tree().change_scene(TitleScreen::SCENE);
    step(2);
    return title();
  }
  TitleScreen* title() { return dynamic_cast<TitleScreen*>(tree().current_scene()); }

  void simpan_di(int n) { ASSERT_TRUE(SaveGame::save(SaveGame::path_slot(n))) << n; }

  // The visible button showing text, or null.
  eng::Button* tombol(const std::string& text) {
    // Matches the whole displayed text and also finds disabled buttons, so a test has to check
    // is_disabled separately.
    for (eng::Button* b : root()->find_descendants<eng::Button>()) {
      if (b->is_visible_in_tree() && b->displayed_text() == text) return b;
    }
    return nullptr;
  }
  bool tampak(const std::string& text) {
    auto t = screen_texts();
    return std::find(t.begin(), t.end(), text) != t.end();
  }
  // Takes the first LineEdit in the tree without checking that it is visible, unlike tombol.
  eng::LineEdit* kolom_nama() { return root()->find_descendant<eng::LineEdit>(); }
  eng::AnimatedSprite2D* karakter(const char* kartu) {
    // The path names each node down to the card, so renaming or moving one of them in the title
    // scene makes this return null.
    eng::Node* k = title()->get_node(std::string("PilihKarakter/Tengah/Panel/Isi/Kartu/") + kartu);
    return k ? k->find_descendant<eng::AnimatedSprite2D>() : nullptr;
  }
  void ketik(const std::string& text) {
    // With no key and the whole string as text, the field gets everything in one event, as from an
    // input method, not letter by letter.
    push(eng::KeyEvent{.key = eng::Key::NONE, .pressed = true, .text = text});
    step();
  }
  // Through the pick to the name entry with a gender chosen.
  void ke_isi_nama(const char* gender) {
    // Starts from the menu, so buka has to come first. The last tap needs the gender chosen, since
    // the button's text carries it.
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
    // Slots filled in an earlier round stay filled: the third round saves 1, 2 and 4 beside the 3
    // of the second. The case without saves therefore has to stay first.
    SaveGame::delete_slot(0);
    for (int n : k.terisi) simpan_di(n);
    buka();
    eng::Button* lanjut = tombol("Lanjutkan");
    ASSERT_NE(lanjut, nullptr);
    // Lanjutkan is shown in every case and merely disabled without a save, which is why it is
    // looked up before its state is compared.
    EXPECT_EQ(lanjut->is_disabled(), !k.lanjut_aktif) << k.baris;
    EXPECT_TRUE(tampak(k.baris)) << k.baris;
    EXPECT_TRUE(tampak("v" + GameVersion::nama()));
    EXPECT_TRUE(tampak("PADARO"));
    EXPECT_TRUE(tombol("Mulai Baru") && tombol("Pengaturan"));
    EXPECT_EQ(tombol("Pulihkan dari Cloud Save"), nullptr) << "no cloud backend";
  }
}

TEST_F(TitleScreenTest, KeluarOnlyWhereTheGameClosesItself) {
  struct Kasus {
    const char* fitur;
    bool ada;
  } kasus[] = {{"pc", true}, {"web", false}, {"mobile", false}};
  for (const Kasus& k : kasus) {
    // Set before buka, so the title is built with this feature in force.
    platform.features = {k.fitur};
    buka();
    EXPECT_EQ(tombol("Keluar") != nullptr, k.ada) << k.fitur;
  }
  // The loop ended on mobile, where there is no Keluar to tap.
  platform.features = {"pc"};
  buka();
  ASSERT_TRUE(tap_control_with_text("Keluar"));
  EXPECT_TRUE(tree().is_quitting());
}

TEST_F(TitleScreenTest, BackgroundSwaysWithinItsMargin) {
  buka();
  auto* latar = dynamic_cast<eng::Control*>(title()->find_child("Latar"));
  ASSERT_NE(latar, nullptr);
  // The starting values lie on the far side of the expected range, from -2 * AYUN to 0, so the
  // first samples replace them and a picture that stands still fails one of the checks at the end.
  float paling_kiri = 0, paling_kanan = -1000;
  for (int i = 0; i < 90; ++i) {  // across a whole period and more
    run_seconds(1.0, 0.25);
    paling_kiri = std::min(paling_kiri, latar->position().x);
    paling_kanan = std::max(paling_kanan, latar->position().x);
    // The picture is wider than the 1280 px view by twice AYUN. At x = -2 * AYUN its right edge is
    // exactly at 1280 and at x = 0 its left edge is at 0, so no gap opens at either end.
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
  // Nothing is chosen on entry, so the optional pick is empty and the button asks for a character.
  EXPECT_FALSE(title()->pilihan());

  struct Langkah {
    const char* ketuk;
    Gender gender;
    const char* go_teks;
  } langkah[] = {{"Cewek", Gender::CEWEK, "Mulai sebagai Cewek"},
                 {"Cowok", Gender::COWOK, "Mulai sebagai Cowok"},
                 {"dipanggil \"Mbak\"", Gender::CEWEK, "Mulai sebagai Cewek"}};  // anywhere on a card
  // The rounds run on one open title, so each tap also has to undo the pick before it, with no
  // Kembali between them.
  for (const Langkah& l : langkah) {
    ASSERT_TRUE(tap_control_with_text(l.ketuk));
    EXPECT_EQ(title()->pilihan(), l.gender) << l.ketuk;
    ASSERT_NE(tombol(l.go_teks), nullptr) << l.ketuk;
    EXPECT_FALSE(tombol(l.go_teks)->is_disabled());
    const bool cowok = l.gender == Gender::COWOK;
    // The chosen character walks and the other one stands, so both cards have to change on each
    // switch.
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

  // Opening the pick a second time shows whether the earlier choice was dropped: the button, the
  // optional and the animation all have to be back at their start.
  ASSERT_TRUE(tap_control_with_text("Mulai Baru"));
  EXPECT_FALSE(title()->pilihan());
  ASSERT_NE(tombol("Pilih karakter dulu"), nullptr);
  EXPECT_TRUE(tombol("Pilih karakter dulu")->is_disabled());
  EXPECT_EQ(karakter("KartuCowok")->animation(), "idle_down");
}

// One step back keeps the choice, in contrast to leaving the pick for the menu, which clears it.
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
  // screen_texts reads labels, buttons and rich text but not line edits, so a placeholder drawn by
  // the field itself is checked through placeholder_text.
  EXPECT_TRUE(tampak("Ketik namamu") || kolom->placeholder_text() == "Ketik namamu");
  ketik("Ádé Ñúñez あいう xyz");  // 18 code points, more bytes
  // The first twelve are kept: 3 letters, a space, 5 letters, a space and 2 kana. The surplus of a
  // single event is cut off, and the event is not refused as a whole.
  EXPECT_EQ(kolom->text(), "Ádé Ñúñez あい");
  EXPECT_FALSE(tombol("Mulai!")->is_disabled());
}

TEST_F(TitleScreenTest, MulaiStaysOffForABlankName) {
  buka();
  ke_isi_nama("Cowok");
  eng::Button* mulai = tombol("Mulai!");
  ASSERT_NE(mulai, nullptr);
  EXPECT_TRUE(mulai->is_disabled()) << "disabled before anything is typed";
  // Four blanks are text but no name, so a test for an empty string would not be enough to keep
  // the button off.
  ketik("    ");
  EXPECT_TRUE(mulai->is_disabled());
  tap_key(eng::Key::ENTER);
  // Gives a slot panel time to open, so that its absence means something.
  run_seconds(0.5);
  EXPECT_EQ(root()->find_descendant<SlotPanel>(), nullptr) << "Enter on a blank name does nothing";
  EXPECT_FALSE(SaveGame::from_title);
  EXPECT_TRUE(tampak("Siapa namamu?"));

  // The field now holds four blanks and an a; the backspace takes the a and leaves the blanks.
  ketik("a");
  EXPECT_FALSE(mulai->is_disabled());
  tap_key(eng::Key::BACKSPACE);
  EXPECT_TRUE(mulai->is_disabled()) << "back to blanks";
}

TEST_F(TitleScreenTest, AsksForTheFirstRunCardOnceTheTitleStands) {
  // Undoes what SetUp did, so the flag can turn true again only through opening the title.
  InfoAwal::sudah_tampil = false;
  buka();
  EXPECT_TRUE(InfoAwal::sudah_tampil);
}

}  // namespace
}  // namespace padaro
