// Vitamin count: the shelves' orders, tapping bottles in and out of the box, sending, the clock
// and the stars.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "minigames/stok_vitamin.hpp"
#include "support/minigame_test.hpp"

namespace padaro {
namespace {

using eng::Vector2;

class StokVitaminTest : public padaro_test::MinigameTest {
 protected:
  StokVitamin* buka_vitamin(eng::Dictionary opsi = {}) {
    g = dynamic_cast<StokVitamin*>(buka("stok_vitamin", std::move(opsi)));
    return g;
  }
  void ketuk_botol(int i) { ketuk(g->tempat(i) + Vector2{0, StokVitamin::TENGAH_BOTOL}); }
  // Taps shelf bottles into the box until it holds n.
  void isi(int n) {
    for (int i = 0; i < StokVitamin::JUMLAH_BOTOL && g->isi_kotak() < n; ++i) {
      if (!g->di_kotak(i)) ketuk_botol(i);
    }
  }
  void kirim_tombol() { ketuk(StokVitamin::KIRIM.center()); }

  StokVitamin* g = nullptr;
};

TEST_F(StokVitaminTest, TheDefaultOrdersAreThreeDifferentSizesFrom3To9) {
  for (int putaran = 0; putaran < 20; ++putaran) {
    ASSERT_NE(buka_vitamin(), nullptr);
    const auto& t = g->urut_target();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(std::set<int>(t.begin(), t.end()).size(), 3u);
    for (int n : t) {
      EXPECT_GE(n, 3);
      EXPECT_LE(n, 9);
    }
    EXPECT_EQ(g->target(), t[0]);
    ASSERT_TRUE(tap_control_with_text("Lewati"));
    step();
  }
}

TEST_F(StokVitaminTest, TheShelfCountIsHeldToTheSevenOrderSizes) {
  struct Kasus {
    int diminta;
    size_t jadi;
  } kasus[] = {{7, 7}, {12, 7}, {0, 1}, {-2, 1}};
  for (const Kasus& k : kasus) {
    ASSERT_NE(buka_vitamin({{"jumlah_rak", k.diminta}}), nullptr);
    EXPECT_EQ(g->urut_target().size(), k.jadi) << k.diminta;
    EXPECT_EQ(g->jumlah_rak, int(k.jadi));
    // Every shelf can be played through to the end.
    for (size_t r = 0; r < k.jadi; ++r) {
      isi(g->target());
      kirim_tombol();
    }
    EXPECT_TRUE(g->selesai_main) << k.diminta;
    step();
    EXPECT_EQ(bintang_kartu(), 3);
    ASSERT_TRUE(lanjut());
    step();
  }
}

TEST_F(StokVitaminTest, TappingMovesBottlesInAndOutAndTheBoxClosesItsGaps) {
  ASSERT_NE(buka_vitamin(), nullptr);
  for (int i = 0; i < 4; ++i) ketuk_botol(i);
  EXPECT_EQ(g->isi_kotak(), 4);
  EXPECT_EQ(g->tempat(3), StokVitamin::tempat_kotak(3));
  // Taking bottle 1 out of the middle moves bottles 2 and 3 forward one place.
  ketuk_botol(1);
  EXPECT_FALSE(g->di_kotak(1));
  EXPECT_EQ(g->tempat(1), StokVitamin::tempat_rak(1));
  EXPECT_EQ(g->tempat(2), StokVitamin::tempat_kotak(1));
  EXPECT_EQ(g->tempat(3), StokVitamin::tempat_kotak(2));
  // A tap on the empty shelf place of a boxed bottle does nothing.
  ketuk(StokVitamin::tempat_rak(2) + Vector2{0, StokVitamin::TENGAH_BOTOL});
  EXPECT_EQ(g->isi_kotak(), 3);
  EXPECT_TRUE(g->di_kotak(2));
  // A tap 31 px from a bottle's middle misses it.
  ketuk(StokVitamin::tempat_rak(5) + Vector2{31, StokVitamin::TENGAH_BOTOL});
  EXPECT_EQ(g->isi_kotak(), 3);
}

TEST_F(StokVitaminTest, SendingChecksTheCountAndRefillsTheShelf) {
  ASSERT_NE(buka_vitamin(), nullptr);
  kirim_tombol();
  EXPECT_EQ(g->salah(), 1) << "an empty box is a wrong send";
  isi(g->target() + 1);
  kirim_tombol();
  EXPECT_EQ(g->salah(), 2);
  EXPECT_EQ(g->isi_kotak(), g->target() + 1) << "a wrong send leaves the box";
  EXPECT_EQ(g->rak(), 1);
  ketuk_botol(0);
  kirim_tombol();
  EXPECT_EQ(g->salah(), 2);
  EXPECT_EQ(g->rak(), 2);
  EXPECT_EQ(g->target(), g->urut_target()[1]);
  EXPECT_EQ(g->isi_kotak(), 0) << "every bottle is back on the shelf";
}

TEST_F(StokVitaminTest, RunningOutOfTimeGivesOneStar) {
  ASSERT_NE(buka_vitamin({{"waktu", 5.0}}), nullptr);
  isi(g->target());
  kirim_tombol();
  run_seconds(6);
  EXPECT_TRUE(g->terkunci());
  EXPECT_DOUBLE_EQ(g->sisa(), 0.0);
  ketuk_botol(0);
  EXPECT_EQ(g->isi_kotak(), 0) << "locked";
  EXPECT_EQ(bintang_kartu(), 1);
  ASSERT_TRUE(lanjut());
  EXPECT_EQ(hasil, 1);
}

TEST_F(StokVitaminTest, StarsFollowTheWrongSends) {
  struct Kasus {
    int salah, bintang;
  } kasus[] = {{0, 3}, {1, 2}, {2, 2}, {3, 1}, {6, 1}};
  for (const Kasus& k : kasus) {
    ASSERT_NE(buka_vitamin(), nullptr);
    for (int s = 0; s < k.salah; ++s) g->kirim();
    for (int r = 0; r < 3; ++r) {
      isi(g->target());
      g->kirim();
    }
    g->kirim();  // after the end nothing counts
    EXPECT_EQ(g->salah(), k.salah);
    step();
    EXPECT_EQ(bintang_kartu(), k.bintang) << k.salah;
    ASSERT_TRUE(lanjut());
    EXPECT_EQ(hasil, k.bintang);
    step();
  }
}

}  // namespace
}  // namespace padaro
