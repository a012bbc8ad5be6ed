// The customers demo's scripted shift, played as the headless game plays it: exact cash, change
// counted from the drawer, QR into the bank, one customer who runs off, and the report.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"
#include "support/demo_skrip.hpp"

namespace padaro {
namespace {

class DemoWarungTest : public padaro_test::DemoSkripTest {};

TEST_F(DemoWarungTest, TheScriptedShiftCountsEveryCustomer) {
  const int64_t kas = PadaroState::total(PadaroState::modal_awal());
  const int64_t bank = PadaroState::BANK_AWAL;
  std::map<std::string, int64_t> stats;
  EXPECT_TRUE(mainkan("demo/warung_pelanggan", "warung_pelanggan.txt", [&stats] {
    if (PadaroShop* s = PadaroShop::instance.get()) stats = s->stats;
  }, 90));
  EXPECT_EQ(stats["dilayani"], 3);
  EXPECT_EQ(stats["sempurna"], 3);
  EXPECT_EQ(stats["kabur"], 1);
  EXPECT_EQ(stats["pendapatan"], 24000);
  EXPECT_EQ(stats["qris"], 8000);
  EXPECT_EQ(PadaroState::total_kas(), kas + 16000) << "8,000 exact, then 10,000 less 2,000 change";
  EXPECT_EQ(PadaroState::saldo_bank, bank + 8000);
}

}  // namespace
}  // namespace padaro
