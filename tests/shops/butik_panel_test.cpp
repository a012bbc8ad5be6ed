// The boutique on a headless tree: the tabs' lists, the cards' sub-lines, a purchase with its
// booking and save, putting an outfit on, and cancel.
#include <gtest/gtest.h>

#include "core/game_flags.hpp"
#include "engine/label.hpp"
#include "items/outfit_data.hpp"
#include "save/save_game.hpp"
#include "shops/butik_panel.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"
#include "world/player.hpp"

using namespace padaro;

namespace {

using Ids = std::vector<std::string>;

// Drives the boutique through its tabs, cards, payment buttons and keys, and checks the worn
// outfit, the money and the save that result. SetUp fixes the gender and resets the outfit first,
// because the lists and ids expected here belong to that gender. A purchase moves control from the
// boutique to an info card on the root; its answer puts the outfit on, and cancel closes the
// boutique once that card is gone. Profile, flags and money are static, so tests set them before
// opening the window.
class ButikPanelTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    PlayerProfile::gender = PlayerProfile::Gender::CEWEK;
    PlayerProfile::reset_outfit();
  }
  ButikPanel* buka() {
    eng::spawn(*root(), ButikPanel::buka(tree()));
    step(3);
    return ButikPanel::instance.get();
  }
  // Looks among the root's direct children by name, so a null result means that no info card is
  // up.
  eng::Node* kartu() {
    for (const auto& c : root()->children()) {
      if (c->name() == "InfoKartu") return c.get();
    }
    return nullptr;
  }
};

TEST_F(ButikPanelTest, TheTabsListTheGendersOutfitsByKind) {
  ButikPanel* w = buka();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->daftar_tab(), OutfitData::dijual(PlayerProfile::Gender::CEWEK));
  EXPECT_EQ(w->card_order(), w->daftar_tab());
  EXPECT_TRUE(tap_control_with_text("Standar"));
  step(2);
  EXPECT_EQ(w->card_order(), (Ids{"cewe_outfit1", "cewe_outfit2"}));
  // Changing the tab also leaves the selection on the first card of the new list, which the
  // payment buttons then act on.
  EXPECT_EQ(w->selected, "cewe_outfit1");
  EXPECT_TRUE(tap_control_with_text("Spesial"));
  step(2);
  EXPECT_EQ(w->card_order(), (Ids{"cewe_special", "cewe_premium1", "cewe_premium2", "cewe_premium3"}));
}

TEST_F(ButikPanelTest, SubLinesNameTheWornOwnedAndDiscountedOutfits) {
  // With the flag set, 10% comes off: 100,000 becomes 90,000 and 150,000 becomes 135,000. Worn and
  // owned outfits show their status in place of a price.
  GameFlags::set_flag(OutfitData::DISKON_FLAG);
  PlayerProfile::set_outfit("cewe_premium2");
  EXPECT_EQ(ButikPanel::sub_kartu("cewe_premium2"), "Dipakai");
  EXPECT_EQ(ButikPanel::sub_kartu("cewe_premium1"), "Dimiliki");
  EXPECT_EQ(ButikPanel::sub_kartu("cewe_outfit1"), "Rp 90.000 (-10%)");
  EXPECT_EQ(ButikPanel::sub_kartu("cewe_outfit2"), "Rp 135.000 (-10%)");
  GameFlags::reset();
  EXPECT_EQ(ButikPanel::sub_kartu("cewe_outfit1"), "Rp 100.000");
}

TEST_F(ButikPanelTest, BuyingByQrisBooksItSavesAndOffersToWearIt) {
  auto p = std::make_unique<Player>();
  Player* pemain = root()->add_child(std::move(p));
  // Static state that would outlast this test, so its last line sets it back to false.
  SaveGame::from_title = true;
  PadaroState::saldo_bank = 300000;
  ButikPanel* w = buka();
  ASSERT_TRUE(w);
  EXPECT_FALSE(pemain->can_control);
  EXPECT_TRUE(tap_control_with_text("Cash kurang"));  // the drawer's float is short: nothing
  step(2);
  EXPECT_FALSE(OutfitData::terbuka("cewe_outfit1"));
  EXPECT_TRUE(tap_control_with_text("Bayar QRIS"));
  run_seconds(0.3);
  EXPECT_TRUE(OutfitData::terbuka("cewe_outfit1"));
  EXPECT_EQ(PadaroState::saldo_bank, 200000);
  // Slot 1 holds goods, as for furniture; the stall itself is booked in slot 0.
  EXPECT_EQ(DailyReport::keluar[1], 100000);
  EXPECT_TRUE(SaveGame::has_save());
  // Buying gives ownership but does not dress the player; that waits for the card's answer further
  // down.
  EXPECT_EQ(w->card_sub("cewe_outfit1"), "Dimiliki");
  ASSERT_NE(kartu(), nullptr);
  tap_key(eng::Key::ESCAPE);  // the info card is up: cancel leaves the boutique open
  step(2);
  EXPECT_TRUE(ButikPanel::is_open());
  // The boutique itself ignores cancel under its card, also where the card does not hold the input.
  auto gate = std::move(tree().input_gate);
  // Emptied explicitly instead of relying on what the move left behind. The gate goes back before
  // the card is tapped, so the rest runs with normal input.
  tree().input_gate = nullptr;
  tap_key(eng::Key::ESCAPE);
  step(2);
  tree().input_gate = std::move(gate);
  EXPECT_TRUE(ButikPanel::is_open());
  ASSERT_NE(kartu(), nullptr);
  EXPECT_TRUE(tap_control_with_text("Pakai Sekarang"));  // the card's answer
  step(3);
  EXPECT_EQ(kartu(), nullptr);
  EXPECT_EQ(PlayerProfile::outfit_aktif(), "cewe_outfit1");
  EXPECT_EQ(w->card_sub("cewe_outfit1"), "Dipakai");
  EXPECT_EQ(w->card_sub("cewe_biasa"), "");  // the default is never sold
  // The same key that was ignored under the card now closes the boutique and gives the player
  // control back.
  tap_key(eng::Key::ESCAPE);
  step(3);
  EXPECT_FALSE(ButikPanel::is_open());
  EXPECT_TRUE(pemain->can_control);
  SaveGame::from_title = false;
}

TEST_F(ButikPanelTest, WearingNowMovesDipakaiBetweenCards) {
  PlayerProfile::set_outfit("cewe_premium1");
  ButikPanel* w = buka();
  ASSERT_TRUE(w);
  w->select("cewe_premium3");
  step(2);
  EXPECT_TRUE(tap_control_with_text("Pakai Sekarang"));
  step(2);
  EXPECT_EQ(w->card_sub("cewe_premium3"), "Dipakai");
  EXPECT_EQ(w->card_sub("cewe_premium1"), "Dimiliki");
  // Called directly, past the buttons, to show that pakai() itself checks ownership and keeps the
  // current outfit.
  w->pakai("cewe_outfit2");  // not owned
  EXPECT_EQ(PlayerProfile::outfit_aktif(), "cewe_premium3");
}

}  // namespace
