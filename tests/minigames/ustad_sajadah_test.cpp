// Prayer mat rows: a new row never starts solved, the selected mat tapped again is let go
// without a swap, a swap that matches moves on, the stars by swaps and the time-out.
#include <gtest/gtest.h>

#include <algorithm>

#include "minigames/ustad_sajadah.hpp"
#include "support/minigame_test.hpp"

namespace padaro {
namespace {

class UstadSajadahTest : public padaro_test::MinigameTest {
 protected:
  void SetUp() override {
    MinigameTest::SetUp();
    g = dynamic_cast<UstadSajadah*>(buka("rapikan_sajadah"));
    ASSERT_NE(g, nullptr);
  }
  void ketuk_sajadah(int i) { ketuk(UstadSajadah::kotak_ketuk(i, int(g->baris().size())).center()); }
  // Sorts the row with the fewest swaps: each place in turn gets its model colour.
  void rapikan() {
    const int saf = g->saf();
    for (size_t i = 0; i < g->contoh().size() && g->saf() == saf && !g->selesai_main; ++i) {
      if (g->baris()[i] == g->contoh()[i]) continue;
      const auto j = std::find(g->baris().begin(), g->baris().end(), g->contoh()[i]) - g->baris().begin();
      ketuk_sajadah(int(i));
      ketuk_sajadah(int(j));
    }
  }
  // Wastes k swaps (two swaps back and forth) without solving the row.
  void buang(int k) {
    for (int n = 0; n < k; ++n) {
      g->ketuk(0);
      g->ketuk(1);
    }
  }

  UstadSajadah* g = nullptr;
};

TEST_F(UstadSajadahTest, ANewRowIsNeverAlreadyInOrder) {
  EXPECT_EQ(g->baris().size(), 5u);
  EXPECT_NE(g->baris(), g->contoh());
  std::vector<int> a = g->baris(), b = g->contoh();
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  EXPECT_EQ(a, b);
  EXPECT_EQ(std::unique(a.begin(), a.end()), a.end()) << "no colour twice in a row";
  rapikan();
  EXPECT_EQ(g->saf(), 2);
  EXPECT_EQ(g->baris().size(), 6u);
  EXPECT_NE(g->baris(), g->contoh());
}

TEST_F(UstadSajadahTest, TappingTheSelectedMatAgainLetsItGo) {
  const std::vector<int> awal = g->baris();
  ketuk_sajadah(2);
  EXPECT_EQ(g->terpilih(), 2);
  ketuk_sajadah(2);
  EXPECT_EQ(g->terpilih(), -1);
  EXPECT_EQ(g->tukar(), 0);
  EXPECT_EQ(g->baris(), awal);
  ketuk({430, 230});  // the model row takes no taps
  EXPECT_EQ(g->terpilih(), -1);
  ketuk_sajadah(0);
  ketuk_sajadah(4);
  EXPECT_EQ(g->tukar(), 1);
  EXPECT_EQ(g->baris()[0], awal[4]);
  EXPECT_EQ(g->baris()[4], awal[0]);
}

TEST(UstadSajadahBintang, SwapsAcrossTheStarMarks) {
  for (auto [tukar, bintang] : {std::pair{3, 3}, {14, 3}, {15, 2}, {22, 2}, {23, 1}, {60, 1}}) {
    EXPECT_EQ(UstadSajadah::bintang_dari_tukar(tukar), bintang) << tukar;
  }
}

TEST_F(UstadSajadahTest, ThreeRowsEndTheGameWithStarsBySwaps) {
  buang(8);
  rapikan();
  rapikan();
  rapikan();
  EXPECT_TRUE(g->selesai_main);
  EXPECT_GE(g->tukar(), 15);
  EXPECT_EQ(g->bintang, UstadSajadah::bintang_dari_tukar(g->tukar()));
}

TEST_F(UstadSajadahTest, RunningOutOfTimeGivesOneStar) {
  run_seconds(121.0);
  EXPECT_TRUE(g->selesai_main);
  EXPECT_EQ(g->bintang, 1);
  EXPECT_EQ(g->sisa(), 0.0);
  ketuk_sajadah(0);
  EXPECT_EQ(g->terpilih(), -1);
}

}  // namespace
}  // namespace padaro
