// The wardrobe and its weekly schedule on a headless tree: the cards a new game shows, the
// locked card, dressing from the schedule for today only, the day picker and cancel.
#include <gtest/gtest.h>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "engine/label.hpp"
#include "items/jadwal_outfit_panel.hpp"
#include "items/lemari_panel.hpp"
#include "items/outfit_data.hpp"
#include "support/test_game.hpp"
#include "world/player.hpp"

using namespace padaro;

namespace {

using Ids = std::vector<std::string>;

// Drives the wardrobe window, the schedule window opened from it and the outfit picker opened from
// that, mostly through taps and key presses. The fixture puts a player in the tree and starts as
// the female character with the outfit reset, so statuses are predictable. The windows write to
// PlayerProfile, and the tests read the worn outfit and the weekly schedule back from there. A
// search by node name, depth first and returning null when nothing matches, finds the picker's
// cards.
eng::Node* cari(eng::Node* n, const std::string& name) {
  if (n->name() == name) return n;
  for (const auto& c : n->children()) {
    if (eng::Node* f = cari(c.get(), name)) return f;
  }
  return nullptr;
}

class LemariPanelTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    // The base set-up has to run first, because the player is added below the root it provides.
    TestGame::SetUp();
    PlayerProfile::gender = PlayerProfile::Gender::CEWEK;
    PlayerProfile::reset_outfit();
    pemain = root()->add_child(std::make_unique<Player>());
  }
  void buka_lemari() {
    eng::spawn(*root(), LemariPanel::buka(tree()));
    // The window needs a few frames after it is spawned before the tests look at it.
    step(3);
  }
  void buka_jadwal() {
    // ASSERT macros need a function returning void, and a failure here ends only this helper, not
    // the test that called it. The wardrobe must already be open, since the button tapped is on
    // it.
    ASSERT_TRUE(tap_control_with_text("Jadwal Outfit"));
    step(3);
    ASSERT_TRUE(JadwalOutfitPanel::is_open());
  }
  bool ada(const std::string& text) {
    const auto t = screen_texts();
    return std::find(t.begin(), t.end(), text) != t.end();
  }
  Player* pemain = nullptr;
};

TEST_F(LemariPanelTest, ANewGamesWardrobeShowsSevenCardsWithTheirWords) {
  buka_lemari();
  ASSERT_TRUE(LemariPanel::is_open());
  EXPECT_FALSE(pemain->can_control);
  // The card sits whole on the screen from the first frames on.
  auto* kartu = dynamic_cast<eng::Control*>(LemariPanel::instance->find_child("Kartu"));
  ASSERT_NE(kartu, nullptr);
  EXPECT_GT(kartu->scale().x, 0.5f);
  EXPECT_GE(kartu->position().x, 0.0f);
  EXPECT_GE(kartu->position().y, 0.0f);
  Ids status;
  for (const std::string& id : OutfitData::untuk_gender(PlayerProfile::gender)) status.push_back(LemariPanel::status(id));
  // The order is that of untuk_gender. The default outfit is worn, the two standard ones in third
  // and fourth place are locked, and the rest are owned but not worn.
  EXPECT_EQ(status, (Ids{"Dipakai", "Pakai", "Terkunci", "Terkunci", "Pakai", "Pakai", "Pakai"}));
  EXPECT_TRUE(ada("Overall Bunga"));
  EXPECT_FALSE(ada("Jaket Petualang"));  // the other gender's

  // A locked card tells where it is sold and leaves the worn outfit; cancel waits for it.
  LemariPanel::instance->pilih("cewe_outfit1");
  run_seconds(0.3);
  EXPECT_TRUE(ada("Outfit Terkunci"));
  // This press must not reach the wardrobe while the message is up. Only the message's own button
  // clears it, after which the worn outfit is checked to be unchanged.
  tap_key(eng::Key::ESCAPE);
  step(2);
  EXPECT_TRUE(LemariPanel::is_open());
  ASSERT_TRUE(tap_control_with_text("Mengerti"));
  step(2);
  EXPECT_EQ(PlayerProfile::outfit_aktif(), "cewe_biasa");

  // Choosing an owned outfit wears it at once and the window stays open, so the former outfit's
  // card goes back to "Pakai".
  LemariPanel::instance->pilih("cewe_premium2");
  step(2);
  EXPECT_EQ(PlayerProfile::outfit_aktif(), "cewe_premium2");
  EXPECT_EQ(LemariPanel::status("cewe_biasa"), "Pakai");
  tap_key(eng::Key::ESCAPE);
  step(3);
  EXPECT_FALSE(LemariPanel::is_open());
  EXPECT_TRUE(pemain->can_control);
}

