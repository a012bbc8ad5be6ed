// Vegetable sorting: right and wrong sorts with their messages, the kind never counting, one
// sort per vegetable with the next one there at once, and the stars when the belt runs out or
// the clock does (with the unsorted ones wrong).
#include <gtest/gtest.h>

#include <set>

#include "minigames/lala_sortir.hpp"
#include "support/minigame_test.hpp"

namespace padaro {
namespace {

class LalaSortirTest : public padaro_test::MinigameTest {
 protected:
  void SetUp() override {
    MinigameTest::SetUp();
    g = dynamic_cast<LalaSortir*>(buka("sortir_sayur"));
    ASSERT_NE(g, nullptr);
  }
  void ketuk_benar() { ketuk((g->layu() ? LalaSortir::BUANG : LalaSortir::SIMPAN).center()); }
  void ketuk_salah() { ketuk((g->layu() ? LalaSortir::SIMPAN : LalaSortir::BUANG).center()); }

  LalaSortir* g = nullptr;
};

TEST_F(LalaSortirTest, WrongSortsSayWhatWasMissedAndTheKindNeverCounts) {
  std::set<std::pair<int, bool>> dilihat;
  bool layu_disimpan = false, segar_dibuang = false;
  while (!g->selesai_main && !(layu_disimpan && segar_dibuang && dilihat.size() >= 6)) {
    dilihat.insert({g->jenis(), g->layu()});
    const int ke = g->ke(), salah = g->salah();
    const bool layu = g->layu();
    if (layu && !layu_disimpan) {
      ketuk_salah();
      layu_disimpan = true;
      EXPECT_EQ(g->pesan().teks, "Waduh, itu layu!");
      EXPECT_EQ(g->salah(), salah + 1);
    } else if (!layu && !segar_dibuang) {
      ketuk_salah();
      segar_dibuang = true;
      EXPECT_EQ(g->pesan().teks, "Eh, itu masih segar!");
      EXPECT_EQ(g->salah(), salah + 1);
    } else {
      ketuk_benar();
      EXPECT_EQ(g->pesan().teks, "Betul!");
      EXPECT_EQ(g->salah(), salah);
    }
    // The next vegetable is up at once while the sorted one flies to its button.
    if (!g->selesai_main) {
      EXPECT_EQ(g->ke(), ke + 1);
      EXPECT_TRUE(g->terbang());
    }
  }
  EXPECT_TRUE(layu_disimpan && segar_dibuang);
  EXPECT_GE(dilihat.size(), 4u) << "right sorts of several kinds";
}

TEST_F(LalaSortirTest, StarsCountTheWrongSorts) {
  for (auto [salah, bintang] : {std::pair{0, 3}, {2, 3}, {3, 2}, {5, 2}, {6, 1}, {16, 1}}) {
    EXPECT_EQ(LalaSortir::bintang_dari_salah(salah), bintang) << salah;
  }
  for (int i = 0; i < g->jumlah_sayur; ++i) {
    if (i < 3) ketuk_salah();
    else ketuk_benar();
  }
  step();
  EXPECT_TRUE(g->selesai_main);
  EXPECT_EQ(g->salah(), 3);
  EXPECT_EQ(g->bintang, 2);
}

TEST_F(LalaSortirTest, VegetablesLeftOnTheBeltWhenTheClockRunsOutCountAsWrongSorts) {
  ketuk_salah();
  for (int i = 1; i < g->jumlah_sayur - 3; ++i) ketuk_benar();
  run_seconds(g->waktu + 1);
  EXPECT_TRUE(g->selesai_main);
  EXPECT_EQ(g->salah(), 1 + 3);
  EXPECT_EQ(g->bintang, 2);
  const int ke = g->ke();
  ketuk_benar();
  EXPECT_EQ(g->ke(), ke);  // taps are ignored once the game is ending
}

}  // namespace
}  // namespace padaro
