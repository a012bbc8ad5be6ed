// Bolt fastening: circling tightens either way, too fast slips, the numbered order, the dead
// centre, and the stars by wrong presses and slips.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "minigames/mei_baut.hpp"
#include "minigames/minigame_bantu.hpp"
#include "support/minigame_test.hpp"

namespace padaro {
namespace {

using eng::Vector2;

class MeiBautTest : public padaro_test::MinigameTest {
 protected:
  void SetUp() override {
    MinigameTest::SetUp();
    g = dynamic_cast<MeiBaut*>(buka("pasang_baut"));
    ASSERT_NE(g, nullptr);
  }

  static Vector2 di(int baut, double derajat, float r = 40.0f) {
    const double a = derajat * std::numbers::pi / 180.0;
    return MeiBaut::POSISI[size_t(baut)] + Vector2{float(r * std::cos(a)), float(r * std::sin(a))};
  }
  // Holds the bolt and turns langkah degrees a frame, kali times, then lets go.
  void putar(int baut, double langkah, int kali) {
    tekan(di(baut, 0));
    for (int i = 1; i <= kali; ++i) gerak(di(baut, langkah * i));
    lepas(di(baut, langkah * kali));
  }
  void kencangkan(int baut) { putar(baut, 12, 20); }

  MeiBaut* g = nullptr;
};

TEST_F(MeiBautTest, CirclingEitherWayTightensAlike) {
  putar(0, 9, 10);
  const double searah = g->kemajuan(0);
  EXPECT_NEAR(searah, 90.0 / 198.0, 1e-3);
  putar(0, -9, 10);
  EXPECT_NEAR(g->kemajuan(0), 2 * searah, 1e-3) << "counter-clockwise counts the same";
  EXPECT_EQ(g->selip(), 0);
}

TEST_F(MeiBautTest, ASteadyCircleOf198DegreesTightensABoltWithoutASlip) {
  putar(0, 11, 18);
  EXPECT_DOUBLE_EQ(g->kemajuan(0), 1.0);
  EXPECT_EQ(g->selip(), 0);
  EXPECT_EQ(g->giliran(), 1);
  EXPECT_EQ(g->aktif(), -1) << "a tight bolt is let go";
}

TEST_F(MeiBautTest, TurningTooFastSlipsAndLetsGo) {
  putar(0, 10, 5);
  const double sebelum = g->kemajuan(0);
  tekan(di(0, 50));
  gerak(di(0, 50 + 30));  // 30° in one frame: 1800° a second
  EXPECT_EQ(g->selip(), 1);
  EXPECT_NEAR(g->kemajuan(0), sebelum - MeiBaut::SELIP_HILANG, 1e-9);
  EXPECT_EQ(g->aktif(), -1);
  gerak(di(0, 90));
  EXPECT_NEAR(g->kemajuan(0), sebelum - MeiBaut::SELIP_HILANG, 1e-9) << "must be pressed again";
}

TEST_F(MeiBautTest, PressesOutOfTurnCountOnlyOnLooseBolts) {
  ketuk(MeiBaut::POSISI[3]);  // bottom left is number 2
  EXPECT_EQ(g->salah(), 1);
  EXPECT_EQ(g->aktif(), -1);
  kencangkan(0);
  ketuk(MeiBaut::POSISI[0]);  // tight already
  EXPECT_EQ(g->salah(), 1);
  ketuk({430, 330});  // between the bolts
  EXPECT_EQ(g->salah(), 1);
  EXPECT_EQ(MeiBaut::nomor(3), 2);
  EXPECT_EQ(MeiBaut::nomor(1), 3);
}

TEST_F(MeiBautTest, AFingerNearTheCentreDoesNotTurn) {
  tekan(di(0, 0, 10));
  for (int i = 1; i <= 8; ++i) gerak(di(0, 20.0 * i, 12));
  lepas(di(0, 160, 12));
  EXPECT_DOUBLE_EQ(g->kemajuan(0), 0.0);
}

TEST_F(MeiBautTest, StarsFollowWrongPressesAndSlipsTogether) {
  struct Kasus {
    int salah;
    int bintang;
  } kasus[] = {{0, 3}, {1, 3}, {2, 2}, {4, 2}, {5, 1}, {9, 1}};
  for (const Kasus& k : kasus) EXPECT_EQ(MinigameBantu::bintang_dari_salah(k.salah), k.bintang) << k.salah;

  // One slip, no wrong press: still three stars.
  tekan(di(0, 0));
  gerak(di(0, 40));
  lepas(di(0, 40));
  for (int b : MeiBaut::URUTAN) kencangkan(b);
  EXPECT_EQ(g->selip(), 1);
  EXPECT_TRUE(g->selesai_main);
  step();
  EXPECT_EQ(bintang_kartu(), 3);
  ASSERT_TRUE(lanjut());
  EXPECT_EQ(hasil, 3);
}

}  // namespace
}  // namespace padaro
