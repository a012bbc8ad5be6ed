// Dangdut duet: the chart, the two timing windows, lanes, misses, wild taps and the stars.
#include <gtest/gtest.h>

#include "minigames/damar_dangdut.hpp"
#include "support/minigame_test.hpp"

namespace padaro {
namespace {

using D = DamarDangdut;

class DamarDangdutTest : public padaro_test::MinigameTest {
 protected:
  D* buka_dangdut(eng::Dictionary opsi = {}) {
    g = dynamic_cast<D*>(buka("dangdut", std::move(opsi)));
    return g;
  }
  D* g = nullptr;
};

TEST_F(DamarDangdutTest, TheChartStepsByBeatsOfPointSixOrPointNine) {
  ASSERT_NE(buka_dangdut(), nullptr);
  ASSERT_EQ(g->nada().size(), 26u);
  EXPECT_DOUBLE_EQ(g->nada()[0].waktu, 1.2);
  for (size_t i = 1; i < g->nada().size(); ++i) {
    // Times are sums of doubles, so the gaps are compared with a small tolerance.
    const double d = g->nada()[i].waktu - g->nada()[i - 1].waktu;
    EXPECT_TRUE(std::abs(d - 0.6) < 1e-9 || std::abs(d - 0.9) < 1e-9) << d;
  }
  // The 26 beats have 25 gaps: all short gives 1.2 + 25 * 0.6 = 16.2, all long gives 1.2 + 25 *
  // 0.9 = 23.7.
  EXPECT_GE(g->nada().back().waktu, 16.2 - 1e-9);
  EXPECT_LE(g->nada().back().waktu, 23.7 + 1e-9);
}

TEST_F(DamarDangdutTest, ATapIsJudgedByItsDistanceInItsOwnLane) {
  struct Kasus {
    double jarak;
    int status;
    int kombo;
  };
  // A distance is song time minus beat time, so negative means early. Up to 0.1 counts as PAS on
  // either side, 0.15 and 0.22 as BAGUS, and at 0.25 the tap leaves the beat waiting.
  for (const Kasus k : {Kasus{0.1, D::PAS, 1}, {-0.1, D::PAS, 1}, {0.15, D::BAGUS, 1}, {0.22, D::BAGUS, 1},
                        {0.25, D::MENUNGGU, 0}}) {
    SCOPED_TRACE(k.jarak);
    ASSERT_NE(buka_dangdut(), nullptr);
    const D::Nada n = g->nada()[0];
    g->set_lagu(n.waktu + k.jarak);
    // The wrong lane goes first, since a tap in the beat's own lane would already settle its
    // status.
    g->ketuk_jalur((n.jalur + 1) % 3);
    EXPECT_EQ(g->nada()[0].status, D::MENUNGGU) << "another lane's tap judges nothing here";
    g->ketuk_jalur(n.jalur);
    EXPECT_EQ(g->nada()[0].status, k.status);
    EXPECT_EQ(g->kombo(), k.kombo);
    ASSERT_TRUE(tap_control_with_text("Lewati"));
    step(2);
  }
}

TEST_F(DamarDangdutTest, ABeatPastItsWindowIsMissedAndWildTapsCostOnlyTheCombo) {
  ASSERT_NE(buka_dangdut(), nullptr);
  const D::Nada n = g->nada()[0];
  // Still inside the window, which reaches at least 0.22; one step of 1/60 s brings it to about
  // 0.232 and the beat is missed.
  g->set_lagu(n.waktu + 0.215);
  step();
  ASSERT_EQ(g->nada()[0].status, D::LEWAT);
  g->ketuk_jalur(n.jalur);
  EXPECT_EQ(g->nada()[0].status, D::LEWAT);
  // Tapping every lane every frame hits or breaks, never misses a beat.
  for (int i = 0; i < 200; ++i) {
    // With all lanes tapped before each step, a beat is hit as soon as its window opens, so the
    // count stays at the one miss from above.
    for (int j = 0; j < 3; ++j) g->ketuk_jalur(j);
    step();
  }
  EXPECT_EQ(g->hitung(D::LEWAT), 1);
}

TEST_F(DamarDangdutTest, TapsOutsideTheLanesAreIgnored) {
  ASSERT_NE(buka_dangdut(), nullptr);
  wait_until_tappable(g);
  const D::Nada n = g->nada()[0];
  g->set_lagu(n.waktu - 1.0 / 60.0);
  ketuk({729.5f, 300});
  ketuk({129.5f, 300});
  EXPECT_EQ(g->nada()[0].status, D::MENUNGGU);
  // Sets the song back beside the beat, so time spent on the two outside taps cannot push this one
  // out of the narrow window.
  g->set_lagu(n.waktu - 1.0 / 60.0);
  ketuk({D::JALUR_X0 + D::LEBAR_JALUR * (float(n.jalur) + 0.5f), 200});
  EXPECT_EQ(g->nada()[0].status, D::PAS);
}

TEST_F(DamarDangdutTest, StarsByTheShareOfWellTimedBeats) {
  for (auto [status, b] : {std::pair{int(D::PAS), 3}, {int(D::BAGUS), 2}, {int(D::LEWAT), 1}}) {
    ASSERT_NE(buka_dangdut(), nullptr);
    for (size_t i = 0; i < g->nada().size(); ++i) g->set_status(i, status);
    // Jumps just past the tail after the last beat, so a single step ends the song. The statuses
    // are set beforehand, leaving no beat waiting to be judged on the way.
    g->set_lagu(g->nada().back().waktu + D::EKOR + 0.01);
    step();
    EXPECT_EQ(g->bintang, b);
    ASSERT_TRUE(lanjut());
    step(2);
  }
}

TEST_F(DamarDangdutTest, AnEmptyChartStillEnds) {
  ASSERT_NE(buka_dangdut({{"jumlah_nada", 0}}), nullptr);
  // A request for zero beats still yields one. Nobody taps it, so it is missed and the game ends
  // with one star.
  ASSERT_EQ(g->nada().size(), 1u);
  run_seconds(5);
  EXPECT_TRUE(g->selesai_main);
  EXPECT_EQ(g->bintang, 1);
}

}  // namespace
}  // namespace padaro
