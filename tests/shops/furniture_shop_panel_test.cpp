// The furniture shop: its cards and detail by the ladder and the first days' banner, buying at
// the shop and online, locks and sold-out pieces, and the purchases it refuses.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_calendar.hpp"
#include "phone/order_online.hpp"
#include "shops/furniture_shop_panel.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"
#include "world/player.hpp"

using namespace padaro;

namespace {

// Checks what the furniture shop charges, how many pieces it will still sell and where the money
// goes, both at the counter and as an online order. The price depends on how many pieces are owned
// and on the calendar day, so tests set the day before opening the window. Some purchases go
// through the buttons, which refresh the cards, and others call beli() directly to test its own
// refusals. buka() with no shop name gives the counter; a name such as "mei" gives the online
// form.
class FurnitureShopTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    cal = GameCalendar::pastikan(tree());
  }
  FurnitureShopPanel* buka(const std::string& toko = {}) {
    eng::spawn(*root(), FurnitureShopPanel::buka(tree(), FurnitureShopPanel::JUDUL, toko));
    step(3);
    return FurnitureShopPanel::instance.get();
  }
  void tutup() {
    if (FurnitureShopPanel::instance) FurnitureShopPanel::instance->closed.emit();
    step(2);
  }
  bool tampil(const std::string& teks) {
    const auto t = screen_texts();
    return std::find(t.begin(), t.end(), teks) != t.end();
  }
  GameCalendar* cal = nullptr;
};

TEST_F(FurnitureShopTest, TheFirstDaysShowTheBannerAndDiscountedPrices) {
  auto p = std::make_unique<Player>();
  Player* pemain = root()->add_child(std::move(p));
  // Day 10 is the last discount day and still counts as one day left. The 4th tray costs 20,000,
  // less 15% is 17,000, a saving of 3,000.
  cal->day = 10;
  FurnitureShopPanel* w = buka();
  ASSERT_TRUE(w);
  EXPECT_FALSE(pemain->can_control);
  EXPECT_TRUE(tampil("DISKON 15% semua perabot! Berlaku sampai hari ke-10 (sisa 1 hari)."));
  EXPECT_EQ(w->card_order().front(), "nampan");
  EXPECT_EQ(w->card_sub("nampan"), "Rp 17.000 (-15%) · stok 5");
  EXPECT_FALSE(std::count(w->card_order().begin(), w->card_order().end(), "gelas_takar"));
  EXPECT_TRUE(tampil("Harga normal"));
  EXPECT_TRUE(tampil("-15% (hemat Rp 3.000)"));
  ASSERT_TRUE(tap_control_with_text("Bayar QRIS"));
  // 15% off 25,000 gives 21,250, which is charged as 21,300: discounted prices are rounded to
  // hundreds.
  EXPECT_TRUE(tampil("-15% (hemat Rp 3.700)")) << "the 5th tray's saving, 25,000 less 21,300";
  EXPECT_TRUE(tampil("Rp 25.000"));
  tutup();
  EXPECT_TRUE(pemain->can_control);

  cal->day = 11;
  w = buka();
  EXPECT_FALSE(tampil("DISKON 15% semua perabot! Berlaku sampai hari ke-10 (sisa 0 hari)."));
  EXPECT_FALSE(tampil("Harga normal"));
  // Three trays at the start plus the one bought make four, so four remain below the cap of eight
  // and the next costs the full 25,000.
  EXPECT_EQ(w->card_sub("nampan"), "Rp 25.000 · stok 4");
  tutup();
}

