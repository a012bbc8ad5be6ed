// The phone's contacts app: who is listed and counted, what a card shows by acquaintance,
// level, courtship and special scene, which cards open a page, and the page's tastes and
// schedule.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/player_profile.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/panel_container.hpp"
#include "phone/phone_button.hpp"
#include "phone/phone_ui.hpp"
#include "story/scene_director.hpp"
#include "support/test_game.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/npc_locator.hpp"
#include "villagers/relationship.hpp"
#include "widgets/swipe_scroll.hpp"
#include "world/player.hpp"

namespace padaro {
namespace {

// These tests fill the static relationship data, flags and profile, open the contacts app and
// compare its list or a villager's page with that data. The list is up when kartu finds a card,
// and a null from it means the card is absent or a page has taken the list's place. When the data
// changes while the app is open, the test calls _kontak or _kontak_detail to build the view again
// and steps two frames before reading it.
class PhoneKontakTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    cal = root()->make_child<GameCalendar>();
    root()->make_child<eng::CanvasLayer>("HUD")->make_child<PhoneButton>();
    root()->add_child(std::make_unique<Player>());
    step();
  }
  void buka_kontak() {
    ASSERT_NO_FATAL_FAILURE(buka_aplikasi_ponsel("Kontak"));
    // The wait gives the phone time to turn, and the landscape check then confirms it before a
    // test reads positions or texts.
    run_seconds(0.8);
    ASSERT_TRUE(PhoneUI::instance->is_landscape());
  }
  bool tampil(const std::string& teks) {
    const auto t = screen_texts();
    return std::find(t.begin(), t.end(), teks) != t.end();
  }
  // Only whole texts count, so a longer text that merely contains the wanted one is not included.
  int hitung(const std::string& teks) {
    const auto t = screen_texts();
    return static_cast<int>(std::count(t.begin(), t.end(), teks));
  }
  eng::PanelContainer* kartu(const std::string& id) {
    for (auto* p : PhoneUI::instance->find_descendants<eng::PanelContainer>()) {
      if (p->name() == "Kontak_" + id && p->is_visible_in_tree()) return p;
    }
    return nullptr;
  }
  GameCalendar* cal = nullptr;
};

TEST_F(PhoneKontakTest, LarasIsListedAndCountedOnlyOnceUnlocked) {
  Relationship::kenalan("rani");
  buka_kontak();
  // While Laras is locked the total is one less than the villager table. Once the flag is set it
  // equals the table's size, and the number of people known stays 1.
  const int semua = static_cast<int>(NpcData::DATA().size());
  EXPECT_TRUE(tampil("Ketuk warga yang sudah dikenal untuk lihat detail  ·  Sudah kenal 1 dari " +
                     std::to_string(semua - 1) + " orang"));
  EXPECT_EQ(kartu("laras"), nullptr);
  GameFlags::set_flag("laras_terbuka");
  // The flag is set while the list is already up, so the list is built again to take it in.
  PhoneUI::instance->_kontak();
  step(2);
  EXPECT_NE(kartu("laras"), nullptr);
  EXPECT_TRUE(tampil("Ketuk warga yang sudah dikenal untuk lihat detail  ·  Sudah kenal 1 dari " +
                     std::to_string(semua) + " orang"));
}

TEST_F(PhoneKontakTest, AStrangerShowsNothingAndCannotBeOpened) {
  Relationship::kenalan("rani");
  buka_kontak();
  EXPECT_FALSE(tampil("Mei"));
  // A stranger's card carries both texts, so the two counts must agree.
  EXPECT_EQ(hitung("???"), hitung("Belum pernah ketemu"));
  EXPECT_EQ(hitung("???"), static_cast<int>(NpcData::DATA().size()) - 2);  // all but Rani and Laras
  eng::PanelContainer* mei = kartu("mei");
  ASSERT_NE(mei, nullptr);
  // The press and release land on the middle of the card without moving, which is a plain tap. The
  // same kind of tap on a known villager opens the page further down.
  const eng::Vector2 tengah = mei->get_global_rect().center();
  pointer_down(tengah);
  pointer_up(tengah);
  step(2);
  EXPECT_NE(kartu("mei"), nullptr);  // still the list
  ASSERT_TRUE(tap_control_with_text("Rani"));
  step(2);
  EXPECT_EQ(kartu("rani"), nullptr);
  // Being acquainted reveals no tastes by itself, so the count of revealed ones starts at 0.
  EXPECT_TRUE(tampil("Disukai (0/" + std::to_string(NpcData::daftar_suka("rani").size()) + ")"));
}

