// Patient files: the dealt papers, picking from the top of the stack, drops into the folder
// (by the paper or by the finger), wrong numbers jumping back, pushing aside within the desk,
// and the stars.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "minigames/tirto_berkas.hpp"
#include "support/minigame_test.hpp"

namespace padaro {
namespace {

using eng::Vector2;

class TirtoBerkasTest : public padaro_test::MinigameTest {
 protected:
  TirtoBerkas* buka_berkas() {
    g = dynamic_cast<TirtoBerkas*>(buka("rapikan_berkas"));
    return g;
  }
  // A point where paper i is the one picked, or its centre when others cover all of it.
  Vector2 pegangan(int i) const {
    const TirtoBerkas::Kertas& k = g->kertas()[size_t(i)];
    for (float dy = -60; dy <= 60; dy += 10) {
      for (float dx = -45; dx <= 45; dx += 10) {
        const Vector2 p = k.pos + Vector2{dx, dy};
        if (g->kertas_di(p) == i) return p;
      }
    }
    return k.pos;
  }
  // Drags paper i by a point on it so that its centre ends at ke.
  void geser(int i, Vector2 ke, Vector2 lepas_di = {-1, -1}) {
    const Vector2 p = pegangan(i);
    const Vector2 selisih = g->kertas()[size_t(i)].pos - p;
    tekan(p);
    gerak(ke - selisih);
    lepas(lepas_di.x < 0 ? ke - selisih : lepas_di);
  }
  void simpan(int no) { geser(g->indeks_no(no), TirtoBerkas::MAP.center()); }

