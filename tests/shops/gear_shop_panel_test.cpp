// Pak Yanto's fishing-gear shop: the starter rod never offered, each rod once, a lower rod
// still sold, bait in 1..99 (0 or less buys nothing and pays nothing).
#include <gtest/gtest.h>

#include "core/inventory.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "shops/gear_shop_panel.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"

using namespace padaro;

namespace {

// Tests which rods and bait the gear shop lists, what it refuses and what a purchase takes from
// the bank and adds to the bag. The test selects a card, runs a frame so the detail is redrawn,
// then reads buttons and labels; the purchases themselves call beli() with an explicit quantity.
// The helpers search inside the given window and skip hidden controls.
class GearShopPanelTest : public padaro_test::TestGame {
 protected:
  GearShopPanel* buka() {
    eng::spawn(*root(), GearShopPanel::buka(tree()));
    step(3);
    return GearShopPanel::instance.get();
  }
  // Matches the start of the text, so a label with something after the given words is found too.
  // Returns null when nothing matches, hence the ASSERT before a result is used.
  static eng::Button* tombol(GearShopPanel& w, std::string_view awal) {
    for (eng::Button* b : w.find_descendants<eng::Button>()) {
      if (b->is_visible_in_tree() && b->text().starts_with(awal)) return b;
    }
    return nullptr;
  }
  static bool ada_teks(GearShopPanel& w, const std::string& teks) {
    for (eng::Label* l : w.find_descendants<eng::Label>()) {
      if (l->is_visible_in_tree() && l->text() == teks) return true;
    }
    return false;
  }
};

TEST_F(GearShopPanelTest, RodsOnceAndBaitInItsRange) {
  Inventory::reset();
  PadaroState::saldo_bank = 1000000;
  // Owning the carbon rod makes the fiber rod a lower one and the carbon card an owned one.
  Inventory::add("pancing_karbon", 1);
  GearShopPanel* w = buka();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->card_order(),
            (std::vector<std::string>{"pancing_fiber", "pancing_karbon", "pancing_pro", "umpan_cacing", "umpan_udang"}));
  EXPECT_EQ(w->card_sub("pancing_karbon"), "Sudah punya");

  w->select("pancing_fiber");
  step();
  EXPECT_TRUE(ada_teks(*w, "Lebih rendah dari pancingmu"));
  // A rod is sold singly, so a quantity of 2 is refused even though the bank could pay for it.
  EXPECT_FALSE(w->beli("pancing_fiber", 2, "qris"));
  EXPECT_TRUE(w->beli("pancing_fiber", 1, "qris"));  // a lower rod can still be bought
  EXPECT_FALSE(w->beli("pancing_fiber", 1, "qris"));  // but only once
  EXPECT_EQ(PadaroState::saldo_bank, 1000000 - 75000);

  w->select("pancing_karbon");
  step();
  ASSERT_TRUE(tombol(*w, "Sudah punya"));
  EXPECT_TRUE(tombol(*w, "Sudah punya")->is_disabled());
  ASSERT_TRUE(tombol(*w, "-"));
  EXPECT_TRUE(tombol(*w, "-")->is_disabled());

  // Taken after the rod was paid for, so the checks below measure the bait alone.
  const int64_t bank = PadaroState::saldo_bank;
  for (int n : {0, -5, 100}) EXPECT_FALSE(w->beli("umpan_udang", n, "qris")) << n;
  EXPECT_FALSE(w->beli("kembung", 1, "qris"));
  EXPECT_EQ(PadaroState::saldo_bank, bank);
  w->select("umpan_udang");
  step();
  // atur_qty() pulls 500 down to 99, whereas beli() rejects 100 outright instead of reducing it.
  w->atur_qty(500);
  EXPECT_EQ(w->qty, 99);
  EXPECT_TRUE(w->beli("umpan_udang", w->qty, "qris"));
  EXPECT_EQ(Inventory::count("umpan_udang"), 99);
  // 99 × 3,000 = 297,000 leaves the bank at 628,000.
  EXPECT_EQ(PadaroState::saldo_bank, bank - 99 * 3000);
}

}  // namespace
