// Nail hammering: blows in and out of the zone, its edges, the tilt of missed blows, the zones
// drawn and kept, and the stars by misses.
#include <gtest/gtest.h>

#include "minigames/mei_paku.hpp"
#include "support/minigame_test.hpp"

namespace padaro {
namespace {

using eng::Vector2;

class MeiPakuTest : public padaro_test::MinigameTest {
 protected:
  void SetUp() override {
    MinigameTest::SetUp();
    // At speed 0 the marker stays where set_kursor puts it, so the frames run by a tap cannot
    // carry it out of the zone or into it.
    g = dynamic_cast<MeiPaku*>(buka("paku_kayu", {{"kecepatan", 0.0}}));  // the marker holds still
    ASSERT_NE(g, nullptr);
  }
  void pukul_di(double kursor) {
    g->set_kursor(kursor);
    ketuk({430, 250});
  }
  // Reads the zone afresh for each blow, since a good blow moves it.
  void pukul_kena() { pukul_di(g->zona()); }

  MeiPaku* g = nullptr;
};

TEST_F(MeiPakuTest, TheZoneLiesWithinTheMiddleOfTheBarAndMovesOnlyOnGoodBlows) {
  for (int i = 0; i < 12; ++i) {
    const double z = g->zona();
    EXPECT_GE(z - g->lebar_zona / 2, 0.2 - 1e-9);
    EXPECT_LE(z + g->lebar_zona / 2, 0.8 + 1e-9);
    // Both ends of the bar lie outside 0.2–0.8, so this blow is a sure miss.
    pukul_di(z > 0.5 ? 0.0 : 1.0);
    EXPECT_EQ(g->zona(), z) << "a miss keeps the zone";
    pukul_kena();
    EXPECT_NE(g->zona(), z) << "a good blow draws a new one";
  }
}

TEST_F(MeiPakuTest, ABlowOnTheZoneEdgeIsGood) {
  pukul_di(g->zona() + g->lebar_zona / 2);
  // Aims at the lower edge of the new zone that the blow before has just drawn.
  pukul_di(g->zona() - g->lebar_zona / 2);
  EXPECT_EQ(g->salah(), 0);
  EXPECT_EQ(g->hit(), 2);
  EXPECT_NEAR(g->masuk(0), 2.0 / 3.0, 1e-9);
  pukul_di(g->zona() + g->lebar_zona / 2 + 0.01);
  EXPECT_EQ(g->salah(), 1);
}

TEST_F(MeiPakuTest, MissesTiltTheNailTowardTheMarkerUpToTheLimit) {
  const double kanan = 1.0, kiri = 0.0;
  // Each miss adds 0.28 toward its side. The third would reach 0.84 and is held at 0.6; the left
  // one then starts from that limit: 0.6 - 0.28 = 0.32.
  struct Langkah {
    double kursor;
    double miring;
  } langkah[] = {{kanan, 0.28}, {kanan, 0.56}, {kanan, 0.6}, {kiri, 0.32}};
  for (const Langkah& l : langkah) {
    pukul_di(l.kursor);
    EXPECT_NEAR(g->miring(), l.miring, 1e-9);
  }
  EXPECT_DOUBLE_EQ(g->masuk(0), 0.0) << "misses do not drive the nail";
  pukul_kena();
  EXPECT_DOUBLE_EQ(g->miring(), 0.0) << "a good blow straightens it";
}

TEST_F(MeiPakuTest, ThreeGoodBlowsDriveANailAndFifteenEndTheGame) {
  for (int i = 0; i < 3; ++i) pukul_kena();
  EXPECT_DOUBLE_EQ(g->masuk(0), 1.0);
  EXPECT_EQ(g->paku_ke(), 1);
  EXPECT_EQ(g->hit(), 0);
  // Three blows are already in, so twelve more make 15: five nails of three.
  for (int i = 0; i < 12; ++i) pukul_kena();
  EXPECT_TRUE(g->selesai_main);
  pukul_di(0.0);
  EXPECT_EQ(g->salah(), 0) << "taps after the fifth nail do nothing";
}

TEST_F(MeiPakuTest, StarsFollowTheMisses) {
  struct Kasus {
    int meleset;
    int bintang;
  } kasus[] = {{1, 3}, {2, 2}, {4, 2}, {5, 1}};
  for (const Kasus& k : kasus) {
    // The first case plays the game from SetUp; later ones find g cleared and open their own.
    if (!g) g = dynamic_cast<MeiPaku*>(buka("paku_kayu", {{"kecepatan", 0.0}}));
    ASSERT_NE(g, nullptr);
    for (int i = 0; i < k.meleset; ++i) pukul_di(g->zona() > 0.5 ? 0.0 : 1.0);
    for (int i = 0; i < 15; ++i) pukul_kena();
    step();
    EXPECT_EQ(bintang_kartu(), k.bintang) << k.meleset;
    ASSERT_TRUE(lanjut());
    EXPECT_EQ(hasil, k.bintang);
    // Lets the finished game close; while it is open, the next buka would be refused.
    step();
    g = nullptr;
  }
}

TEST_F(MeiPakuTest, TheMarkerSweepsThereAndBack) {
  MeiPaku* lain = nullptr;
  // The game from SetUp has a still marker and must go before one with the default speed can open.
  ASSERT_TRUE(tap_control_with_text("Lewati"));
  step();
  lain = dynamic_cast<MeiPaku*>(buka("paku_kayu"));
  ASSERT_NE(lain, nullptr);
  run_seconds(1.0 / 0.95 + 0.2);  // past the right end
  EXPECT_LT(lain->kursor(), 1.0);
  // At 0.95 a second the right end is reached after 1 / 0.95 s, and 0.2 s of return leaves 1 -
  // 0.19 = 0.81. The tolerance covers nearly two frames of travel.
  EXPECT_NEAR(lain->kursor(), 1.0 - 0.95 * 0.2, 0.03);
}

}  // namespace
}  // namespace padaro
