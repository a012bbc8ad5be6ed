// Catch Jamal: the first to pop up is Jamal, taps too early or on the caught do nothing, decoys
// cost a wrong catch each (twice while ducking), the lower row takes taps where the rows
// overlap, a full board holds newcomers back, and the stars for a finished target and a
// time-out.
#include <gtest/gtest.h>

#include "minigames/jamal_tangkap.hpp"
#include "support/minigame_test.hpp"

namespace padaro {
namespace {

class JamalTangkapTest : public padaro_test::MinigameTest {
 protected:
  void SetUp() override {
    MinigameTest::SetUp();
    g = dynamic_cast<JamalTangkap*>(buka("tangkap_jamal"));
    ASSERT_NE(g, nullptr);
  }
  int cari(const std::string& jenis) const {
    for (int i = 0; i < JamalTangkap::JUMLAH; ++i) {
      if (g->penghuni(i).jenis == jenis && g->penghuni(i).tangkap <= 0) return i;
    }
    return -1;
  }
  // Steps until someone of that kind is up and tappable.
  int tunggu(const std::string& jenis, double batas = 20.0) {
    for (double t = 0; t < batas; t += FRAME) {
      const int i = cari(jenis);
      if (i >= 0 && g->bisa_diketuk(i)) return i;
      step();
    }
    return -1;
  }

  JamalTangkap* g = nullptr;
};

TEST_F(JamalTangkapTest, TheFirstToPopUpIsJamalAndEarlyOrRepeatTapsDoNothing) {
  run_seconds(0.5);
  for (int i = 0; i < JamalTangkap::JUMLAH; ++i) EXPECT_TRUE(g->penghuni(i).jenis.empty());
  int i = -1;
  while (i < 0) {
    step();
    i = cari("jamal");
  }
  EXPECT_NEAR(g->waktu_main(), 0.6, 0.05);
  g->ketuk(i);  // just up: not yet tappable
  EXPECT_EQ(g->tangkap(), 0);
  run_seconds(0.1);
  g->ketuk(i);
  EXPECT_EQ(g->tangkap(), 1);
  EXPECT_EQ(g->penghuni(i).bub, "Aduh! Ketahuan!");
  g->ketuk(i);  // caught already
  EXPECT_EQ(g->tangkap(), 1);
}

TEST_F(JamalTangkapTest, ADecoyCostsAWrongCatchTwiceWhileDucking) {
  const int d = [&] {
    for (double t = 0; t < 40; t += FRAME) {
      for (const char* j : {"tirto", "rani"}) {
        const int i = cari(j);
        if (i >= 0 && g->bisa_diketuk(i)) return i;
      }
      step();
    }
    return -1;
  }();
  ASSERT_GE(d, 0) << "a decoy came up";
  const bool tirto = g->penghuni(d).jenis == "tirto";
  g->ketuk(d);
  EXPECT_EQ(g->salah(), 1);
  EXPECT_EQ(g->pesan().teks, tirto ? "Jangan ganggu Dokter Tirto!" : "Jangan ganggu Bu Rani!");
  step(3);
  g->ketuk(d);
  EXPECT_EQ(g->salah(), 2);
  run_seconds(0.25);
  EXPECT_TRUE(g->penghuni(d).jenis.empty()) << "ducked away";
}

TEST_F(JamalTangkapTest, TheLowerRowTakesTapsWhereTheRowsOverlap) {
  const eng::Vector2 titik{171, 350};  // inside place 0's and place 4's areas
  ASSERT_TRUE(JamalTangkap::area_ketuk(0).has_point(titik));
  ASSERT_TRUE(JamalTangkap::area_ketuk(4).has_point(titik));
  // A Jamal at place 0 while place 4 is taken: the tap goes to place 4, never to him.
  g->tinggal_awal = g->tinggal_akhir = 3.0;
  for (double t = 0; t < 45 && !g->selesai_main; t += FRAME) {
    if (g->penghuni(0).jenis == "jamal" && g->bisa_diketuk(0) && !g->penghuni(4).jenis.empty()) {
      ketuk(titik);
      EXPECT_LE(g->penghuni(0).tangkap, 0.0) << "the upper Jamal stays uncaught";
      return;
    }
    step();
  }
  GTEST_SKIP() << "no Jamal came up at place 0 over an occupied place 4 with this seed";
}

TEST_F(JamalTangkapTest, EightCatchesWithOneMistakeGiveThreeStars) {
  int salah_sengaja = 0;
  while (!g->selesai_main) {
    const int i = tunggu("jamal");
    ASSERT_GE(i, 0);
    if (salah_sengaja == 0) {
      for (const char* j : {"tirto", "rani"}) {
        const int d = cari(j);
        if (d >= 0 && g->bisa_diketuk(d) && salah_sengaja == 0) {
          g->ketuk(d);
          ++salah_sengaja;
        }
      }
    }
    g->ketuk(i);
  }
  EXPECT_EQ(g->tangkap(), 8);
  EXPECT_LE(g->salah(), 1);
  EXPECT_EQ(g->bintang, 3);
}

TEST_F(JamalTangkapTest, ATimeOutGivesTwoStarsForHalfTheTargetAndNeverThree) {
  for (int n = 0; n < 4; ++n) g->ketuk(tunggu("jamal"));
  EXPECT_EQ(g->tangkap(), 4);
  run_seconds(g->waktu);
  EXPECT_TRUE(g->selesai_main);
  EXPECT_EQ(g->bintang, 2);
}

TEST_F(JamalTangkapTest, AFullBoardHoldsNewcomersBack) {
  // Long stays and quick arrivals fill every place.
  g->tinggal_awal = g->tinggal_akhir = 100.0;
  run_seconds(20.0);
  int terisi = 0;
  for (int i = 0; i < JamalTangkap::JUMLAH; ++i) terisi += !g->penghuni(i).jenis.empty();
  EXPECT_EQ(terisi, 8);
  const double t0 = g->penghuni(0).t;
  run_seconds(1.0);
  EXPECT_NEAR(g->penghuni(0).t, t0 + 1.0, 0.05) << "nobody replaced";
}

}  // namespace
}  // namespace padaro
