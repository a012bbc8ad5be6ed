// The cash demo's scripted run, played as the headless game plays it: the change counted out
// and handed over, the QR card held until the scan is done, the report closed.
#include <gtest/gtest.h>

#include <algorithm>

#include "stall/padaro_state.hpp"
#include "support/demo_skrip.hpp"

namespace padaro {
namespace {

class DemoCashTest : public padaro_test::DemoSkripTest {};

TEST_F(DemoCashTest, TheScriptedRunGoesThroughAllThreePanels) {
  // The demo starts from a new game's stall: the opening float and the opening balance.
  const int64_t kas = PadaroState::total(PadaroState::modal_awal());
  const int64_t bank = PadaroState::BANK_AWAL;
  EXPECT_TRUE(mainkan("demo/cash", "demo_cash.txt"));
  const auto teks = screen_texts();
  EXPECT_NE(std::find(teks.begin(), teks.end(), "CashDemo: laporan ditutup"), teks.end());
  EXPECT_EQ(PadaroState::total_kas(), kas + 12000);
  EXPECT_EQ(PadaroState::saldo_bank, bank + 15000);
}

}  // namespace
}  // namespace padaro
