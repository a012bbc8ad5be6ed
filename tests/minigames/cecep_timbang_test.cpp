// Chicken weighing: the pile's cap, taking off, the exact band, a release anywhere, the orders
// of the queue and the stars, also on a time-out.
#include <gtest/gtest.h>

#include <set>

#include "minigames/cecep_timbang.hpp"
#include "support/minigame_test.hpp"

namespace padaro {
namespace {

using eng::Vector2;
using C = CecepTimbang;

class CecepTimbangTest : public padaro_test::MinigameTest {
 protected:
  // The cast gives null if the opened game is of another type, which is why callers assert on the
  // result before using g.
  C* buka_timbang(eng::Dictionary opsi = {}) {
    g = dynamic_cast<C*>(buka("timbang_bungkus", std::move(opsi)));
    return g;
  }
  C* g = nullptr;
  const Vector2 TUMPUK = C::TUMPUKAN.center();
};

TEST_F(CecepTimbangTest, ThePileStopsAtTheScalesMaximumAndAReleaseAnywhereStopsIt) {
  ASSERT_NE(buka_timbang(), nullptr);
  run_seconds(0.4);
  tekan(TUMPUK);
  run_seconds(6.0);
  EXPECT_DOUBLE_EQ(g->berat(), C::MAKS_KG);
  // Drops the weight below the cap first: at the maximum, a hold that was still running would look
  // the same as one that had stopped.
  g->set_berat(1.0);
  lepas({800, 200});
  EXPECT_FALSE(g->tahan());
  step(30);
  EXPECT_DOUBLE_EQ(g->berat(), 1.0);
}

TEST_F(CecepTimbangTest, TakingOffStopsAtZero) {
  ASSERT_NE(buka_timbang(), nullptr);
  g->kurangi();
  EXPECT_EQ(g->berat(), 0.0);
}

TEST_F(CecepTimbangTest, AWeightWithinATenthOfTheOrderIsExact) {
  struct Kasus {
    double berat;
    int kurangi;
    bool pas;
  };
  // Each wrapping uses up a buyer, so the six rows below need six buyers; the default queue has
  // five.
  ASSERT_NE(buka_timbang({{"jumlah_pembeli", 6}}), nullptr);
  int pas = 0;
  // Taking off removes 0.1 a time: 1.6 less three is 1.3 and 2.0 less nine is 1.1, the two edges
  // of the band around 1.2. In doubles 1.3 - 1.2 comes out slightly above 0.1, so the edge needs a
  // tolerance, yet 1.09 must still miss.
  for (const Kasus k : {Kasus{1.1, 0, true}, {1.3, 0, true}, {1.6, 3, true}, {2.0, 9, true}, {1.09, 0, false},
                        {0.0, 0, false}}) {
    SCOPED_TRACE(k.berat);
    g->set_target(1.2);
    g->set_berat(k.berat);
    for (int i = 0; i < k.kurangi; ++i) g->kurangi();
    g->bungkus();
    pas += k.pas;
    EXPECT_EQ(g->pas(), pas);
    EXPECT_EQ(g->berat(), 0.0);
  }
}

TEST_F(CecepTimbangTest, FiveBuyersOrderFiveDifferentWeights) {
  ASSERT_NE(buka_timbang(), nullptr);
  // A set drops duplicates, so five entries after five buyers prove that no weight was ordered
  // twice.
  std::set<double> pesanan;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(g->ke(), i + 1);
    pesanan.insert(g->target());
    g->bungkus();
  }
  EXPECT_EQ(pesanan.size(), 5u);
  EXPECT_TRUE(g->selesai_main);
}

TEST_F(CecepTimbangTest, StarsByExactBuyersAlsoOnATimeOut) {
  struct Kasus {
    int pas;
    int meleset;
    bool habis;
    int bintang;
  };
  // Rows with five buyers end by themselves; the other two serve three and none, so only the clock
  // can finish them.
  for (const Kasus k : {Kasus{4, 1, false, 3}, {3, 2, false, 2}, {3, 0, true, 2}, {0, 0, true, 1}}) {
    SCOPED_TRACE(k.pas);
    ASSERT_NE(buka_timbang(), nullptr);
    for (int i = 0; i < k.pas + k.meleset; ++i) {
      // An empty scale is a sure miss whatever the order is.
      g->set_berat(i < k.pas ? g->target() : 0.0);
      g->bungkus();
    }
    if (k.habis) run_seconds(71);
    EXPECT_TRUE(g->selesai_main);
    EXPECT_EQ(g->bintang, k.bintang);
    // Leaves the finished game so that the next row can open a fresh one.
    ASSERT_TRUE(lanjut());
    step();
  }
}

}  // namespace
}  // namespace padaro
