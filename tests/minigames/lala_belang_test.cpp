// Finding the cat: a first peek on the cat costs nothing, hints by the larger of the column and
// row differences, an open place and the pause after a find ignore taps, stars over three rounds.
#include <gtest/gtest.h>

#include "minigames/lala_belang.hpp"
#include "support/minigame_test.hpp"

namespace padaro {
namespace {

// Taps the centres of the places and asks g->kucing() where the cat is, so that a test can choose
// between a miss and a find. SetUp opens a fresh game for each test. A round goes from misses to
// the find and then through a pause into the next round with all places closed; main_ronde plays
// that whole sequence, and the third find ends the game.
class LalaBelangTest : public padaro_test::MinigameTest {
 protected:
  void SetUp() override {
    MinigameTest::SetUp();
    g = dynamic_cast<LalaBelang*>(buka("cari_belang"));
    ASSERT_NE(g, nullptr);
  }
  void ketuk_tempat(int i) { ketuk(LalaBelang::kotak(i).center()); }
  // Returns the k-th closed place without the cat, counting from 0. The order of the conditions
  // matters: k goes down only for places that qualify. With the cat at 0 and place 1 open, k = 0
  // gives 2 and k = 1 gives 3.
  int bukan_kucing(int k = 0) const {
    for (int i = 0; i < LalaBelang::JUMLAH; ++i) {
      if (i != g->kucing() && !g->dibuka(i) && k-- == 0) return i;
    }
    return -1;
  }
  // Misses salah places, finds the cat and waits out the pause.
  void main_ronde(int salah) {
    // The place is looked up anew for each miss, because the one just tapped is open and would
    // ignore a second tap.
    for (int k = 0; k < salah; ++k) ketuk_tempat(bukan_kucing());
    ketuk_tempat(g->kucing());
    run_seconds(1.4);
  }

  LalaBelang* g = nullptr;
};

TEST_F(LalaBelangTest, AFirstPeekOnTheCatCostsNothing) {
  ketuk_tempat(g->kucing());
  EXPECT_TRUE(g->ketemu());
  EXPECT_EQ(g->salah(), 0);
  EXPECT_TRUE(g->petunjuk_sekarang().empty());
}

TEST_F(LalaBelangTest, HintsFollowTheLargerOfColumnAndRowDistance) {
  struct Kasus {
    int a, b, d;
    std::string_view petunjuk;
  };
  // The distances fit four places to a row: 1 and 6 are one column and one row apart, giving 1,
  // while 4 and 2 are two columns and one row apart, giving 2.
  for (const Kasus& k : {Kasus{1, 2, 1, "Panas! Meongnya dekat sekali"}, Kasus{1, 5, 1, "Panas! Meongnya dekat sekali"},
                         Kasus{1, 6, 1, "Panas! Meongnya dekat sekali"}, Kasus{0, 2, 2, "Hangat... meongnya agak dekat"},
                         Kasus{4, 2, 2, "Hangat... meongnya agak dekat"}, Kasus{0, 3, 3, "Dingin... meongnya jauh"},
                         Kasus{7, 4, 3, "Dingin... meongnya jauh"}}) {
    EXPECT_EQ(LalaBelang::jarak(k.a, k.b), k.d) << k.a << "," << k.b;
    EXPECT_EQ(LalaBelang::petunjuk_untuk(k.d), k.petunjuk);
  }
  const int i = bukan_kucing();
  ketuk_tempat(i);
  EXPECT_EQ(g->salah(), 1);
  EXPECT_EQ(g->petunjuk_sekarang(), LalaBelang::petunjuk_untuk(LalaBelang::jarak(i, g->kucing())));
  run_seconds(2.1);
  EXPECT_TRUE(g->petunjuk_sekarang().empty()) << "the hint shows for 2 s";
}

TEST_F(LalaBelangTest, AnOpenPlaceAndThePauseAfterAFindIgnoreTaps) {
  const int i = bukan_kucing();
  ketuk_tempat(i);
  run_seconds(2.1);
  // The first hint has run out by now, so an empty hint afterwards proves that this tap raised no
  // new one.
  ketuk_tempat(i);
  EXPECT_EQ(g->salah(), 1);
  EXPECT_TRUE(g->petunjuk_sekarang().empty());

  ketuk_tempat(g->kucing());
  ketuk_tempat(bukan_kucing());  // inside the 1.2 s pause
  EXPECT_EQ(g->salah(), 1);
  EXPECT_EQ(g->ronde(), 1);
  run_seconds(1.3);
  EXPECT_EQ(g->ronde(), 2);
  EXPECT_FALSE(g->ketemu());
  for (int k = 0; k < LalaBelang::JUMLAH; ++k) EXPECT_FALSE(g->dibuka(k));
  EXPECT_TRUE(g->petunjuk_sekarang().empty());
}

TEST_F(LalaBelangTest, StarsCountWrongPeeksOverAllRounds) {
  for (auto [salah, bintang] : {std::pair{0, 3}, {3, 3}, {4, 2}, {7, 2}, {8, 1}, {21, 1}}) {
    EXPECT_EQ(LalaBelang::bintang_dari_salah(salah), bintang) << salah;
  }
  // The rounds add up to 2 + 0 + 2 = 4 wrong peeks, the lowest count that costs a star, so a count
  // restarted each round would show up here.
  main_ronde(2);
  main_ronde(0);
  EXPECT_FALSE(g->selesai_main);
  main_ronde(2);
  EXPECT_TRUE(g->selesai_main);
  EXPECT_EQ(g->salah(), 4);
  EXPECT_EQ(g->bintang, 2);
}

}  // namespace
}  // namespace padaro
