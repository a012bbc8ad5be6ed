// The drum pattern: taps during the Ustad's playing do nothing, a wrong beat repeats the same
// pattern, a clean game is 12 beats and 3 stars, wrong beats add up over patterns, the enlarged
// circles give "DUG" the overlap, and an empty first pattern is refused.
#include <gtest/gtest.h>

#include "minigames/ustad_beduk.hpp"
#include "support/minigame_test.hpp"

namespace padaro {
namespace {

using Tahap = UstadBeduk::Tahap;

// Plays the drum game by waiting for the player's turn and then tapping drums read from the game's
// own pattern. SetUp opens the game, so the tests on this fixture start in the pause before the
// first demonstration. The helpers wait for the turn themselves and can be chained, whether the
// last beat finished a pattern or sent it back to be repeated. The circle test needs no open game,
// and the options test opens its own.
class UstadBedukTest : public padaro_test::MinigameTest {
 protected:
  void SetUp() override {
    MinigameTest::SetUp();
    g = dynamic_cast<UstadBeduk*>(buka("tabuh_beduk"));
    ASSERT_NE(g, nullptr);
  }
  // Gives up after 600 frames, 10 s. A failed ASSERT here leaves only this helper, not the test
  // that called it.
  void tunggu_giliran() {
    for (int n = 0; n < 60 * 10 && g->tahap() != Tahap::GILIRAN; ++n) step();
    ASSERT_EQ(g->tahap(), Tahap::GILIRAN);
  }
  void ketuk_drum(int i) { ketuk(UstadBeduk::PUSAT[size_t(i)]); }
  // The next drum, wrapping round from the last to 0, so the index stays valid and differs from d.
  int bukan(int d) const { return (d + 1) % UstadBeduk::PAD; }
  void pola_benar() {
    tunggu_giliran();
    // Loops over a copy, because the last right beat can put a new pattern in place while the loop
    // is still running.
    for (int d : std::vector<int>(g->pola())) ketuk_drum(d);
  }
  void satu_salah() {
    tunggu_giliran();
    // Reads the beat now due, so the tap is wrong wherever in the pattern the player stands.
    ketuk_drum(bukan(g->pola()[size_t(g->posisi())]));
  }

  UstadBeduk* g = nullptr;
};

TEST_F(UstadBedukTest, TapsWhileTheUstadPlaysAreIgnored) {
  EXPECT_EQ(g->tahap(), Tahap::JEDA);
  ketuk_drum(0);
  run_seconds(1.1);
  EXPECT_EQ(g->tahap(), Tahap::DEMO);
  for (int i = 0; i < UstadBeduk::PAD; ++i) ketuk_drum(i);
  EXPECT_EQ(g->salah(), 0);
  EXPECT_EQ(g->tahap(), Tahap::DEMO);
  tunggu_giliran();
  EXPECT_EQ(g->posisi(), 0);
}

TEST_F(UstadBedukTest, AWrongBeatRepeatsTheSamePattern) {
  const std::vector<int> pola = g->pola();
  tunggu_giliran();
  ketuk_drum(pola[0]);
  ketuk_drum(bukan(pola[1]));
  EXPECT_EQ(g->salah(), 1);
  EXPECT_EQ(g->tahap(), Tahap::JEDA);
  EXPECT_EQ(g->pola(), pola);
  run_seconds(1.1);
  EXPECT_EQ(g->tahap(), Tahap::JEDA) << "the pause after a wrong beat is 1.2 s";
  tunggu_giliran();
  EXPECT_EQ(g->posisi(), 0);
}

TEST_F(UstadBedukTest, ACleanGameIsTwelveBeatsAndThreeStars) {
  int ketukan = 0;
  for (int r = 0; r < 3; ++r) {
    // Checked before playing, since finishing a pattern already brings the next: 3 + 4 + 5 = 12
    // beats.
    EXPECT_EQ(g->pola().size(), size_t(3 + r));
    ketukan += int(g->pola().size());
    pola_benar();
  }
  EXPECT_EQ(ketukan, 12);
  EXPECT_TRUE(g->selesai_main);
  EXPECT_EQ(g->bintang, 3);
}

TEST_F(UstadBedukTest, WrongBeatsAddUpAndTheFifthEndsAtOnce) {
  for (auto [salah, bintang] : {std::pair{0, 3}, {1, 2}, {2, 2}, {3, 1}, {4, 1}}) {
    EXPECT_EQ(UstadBeduk::bintang_dari_salah(salah), bintang) << salah;
  }
  // One wrong beat in each of the first two patterns makes 2 in all. Finishing a pattern must not
  // reset the count, or the game would end with 3 stars.
  satu_salah();
  pola_benar();
  satu_salah();
  pola_benar();
  pola_benar();
  EXPECT_TRUE(g->selesai_main);
  EXPECT_EQ(g->bintang, 2);
}

TEST_F(UstadBedukTest, TheFifthWrongBeatEndsTheGameWithOneStar) {
  for (int k = 0; k < 4; ++k) satu_salah();
  EXPECT_FALSE(g->selesai_main);
  satu_salah();
  EXPECT_TRUE(g->selesai_main);
  EXPECT_EQ(g->bintang, 1);
}

TEST(UstadBedukDrum, TheEnlargedCirclesGiveDugTheOverlap) {
  EXPECT_EQ(UstadBeduk::drum_di({350, 360}), 0);
  // Shows that the point also lies within 14 px of drum 1's edge, so drum 0 wins a real overlap.
  EXPECT_LE(eng::Vector2(350, 360).distance_to(UstadBeduk::PUSAT[1]), UstadBeduk::UKURAN[1] + 14.0f);
  EXPECT_EQ(UstadBeduk::drum_di({430, 360}), 1);
  EXPECT_EQ(UstadBeduk::drum_di({590, 300}), 2);
  EXPECT_EQ(UstadBeduk::drum_di({720, 360}), -1);
}

// Kept apart from UstadBedukTest, whose SetUp has already opened a game with the default options.
class UstadBedukOpsiTest : public padaro_test::MinigameTest {};

TEST_F(UstadBedukOpsiTest, AnEmptyFirstPatternIsRefused) {
  auto* b = dynamic_cast<UstadBeduk*>(buka("tabuh_beduk", {{"panjang_awal", 0}}));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->panjang_awal, 1);
  EXPECT_EQ(b->pola().size(), 1u);
}

}  // namespace
}  // namespace padaro
