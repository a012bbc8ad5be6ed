// Towel rescue: the net held in the water, covering, rocks knocking it away, the towel's drift
// and wrap, and the stars by time.
#include <gtest/gtest.h>

#include <cmath>

#include "minigames/yanto_handuk.hpp"
#include "support/minigame_test.hpp"

namespace padaro {
namespace {

using eng::Vector2;

class YantoHandukTest : public padaro_test::MinigameTest {
 protected:
  YantoHanduk* buka_handuk(eng::Dictionary opsi = {}) {
    g = dynamic_cast<YantoHanduk*>(buka("selamatkan_handuk", std::move(opsi)));
    return g;
  }
  // Follows the towel without touching a rock until the game ends or frames run out.
  void ikuti(int frames) {
    for (int i = 0; i < frames && !g->selesai_main; ++i) {
      Vector2 t = g->handuk();
      for (const Vector2& b : g->batu()) {
        if (t.distance_to(b) < YantoHanduk::JARAK_TABRAK + 2) t = b + (t - b).normalized() * (YantoHanduk::JARAK_TABRAK + 3);
      }
      g->geser_ke(t);
      step();
    }
  }
  YantoHanduk* g = nullptr;
};

TEST_F(YantoHandukTest, APressOutsideTheWaterLandsOnItsNearestPoint) {
  ASSERT_NE(buka_handuk(), nullptr);
  for (const Vector2& b : g->batu()) ASSERT_GT(b.distance_to(YantoHanduk::TENGAH_AIR), YantoHanduk::JARAK_TABRAK);
  tekan({400, 530});
  if (g->kebal() == 0.0) {
    EXPECT_EQ(g->jaring(), Vector2(400, YantoHanduk::AIR.end().y));
  }
  lepas({400, 530});
  // Hovering does not move the net: it is held and dragged.
  const Vector2 p = g->jaring();
  gerak({600, 300});
  EXPECT_EQ(g->jaring(), p);
}

TEST_F(YantoHandukTest, ARockKnocksTheNetAwayForHalfASecond) {
  ASSERT_NE(buka_handuk(), nullptr);
  ikuti(30);
  const double maju = g->maju();
  ASSERT_GT(maju, 0.0);
  const Vector2 b = g->batu()[1];
  g->geser_ke(b + Vector2{10, 0});
  EXPECT_DOUBLE_EQ(g->maju(), std::max(0.0, maju - 0.8));
  EXPECT_NEAR(g->jaring().distance_to(b), YantoHanduk::JARAK_TERPENTAL, 1e-3);
  EXPECT_GT(g->jaring().x, b.x) << "on the line from the rock through the net";
  const Vector2 terpental = g->jaring();
  const double setelah = g->maju();
  // For 0.5 s the net follows nothing and fills nothing, even over the towel.
  for (int i = 0; i < 29; ++i) {
    g->geser_ke(g->handuk());
    step();
    ASSERT_EQ(g->jaring(), terpental);
    ASSERT_EQ(g->maju(), setelah);
  }
  step(2);
  g->geser_ke(g->handuk());
  EXPECT_EQ(g->jaring(), g->handuk());
}

TEST_F(YantoHandukTest, CoveringWithin46FillsTheBar) {
  ASSERT_NE(buka_handuk(), nullptr);
  ikuti(1);
  const Vector2 h = g->handuk();
  g->geser_ke(h + Vector2{0, 46});
  EXPECT_TRUE(g->menutupi() || g->kebal() > 0);
  g->geser_ke(h + Vector2{0, 46.5f});
  EXPECT_FALSE(g->menutupi());
}

TEST_F(YantoHandukTest, TheTowelWrapsRoundAndBobsInTheWater) {
  ASSERT_NE(buka_handuk({{"target", 1.0e6}, {"waktu", 1.0e6}}), nullptr);
  float x = g->handuk().x;
  bool kembali = false;
  for (int i = 0; i < 60 * 20 && !kembali; ++i) {
    step();
    kembali = g->handuk().x < x;
    if (kembali) {
      EXPECT_NEAR(g->handuk().x, YantoHanduk::AIR.position.x + 20, 2.0f);
    }
    x = g->handuk().x;
  }
  EXPECT_TRUE(kembali);
  const double y = g->handuk().y;
  EXPECT_GE(y, 347 - 95.4);
  EXPECT_LE(y, 347 + 95.4);
}

TEST_F(YantoHandukTest, StarsByTimeAndTheTimeLimit) {
  for (const auto& [t, b] : {std::pair{20.0, 3}, std::pair{20.01, 2}, std::pair{30.0, 2}, std::pair{30.01, 1}}) {
    EXPECT_EQ(YantoHanduk::bintang_dari_waktu(t), b) << t;
  }
  // A quick rescue: three stars.
  ASSERT_NE(buka_handuk(), nullptr);
  ikuti(60 * 10);
  ASSERT_TRUE(g->selesai_main);
  EXPECT_LE(g->lama(), 20.0);
  EXPECT_EQ(bintang_kartu(), 3);
  ASSERT_TRUE(lanjut());
  step();
  // Never covered: 1 star at 40 s, not before.
  ASSERT_NE(buka_handuk(), nullptr);
  tekan({40, 510});
  lepas({40, 510});
  const int sisa = int(std::lround((40.0 - g->lama()) * 60));
  step(sisa - 1);
  EXPECT_FALSE(g->selesai_main);
  step(3);
  EXPECT_TRUE(g->selesai_main);
  EXPECT_EQ(bintang_kartu(), 1);
}

}  // namespace
}  // namespace padaro