TEST_F(LemariPanelTest, TheScheduleDressesAtOnceOnlyForToday) {
  // The calendar has to exist before the current weekday is asked for. The assertion below stops
  // the test if no valid day came back, as the day is then used as an index.
  GameCalendar::pastikan(tree());
  step();
  const int today = JadwalOutfitPanel::hari_ini();
  ASSERT_GE(today, 0);
  // The remainder wraps the last day of the week round to day 0.
  const int besok = (today + 1) % PlayerProfile::HARI_SEMINGGU;
  buka_lemari();
  buka_jadwal();
  JadwalOutfitPanel* j = JadwalOutfitPanel::instance.get();
  EXPECT_TRUE(ada("Hari ini"));
  // Setting another day succeeds and is stored, but must leave the worn outfit alone. Only the
  // later call for today changes clothes.
  EXPECT_TRUE(j->atur(besok, "cewe_premium1"));
  EXPECT_EQ(PlayerProfile::outfit_aktif(), "cewe_biasa");
  EXPECT_FALSE(j->atur(today, "cewe_outfit1"));  // not owned
  EXPECT_FALSE(j->atur(today, "cowo_premium1"));  // the other gender's
  EXPECT_TRUE(j->atur(today, "cewe_special"));
  EXPECT_EQ(PlayerProfile::outfit_aktif(), "cewe_special");
  EXPECT_EQ(PlayerProfile::jadwal_hari(besok), "cewe_premium1");
  EXPECT_TRUE(j->atur(today, ""));  // cleared: the worn outfit stays
  EXPECT_EQ(PlayerProfile::outfit_aktif(), "cewe_special");
  j->kosongkan_semua();
  EXPECT_EQ(PlayerProfile::jadwal_hari(besok), "");
  EXPECT_TRUE(ada("Jadwal dikosongkan."));
}

TEST_F(LemariPanelTest, ThePickerListsOwnedOutfitsAndCancelClosesOneWindowAtATime) {
  buka_lemari();
  buka_jadwal();
  // Monday is day 0 of the schedule, which is the index read back once an outfit has been picked.
  ASSERT_TRUE(tap_control_with_text("Senin"));
  step(3);
  ASSERT_TRUE(JadwalOutfitPanel::pemilih_terbuka());
  eng::Node* pemilih = root()->find_child("PemilihOutfit");
  ASSERT_NE(pemilih, nullptr);
  Ids kartu;
  for (const std::string& id : OutfitData::untuk_gender(PlayerProfile::gender)) {
    // Each card's node is named after its outfit id, so walking the ids in table order gives the
    // owned outfits in that same order.
    if (cari(pemilih, "Kartu_" + id)) kartu.push_back(id);
  }
  // Not the standard outfits, not bought yet.
  EXPECT_EQ(kartu, (Ids{"cewe_biasa", "cewe_special", "cewe_premium1", "cewe_premium2", "cewe_premium3"}));
  tap_key(eng::Key::ESCAPE);  // the picker is open: nothing closes
  step(2);
  EXPECT_TRUE(JadwalOutfitPanel::pemilih_terbuka());
  EXPECT_TRUE(JadwalOutfitPanel::is_open());
  ASSERT_TRUE(tap_control_with_text("Gaun Pelayan Klasik"));
  step(3);
  EXPECT_FALSE(JadwalOutfitPanel::pemilih_terbuka());
  EXPECT_EQ(PlayerProfile::jadwal_hari(0), "cewe_premium1");

  // With the picker gone, each press closes one window from the top: first the schedule, then the
  // wardrobe beneath it.
  tap_key(eng::Key::ESCAPE);
  step(3);
  EXPECT_FALSE(JadwalOutfitPanel::is_open());
  EXPECT_TRUE(LemariPanel::is_open());
  tap_key(eng::Key::ESCAPE);
  step(3);
  EXPECT_FALSE(LemariPanel::is_open());
}

}  // namespace
