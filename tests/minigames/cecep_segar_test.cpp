// The fish quiz: every round has one fresh fish and two with one or two stale signs, a wrong
// fish is veiled with its first stale sign explained, overlapping boxes go to the left fish, the
// last round ends at once, and the stars by wrong choices.
#include <gtest/gtest.h>

#include "minigames/cecep_segar.hpp"
#include "support/minigame_test.hpp"

namespace padaro {
namespace {

class CecepSegarTest : public padaro_test::MinigameTest {
 protected:
  void SetUp() override {
    MinigameTest::SetUp();
    g = dynamic_cast<CecepSegar*>(buka("tebak_segar"));
    ASSERT_NE(g, nullptr);
  }
  int salah_satu() const { return g->benar() == 0 ? 1 : 0; }
  void ketuk_ikan(int i) { ketuk(CecepSegar::POSISI[size_t(i)]); }

  CecepSegar* g = nullptr;
};

TEST_F(CecepSegarTest, EachRoundHasOneFreshFishAndNeverAFullyStaleOne) {
  for (int n = 0; n < 60; ++n) {
    int segar = 0;
    for (const CecepSegar::Ikan& ikan : g->ikan()) {
      const int basi = !ikan.mata + !ikan.insang + !ikan.kulit;
      EXPECT_LE(basi, 2);
      segar += basi == 0;
      EXPECT_EQ(ikan.warna, g->ikan()[0].warna);
    }
    EXPECT_EQ(segar, 1);
    EXPECT_TRUE(g->ikan()[size_t(g->benar())].segar());
    g->jumlah_ronde = 1000;  // keep drawing rounds
    g->pilih(g->benar());
  }
}

TEST_F(CecepSegarTest, AWrongFishIsVeiledAndItsFirstStaleSignExplained) {
  CecepSegar::Ikan mata_insang{.mata = false, .insang = false};
  CecepSegar::Ikan insang_kulit{.insang = false, .kulit = false};
  EXPECT_EQ(CecepSegar::alasan(mata_insang), "Matanya keruh dan cekung, itu tanda ikan sudah lama.");
  EXPECT_EQ(CecepSegar::alasan(insang_kulit), "Insangnya pucat kecoklatan, ikan segar insangnya merah cerah.");

  const int i = salah_satu();
  ketuk_ikan(i);
  EXPECT_EQ(g->salah(), 1);
  EXPECT_TRUE(g->ikan()[size_t(i)].redup);
  EXPECT_EQ(g->pesan().teks, CecepSegar::alasan(g->ikan()[size_t(i)]));
  run_seconds(3.0);  // the message is gone
  ketuk_ikan(i);     // a veiled fish is no choice at all
  EXPECT_EQ(g->salah(), 1);
  EXPECT_FALSE(g->pesan().tampil());
  EXPECT_EQ(g->ronde(), 1);
}

TEST_F(CecepSegarTest, OverlappingBoxesGoToTheLeftFish) {
  EXPECT_TRUE(CecepSegar::kotak(0).has_point({300, 352}));
  EXPECT_TRUE(CecepSegar::kotak(1).has_point({300, 352}));
  const int ronde = g->ronde();
  ketuk({300, 352});
  if (g->benar() == 0) {
    EXPECT_EQ(g->ronde(), ronde + 1);
  } else {
    EXPECT_TRUE(g->ikan()[0].redup);
    EXPECT_FALSE(g->ikan()[1].redup);
  }
}

TEST_F(CecepSegarTest, StarsCountWrongChoicesAndTheLastRoundEndsAtOnce) {
  for (auto [salah, bintang] : {std::pair{0, 3}, {1, 2}, {2, 2}, {3, 1}, {10, 1}}) {
    EXPECT_EQ(CecepSegar::bintang_dari_salah(salah), bintang) << salah;
  }
  for (int r = 1; r <= g->jumlah_ronde; ++r) {
    if (r == 2) ketuk_ikan(salah_satu());
    if (r == 4) ketuk_ikan(salah_satu());
    if (r == g->jumlah_ronde) run_seconds(2.5);  // the last messages have gone
    ketuk_ikan(g->benar());
  }
  EXPECT_TRUE(g->selesai_main);
  EXPECT_EQ(g->ronde(), g->jumlah_ronde);
  EXPECT_FALSE(g->pesan().tampil()) << "no \"Betul!\" after the last round";
  EXPECT_EQ(g->salah(), 2);
  EXPECT_EQ(g->bintang, 2);
}

}  // namespace
}  // namespace padaro
