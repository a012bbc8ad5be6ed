// Line knots: the ring's timing window, the pause, taps away from the knot, the crack and the
// stars by strong knots.
#include <gtest/gtest.h>

#include <cmath>

#include "minigames/yanto_senar.hpp"
#include "support/minigame_test.hpp"

namespace padaro {
namespace {

class YantoSenarTest : public padaro_test::MinigameTest {
 protected:
  YantoSenar* buka_senar(eng::Dictionary opsi = {}) {
    g = dynamic_cast<YantoSenar*>(buka("sambung_senar", std::move(opsi)));
    return g;
  }
  // Runs the clock to t seconds into the current knot's ring.
  void sampai(double t) {
    // Covers the whole distance in a single long frame. After a knot wkt() is negative, so the
    // step includes the rest of the pause; t has to lie ahead of wkt().
    const double sisa = t - g->wkt();
    step(1, sisa);
  }
  YantoSenar* g = nullptr;
};

TEST_F(YantoSenarTest, TheRingsRadiusJudgesTheKnot) {
  ASSERT_NE(buka_senar(), nullptr);
  struct Kasus {
    double t;
    double r;
    int kuat;
  };
  // The ring shrinks evenly, by about 30.67 a second: from 39.33 at 1.0 s to 24.0 at 1.5 s. A
  // radius of 39.33 is still too wide for a strong knot, while 33.2 down to 15.11 is accepted.
  const Kasus kasus[] = {{1.0, 39.33, 0}, {1.2, 33.2, 1}, {1.5, 24.0, 1}, {1.79, 15.11, 1}};
  std::vector<int> harap;
  for (const Kasus& k : kasus) {
    SCOPED_TRACE(k.t);
    sampai(k.t);
    EXPECT_NEAR(g->radius(), k.r, 0.01);
    g->ketuk();
    harap.push_back(k.kuat);
    EXPECT_EQ(g->hasil(), harap);
    EXPECT_DOUBLE_EQ(g->wkt(), -YantoSenar::MENUNGGU);
  }
}

TEST_F(YantoSenarTest, APauseTapOrATapOnAnotherKnotDoesNothing) {
  ASSERT_NE(buka_senar(), nullptr);
  // The game opens in the pause, so even a tap right on the current knot ties nothing.
  tekan(g->titik()[0]);
  lepas(g->titik()[0]);
  EXPECT_TRUE(g->hasil().empty());
  sampai(1.5);
  ketuk(g->titik()[1]);
  EXPECT_TRUE(g->hasil().empty());
  // Within 90 of the knot point counts.
  ketuk(g->titik()[0] + eng::Vector2{0, 89});
  EXPECT_EQ(g->hasil().size(), 1u);
}

TEST_F(YantoSenarTest, NoTapsTieSixLooseKnotsForOneStar) {
  ASSERT_NE(buka_senar(), nullptr);
  // Allows 150 frames, or 2.5 s, for each of the six knots, so a game that never ends fails the
  // checks below instead of hanging.
  for (int i = 0; i < 6 * 150 && !g->selesai_main; ++i) step();
  EXPECT_EQ(g->hasil(), std::vector<int>(6, 0));
  EXPECT_EQ(g->bintang, 1);
}

TEST_F(YantoSenarTest, TheCrackGoesWithTheSecondKnot) {
  ASSERT_NE(buka_senar(), nullptr);
  EXPECT_EQ(g->ruas_retak(), 1);
  for (int k = 0; k < 2; ++k) {
    EXPECT_TRUE(g->retak_tampil());
    // No tap is made: by 1.9 s the ring has run out and the knot counts as loose. The crack
    // therefore goes after two knots whether or not they are strong.
    sampai(1.9);
  }
  EXPECT_FALSE(g->retak_tampil());
}

TEST_F(YantoSenarTest, StarsByStrongKnots) {
  for (auto [kuat, b] : {std::pair{6, 3}, {5, 3}, {4, 2}, {3, 2}, {2, 1}, {0, 1}}) {
    EXPECT_EQ(YantoSenar::bintang_dari_kuat(kuat), b) << kuat;
  }
  ASSERT_NE(buka_senar(), nullptr);
  for (int k = 0; k < 6; ++k) {
    // Four knots are tapped inside the window and two at 0.5 s, when the ring is still too wide,
    // which leaves 4 strong knots and two stars.
    sampai(k < 4 ? 1.5 : 0.5);
    ketuk(g->titik()[size_t(k)]);
  }
  EXPECT_EQ(g->kuat(), 4);
  EXPECT_TRUE(g->selesai_main);
  EXPECT_EQ(g->bintang, 2);
}

TEST_F(YantoSenarTest, OneKnotIsHeldToTwo) {
  ASSERT_NE(buka_senar({{"jumlah_simpul", 1}}), nullptr);
  ASSERT_EQ(g->titik().size(), 2u);
  EXPECT_TRUE(std::isfinite(g->titik()[1].x));
  // -1 stands for no cracked segment, which is what a line of two knots gets.
  EXPECT_EQ(g->ruas_retak(), -1);
  EXPECT_FALSE(g->retak_tampil());
}

}  // namespace
}  // namespace padaro
