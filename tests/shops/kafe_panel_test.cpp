// The café's window on a headless tree: opened once, its cards and detail, buying in cash and
// by QRIS with the refusals, and the player's control afterwards.
#include <gtest/gtest.h>

#include "core/inventory.hpp"
#include "engine/label.hpp"
#include "items/buff_makanan.hpp"
#include "shops/kafe_panel.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"
#include "world/player.hpp"

using namespace padaro;

namespace {

// Runs the café window on a scene tree and compares Inventory and PadaroState before and after.
// The opener is a task: it is spawned on a node and given a few frames before KafePanel::instance
// is read. Emitting closed and stepping again lets it end and hand control back to a Player that a
// test has added beforehand. The refusal test needs none of this and calls beli on a plain object.
class KafePanelTest : public padaro_test::TestGame {
 protected:
  Player* tambah_pemain(bool kendali) {
    auto p = std::make_unique<Player>();
    p->can_control = kendali;
    return root()->add_child(std::move(p));
  }
  void buka() {
    auto t = KafePanel::buka(tree(), "Kafe Kopi Senja");
    // The root owns the task here, so it lasts until closed is emitted or the tree goes.
    eng::spawn(*root(), std::move(t));
    step(3);
  }
};

TEST_F(KafePanelTest, OpensOnceTakesControlAndGivesItBackAsItWas) {
  Player* p = tambah_pemain(true);
  buka();
  ASSERT_TRUE(KafePanel::is_open());
  EXPECT_FALSE(p->can_control);
  KafePanel* pertama = KafePanel::instance.get();
  buka();  // a second call returns at once and opens nothing
  EXPECT_EQ(KafePanel::instance.get(), pertama);
  KafePanel::instance->closed.emit();
  step(2);
  EXPECT_FALSE(KafePanel::is_open());
  EXPECT_TRUE(p->can_control);

  // Control is already off before the window opens, so closing must restore that earlier value;
  // simply setting it to true would free a player whom a scene still holds.
  p->can_control = false;  // a scene holds the player
  buka();
  KafePanel::instance->closed.emit();
  step(2);
  EXPECT_FALSE(p->can_control);
}

TEST_F(KafePanelTest, ControlComesBackWhenTheOpenerIsDroppedWithItsSpot) {
  Player* p = tambah_pemain(true);
  eng::Node* spot = root()->add_child(std::make_unique<eng::Node>("Kasir"));
  // Spawned on the spot instead of the root, so freeing the spot drops the waiting task. closed is
  // never emitted here, and control must still come back.
  eng::spawn(*spot, KafePanel::buka(tree(), "Kafe Kopi Senja"));
  step(3);
  ASSERT_TRUE(KafePanel::is_open());
  spot->queue_free();  // the map goes while the window is open
  step(2);
  EXPECT_FALSE(KafePanel::is_open());
  EXPECT_TRUE(p->can_control);
}

TEST_F(KafePanelTest, ThePlayerBuysInCashAndByQris) {
  buka();
  ASSERT_TRUE(KafePanel::is_open());
  const auto texts = screen_texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Es Teh Manis"), texts.end());
  const int64_t kas = PadaroState::total_kas(), bank = PadaroState::saldo_bank;
  // No card was picked, so the purchase falls on the one selected at opening: two Es Teh Manis at
  // 7,000 make 14,000.
  EXPECT_TRUE(tap_control_with_text("+"));
  EXPECT_TRUE(tap_control_with_text("Bayar Cash"));
  step(2);
  EXPECT_EQ(Inventory::count("kafe_teh_manis"), 2);
  EXPECT_EQ(PadaroState::total_kas(), kas - 14000);
  // Picking another card puts the quantity back to one: a single Roti Bakar at 12,000 is bought
  // although two was set before.
  EXPECT_TRUE(tap_control_with_text("Roti Bakar"));
  step(2);
  EXPECT_TRUE(tap_control_with_text("Bayar QRIS"));
  step(2);
  EXPECT_EQ(Inventory::count("kafe_roti_bakar"), 1);
  EXPECT_EQ(PadaroState::saldo_bank, bank - 12000);
}

TEST_F(KafePanelTest, APurchaseIsRefusedWhenItCannotBeMade) {
  KafePanel w;
  w.title = "Kafe Kopi Senja";
  PadaroState::siapkan_kas();
  PadaroState::saldo_bank = 5000;
  const int64_t kas = PadaroState::total_kas();
  // A purchase takes one to nine, so 0 and 10 lie just outside; "vitamin" is an item that this
  // window does not sell.
  EXPECT_FALSE(w.beli("kafe_teh_manis", 0));
  EXPECT_FALSE(w.beli("kafe_teh_manis", 10));
  EXPECT_FALSE(w.beli("vitamin", 1));
  EXPECT_FALSE(w.beli("kafe_teh_manis", 1, "qris"));  // 7,000 against 5,000 in the bank
  // A refusal must leave bank, cash and bag exactly as they were.
  EXPECT_EQ(PadaroState::saldo_bank, 5000);
  EXPECT_EQ(PadaroState::total_kas(), kas);
  EXPECT_EQ(Inventory::count("kafe_teh_manis"), 0);
  EXPECT_TRUE(w.beli("kafe_mie_goreng", 1, "cash"));
  EXPECT_EQ(Inventory::count("kafe_mie_goreng"), 1);
}

}  // namespace
