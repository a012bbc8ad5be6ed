// Every help minigame left alone: a player who never touches it has not helped, so whatever the
// game does when its clock or its rounds run out, it never gives more than 1 star.
#include <gtest/gtest.h>

#include <string>

#include "minigames/mei_minigame.hpp"
#include "support/minigame_test.hpp"

namespace padaro {
namespace {

class MinigameDiamTest : public padaro_test::MinigameTest {};

TEST_F(MinigameDiamTest, NoGameGivesMoreThanOneStarWithoutInput) {
  constexpr double BATAS_DETIK = 600.0;
  int dimainkan = 0;
  for (const std::string& kunci : MeiMinigame::kunci()) {
    SCOPED_TRACE(kunci);
    MeiMinigame* g = buka(kunci);
    ASSERT_NE(g, nullptr);
    double t = 0.0;
    while (!g->selesai_main && t < BATAS_DETIK) {
      run_seconds(1.0);
      t += 1.0;
    }
    // A game that waits for the player forever gives nothing until it is left with "Lewati".
    if (g->selesai_main) {
      EXPECT_LE(g->bintang, 1) << "after " << t << " s";
    }
    run_seconds(3.0);
    if (MeiMinigame::is_open()) lanjut();
    run_seconds(1.0);
    if (MeiMinigame::is_open()) tap_control_with_text("Lewati");
    run_seconds(1.0);
    ASSERT_FALSE(MeiMinigame::is_open());
    ASSERT_TRUE(hasil.has_value());
    EXPECT_LE(*hasil, 1);
    ++dimainkan;
  }
  EXPECT_EQ(dimainkan, 31);
}

}  // namespace
}  // namespace padaro
