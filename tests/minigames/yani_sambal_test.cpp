// Sambal mixing: the delay that swallows a press and its release, the full gauge, the bounds
// of the mark, fresh marks per ingredient and the stars.
#include <gtest/gtest.h>

#include "minigames/yani_sambal.hpp"
#include "support/minigame_test.hpp"

namespace padaro {
namespace {

using eng::Vector2;

class YaniSambalTest : public padaro_test::MinigameTest {
 protected:
  YaniSambal* buka_sambal(eng::Dictionary opsi = {}) {
    g = dynamic_cast<YaniSambal*>(buka("racik_sambal", std::move(opsi)));
    return g;
  }
  // Needs an open game in g, and ends only because stepping runs the delay down.
  void tunggu_jeda() {
    while (g->jeda() > 0) step();
  }
  YaniSambal* g = nullptr;
  const Vector2 P{300, 300};
};

TEST_F(YaniSambalTest, APressInTheDelayPoursNothingAndItsReleaseJudgesNothing) {
  ASSERT_NE(buka_sambal(), nullptr);
  ASSERT_GT(g->jeda(), 0.0);
  tekan(P);
  // The press stays down for these 40 frames. The next press pours with no further wait, so the
  // delay has run out by then, and a press begun inside it must not start pouring late.
  step(40);
  EXPECT_FALSE(g->tahan());
  EXPECT_EQ(g->isi(), 0.0);
  lepas(P);
  EXPECT_EQ(g->ke(), 0);
  // A new press pours.
  tekan(P);
  step(10);
  EXPECT_TRUE(g->tahan());
  EXPECT_GT(g->isi(), 0.0);
  lepas(P);
  EXPECT_EQ(g->ke(), 1);
  EXPECT_NEAR(g->jeda(), YaniSambal::JEDA_BUMBU, 0.02);
  tekan(P);
  lepas(P);
  EXPECT_EQ(g->ke(), 1) << "the 0.8 s delay after an ingredient swallows the next press";
}

TEST_F(YaniSambalTest, AFullGaugeIsTooMuchAndTheNextNeedsANewPress) {
  ASSERT_NE(buka_sambal(), nullptr);
  tunggu_jeda();
  tekan(P);
  int frames = 0;
  // The cap of 200 frames ends the loop if the full gauge is never judged; at 60 frames a second,
  // filling takes 120.
  while (g->ke() == 0 && frames < 200) {
    step();
    ++frames;
  }
  EXPECT_NEAR(frames, 120, 2) << "2 s of pouring at half a gauge a second";
  EXPECT_EQ(g->pas(), 0);
  // 80 frames are about 1.3 s, longer than the 0.8 s delay, so the old press is still down when
  // pouring becomes possible again.
  step(80);
  EXPECT_FALSE(g->tahan());
  EXPECT_EQ(g->isi(), 0.0);
  lepas(P);
  EXPECT_EQ(g->ke(), 1);
}

TEST_F(YaniSambalTest, TheMarkHoldsWithinItsToleranceBoundsIncluded) {
  ASSERT_NE(buka_sambal({{"jumlah_bumbu", 5}}), nullptr);
  const double d[] = {0.075, -0.075, 0.076, -0.0751, 0.0};
  const int pas[] = {1, 2, 2, 2, 3};
  // -1 lies outside the range of marks, so the first comparison with the previous mark cannot
  // fail.
  double tadi = -1;
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NE(g->target(), tadi);
    EXPECT_GE(g->target(), 0.3);
    EXPECT_LE(g->target(), 0.82);
    tadi = g->target();
    g->set_isi(g->target() + d[k]);
    g->lepas();
    EXPECT_EQ(g->pas(), pas[k]);
  }
  EXPECT_TRUE(g->selesai_main);
  // Three right out of five gives one star, while three out of four gives two: the stars depend on
  // the number of ingredients as well.
  EXPECT_EQ(g->bintang, 1);
}

TEST_F(YaniSambalTest, StarsByRightIngredients) {
  ASSERT_NE(buka_sambal(), nullptr);
  for (auto [pas, b] : {std::pair{4, 3}, {3, 2}, {2, 1}, {0, 1}}) EXPECT_EQ(g->bintang_dari_pas(pas), b) << pas;
  for (int k = 0; k < 4; ++k) {
    // A gauge of 1.0 misses whatever the mark, since the highest mark plus the tolerance is 0.82 +
    // 0.075 = 0.895.
    g->set_isi(k == 2 ? 1.0 : g->target());
    g->lepas();
  }
  EXPECT_EQ(g->bintang, 2);
}

}  // namespace
}  // namespace padaro
