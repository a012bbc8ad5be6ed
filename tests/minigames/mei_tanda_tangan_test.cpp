// Signature tracing: the model curve, covering and stray ink, the hand-in bar, redo, and the
// stars by accuracy.
#include <gtest/gtest.h>

#include <vector>

#include "minigames/jejak_setir.hpp"
#include "minigames/mei_tanda_tangan.hpp"
#include "support/minigame_test.hpp"

namespace padaro {
namespace {

using eng::Vector2;

// Plays signature tracing through simulated presses, moves and releases, then reads back the
// covered samples, the ink and stray counts and the star card. The stroke helpers and tertutup
// work through g, so buka_ttd has to run before them. A test that plays a second game first leaves
// the open one, by "Lewati" or by lanjut after the card, and steps a frame before opening again.
// The last test needs no game and checks the JejakSetir geometry on plain numbers.
class MeiTandaTanganTest : public padaro_test::MinigameTest {
 protected:
  // The cast leaves g null when the opened game is of another type, so tests assert on the result
  // before touching g.
  MeiTandaTangan* buka_ttd(eng::Dictionary opsi = {}) {
    g = dynamic_cast<MeiTandaTangan*>(buka("tanda_tangan", std::move(opsi)));
    return g;
  }
  // One stroke through samples dari..ke (either direction), a sample a frame.
  void telusuri(int dari, int ke) {
    // The loop stops one step past ke, so ke itself gets a move in either direction: telusuri(60,
    // 10) goes 59, 58, ... 10 and ends at i == 9. With dari equal to ke there is only the press
    // and the release.
    const int arah = ke >= dari ? 1 : -1;
    tekan(g->garis()[size_t(dari)]);
    for (int i = dari + arah; i != ke + arah; i += arah) gerak(g->garis()[size_t(i)]);
    lepas(g->garis()[size_t(ke)]);
  }
  void serahkan() { ketuk(MeiTandaTangan::BTN_SERAH.center()); }
  // Copies the flags out, so one game's cover can be compared with that of a game opened later.
  std::vector<bool> tertutup() const {
    std::vector<bool> out;
    for (int i = 0; i < MeiTandaTangan::SAMPEL; ++i) out.push_back(g->tertutup(i));
    return out;
  }

