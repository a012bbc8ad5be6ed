// Quick sewing: the seam, steering by pointer (hovering too) and keys, the needle's lag and band,
// accuracy over all dresses, the pauses and the stars.
#include <gtest/gtest.h>

#include <cmath>

#include "minigames/laras_jahit.hpp"
#include "support/minigame_test.hpp"

namespace padaro {
namespace {

class LarasJahitTest : public padaro_test::MinigameTest {
 protected:
  LarasJahit* buka_jahit(eng::Dictionary opsi = {}) {
    g = dynamic_cast<LarasJahit*>(buka("jahit_cepat", std::move(opsi)));
    return g;
  }
  LarasJahit* g = nullptr;
};

TEST_F(LarasJahitTest, TheSeamGrowsTallerAndTighterEachDress) {
  EXPECT_DOUBLE_EQ(LarasJahit::jahitan_y(0, 0, 0), 330.0);
  EXPECT_NEAR(LarasJahit::jahitan_y(0, M_PI / 2 / 0.011, 0), 370.0, 1e-9);
  EXPECT_NEAR(LarasJahit::jahitan_y(2, M_PI / 2 / 0.017, 0), 414.0, 1e-9);
}

TEST_F(LarasJahitTest, HoverPressAndKeysSteerWithinTheBand) {
  ASSERT_NE(buka_jahit(), nullptr);
  gerak({430, 300});  // no button held
  EXPECT_DOUBLE_EQ(g->target_y(), 300.0);
  tekan({430, 500});
  EXPECT_DOUBLE_EQ(g->target_y(), LarasJahit::BAWAH);
  gerak({430, 100});
  EXPECT_DOUBLE_EQ(g->target_y(), LarasJahit::ATAS);
  lepas({430, 100});
  // The needle lags behind: 520 per second at most.
  gerak({430, 425});
  const double y0 = g->jarum_y();
  step();
  EXPECT_NEAR(g->jarum_y() - y0, 520.0 / 60, 1e-6);
  press_action("ui_up");
  const double t0 = g->target_y();
  step(30);
  EXPECT_NEAR(g->target_y(), t0 - 320.0 * 30 / 60, 320.0 / 60 + 1e-6);
  step(60);
  EXPECT_DOUBLE_EQ(g->target_y(), LarasJahit::ATAS);
  release_action("ui_up");
}

TEST_F(LarasJahitTest, OnTheSeamIsWithin22AndCountsOverAllDresses) {
  ASSERT_NE(buka_jahit({{"jumlah_gaun", 2}}), nullptr);
  // Follow the seam exactly, 22 off (the bound counts): every frame is on the seam.
  for (int i = 0; i < 60 * 10 && g->gaun() == 0; ++i) {
    const double y = LarasJahit::jahitan_y(0, g->geser() + 150.0 / 60, g->fase()) + 22.0;
    g->arahkan(y);
    step();
  }
  EXPECT_NEAR(g->akurasi(), 1.0, 0.02);
  EXPECT_GE(g->mood(), 0.0);
  // Dress two: the needle held at the top, far from the seam; the shown accuracy is of both.
  const double tepat = g->tepat();
  g->arahkan(LarasJahit::ATAS);
  while (!g->jeda() && !g->selesai_main) step();
  EXPECT_LT(g->tepat() - tepat, 0.3) << "on the seam only while the needle travels up";
  EXPECT_NEAR(g->total(), 16.0, 3.0 / 60);
  EXPECT_NEAR(g->akurasi(), g->tepat() / g->total(), 1e-12);
  EXPECT_LT(g->akurasi(), 0.55);
  EXPECT_FALSE(g->selesai_main) << "the end comes 1 s after the last dress";
  step(59);
  EXPECT_FALSE(g->selesai_main);
  step(2);
  EXPECT_TRUE(g->selesai_main);
  EXPECT_EQ(bintang_kartu(), LarasJahit::bintang_dari_akurasi(g->akurasi()));
}

TEST_F(LarasJahitTest, StarsByAccuracy) {
  for (const auto& [a, b] : {std::pair{0.8, 3}, std::pair{0.79, 2}, std::pair{0.55, 2}, std::pair{0.54, 1}}) {
    EXPECT_EQ(LarasJahit::bintang_dari_akurasi(a), b) << a;
  }
}

}  // namespace
}  // namespace padaro
