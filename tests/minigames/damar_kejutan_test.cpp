// The surprise party: taps hang decorations while Pak Damar walks or is suspicious, a tap while
// he looks in knocks one down as a near miss, his walk stays within the window, and the stars
// by near misses or one for a time-out.
#include <gtest/gtest.h>

#include "minigames/damar_kejutan.hpp"
#include "support/minigame_test.hpp"

namespace padaro {
namespace {

class DamarKejutanTest : public padaro_test::MinigameTest {
 protected:
  void SetUp() override {
    MinigameTest::SetUp();
    g = dynamic_cast<DamarKejutan*>(buka("kejutan"));
    ASSERT_NE(g, nullptr);
  }
  void sampai(DamarKejutan::Fase f) {
    for (int n = 0; n < 60 * 20 && g->fase() != f; ++n) step();
    ASSERT_EQ(g->fase(), f);
  }
  void ketuk_layar() { ketuk({430, 400}); }

  DamarKejutan* g = nullptr;
};

TEST_F(DamarKejutanTest, SuspicionIsSafeButLookingInKnocksADecorationDown) {
  sampai(DamarKejutan::Fase::LIHAT);
  ketuk_layar();  // nothing hanging yet: only the near miss counts
  EXPECT_EQ(g->pasang(), 0);
  EXPECT_EQ(g->hampir(), 1);
  EXPECT_EQ(g->pesan().teks, "Pak RT melirik! Hiasan jatuh!");
  sampai(DamarKejutan::Fase::CURIGA);
  ketuk_layar();
  ketuk_layar();
  EXPECT_EQ(g->pasang(), 2);
  EXPECT_EQ(g->hampir(), 1);
  sampai(DamarKejutan::Fase::LIHAT);
  ketuk_layar();
  EXPECT_EQ(g->pasang(), 1);
  EXPECT_EQ(g->hampir(), 2);
}

TEST_F(DamarKejutanTest, HisWalkTurnsAtTheWindowsEnds) {
  double lo = 1, hi = 0;
  for (int n = 0; n < 60 * 40; ++n) {
    step();
    lo = std::min(lo, g->x());
    hi = std::max(hi, g->x());
  }
  EXPECT_GE(lo, 0.1);
  EXPECT_LE(hi, 0.9);
}

TEST_F(DamarKejutanTest, StarsCountNearMissesAndATimeOutGivesOne) {
  for (auto [hampir, bintang] : {std::pair{0, 3}, {1, 3}, {3, 2}, {4, 1}}) {
    EXPECT_EQ(DamarKejutan::bintang_dari_hampir(hampir), bintang) << hampir;
  }
  // Finishing while he is suspicious ends at once.
  for (int i = 0; i < g->target - 1; ++i) g->ketuk();
  sampai(DamarKejutan::Fase::CURIGA);
  ketuk_layar();
  EXPECT_TRUE(g->selesai_main);
  EXPECT_EQ(g->bintang, 3);
}

TEST_F(DamarKejutanTest, TimeRunningOutGivesOneStarWhateverHangs) {
  for (int i = 0; i < g->target - 1; ++i) g->ketuk();
  EXPECT_EQ(g->hampir(), 0);
  // Stay clear of the last tap and let the clock run out.
  run_seconds(g->waktu + 1);
  EXPECT_TRUE(g->selesai_main);
  EXPECT_EQ(g->bintang, 1);
}

}  // namespace
}  // namespace padaro
