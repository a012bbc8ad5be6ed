// Rain racks: the clouds' waits shortening from 2.8 s to 1.5 s, arrivals on schedule while a
// rack is free and in 0.3 s steps while none is, taps that save only a rack under a cloud, the
// stars by racks saved, and Bu Yani's lines playing by the same rules.
#include <gtest/gtest.h>

#include <string>

#include "minigames/yani_jemuran.hpp"
#include "minigames/yanto_jemuran.hpp"
#include "support/minigame_test.hpp"

namespace padaro {
namespace {

class YantoJemuranTest : public padaro_test::MinigameTest {
 protected:
  YantoJemuran* buka_rak(const std::string& kunci, eng::Dictionary opsi = {}) {
    return dynamic_cast<YantoJemuran*>(buka(kunci, std::move(opsi)));
  }
  // Taps every rack that has a cloud.
  static void sapu(YantoJemuranTest& t, YantoJemuran* g) {
    for (int i = 0; i < YantoJemuran::JUMLAH_RAK; ++i) {
      if (g->ancam(i) >= 0) t.ketuk(YantoJemuran::kotak_rak(i).center());
    }
  }
};

TEST_F(YantoJemuranTest, CloudsArriveOnScheduleWithWaitsShorteningToTheLast) {
  YantoJemuran* g = buka_rak("angkat_jemuran");
  ASSERT_NE(g, nullptr);
  const double harap_tiba[] = {1.0, 2.633, 4.2, 5.7, 7.133, 8.5, 9.8, 11.033, 12.2, 13.3, 14.333, 15.3};
  const double harap_tunggu[] = {2.8, 2.682, 2.564, 2.445, 2.327, 2.209, 2.091, 1.973, 1.855, 1.736, 1.618, 1.5};
  int dilihat = 0;
  while (!g->selesai_main && g->waktu_main() < 30) {
    const double t = g->waktu_main();
    for (int i = 0; i < YantoJemuran::JUMLAH_RAK; ++i) {
      if (g->ancam(i) >= 0 && g->muncul() > dilihat) {
        EXPECT_NEAR(t, harap_tiba[dilihat], 0.05) << "cloud " << dilihat + 1;
        EXPECT_NEAR(g->ancam(i), harap_tunggu[dilihat], 0.02) << "cloud " << dilihat + 1;
        dilihat = g->muncul();
      }
    }
    sapu(*this, g);
    step();
  }
  EXPECT_EQ(dilihat, 12);
  EXPECT_EQ(g->selamat(), 12);
  EXPECT_EQ(g->bintang, 3);
}

TEST_F(YantoJemuranTest, TapsSaveOnlyARackUnderACloudAndBusyRacksHoldTheNextCloud) {
  YantoJemuran* g = buka_rak("angkat_jemuran", {{"tunggu_awal", 100.0}, {"tunggu_akhir", 100.0}});
  ASSERT_NE(g, nullptr);
  for (int i = 0; i < YantoJemuran::JUMLAH_RAK; ++i) ketuk(YantoJemuran::kotak_rak(i).center());
  EXPECT_EQ(g->selamat(), 0);  // no cloud yet: taps cost nothing
  run_seconds(12.0);
  EXPECT_EQ(g->muncul(), 5);  // every rack has a cloud: the sixth waits
  ketuk(YantoJemuran::kotak_rak(2).center());
  EXPECT_EQ(g->selamat(), 1);
  EXPECT_GT(g->terlindung(2), 0);
  ketuk(YantoJemuran::kotak_rak(2).center());  // under cover, no cloud: nothing
  EXPECT_EQ(g->selamat(), 1);
  run_seconds(1.2);
  EXPECT_EQ(g->muncul(), 5) << "a covered rack gets no cloud";
  run_seconds(0.6);
  EXPECT_EQ(g->muncul(), 6);
  EXPECT_GE(g->ancam(2), 0);
}

TEST_F(YantoJemuranTest, StarsCountRacksSavedAndTheLastCloudEndsTheGame) {
  for (auto [selamat, bintang] : {std::pair{12, 3}, {10, 3}, {9, 2}, {7, 2}, {6, 1}, {0, 1}}) {
    EXPECT_EQ(YantoJemuran::bintang_dari_selamat(selamat), bintang) << selamat;
  }
  YantoJemuran* g = buka_rak("angkat_jemuran");
  ASSERT_NE(g, nullptr);
  run_seconds(20.0);  // no tap: every rack soaks
  EXPECT_TRUE(g->selesai_main);
  EXPECT_EQ(g->basah(), 12);
  EXPECT_EQ(g->bintang, 1);
  EXPECT_EQ(g->pesan().teks, "Yah, ikan asinnya basah!");
}

TEST_F(YantoJemuranTest, BuYanisLinesPlayByTheSameRules) {
  YantoJemuran* g = buka_rak("angkat_baju");
  ASSERT_NE(dynamic_cast<YaniJemuran*>(g), nullptr);
  EXPECT_EQ(g->judul, "Angkat Jemuran Bu Yani");
  EXPECT_EQ(g->potret_path, "assets/bustup/bu_yani");
  run_seconds(1.05);
  int rak = -1;
  for (int i = 0; i < YantoJemuran::JUMLAH_RAK; ++i) {
    if (g->ancam(i) >= 0) rak = i;
  }
  ASSERT_GE(rak, 0);
  EXPECT_GT(g->ancam(rak), 2.65);
  EXPECT_LE(g->ancam(rak), 2.8);
  ketuk(YantoJemuran::kotak_rak(rak).center());
  EXPECT_EQ(g->selamat(), 1);
  EXPECT_EQ(g->pesan().teks, "Selamat! Cuciannya aman.");
}

}  // namespace
}  // namespace padaro
