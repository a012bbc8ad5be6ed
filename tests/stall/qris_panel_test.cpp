// The QR scan driven by dragging the card with the pointer, frame by frame.
#include "stall/qris_panel.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "support/test_game.hpp"

namespace {

using padaro::QrisPanel;

// Runs a real panel in the game tree and plays a scan through pointer events, then reads back the
// card position, the progress and how often the panel reported completion. Test points are written
// in the scan area's own coordinates and shifted to the screen by the stored origin. That origin
// is only known once the panel has been opened, so buka comes before any pointer helper. Time
// advances by whole frames, which is why durations are compared with a tolerance.
class QrisPanelTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    panel = root()->add_child(std::make_unique<QrisPanel>());
    panel->selesai.connect([this] { ++selesai; });
    step();
  }
  // Opens with the phone held still, so the target stays where the card is held.
  void buka(float goyang = 0) {
    panel->goyang = goyang;
    panel->open("Jamal", 15000);
    run_seconds(0.35);  // the area has grown to its full size and takes presses
    // Read only after the opening has finished, because every later pointer position is offset by
    // this corner.
    asal = panel->get_node_as<eng::Control>("Isi/Area")->get_screen_rect().position;
  }
  eng::Vector2 layar(eng::Vector2 p) const { return asal + p; }
  // Takes the card from home and puts it on the target's middle.
  void pegang_di_target() {
    // The press has to land on the card itself, since a drag does not start anywhere else.
    pointer_down(layar(QrisPanel::RUMAH_KARTU));
    pointer_move(layar(panel->rect_target(0).center()));
  }
  // Frames until the scan is done, at most a few seconds.
  double tahan_sampai_selesai() {
    double t = 0;
    // The five-second cap ends the loop if the scan never completes; the time returned is then far
    // outside what the callers accept.
    while (!panel->done && t < 5) {
      step();
      t += FRAME;
    }
    return t;
  }

  QrisPanel* panel = nullptr;
  eng::Vector2 asal;
  int selesai = 0;
};

TEST_F(QrisPanelTest, HoldingTheCardInPlaceScansInTheSetTime) {
  buka();
  pegang_di_target();
  ASSERT_TRUE(panel->sedang_diseret());
  ASSERT_TRUE(panel->kartu_pas());
  const double t = tahan_sampai_selesai() + 2 * FRAME;  // the frames of the drag itself
  EXPECT_NEAR(t, 1.3, 0.05);
  EXPECT_TRUE(panel->done);
  EXPECT_FALSE(panel->sedang_diseret());
  EXPECT_EQ(panel->progress, 1.0);
}

TEST_F(QrisPanelTest, AnInterruptedScanLosesProgressAndFinishesLater) {
  buka();
  pegang_di_target();
  while (panel->progress < 0.5) step();
  const double sisa = 1.0 - panel->progress;
  pointer_move(layar({600, 470}));  // off the target for one frame
  EXPECT_FALSE(panel->kartu_pas());
  // One frame off the target may cost at most 0.7 of progress per second, and the 1e-9 absorbs
  // rounding. The next check demands that something was lost, so progress neither freezes nor
  // drops to zero.
  EXPECT_LT(1.0 - panel->progress, sisa + 0.7 * FRAME + 1e-9);
  EXPECT_GT(1.0 - panel->progress, sisa);
  pointer_move(layar(panel->rect_target(0).center()));
  const double t = tahan_sampai_selesai() + FRAME;
  // About half the scan was left, and half of the full 1.3 seconds is 0.65.
  EXPECT_NEAR(t, 0.65, 0.06);
}

TEST_F(QrisPanelTest, TheCardRestsOutsideTheTargetAndGlidesHome) {
  buka(90);
  EXPECT_EQ(panel->posisi_kartu(), QrisPanel::RUMAH_KARTU);
  EXPECT_FALSE(panel->kartu_pas());
  // Y grows downwards, so even with a margin of 6 the target ends above the card's resting point.
  // Otherwise an untouched card could scan by itself.
  EXPECT_LT(panel->rect_target(0).grown(6).end().y, QrisPanel::RUMAH_KARTU.y);
  run_seconds(1);
  EXPECT_EQ(panel->progress, 0);

  pegang_di_target();
  pointer_up(layar(panel->rect_target(0).center()));
  EXPECT_FALSE(panel->sedang_diseret());
  run_seconds(1);
  EXPECT_NEAR(panel->posisi_kartu().x, QrisPanel::RUMAH_KARTU.x, 0.5);
  EXPECT_NEAR(panel->posisi_kartu().y, QrisPanel::RUMAH_KARTU.y, 0.5);
}

