// Trick recording: the lead-in, one take per flight, the window's bounds, the messages, Space
// and its repeats, the game's end and Pak Damar's walk.
#include <gtest/gtest.h>

#include "engine/input_event.hpp"
#include "minigames/jamal_konten.hpp"
#include "support/minigame_test.hpp"

namespace padaro {
namespace {

using eng::Vector2;
using J = JamalKonten;

// Plays the trick-recording game through the shared fixture with taps, key events and direct calls
// such as set_wkt and rekam. Positions inside a flight are given as fractions of dur(), because
// the flights get shorter one after another and a fixed time would fall elsewhere in each. Every
// test opens the game through buka_konten first, since g is null until then.
class JamalKontenTest : public padaro_test::MinigameTest {
 protected:
  J* buka_konten(eng::Dictionary opsi = {}) {
    g = dynamic_cast<J*>(buka("rekam_konten", std::move(opsi)));
    return g;
  }
  void spasi(bool echo) {
    push(eng::KeyEvent{eng::Key::SPACE, true, echo});
    step();
  }
  J* g = nullptr;
  const Vector2 P{300, 300};
};

TEST_F(JamalKontenTest, ALeadInTapKeepsTheTakeAndASecondTapDoesNothing) {
  ASSERT_NE(buka_konten(), nullptr);
  run_seconds(0.4);
  ketuk(P);
  EXPECT_FALSE(g->diambil());
  EXPECT_EQ(g->bagus() + g->gagal(), 0);
  // Jumps to the middle of the window instead of stepping there. The take at 0.9 would be a late
  // one, so gagal staying 0 shows that this flight's single take was already spent.
  g->set_wkt(0.5 * g->dur());
  g->rekam();
  EXPECT_EQ(g->bagus(), 1);
  g->set_wkt(0.9 * g->dur());
  g->rekam();
  EXPECT_EQ(g->bagus(), 1);
  EXPECT_EQ(g->gagal(), 0);
}

TEST_F(JamalKontenTest, TheWindowHoldsFromFortyToSixtyPercentAndNamesEarlyAndLate) {
  ASSERT_NE(buka_konten({{"jumlah_trik", 8}}), nullptr);
  struct Kasus {
    double u;
    bool bagus;
    const char* pesan;
  };
  // Running total of the good takes expected so far: over the four cases it goes 1, 2, 2, 2.
  int bagus = 0;
  for (const Kasus k : {Kasus{0.4, true, "Keren! Rekamannya mantap."}, {0.6, true, "Keren! Rekamannya mantap."},
                        {0.39, false, "Yah, Jamal tersandung!"}, {0.61, false, "Terlambat! Triknya sudah lewat."}}) {
    SCOPED_TRACE(k.u);
    const int trik = g->ke();
    g->set_wkt(k.u * g->dur());
    g->rekam();
    bagus += k.bagus;
    EXPECT_EQ(g->bagus(), bagus);
    EXPECT_EQ(g->pesan().teks, k.pesan);
    // The flight runs on to its end before the next trick.
    EXPECT_EQ(g->ke(), trik);
    while (g->ke() == trik) step();
  }
}

TEST_F(JamalKontenTest, AMissedFlightIsLateAndSpaceRepeatsAreIgnored) {
  ASSERT_NE(buka_konten(), nullptr);
  while (g->ke() == 0) step();
  EXPECT_EQ(g->gagal(), 1);
  EXPECT_EQ(g->pesan().teks, "Terlambat! Triknya sudah lewat.");
  // Trick 1: Space held from the lead-in into the window sends only repeats there.
  spasi(false);
  EXPECT_FALSE(g->diambil());
  while (g->wkt() < 0.5 * g->dur()) step();
  // A repeat at mid-window must not use up the take, or the fresh press after it could no longer
  // score.
  spasi(true);
  EXPECT_FALSE(g->diambil());
  spasi(false);
  EXPECT_EQ(g->bagus(), 1);
}

TEST_F(JamalKontenTest, TheGameEndsWithTheSixthFlightAndDamarCrossesOnce) {
  ASSERT_NE(buka_konten(), nullptr);
  // Each flight is 0.12 s shorter than the one before: 1.7 s for flight 0, down to 1.1 s for
  // flight 5.
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(g->durasi_trik(k), 1.7 - 0.12 * k, 1e-9);
  int dilihat = 0;
  bool tadi = false;
  while (!g->selesai_main) {
    if (g->ke() == 5 && g->wkt() > 0.5 * g->dur() && !g->diambil()) {
      g->rekam();
      EXPECT_FALSE(g->selesai_main) << "not at the sixth take";
    }
    if (g->damar_tampil() && !tadi) {
      ++dilihat;
      EXPECT_EQ(g->ke(), 2);
    }
    // Keeps the last frame's state so that dilihat counts changes from hidden to shown, not the
    // frames he is visible.
    tadi = g->damar_tampil();
    step();
  }
  EXPECT_EQ(dilihat, 1);
  EXPECT_EQ(g->bagus(), 1);
  EXPECT_EQ(g->bintang, 1);
}

TEST_F(JamalKontenTest, StarsByGoodTakes) {
  ASSERT_NE(buka_konten(), nullptr);
  for (auto [bagus, b] : {std::pair{6, 3}, {5, 3}, {4, 2}, {3, 2}, {2, 1}, {0, 1}}) {
    EXPECT_EQ(g->bintang_dari_bagus(bagus), b) << bagus;
  }
}

}  // namespace
}  // namespace padaro
