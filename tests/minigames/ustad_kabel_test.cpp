// Cable plugging: the shuffled sockets, picking and dropping cables, wrong plugs, the time
// limit, the help job's options and the stars.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/random_number_generator.hpp"
#include "minigames/ustad_kabel.hpp"
#include "support/minigame_test.hpp"

namespace padaro {
namespace {

using eng::Vector2;

// Drags cables from their plugs to sockets and checks what the game makes of each drop, of its
// options and of its clock. Where the sockets lie is shuffled, so the helpers ask the open game
// which socket belongs to which cable, and buka_kabel has to come first. Most tests go through the
// pointer; the star test calls sambung directly to make an exact number of mistakes.
class UstadKabelTest : public padaro_test::MinigameTest {
 protected:
  UstadKabel* buka_kabel(eng::Dictionary opsi = {}) {
    g = dynamic_cast<UstadKabel*>(buka("sambung_kabel", std::move(opsi)));
    return g;
  }
  // The move to the halfway point makes this a real drag, not just a press and a release
  // elsewhere.
  void seret(int kabel, Vector2 ke) {
    tekan(UstadKabel::colokan(kabel));
    gerak((UstadKabel::colokan(kabel) + ke) * 0.5f);
    lepas(ke);
  }
  void pasang(int kabel) { seret(kabel, UstadKabel::lubang(g->lubang_untuk(kabel))); }
  // Finds the first socket that belongs to another cable. With a single cable there is none and
  // the result is -1, which must not be used as a socket.
  int lubang_lain(int kabel) const {
    for (int s = 0; s < g->jumlah; ++s) {
      if (g->kanan()[size_t(s)] != kabel) return s;
    }
    return -1;
  }

  UstadKabel* g = nullptr;
};

TEST_F(UstadKabelTest, TheSocketsAreNeverInThePlainOrder) {
  for (int n = 1; n <= UstadKabel::MAKS; ++n) {
    for (int putaran = 0; putaran < 20; ++putaran) {
      ASSERT_NE(buka_kabel({{"jumlah", n}}), nullptr);
      std::vector<int> urut(static_cast<size_t>(n));
      std::iota(urut.begin(), urut.end(), 0);
      std::vector<int> kanan = g->kanan();
      // One cable has only one possible order, so the comparison starts at two.
      if (n > 1) {
        EXPECT_NE(kanan, urut) << n;
      }
      // Sorting must give 0 to n - 1 again, which rules out a missing or doubled cable.
      std::sort(kanan.begin(), kanan.end());
      EXPECT_EQ(kanan, urut) << "each cable has one socket";
      ASSERT_TRUE(tap_control_with_text("Lewati"));
      step();
    }
  }
}

TEST_F(UstadKabelTest, TheHelpJobsOptionsGiveFourCablesAnd55Seconds) {
  ASSERT_NE(buka_kabel({{"jumlah", 4}, {"waktu", 55.0}, {"judul", "Lain"}}), nullptr);
  EXPECT_EQ(g->kanan().size(), 4u);
  // Opening the game already runs one frame, so 1/60 s is gone from the 55.
  EXPECT_NEAR(g->sisa(), 55.0 - 1.0 / 60, 1e-9);
  // The "judul" option passed above does not change the game's title.
  EXPECT_EQ(g->judul, "Sambung Kabel");
}

TEST_F(UstadKabelTest, TheCountIsHeldToTheFiveColours) {
  struct Kasus {
    int diminta;
    size_t jadi;
  } kasus[] = {{9, 5}, {0, 1}, {-3, 1}};
  for (const Kasus& k : kasus) {
    ASSERT_NE(buka_kabel({{"jumlah", k.diminta}}), nullptr);
    EXPECT_EQ(g->kanan().size(), k.jadi) << k.diminta;
    pasang(0);  // drawing and plugging stay within the colours
    EXPECT_TRUE(g->tersambung(0));
    // With one cable, pasang(0) already finishes the game and the card has to be continued; with
    // five, the game is still running and is left by "Lewati".
    ASSERT_TRUE(g->selesai_main ? lanjut() : tap_control_with_text("Lewati"));
    step();
  }
}

TEST_F(UstadKabelTest, DroppingACableAwayOrOnAWrongSocket) {
  ASSERT_NE(buka_kabel(), nullptr);
  seret(0, {430, 300});
  EXPECT_EQ(g->salah(), 0) << "dropped away from every socket it falls back";
  EXPECT_FALSE(g->tersambung(0));
  EXPECT_EQ(g->seret(), -1);

  seret(0, UstadKabel::lubang(lubang_lain(0)));
  EXPECT_EQ(g->salah(), 1);
  EXPECT_FALSE(g->tersambung(0));

  pasang(1);
  ASSERT_TRUE(g->tersambung(1));
  const int milik_1 = g->lubang_untuk(1);
  seret(0, UstadKabel::lubang(milik_1));
  EXPECT_EQ(g->salah(), 2) << "a socket holding its own cable is a wrong plug";

  tekan(UstadKabel::colokan(1));
  EXPECT_EQ(g->seret(), -1) << "a plugged cable stays";
  lepas(UstadKabel::colokan(1));
}

TEST_F(UstadKabelTest, AReleaseBetweenTwoSocketsGoesToTheUpperOne) {
  ASSERT_NE(buka_kabel(), nullptr);
  // The cable that belongs to socket 1, the upper of the two, so landing there connects it, while
  // landing in socket 2 would count as a mistake.
  const int atas = g->kanan()[1];
  const Vector2 antara = (UstadKabel::lubang(1) + UstadKabel::lubang(2)) * 0.5f;  // 31 px from each
  seret(atas, antara);
  EXPECT_TRUE(g->tersambung(atas));
  EXPECT_EQ(g->salah(), 0);
}

TEST_F(UstadKabelTest, RunningOutOfTimeGivesOneStarWhateverTheMistakes) {
  ASSERT_NE(buka_kabel({{"jumlah", 4}, {"waktu", 55.0}}), nullptr);
  pasang(0);
  run_seconds(56);
  EXPECT_TRUE(g->terkunci());
  EXPECT_DOUBLE_EQ(g->sisa(), 0.0);
  seret(1, UstadKabel::lubang(g->lubang_untuk(1)));
  EXPECT_FALSE(g->tersambung(1)) << "locked";
  // No wrong plug was made, which would earn 3 stars in a finished game, so the single star comes
  // from the clock alone.
  EXPECT_EQ(bintang_kartu(), 1);
  ASSERT_TRUE(lanjut());
  EXPECT_EQ(hasil, 1);
}

TEST_F(UstadKabelTest, StarsFollowTheWrongPlugs) {
  struct Kasus {
    int salah;
    int bintang;
  } kasus[] = {{0, 3}, {1, 3}, {2, 2}, {4, 2}, {5, 1}};
  for (const Kasus& k : kasus) {
    ASSERT_NE(buka_kabel(), nullptr);
    // A wrong plug leaves cable 0 free, so the same mistake can be repeated as often as the case
    // needs.
    for (int i = 0; i < k.salah; ++i) g->sambung(0, lubang_lain(0));
    for (int i = 0; i < g->jumlah; ++i) g->sambung(i, g->lubang_untuk(i));
    g->sambung(0, lubang_lain(0));  // after the end nothing counts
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