TEST_F(QrisPanelTest, TheDragIsClampedAndStartsOnlyOnTheCard) {
  buka();
  pointer_down(layar({100, 100}));
  // Moving with the pointer already down must not pick up the card either.
  pointer_move(layar({300, 300}));
  EXPECT_FALSE(panel->sedang_diseret());
  pointer_up(layar({300, 300}));

  struct Kasus {
    eng::Vector2 ke, kartu;
  };
  pointer_down(layar(QrisPanel::RUMAH_KARTU));
  // One press serves all three moves. The card stays within x 80 to 640 and y 300 to 470: (2000,
  // 2000) becomes (640, 470), while (400, 350) lies inside and is kept.
  for (Kasus k : {Kasus{{-200, -200}, {80, 300}}, {{2000, 2000}, {640, 470}}, {{400, 350}, {400, 350}}}) {
    pointer_move(layar(k.ke));
    EXPECT_EQ(panel->posisi_kartu(), k.kartu) << k.ke.x << "," << k.ke.y;
  }
}

TEST_F(QrisPanelTest, OnceDoneItIgnoresPressesAndClosesAfterItsSuccessScreen) {
  buka();
  pegang_di_target();
  tahan_sampai_selesai();
  pointer_up(layar({360, 350}));
  const eng::Vector2 kartu = panel->posisi_kartu();
  // Pressing exactly where the card lies leaves the finished state as the only reason for the drag
  // to be refused.
  pointer_down(layar(kartu));
  pointer_move(layar({100, 470}));
  EXPECT_FALSE(panel->sedang_diseret());
  EXPECT_EQ(panel->posisi_kartu(), kartu);
  run_seconds(0.9);
  EXPECT_EQ(selesai, 0);
  EXPECT_TRUE(panel->is_visible());
  // Still open after the 0.9 seconds, closed after 0.2 more; the signal arrives with the closing,
  // not with the end of the scan, and must not repeat.
  run_seconds(0.2);
  EXPECT_EQ(selesai, 1);
  EXPECT_FALSE(panel->is_visible());
  run_seconds(1);
  EXPECT_EQ(selesai, 1);
}

TEST_F(QrisPanelTest, TheCardPatternIsTheSameEveryRunWithThreeFinderSquares) {
  auto* kedua = root()->add_child(std::make_unique<QrisPanel>());
  step();
  EXPECT_EQ(kedua->pola(), panel->pola());
  // Cells are stored row by row, so (3, 2) is at index 2 * SEL + 3.
  const auto sel = [&](int x, int y) { return panel->pola()[size_t(y * QrisPanel::SEL + x)]; };
  // Each square is 7 cells wide: dark corners at offsets 0 and 6, a light ring at 1 and a dark
  // centre at 3.
  for (auto [sx, sy] : {std::pair{0, 0}, std::pair{14, 0}, std::pair{0, 14}}) {
    EXPECT_TRUE(sel(sx, sy));
    EXPECT_TRUE(sel(sx + 6, sy + 6));
    EXPECT_FALSE(sel(sx + 1, sy + 1));
    EXPECT_TRUE(sel(sx + 3, sy + 3));
  }
  EXPECT_FALSE(sel(7, 0));
  EXPECT_FALSE(sel(7, 7));
  EXPECT_FALSE(sel(13, 3));
  EXPECT_FALSE(sel(3, 13));
  int gelap = 0, semua = 0;
  // Starting at 8 in both directions skips all three squares and their light borders, leaving only
  // the filler cells, of which 36 to 60 percent must be dark.
  for (int y = 8; y < QrisPanel::SEL; ++y) {
    for (int x = 8; x < QrisPanel::SEL; ++x) {
      gelap += sel(x, y);
      ++semua;
    }
  }
  EXPECT_NEAR(double(gelap) / semua, 0.48, 0.12);
}

}  // namespace
