// The minigames' shared pieces: the mood drifting back to calm, the message line's time, and
// the time bar turning red at 30 %.
#include <gtest/gtest.h>

#include "engine/recording_canvas.hpp"
#include "minigames/minigame_bantu.hpp"

namespace padaro {
namespace {

// Drives the mood, the message line and the time bar's colour directly, with time steps given by
// hand and no game open. Each test builds its own objects, so no state passes between them.
TEST(MinigameBantu, MoodIsHeldToItsRangeAndDriftsLinearlyToCalm) {
  MinigameBantu::Mood m;
  m.geser(1.7);
  EXPECT_DOUBLE_EQ(m.nilai, 1.0);
  m.jalan(0.5);
  // Half a second takes off 0.25, a rate of 0.5 per second; below, 0.2 s moves -0.2 to -0.1.
  EXPECT_DOUBLE_EQ(m.nilai, 0.75);
  m.jalan(10);
  EXPECT_DOUBLE_EQ(m.nilai, 0.0) << "never overshoots";
  m.geser(-0.2);
  m.jalan(0.2);
  EXPECT_NEAR(m.nilai, -0.1, 1e-12);
}

TEST(MinigameBantu, AMessageShowsForItsTimeInItsColour) {
  MinigameBantu::Pesan p;
  EXPECT_FALSE(p.tampil());
  p.tampilkan("Bzzt! Salah colokan.", 0.9, false);
  p.jalan(0.5);
  EXPECT_TRUE(p.tampil());
  eng::RecordingCanvas c;
  p.gambar(c, {0, 0}, 400, 20);
  EXPECT_NE(c.dump().find("#e6"), std::string::npos) << "red: " << c.dump();
  // The steps add up to 1.0 s against a time of 0.9 s, so the remainder must stop at 0 and not go
  // negative.
  p.jalan(0.5);
  EXPECT_FALSE(p.tampil());
  EXPECT_DOUBLE_EQ(p.sisa, 0.0);
}

TEST(MinigameBantu, TheTimeBarIsGreenAbove30PercentAndRedFromIt) {
  struct Kasus {
    double sisa;
    bool hijau;
  } kasus[] = {{1.0, true}, {0.31, true}, {0.3, false}, {0.0, false}};
  for (const Kasus& k : kasus) {
    const eng::Color w = MinigameBantu::warna_bar_waktu(k.sisa);
    EXPECT_EQ(w == MinigameBantu::BAIK, k.hijau) << k.sisa;
  }
}

}  // namespace
}  // namespace padaro