TEST_F(FurnitureShopTest, BuyingTraysClimbsTheLadderUntilTheExtraDisplayIsNeeded) {
  cal->day = 11;
  FurnitureShopPanel* w = buka();
  w->select("nampan");
  step(2);
  ASSERT_TRUE(tap_control_with_text("+"));
  // The total adds up the ladder's steps, 20,000 + 25,000, instead of doubling the next price.
  EXPECT_TRUE(tampil("Rp 45.000"));  // the 4th and 5th tray
  ASSERT_TRUE(tap_control_with_text("Bayar QRIS"));
  step(2);
  EXPECT_EQ(PadaroState::jumlah_alat("nampan"), 5);
  EXPECT_EQ(PadaroState::saldo_bank, PadaroState::BANK_AWAL - 45000);
  EXPECT_EQ(DailyReport::keluar[1], 45000) << "furniture is booked as goods";
  EXPECT_EQ(w->qty, 1);
  EXPECT_EQ(w->card_sub("nampan"), "Rp 30.000 · stok 3");
  // These three bring the trays from 5 to 8, the cap without the extra display, so one more is
  // refused.
  EXPECT_TRUE(w->beli("nampan", 3, "qris"));
  EXPECT_FALSE(w->beli("nampan", 1, "qris"));
  EXPECT_EQ(w->card_sub("nampan"), "Rp 30.000 · stok 3") << "only a purchase through the window refreshes it";
  // Selecting again redraws the detail, which now names the missing display as the reason.
  w->select("nampan");
  step(2);
  EXPECT_TRUE(tampil("Butuh Etalase Tambahan"));
  EXPECT_TRUE(tampil("-"));
  tutup();
  // Owning the extra display raises the cap from 8 to 16: with 8 trays owned, 8 more are in stock.
  // The display itself is then sold out.
  PadaroState::peralatan["etalase_tambahan"] = 1;
  w = buka();
  EXPECT_EQ(w->card_sub("nampan"), "Rp 50.000 · stok 8");
  EXPECT_EQ(w->card_sub("etalase_tambahan"), "Stok habis");
  tutup();
}

TEST_F(FurnitureShopTest, APieceOfOneHasNoStepper) {
  FurnitureShopPanel* w = buka();
  w->select("papan_pesanan");
  step(2);
  EXPECT_FALSE(tampil("+"));
  w->select("wajan");  // one owned, up to three
  step(2);
  EXPECT_TRUE(tampil("+"));
  tutup();
}

TEST_F(FurnitureShopTest, OnlineItTakesQrisAndTheDaysFeeAndCountsWhatIsOnItsWay) {
  cal->day = 11;
  FurnitureShopPanel* w = buka("mei");
  w->select("papan_jeda");
  step(2);
  EXPECT_FALSE(tampil("Bayar Cash"));
  EXPECT_TRUE(tampil("Rp 8.000"));
  EXPECT_FALSE(w->beli("papan_jeda", 1, "cash"));
  EXPECT_TRUE(w->beli("papan_jeda", 1, "qris"));
  // Price and delivery fee leave the bank together: 35,000 + 8,000 = 43,000.
  EXPECT_EQ(PadaroState::saldo_bank, PadaroState::BANK_AWAL - 35000 - 8000);
  EXPECT_EQ(PadaroState::jumlah_alat("papan_jeda"), 1);
  EXPECT_EQ(PadaroState::mutasi.front().teks_tampil(), "Order online di Toko Perabotan Rumah Indah");
  // Two pans under way and one owned make three, the cap. Without counting pending orders, a
  // player could order past it.
  OrderOnline::pending.push_back({"mei", "wajan", 2, 30});
  EXPECT_EQ(w->dimiliki("wajan"), 3);
  EXPECT_FALSE(w->beli("wajan", 1, "qris")) << "the pans on their way fill the cap";
  tutup();
}

TEST_F(FurnitureShopTest, APurchaseIsRefusedWhenItCannotBeMade) {
  // This panel is not put in the tree; beli() is tested without a window on screen.
  FurnitureShopPanel w;
  PadaroState::siapkan_kas();
  PadaroState::saldo_bank = 1000;
  const int64_t kas = PadaroState::total_kas();
  EXPECT_FALSE(w.beli("kursi", 1));
  EXPECT_FALSE(w.beli("wajan", 0));
  EXPECT_FALSE(w.beli("wajan", 3));  // two left
  // No payment method is given here, and the refusal comes from the drawer, so cash is the
  // default.
  EXPECT_FALSE(w.beli("wajan", 1)) << "63,800 against 50,000 in the drawer";
  EXPECT_FALSE(w.beli("papan_jeda", 1, "qris"));
  EXPECT_EQ(PadaroState::total_kas(), kas);
  EXPECT_EQ(PadaroState::saldo_bank, 1000);
  EXPECT_EQ(PadaroState::jumlah_alat("wajan"), 1);
  EXPECT_TRUE(w.beli("papan_jeda", 1, "cash"));  // 29,800 in the first days
  // 35,000 less 15% is 29,750, rounded to 29,800. The refusals before it left the drawer
  // untouched, so this is the whole change.
  EXPECT_EQ(PadaroState::total_kas(), kas - 29800);
}

}  // namespace