TEST_F(PhoneKontakTest, ASwipeAcrossACardScrollsWithoutOpeningIt) {
  // With everyone known a tap would open this card, so only the movement can keep the list in
  // place.
  for (const auto& [id, baris] : NpcData::DATA()) Relationship::kenalan(id.as_string());
  buka_kontak();
  eng::PanelContainer* k = kartu("bu_lala");
  ASSERT_NE(k, nullptr);
  const eng::Vector2 awal = k->get_global_rect().center();
  pointer_down(awal);
  // The pointer climbs 15 px a move, 15, 30 and so on up to 90, and is released at that last
  // point.
  for (int i = 1; i <= 6; ++i) pointer_move(awal - eng::Vector2{0, 15.0f * i});
  pointer_up(awal - eng::Vector2{0, 90});
  step(2);
  EXPECT_NE(kartu("bu_lala"), nullptr);
}

TEST_F(PhoneKontakTest, LevelSymbolsAndCourtshipFollowPointsAndTheGender) {
  EXPECT_EQ(PhoneUI::garis_level(3, false), "★★★☆☆☆☆☆☆☆");
  EXPECT_EQ(PhoneUI::garis_level(10, true), "♥♥♥♥♥♥♥♥♥♥");
  EXPECT_EQ(PhoneUI::garis_level(0, true), "♡♡♡♡♡♡♡♡♡♡");
  struct Kasus {
    PlayerProfile::Gender gender;
    std::vector<const char*> romantis, teman;
  };
  const Kasus kasus[] = {
      {PlayerProfile::Gender::COWOK, {"rani", "laras"}, {"tirto", "dani"}},
      {PlayerProfile::Gender::CEWEK, {"tirto", "dani"}, {"rani", "laras"}},
  };
  GameFlags::set_flag("laras_terbuka");
  // The 35 points show as three filled symbols out of ten for all four villagers. Between the two
  // cases only the kind of symbol and the word beside it differ.
  for (const char* id : {"rani", "laras", "tirto", "dani"}) Relationship::tambah(id, 35);
  buka_kontak();
  for (const Kasus& k : kasus) {
    // The gender changes while the phone is open, and each page opened after that must follow the
    // new value.
    PlayerProfile::gender = k.gender;
    for (const char* id : k.romantis) {
      PhoneUI::instance->_kontak_detail(id);
      step(2);
      EXPECT_TRUE(tampil("Romantis")) << id;
      EXPECT_TRUE(tampil("♥♥♥♡♡♡♡♡♡♡")) << id;
    }
    for (const char* id : k.teman) {
      PhoneUI::instance->_kontak_detail(id);
      step(2);
      EXPECT_TRUE(tampil("Teman")) << id;
      EXPECT_TRUE(tampil("★★★☆☆☆☆☆☆☆")) << id;
    }
  }
}

TEST_F(PhoneKontakTest, ASceneWhoseStoryHoldsMarksTheCardWhereverItPlays) {
  SceneDirector* d = root()->make_child<SceneDirector>();
  step();
  // Clearing the director's own scenes leaves the one pushed below as the only possible source of
  // a mark.
  d->scenes.clear();
  SpecialScene s;
  s.id = "mei_1";
  s.relasi_npc = "mei";
  s.map = "scenes/maps/pasar";
  s.fase = 4;  // night only, while it is morning
  d->scenes.push_back(s);
  Relationship::kenalan("mei");
  // Jamal is known but has no scene, so a count of one shows that acquaintance alone does not mark
  // a card.
  Relationship::kenalan("jamal");
  buka_kontak();
  EXPECT_EQ(hitung("*"), 1);
  EXPECT_TRUE(tampil("(" + d->scenes.front().teks_info() + ")"));
  // The vector holds its own copy of the scene, so the change must go through the director.
  // Setting it on s would have no effect.
  d->scenes.front().aktif = false;
  PhoneUI::instance->_kontak();
  step(2);
  EXPECT_EQ(hitung("*"), 0);
}

