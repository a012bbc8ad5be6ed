// Hat catch: steering Laras by pointer (hovering too) and keys, the catch and drop lines, the
// band, the falling speeds and the stars.
#include <gtest/gtest.h>

#include <cmath>

#include "minigames/laras_topi.hpp"
#include "support/minigame_test.hpp"

namespace padaro {
namespace {

class LarasTopiTest : public padaro_test::MinigameTest {
 protected:
  LarasTopi* buka_topi(eng::Dictionary opsi = {}) {
    g = dynamic_cast<LarasTopi*>(buka("kejar_topi", std::move(opsi)));
    return g;
  }
  // Runs until the current hat is caught or lost, Laras kept dx from it (or sent to x when set).
  void sampai_selesai(double dx, std::optional<double> x = std::nullopt) {
    for (int i = 0; i < 600 && g->hidup(); ++i) {
      g->geser_ke(x ? *x : g->topi().x + dx);
      step();
    }
  }
  void ke_topi_berikut() {
    for (int i = 0; i < 120 && !g->hidup() && !g->selesai_main; ++i) step();
  }
  LarasTopi* g = nullptr;
};

TEST_F(LarasTopiTest, HoverAndKeysMoveLarasWithinTheBand) {
  ASSERT_NE(buka_topi(), nullptr);
  gerak({600, 300});  // no button held
  EXPECT_DOUBLE_EQ(g->target(), 600.0);
  gerak({10, 300});
  EXPECT_DOUBLE_EQ(g->target(), LarasTopi::BATAS_KIRI);
  press_action("ui_right");
  step(30);
  EXPECT_NEAR(g->target(), 70.0 + 430.0 * 30 / 60, 430.0 / 60 + 1e-6);
  release_action("ui_right");
  EXPECT_LE(g->x_laras(), g->target());
}

TEST_F(LarasTopiTest, TheHatIsCaughtWithin62FromTheCatchLineOn) {
  ASSERT_NE(buka_topi(), nullptr);
  EXPECT_DOUBLE_EQ(g->laju(), 85.0);
  // 62 px away the hat is caught as it reaches the catch line.
  sampai_selesai(62.0);
  EXPECT_EQ(g->kena(), 1);
  EXPECT_GE(g->topi().y, LarasTopi::GARIS_TANGKAP);
  EXPECT_LT(g->topi().y, LarasTopi::GARIS_TANGKAP + 3);
  ke_topi_berikut();
  EXPECT_DOUBLE_EQ(g->laju(), 95.0);
  // Far away past the catch line, then under it before the drop line: a late catch.
  for (int i = 0; i < 600 && g->topi().y < LarasTopi::GARIS_TANGKAP + 20; ++i) {
    g->geser_ke(g->topi().x + (g->topi().x > 430 ? -150 : 150));
    step();
  }
  ASSERT_TRUE(g->hidup());
  sampai_selesai(0.0);
  EXPECT_EQ(g->kena(), 2);
  EXPECT_LT(g->topi().y, LarasTopi::GARIS_JATUH);
  ke_topi_berikut();
  // Never under it: lost at the drop line.
  sampai_selesai(0.0, g->topi().x > 430 ? 70.0 : 790.0);
  EXPECT_EQ(g->lolos(), 1);
  EXPECT_GE(g->topi().y, LarasTopi::GARIS_JATUH);
}

TEST_F(LarasTopiTest, HatsStayInTheBand) {
  ASSERT_NE(buka_topi({{"jumlah_topi", 30}}), nullptr);
  while (!g->selesai_main) {
    ASSERT_GE(g->topi().x, LarasTopi::BATAS_KIRI);
    ASSERT_LE(g->topi().x, LarasTopi::BATAS_KANAN);
    g->geser_ke(g->topi().x);
    step();
  }
  EXPECT_EQ(g->kena(), 30);
}

TEST_F(LarasTopiTest, StarsByHatsCaught) {
  for (const auto& [kena, jumlah, b] : {std::tuple{5, 5, 3}, std::tuple{4, 5, 2}, std::tuple{3, 5, 2},
                                        std::tuple{2, 5, 1}, std::tuple{2, 2, 3}, std::tuple{1, 2, 1}}) {
    EXPECT_EQ(LarasTopi::bintang_dari_tangkap(kena, jumlah), b) << kena << "/" << jumlah;
  }
  // Two hats, both caught: the card shows three stars.
  ASSERT_NE(buka_topi({{"jumlah_topi", 2}}), nullptr);
  for (int n = 0; n < 2; ++n) {
    sampai_selesai(0.0);
    ke_topi_berikut();
  }
  EXPECT_EQ(g->kena(), 2);
  EXPECT_EQ(bintang_kartu(), 3);
}

}  // namespace
}  // namespace padaro