  MeiTandaTangan* g = nullptr;
};

TEST_F(MeiTandaTanganTest, TheModelCurveRunsFromTheGreenDotToTheFlag) {
  ASSERT_NE(buka_ttd(), nullptr);
  ASSERT_EQ(g->garis().size(), 90u);
  EXPECT_NEAR(g->garis().front().x, 122.0f, 0.01f);
  EXPECT_NEAR(g->garis().front().y, 330.0f, 0.01f);
  EXPECT_NEAR(g->garis().back().x, 710.0f, 0.01f);
  EXPECT_NEAR(g->garis().back().y, 360.0f, 0.01f);
  // The length is summed over the 89 straight pieces between neighbouring samples, about 16.7 px
  // each on average.
  float panjang = 0;
  for (size_t i = 1; i < g->garis().size(); ++i) panjang += g->garis()[i].distance_to(g->garis()[i - 1]);
  EXPECT_NEAR(panjang, 1490.0f, 40.0f);
  EXPECT_EQ(g->jumlah_tertutup(), 0);
}

// The bar lies at 60 %: 54 / 90 is 0.6 exactly, while 53 / 90 is about 0.589 and is refused.
TEST_F(MeiTandaTanganTest, TheNoteIsTakenFrom54Of90Samples) {
  // A tight pen covers one sample a tap.
  for (const auto& [n, diterima] : {std::pair{53, false}, std::pair{54, true}}) {
    ASSERT_NE(buka_ttd({{"toleransi", 1.0}}), nullptr);
    for (int i = 0; i < n; ++i) ketuk(g->garis()[size_t(i)]);
    ASSERT_EQ(g->jumlah_tertutup(), n);
    serahkan();
    EXPECT_EQ(g->selesai_main, diterima) << n;
    EXPECT_EQ(g->peringatan(), !diterima) << n;
    if (!diterima) {
      // At 60 frames a second, 121 frames are one more than the warning's 2 s.
      step(121);
      EXPECT_FALSE(g->peringatan()) << "the warning shows for 2 s";
      // A refused note leaves the game open, so it must be left by hand before the next case opens
      // its own.
      ASSERT_TRUE(tap_control_with_text("Lewati"));
    } else {
      EXPECT_EQ(bintang_kartu(), 1) << "60 % covered without stray ink";
      ASSERT_TRUE(lanjut());
    }
    step();
  }
}

TEST_F(MeiTandaTanganTest, StrayInkWeighsAgainstFullCover) {
  struct Kasus {
    int jauh_per_tiga;  // stray taps for every three points on the curve
    double akurasi;
    int bintang;
  } kasus[] = {{0, 1.0, 3}, {2, 0.8, 2}};
  for (const Kasus& k : kasus) {
    ASSERT_NE(buka_ttd(), nullptr);
    telusuri(0, 89);
    ASSERT_EQ(g->jumlah_tertutup(), 90);
    ASSERT_EQ(g->titik_jauh(), 0);
    // Round the traced points up to a multiple of three with taps on the curve.
    while (g->titik_tinta() % 3) ketuk(g->garis()[45]);
    // With 300 points on the curve this gives 300 / 3 * 2 = 200 stray taps, so 2 of every 5 points
    // are stray. The division is exact only because of the rounding up above.
    const int jauh = g->titik_tinta() / 3 * k.jauh_per_tiga;
    // Far outside the signature box still counts.
    for (int i = 0; i < jauh; ++i) ketuk({820, 150});
    EXPECT_EQ(g->titik_jauh(), jauh);
    EXPECT_NEAR(g->akurasi(), k.akurasi, 1e-9);
    serahkan();
    // Handing in only brings up the card; the result arrives after lanjut. In the second case this
    // also needs the first case's result to have been cleared on opening.
    EXPECT_EQ(hasil, std::nullopt);
    EXPECT_EQ(bintang_kartu(), k.bintang);
    ASSERT_TRUE(lanjut());
    step();
    EXPECT_EQ(hasil, k.bintang);
  }
}

TEST_F(MeiTandaTanganTest, BackwardsScoresAsForwards) {
  ASSERT_NE(buka_ttd(), nullptr);
  telusuri(10, 60);
  // Cover and accuracy are taken before "Lewati", because g points at another game afterwards.
  const std::vector<bool> maju = tertutup();
  const double akurasi_maju = g->akurasi();
  ASSERT_TRUE(tap_control_with_text("Lewati"));
  step();
  ASSERT_NE(buka_ttd(), nullptr);
  telusuri(60, 10);
  EXPECT_EQ(tertutup(), maju);
  EXPECT_DOUBLE_EQ(g->akurasi(), akurasi_maju);
}

TEST_F(MeiTandaTanganTest, RedoClearsEverything) {
  ASSERT_NE(buka_ttd(), nullptr);
  telusuri(0, 70);
  ketuk({820, 150});
  // More than 54 samples would pass the hand-in bar, so the refusal after the redo can only come
  // from the cleared cover.
  ASSERT_GT(g->jumlah_tertutup(), 54);
  ketuk(MeiTandaTangan::BTN_ULANG.center());
  EXPECT_EQ(g->jumlah_tertutup(), 0);
  EXPECT_EQ(g->titik_tinta(), 0);
  EXPECT_EQ(g->titik_jauh(), 0);
  EXPECT_TRUE(g->tinta().empty());
  serahkan();
  EXPECT_FALSE(g->selesai_main) << "the strokes before the redo no longer count";
  // A move after the redo draws nothing: the stroke ended with it.
  gerak(g->garis()[20]);
  EXPECT_TRUE(g->tinta().empty());
}

TEST_F(MeiTandaTanganTest, AQuickSwipeIsFilledInEverySixPixels) {
  ASSERT_NE(buka_ttd(), nullptr);
  // Copied by value, so the same two points serve both games. A single move jumps three samples
  // ahead, which leaves the samples between to the filling in.
  const Vector2 a = g->garis()[0], b = g->garis()[3];
  tekan(a);
  gerak(b);
  lepas(b);
  const std::vector<bool> cepat = tertutup();
  ASSERT_EQ(g->tinta().size(), 1u);
  const std::vector<Vector2> goresan = g->tinta()[0];
  for (size_t i = 1; i < goresan.size(); ++i) EXPECT_LE(goresan[i].distance_to(goresan[i - 1]), 6.0f + 1e-3f);
  EXPECT_EQ(g->titik_tinta(), int(goresan.size()));
  ASSERT_TRUE(tap_control_with_text("Lewati"));
  step();
  ASSERT_NE(buka_ttd(), nullptr);
  tekan(a);
  // The same line again in 20 small moves must cover exactly the samples that the one jump
  // covered.
  for (int k = 1; k <= 20; ++k) gerak(a + (b - a) * (float(k) / 20));
  lepas(b);
  EXPECT_EQ(tertutup(), cepat);
  // A move under 3 px adds nothing.
  tekan({400, 200});
  gerak({402, 200});
  EXPECT_EQ(g->tinta().back().size(), 1u);
}

TEST(JejakSetirTest, DistancesAndSteering) {
  EXPECT_FLOAT_EQ(JejakSetir::jarak_ke_ruas({5, 3}, {0, 0}, {10, 0}), 3.0f);
  // The nearest point of the endless line would be (-3, 0), off the segment, so the distance runs
  // to the end (0, 0): sqrt(9 + 16) = 5.
  EXPECT_FLOAT_EQ(JejakSetir::jarak_ke_ruas({-3, 4}, {0, 0}, {10, 0}), 5.0f);
  // A segment of no length counts as a point and must not lead to a division by zero.
  EXPECT_FLOAT_EQ(JejakSetir::jarak_ke_ruas({3, 4}, {0, 0}, {0, 0}), 5.0f);
  const Vector2 kurva[] = {{0, 0}, {10, 0}, {10, 10}};
  EXPECT_FLOAT_EQ(JejakSetir::jarak_ke_kurva({12, 5}, kurva), 2.0f);
  EXPECT_EQ(JejakSetir::jepit({-5, 50}, eng::Rect2(0, 0, 10, 20)), Vector2(0, 20));
  EXPECT_DOUBLE_EQ(JejakSetir::kejar(0, 100, 520, 0.1), 52.0);
  // A step may be up to 52, but the goal is only 10 away, so the value stops on it instead of
  // passing it.
  EXPECT_DOUBLE_EQ(JejakSetir::kejar(50, 40, 520, 0.1), 40.0);
  JejakSetir::Target t{330, 235, 425};
  t.arahkan(1000);
  EXPECT_EQ(t.nilai, 425);
  // The axis moves the value by -1 * 320 * 0.5 = -160, from the upper limit 425 down to 265.
  t.sumbu(-1.0f, 320, 0.5);
  EXPECT_EQ(t.nilai, 265);
}

}  // namespace
}  // namespace padaro
