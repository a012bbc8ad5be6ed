// Ribbon matching: one harmonising ribbon a round among three that clash at fixed hue steps,
// greyed cards and the pause taking no taps, dresses starting again past four rounds, and the
// stars by wrong picks. Also the engine's colour from hue, saturation and value.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/color.hpp"
#include "minigames/laras_padu.hpp"
#include "support/minigame_test.hpp"

namespace padaro {
namespace {

using eng::Color;

// The hue of a colour, 0–1 (the inverse of Color::from_hsv for saturated colours).
float hue(Color c) {
  const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
  const float d = mx - mn;
  if (d <= 0) return 0;
  float h = mx == c.r ? (c.g - c.b) / d : mx == c.g ? 2 + (c.b - c.r) / d : 4 + (c.r - c.g) / d;
  h /= 6;
  return h < 0 ? h + 1 : h;
}

float jarak_hue(float a, float b) {
  const float d = std::fmod(std::abs(a - b), 1.0f);
  return std::min(d, 1 - d);
}

TEST(ColorHsv, HueWrapsAndTheRestIsClamped) {
  const Color a = Color::from_hsv(0.92f + 0.5f, 0.5f, 0.8f), b = Color::from_hsv(0.42f, 0.5f, 0.8f);
  EXPECT_NEAR(a.r, b.r, 1e-5);
  EXPECT_NEAR(a.g, b.g, 1e-5);
  EXPECT_NEAR(a.b, b.b, 1e-5);
  EXPECT_EQ(Color::from_hsv(-0.25f, 1, 1), Color::from_hsv(0.75f, 1, 1));
  EXPECT_EQ(Color::from_hsv(0.0f, 2.0f, 1.5f), Color(1, 0, 0));
  EXPECT_EQ(Color::from_hsv(0.3f, 0.0f, 0.5f), Color(0.5f, 0.5f, 0.5f));
}

class LarasPaduTest : public padaro_test::MinigameTest {
 protected:
  void SetUp() override {
    MinigameTest::SetUp();
    g = dynamic_cast<LarasPadu*>(buka("padu_padan"));
    ASSERT_NE(g, nullptr);
  }
  int kartu_ok() const {
    for (int i = 0; i < 4; ++i) {
      if (g->opsi()[size_t(i)].ok) return i;
    }
    return -1;
  }
  int kartu_bentrok() const {
    for (int i = 0; i < 4; ++i) {
      if (!g->opsi()[size_t(i)].ok && !g->opsi()[size_t(i)].abu) return i;
    }
    return -1;
  }
  void ketuk_kartu(int i) { ketuk(LarasPadu::kartu(i).center()); }
  void selesaikan_ronde() {
    ketuk_kartu(kartu_ok());
    run_seconds(LarasPadu::JEDA + 0.1);
  }

  LarasPadu* g = nullptr;
};

TEST_F(LarasPaduTest, OneRibbonHarmonisesAndTheOthersClashAtFixedHueSteps) {
  for (int ronde = 0; ronde < 8; ++ronde) {
    const LarasPadu::Baju& b = LarasPadu::baju(ronde);
    int ok = 0;
    std::vector<float> bentrok;
    for (const LarasPadu::Opsi& o : g->opsi()) {
      if (o.ok) {
        ++ok;
        if (!(o.c == LarasPadu::NETRAL)) {
          const float d = jarak_hue(hue(o.c), b.h);
          EXPECT_TRUE(std::abs(d - 0.04f) < 1e-3 || std::abs(d - 0.5f) < 1e-3) << d;
        }
      } else {
        bentrok.push_back(hue(o.c));
      }
    }
    EXPECT_EQ(ok, 1);
    ASSERT_EQ(bentrok.size(), 3u);
    for (float step : {0.2f, 0.33f, -0.27f}) {
      float target = b.h + step;
      target -= std::floor(target);
      EXPECT_TRUE(std::any_of(bentrok.begin(), bentrok.end(), [&](float h) { return jarak_hue(h, target) < 1e-3; }))
          << "round " << ronde << " step " << step;
    }
    g->jumlah_ronde = 100;
    selesaikan_ronde();
    EXPECT_EQ(g->ronde(), ronde + 1);
  }
  EXPECT_EQ(LarasPadu::baju(4).tema, LarasPadu::baju(0).tema);  // dresses start again past four
}

TEST_F(LarasPaduTest, GreyedCardsAndTheSolvedPauseTakeNoTaps) {
  const int i = kartu_bentrok();
  ketuk_kartu(i);
  EXPECT_EQ(g->salah(), 1);
  EXPECT_TRUE(g->opsi()[size_t(i)].abu);
  EXPECT_EQ(g->pesan().teks, "Hmm, warnanya bentrok...");
  run_seconds(1.5);
  ketuk_kartu(i);
  EXPECT_EQ(g->salah(), 1);
  EXPECT_FALSE(g->pesan().tampil());

  ketuk_kartu(kartu_ok());
  EXPECT_TRUE(g->lunas());
  ketuk_kartu(kartu_bentrok());  // during the pause
  EXPECT_EQ(g->salah(), 1);
  run_seconds(LarasPadu::JEDA + 0.1);
  EXPECT_EQ(g->ronde(), 1);
  EXPECT_FALSE(g->lunas());
}

TEST_F(LarasPaduTest, StarsCountWrongPicksOverTheGame) {
  for (auto [salah, bintang] : {std::pair{0, 3}, {1, 2}, {2, 2}, {3, 1}, {9, 1}}) {
    EXPECT_EQ(LarasPadu::bintang_dari_salah(salah), bintang) << salah;
  }
  for (int r = 0; r < g->jumlah_ronde; ++r) {
    if (r < 3) ketuk_kartu(kartu_bentrok());  // one wrong pick in each of three rounds
    selesaikan_ronde();
  }
  EXPECT_TRUE(g->selesai_main);
  EXPECT_EQ(g->bintang, 1);
}

}  // namespace
}  // namespace padaro
