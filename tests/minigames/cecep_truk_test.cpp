// The truck in the alley: the alley's walls and obstacles, steering by touch and keys, scrapes
// with their cool-down, arrival and the stars.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input.hpp"
#include "minigames/cecep_truk.hpp"
#include "support/minigame_test.hpp"

namespace padaro {
namespace {

using eng::Key;
using eng::Vector2;

class CecepTrukTest : public padaro_test::MinigameTest {
 protected:
  CecepTruk* buka_truk(eng::Dictionary opsi = {}) {
    g = dynamic_cast<CecepTruk*>(buka("pandu_truk", std::move(opsi)));
    return g;
  }
  CecepTruk* g = nullptr;
};

TEST_F(CecepTrukTest, TheAlleyIsFixedAndNarrowsAtEachObstacle) {
  EXPECT_NEAR(CecepTruk::tengah(0), 412.0f, 0.5f);
  for (const CecepTruk::Rintangan& r : CecepTruk::RINTANGAN) {
    const double s = r.s;
    const float bebas = CecepTruk::dinding_kanan(s) - CecepTruk::dinding_kiri(s) - 2 * CecepTruk::SETENGAH_TRUK;
    EXPECT_NEAR(bebas, 124.0f, 1e-3f) << s;
    const float jauh = CecepTruk::dinding_kanan(s + 115) - CecepTruk::dinding_kiri(s + 115) - 2 * CecepTruk::SETENGAH_TRUK;
    EXPECT_NEAR(jauh, 184.0f, 1e-3f) << s + 115;
  }
}

TEST_F(CecepTrukTest, KeysBeatTouchAndLeftBeatsRight) {
  ASSERT_NE(buka_truk(), nullptr);
  struct Kasus {
    bool kiri, kanan;
    float sentuh_x;  // 0: no touch
    int arah;
  } kasus[] = {{true, true, 0, -1}, {false, true, 200, 1}, {true, false, 700, -1}, {false, false, 700, 1},
               {false, false, 200, -1}, {false, false, 0, 0}};
  for (const Kasus& k : kasus) {
    if (k.sentuh_x > 0) tekan({k.sentuh_x, 300});
    if (k.kiri) press_key(Key::A);
    if (k.kanan) press_key(Key::RIGHT);
    step();
    EXPECT_EQ(g->arah_sekarang(), k.arah) << k.kiri << k.kanan << k.sentuh_x;
    if (k.kiri) release_key(Key::A);
    if (k.kanan) release_key(Key::RIGHT);
    if (k.sentuh_x > 0) lepas({k.sentuh_x, 300});
    step();
    EXPECT_EQ(g->arah_sekarang(), 0);
  }
  // Dragging across the middle turns the steering round.
  tekan({200, 300});
  gerak({600, 300});
  EXPECT_EQ(g->arah_sekarang(), 1);
  lepas({600, 300});
}

TEST_F(CecepTrukTest, GrindingAWallScrapesEvery07SecondsAtReducedPace) {
  ASSERT_NE(buka_truk(), nullptr);
  press_key(Key::LEFT);
  // Until the first scrape.
  for (int i = 0; i < 120 && g->gesek() == 0; ++i) step();
  ASSERT_EQ(g->gesek(), 1);
  const double s0 = g->jarak();
  int frames = 0;
  while (g->gesek() < 4 && frames < 600) {
    step();
    ++frames;
  }
  EXPECT_EQ(g->gesek(), 4);
  // Three cool-downs of 0.7 s, each followed by the few frames the bounced truck needs to
  // touch the wall again; the pace stays near 45 % all the while.
  EXPECT_GE(frames / 60.0, 2.1);
  EXPECT_LE(frames / 60.0, 2.4);
  EXPECT_LT(g->jarak() - s0, 0.52 * 105.0 * frames / 60.0);
  EXPECT_NEAR(g->x(), CecepTruk::dinding_kiri(g->jarak()) + CecepTruk::SETENGAH_TRUK, 8.0);
  release_key(Key::LEFT);
}

TEST_F(CecepTrukTest, ACleanDriveArrivesInPanjangOverKecepatan) {
  // A straight, wide alley cannot be built, so the truck is kept on the centre line by hand.
  ASSERT_NE(buka_truk(), nullptr);
  int frames = 1;
  while (!g->selesai_main && frames < 2000) {
    const double s = g->jarak();
    const double tujuan = (CecepTruk::dinding_kiri(s + 40) + CecepTruk::dinding_kanan(s + 40)) / 2;
    const double u = 2.0 * (tujuan - g->x()) - 0.9 * g->vx();
    g->setir(u > 90 ? 1 : u < -90 ? -1 : 0);
    step();
    ++frames;
  }
  EXPECT_EQ(g->gesek(), 0);
  EXPECT_EQ(g->jarak(), 1500.0);
  EXPECT_NEAR(frames / 60.0, 1500.0 / 105.0, 2.0 / 60);
  EXPECT_EQ(bintang_kartu(), 3);
}

TEST_F(CecepTrukTest, StarsByScrapes) {
  for (const auto& [n, b] : {std::pair{0, 3}, std::pair{1, 2}, std::pair{2, 2}, std::pair{3, 1}, std::pair{9, 1}}) {
    EXPECT_EQ(CecepTruk::bintang_dari_gesek(n), b) << n;
  }
  // Grinding to the end of a short alley: the frame gets the stars of the count.
  ASSERT_NE(buka_truk({{"panjang", 150.0}}), nullptr);
  press_key(Key::A);
  for (int i = 0; i < 600 && !g->selesai_main; ++i) step();
  release_key(Key::A);
  ASSERT_TRUE(g->selesai_main);
  EXPECT_GE(g->gesek(), 1);
  EXPECT_EQ(bintang_kartu(), CecepTruk::bintang_dari_gesek(g->gesek()));
  const double x = g->x();
  tekan({100, 300});
  step(10);
  EXPECT_EQ(g->x(), x) << "nothing moves after arrival";
  EXPECT_EQ(g->jarak(), 150.0);
}

}  // namespace
}  // namespace padaro
