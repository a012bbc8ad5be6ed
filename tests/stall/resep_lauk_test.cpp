// Recipes: eight dishes locked until bought from the bank, every other dish always open.
#include "stall/resep_lauk.hpp"

#include <gtest/gtest.h>

#include "core/game_flags.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"

namespace {

using padaro::DailyReport;
using padaro::GameFlags;
using padaro::PadaroState;
using padaro::ResepLauk;

// PadaroState and DailyReport are reached through static members, so a balance or spending total
// from one test would carry into the next. SetUp clears both after the base fixture's own setup.
class ResepLaukTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    PadaroState::reset();
    DailyReport::reset();
  }
};

TEST_F(ResepLaukTest, EveryResultOfBuying) {
  EXPECT_EQ(ResepLauk::beli("nasi"), "bukan");
  EXPECT_TRUE(ResepLauk::terbuka("nasi"));

  // One short of the 50000 price: the refusal must leave the balance, the lock and the day's
  // spending as they were.
  PadaroState::saldo_bank = 49999;
  EXPECT_EQ(ResepLauk::beli("perkedel"), "saldo");
  EXPECT_EQ(PadaroState::saldo_bank, 49999);
  EXPECT_FALSE(ResepLauk::terbuka("perkedel"));
  EXPECT_EQ(DailyReport::total_keluar(), 0);

  // Exactly the balance is enough, and leaves nothing.
  PadaroState::saldo_bank = 50000;
  // Read before the purchase because total_kas must stay the same while saldo_bank falls by 50000:
  // the bank balance alone pays.
  const int64_t kas = PadaroState::total_kas();
  EXPECT_EQ(ResepLauk::beli("perkedel"), "");
  EXPECT_EQ(PadaroState::saldo_bank, 0);
  EXPECT_EQ(PadaroState::total_kas(), kas);
  EXPECT_TRUE(GameFlags::has("resep_perkedel"));
  EXPECT_TRUE(ResepLauk::terbuka("perkedel"));
  EXPECT_EQ(DailyReport::keluar[0], 50000);

  // With ample money a second purchase still answers "sudah" and charges nothing, so ownership is
  // what stops it, not the balance.
  PadaroState::saldo_bank = 1000000;
  EXPECT_EQ(ResepLauk::beli("perkedel"), "sudah");
  EXPECT_EQ(PadaroState::saldo_bank, 1000000);
}

TEST_F(ResepLaukTest, TheTableAndTheFilter) {
  EXPECT_EQ(ResepLauk::harga("empal_goreng"), 225000);
  EXPECT_EQ(ResepLauk::harga("nasi"), 0);
  EXPECT_TRUE(ResepLauk::cerita("nasi").empty());
  EXPECT_FALSE(ResepLauk::cerita("tahu_goreng").empty());
  // saring drops the locked udang_pedas and keeps the others in their given order.
  EXPECT_EQ(ResepLauk::saring({"nasi", "udang_pedas", "sambal_merah"}),
            (std::vector<std::string>{"nasi", "sambal_merah"}));
  ResepLauk::buka_semua();
  for (const auto& r : ResepLauk::DAFTAR) EXPECT_TRUE(ResepLauk::terbuka(r.id)) << r.id;
}

}  // namespace
