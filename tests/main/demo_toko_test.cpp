// The shops demo's scripted runs, played as the headless game plays them: rice at Bu Lala's stall
// with her discount and a tray under the furniture shop's first-days banner, both in cash; and a
// vitamin, a rod and a fish sold, which the bag then shows.
#include <gtest/gtest.h>

#include "core/inventory.hpp"
#include "items/vitamin.hpp"
#include "shops/furniture_shop_panel.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_state.hpp"
#include "support/demo_skrip.hpp"

namespace padaro {
namespace {

class DemoTokoTest : public padaro_test::DemoSkripTest {};

TEST_F(DemoTokoTest, TheScriptedRunBuysRiceWithBuLalasDiscountAndADiscountedTray) {
  EXPECT_TRUE(mainkan("demo/toko", "demo_toko.txt"));
  EXPECT_TRUE(FurnitureShopPanel::is_open()) << "the run ends in the online furniture shop";
  EXPECT_EQ(PadaroState::total_kas(), 50000 - 1400 - 17000);
  EXPECT_EQ(PadaroState::stok["nasi"], 31);
  EXPECT_EQ(PadaroState::jumlah_alat("nampan"), 4);
  EXPECT_EQ(PadaroState::saldo_bank, PadaroState::BANK_AWAL) << "the online shops were only looked at";
  EXPECT_EQ(DailyReport::keluar[0], 1400);
  EXPECT_EQ(DailyReport::keluar[1], 17000);
}

TEST_F(DemoTokoTest, TheBuyingRunPutsAVitaminAndARodInTheBagAndAFishIntoTheDrawer) {
  EXPECT_TRUE(mainkan("demo/toko", "demo_toko_beli.txt"));
  EXPECT_EQ(Inventory::count("vitamin"), 3);
  EXPECT_EQ(Inventory::count("pancing_fiber"), 1);
  EXPECT_EQ(Inventory::count("kembung"), 1);
  EXPECT_EQ(PadaroState::total_kas(), 50000 - Vitamin::HARGA + 5000);
  EXPECT_EQ(PadaroState::saldo_bank, PadaroState::BANK_AWAL - 75000);
}

}  // namespace
}  // namespace padaro