  TirtoBerkas* g = nullptr;
};

TEST_F(TirtoBerkasTest, EightNumberedPapersWithDistinctNamesLieOnTheDesk) {
  for (int putaran = 0; putaran < 10; ++putaran) {
    ASSERT_NE(buka_berkas(), nullptr);
    std::set<int> nomor;
    std::set<std::string> nama;
    for (const auto& k : g->kertas()) {
      nomor.insert(k.no);
      nama.insert(k.nama);
      EXPECT_GE(k.pos.x, 92.4f - 1e-3f);
      EXPECT_LE(k.pos.x, 567.6f + 1e-3f);
      EXPECT_GE(k.pos.y, 216.8f - 1e-3f);
      EXPECT_LE(k.pos.y, 423.2f + 1e-3f);
      EXPECT_LE(std::abs(k.rot), TirtoBerkas::MIRING);
      EXPECT_FALSE(k.tumpuk);
    }
    EXPECT_EQ(nomor, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(nama.size(), 8u);
    EXPECT_EQ(g->berikut(), 1);
    ASSERT_TRUE(tap_control_with_text("Lewati"));
    step();
  }
}

TEST_F(TirtoBerkasTest, APressPicksTheTopPaperWhichThenGoesOnTop) {
  ASSERT_NE(buka_berkas(), nullptr);
  // Lay paper 0 exactly over paper 1: the press over both takes the one laid last.
  geser(0, {300, 300});
  geser(1, {300, 300});
  ASSERT_EQ(g->z().back(), 1);
  tekan({300, 300});
  EXPECT_EQ(g->seret(), 1);
  lepas({300, 300});
  // A paper from low in the stack, picked by its uncovered part, comes to the very top.
  const int bawah = g->z().front();
  tekan(pegangan(bawah));
  EXPECT_EQ(g->seret(), bawah);
  EXPECT_EQ(g->z().back(), bawah);
  lepas(pegangan(bawah));
  tekan({250, 140});  // above the desk, on no paper
  EXPECT_EQ(g->seret(), -1);
  lepas({250, 140});
}

TEST_F(TirtoBerkasTest, TheFolderTakesThePaperByItsCentreOrByTheFinger) {
  ASSERT_NE(buka_berkas(), nullptr);
  const eng::Rect2 map = TirtoBerkas::MAP;
  // The centre 29 px left of the folder counts.
  geser(g->indeks_no(1), {map.position.x - 29, map.center().y});
  EXPECT_EQ(g->berikut(), 2);
  // The centre 31 px left does not: the paper stays on the desk where it was let go.
  const int i2 = g->indeks_no(2);
  geser(i2, {map.position.x - 31, map.center().y});
  EXPECT_EQ(g->berikut(), 2);
  EXPECT_FALSE(g->kertas()[size_t(i2)].tumpuk);
  // Held by its far corner, the sheet's centre hangs 90 px outside, but the finger is over the folder.
  const Vector2 p = pegangan(i2);
  tekan(p);
  const Vector2 jari{map.position.x + 5, map.center().y};
  gerak(jari);
  lepas(jari);
  const Vector2 pusat = g->kertas()[size_t(i2)].pos;
  EXPECT_TRUE(g->kertas()[size_t(i2)].tumpuk) << "centre at " << pusat.x;
  EXPECT_EQ(g->berikut(), 3);
}

TEST_F(TirtoBerkasTest, AWrongNumberJumpsBackToWhereItWasPickedUp) {
  ASSERT_NE(buka_berkas(), nullptr);
  const int i = g->indeks_no(5);
  geser(i, {200, 250});
  const Vector2 diangkat = g->kertas()[size_t(i)].pos;
  // Picked up again there, dragged about, then into the folder.
  const Vector2 p = pegangan(i);
  tekan(p);
  gerak({400, 400});
  gerak({500, 200});
  gerak(TirtoBerkas::MAP.center());
  lepas(TirtoBerkas::MAP.center());
  EXPECT_EQ(g->salah(), 1);
  EXPECT_EQ(g->berikut(), 1);
  EXPECT_FALSE(g->kertas()[size_t(i)].tumpuk);
  EXPECT_NEAR(g->kertas()[size_t(i)].pos.x, diangkat.x, 1e-3);
  EXPECT_NEAR(g->kertas()[size_t(i)].pos.y, diangkat.y, 1e-3);
}

TEST_F(TirtoBerkasTest, APaperPushedPastTheEdgeStays20PxInsideTheDesk) {
  ASSERT_NE(buka_berkas(), nullptr);
  struct Kasus {
    Vector2 ke, jadi;
  } kasus[] = {{{-80, 300}, {50, 300}}, {{300, 20}, {300, 154}}, {{300, 700}, {300, 486}}, {{10, 600}, {50, 486}}};
  const int i = g->indeks_no(8);
  for (const Kasus& k : kasus) {
    geser(i, k.ke);
    EXPECT_NEAR(g->kertas()[size_t(i)].pos.x, k.jadi.x, 1e-3) << k.ke.x << "," << k.ke.y;
    EXPECT_NEAR(g->kertas()[size_t(i)].pos.y, k.jadi.y, 1e-3) << k.ke.x << "," << k.ke.y;
  }
}

TEST_F(TirtoBerkasTest, StarsFollowTheSwaps) {
  struct Kasus {
    int salah, bintang;
  } kasus[] = {{0, 3}, {1, 3}, {2, 2}, {4, 2}, {5, 1}};
  for (const Kasus& k : kasus) {
    ASSERT_NE(buka_berkas(), nullptr);
    for (int s = 0; s < k.salah; ++s) simpan(8);
    for (int no = 1; no <= TirtoBerkas::JUMLAH; ++no) {
      EXPECT_FALSE(g->selesai_main);
      simpan(no);
    }
    EXPECT_EQ(g->salah(), k.salah);
    EXPECT_TRUE(g->selesai_main);
    step();
    EXPECT_EQ(bintang_kartu(), k.bintang) << k.salah;
    ASSERT_TRUE(lanjut());
    EXPECT_EQ(hasil, k.bintang);
    step();
  }
}

}  // namespace
}  // namespace padaro
