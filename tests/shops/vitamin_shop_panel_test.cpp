// The health post's pharmacy: one card, nine at once, no daily limit on buying, and refusals
// that change nothing.
#include <gtest/gtest.h>

#include <string>

#include "core/game_flags.hpp"
#include "core/inventory.hpp"
#include "engine/button.hpp"
#include "items/vitamin.hpp"
#include "shops/vitamin_shop_panel.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"

using namespace padaro;

namespace {

// Buys vitamins through the pharmacy window, first by calling beli and then by tapping its button,
// and compares bag, bank and cash each time. Money and flags are set before opening so that prices
// and button texts start from known values. The second test also reads the button's scale, which
// tells a purchase from a refusal.
class VitaminShopPanelTest : public padaro_test::TestGame {
 protected:
  VitaminShopPanel* buka() {
    eng::spawn(*root(), VitaminShopPanel::buka(tree()));
    step(3);
    return VitaminShopPanel::instance.get();
  }
};

TEST_F(VitaminShopPanelTest, NineAtOnceWhateverTodaysCount) {
  Inventory::reset();
  // Enough for nine at 35,000, which is 315,000, but not for three more.
  PadaroState::saldo_bank = 400000;
  // Today's record is filled in before the window opens; it must have no effect on how many can be
  // bought.
  GameFlags::set_flag(Vitamin::KUNCI_HARI, eng::Array{int64_t{1}, int64_t{3}});
  VitaminShopPanel* w = buka();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->card_order(), std::vector<std::string>{"vitamin"});
  EXPECT_EQ(w->title, "Apotek Puskesmas");
  // One to nine are allowed, so 0 and 10 are the nearest refusals.
  EXPECT_FALSE(w->beli(0, "qris"));
  EXPECT_FALSE(w->beli(10, "qris"));
  EXPECT_EQ(PadaroState::saldo_bank, 400000);
  EXPECT_TRUE(w->beli(9, "qris"));
  EXPECT_EQ(PadaroState::saldo_bank, 400000 - 315000);
  EXPECT_EQ(Inventory::count("vitamin"), 9);
  EXPECT_FALSE(w->beli(3, "qris"));  // 105,000 from 85,000
  EXPECT_EQ(Inventory::count("vitamin"), 9);
}

TEST_F(VitaminShopPanelTest, APurchaseByTheButtonPulsesItAndARefusalDoesNot) {
  Inventory::reset();
  // An empty bank makes the QRIS button read "Saldo kurang", the text by which it is found below.
  PadaroState::saldo_bank = 0;
  VitaminShopPanel* w = buka();
  ASSERT_TRUE(w);
  const int64_t kas = PadaroState::total_kas();
  // Makes sure the drawer can pay for one; otherwise the tap would test a refusal.
  ASSERT_GE(kas, Vitamin::HARGA);
  ASSERT_TRUE(tap_control_with_text("Bayar Cash"));
  EXPECT_EQ(Inventory::count("vitamin"), 1);
  EXPECT_EQ(PadaroState::total_kas(), kas - Vitamin::HARGA);
  // Finds a button by its present text, which changes with the money left, so it is searched for
  // after the purchase.
  auto tombol = [w](const std::string& teks) -> eng::Button* {
    for (eng::Button* b : w->find_descendants<eng::Button>()) {
      if (b->text() == teks) return b;
    }
    return nullptr;
  };
  eng::Button* cash = tombol("Bayar Cash");
  if (!cash) cash = tombol("Cash kurang");  // what is left may not buy a second
  ASSERT_TRUE(cash);
  // Read before any time passes, while the pulse is still running; 0.3 seconds later it is over.
  EXPECT_GT(cash->scale().x, 1.0f) << "swelling";
  run_seconds(0.3);
  EXPECT_FLOAT_EQ(cash->scale().x, 1.0f) << "and back";
  // "Saldo kurang": the QRIS button refuses and stays still.
  eng::Button* qris = tombol("Saldo kurang");
  ASSERT_TRUE(qris);
  EXPECT_FALSE(w->beli(1, "qris"));
  // A pulse started by the refusal would show after this frame.
  step();
  EXPECT_FLOAT_EQ(qris->scale().x, 1.0f);
}

}  // namespace