TEST_F(PhoneKontakTest, RevealedTastesComeFirstAndHiddenOnesReadQuestionMarks) {
  const std::vector<std::string> suka = NpcData::daftar_suka("tirto");
  // The indexes up to 3 and the heading's 2/4 both rest on there being exactly four likes.
  ASSERT_EQ(suka.size(), 4u);
  Relationship::kenalan("tirto");
  Relationship::ungkap_selera("tirto", suka[1]);
  Relationship::ungkap_selera("tirto", suka[3]);
  // Index 1 was revealed before index 3, and the result is 3, 1, 0, 2: the later reveal leads, and
  // the hidden ones keep their table order.
  EXPECT_EQ(PhoneUI::urutan_selera("tirto", suka), (std::vector<std::string>{suka[3], suka[1], suka[0], suka[2]}));
  buka_kontak();
  PhoneUI::instance->_kontak_detail("tirto");
  step(2);
  EXPECT_TRUE(tampil("Disukai (2/4)"));
  const auto t = screen_texts();
  auto judul = std::find(t.begin(), t.end(), "Disukai (2/4)");
  ASSERT_NE(judul, t.end());
  // The heading and its four entries must all be there, or reading judul + 4 would run past the
  // end.
  ASSERT_GE(t.end() - judul, 5);
  EXPECT_EQ(*(judul + 1), PhoneUI::_nama_selera(suka[3]));
  EXPECT_EQ(*(judul + 2), PhoneUI::_nama_selera(suka[1]));
  EXPECT_EQ(*(judul + 3), "???");
  EXPECT_EQ(*(judul + 4), "???");
}

TEST_F(PhoneKontakTest, TheScheduleReadsUnknownWhereTheVillagerIsNowhere) {
  Relationship::kenalan("rani");
  buka_kontak();
  PhoneUI::instance->_kontak_detail("rani");
  step(2);
  int kosong = 0;
  // Seven days of three phases make 21 cells, and each one without a place must read as unknown.
  for (int hari = 0; hari < 7; ++hari) {
    for (int fase = 0; fase < 3; ++fase) kosong += NpcLocator::lokasi_jadwal("rani", hari, fase).empty() ? 1 : 0;
  }
  // Without at least one empty cell, the comparison below would pass at zero and prove nothing.
  ASSERT_GT(kosong, 0);
  EXPECT_EQ(hitung("(tidak diketahui)"), kosong);
  EXPECT_TRUE(tampil("Jadwal"));
  EXPECT_TRUE(tampil("Minggu"));
}

// A page longer than the phone's screen (here the week's schedule runs past it) shows its
// scroll bar, in a colour that stands out from the light screen, so the player sees more follows.
TEST_F(PhoneKontakTest, ALongPageShowsAScrollBarThatReadsOnTheScreen) {
  Relationship::kenalan("tirto");
  buka_kontak();
  PhoneUI::instance->_kontak_detail("tirto");
  step(2);
  SwipeScroll* gulir = nullptr;
  for (auto* s : PhoneUI::instance->find_descendants<SwipeScroll>()) {
    if (s->is_visible_in_tree()) gulir = s;
  }
  ASSERT_NE(gulir, nullptr);
  ASSERT_GT(gulir->get_v_scroll_max(), 0);
  EXPECT_NE(gulir->vertical_scroll_mode(), eng::ScrollMode::SHOW_NEVER);
  const eng::Color layar{0.96f, 0.97f, 0.98f};
  const eng::Color bar = gulir->get_theme_color("scroll_color");
  // The bar may be see-through, so its colour is blended over the screen's by its alpha to get
  // what the player sees.
  const eng::Color di_layar = layar.lerp(eng::Color(bar.r, bar.g, bar.b), bar.a);
  auto terang = [](eng::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
  // The screen's brightness comes to about 0.969, so the blended bar must stay below about 0.719.
  EXPECT_GT(terang(layar) - terang(di_layar), 0.25f);
  EXPECT_GE(gulir->get_theme_constant("scroll_width"), 4);
}

}  // namespace
}  // namespace padaro
