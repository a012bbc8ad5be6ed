// The drink minigame's vessel without a scene tree: judging the contents against a recipe, the
// stock a pour takes and what comes back, the ice box's limit, the just-right cue per hold, and
// the same stock for the same hold at any frame rate.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drinks/bahan_minuman.hpp"
#include "drinks/es_teh_gelas.hpp"
#include "drinks/es_teh_tata.hpp"
#include "drinks/minuman_data.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"

using padaro::BahanMinuman;
using padaro::EsTehGelas;
using padaro::EsTehTata;
using padaro::MinumanData;
using padaro::PadaroState;

namespace {

class EsTehGelasTest : public ::testing::Test {
 protected:
  void SetUp() override { padaro_test::reset_all_services(); }
  void TearDown() override { padaro_test::reset_all_services(); }

  static int rak(const char* kunci) { return EsTehTata::rak_dari_kunci(kunci); }
  // Holds container i for the given seconds at a frame rate, then lets go and lets it settle.
  static void tahan(EsTehGelas& g, int i, double detik, double hz) {
    g.tekan(i);
    const double dt = 1.0 / hz;
    double t = 0;
    for (int n = 0; n < static_cast<int>(std::round(detik * hz)); ++n) g.perbarui(dt, true, t += dt);
    g.lepas();
    for (int n = 0; n < static_cast<int>(hz); ++n) g.perbarui(dt, true, t += dt);
  }
};

TEST_F(EsTehGelasTest, JudgingFollowsTheRecipe) {
  struct Case {
    const char* nama;
    int idx;
    const char* wadah;
    std::vector<EsTehGelas::Lapis> lapis;
    int es;
    double skor;
    int bintang;
    const char* teks;
    int64_t rp;
    bool kubus_salah;
  };
  const Case cases[] = {
      {"perfect", 0, "gelas", {{"teh", 0.78}, {"gula", 0.12}}, 3, 1.0, 3, "SEMPURNA!", 5000, false},
      {"two cubes", 0, "gelas", {{"teh", 0.78}, {"gula", 0.12}}, 2, 0.8333, 2, "MANTAP!", 4500, true},
      {"a little coffee", 0, "gelas", {{"teh", 0.78}, {"gula", 0.12}, {"kopi", 0.072}}, 3, 0.875, 3, "SEMPURNA!", 4500, false},
      {"short of tea", 0, "gelas", {{"teh", 0.6}, {"gula", 0.12}}, 3, 0.7407, 2, "MANTAP!", 4000, false},
      {"tea within the margin", 0, "gelas", {{"teh", 0.81}, {"gula", 0.12}}, 3, 1.0, 3, "SEMPURNA!", 5000, false},
      {"only the cubes", 0, "gelas", {}, 3, 0.5185, 1, "LUMAYAN", 3500, false},
      {"iced drink in the cup", 2, "cangkir", {{"kopi", 0.3}, {"air", 0.6}}, 3, 0.5, 1, "WADAH SALAH!", 8000, false},
      {"hot drink with a cube", 6, "cangkir", {{"kopi", 0.38}, {"air", 0.42}, {"gula", 0.1}}, 1, 0.875, 3, "SEMPURNA!", 5500, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nama);
    EsTehGelas g;
    g.set_wadah(c.wadah);
    g.pulihkan(c.lapis, c.es, {});
    const EsTehGelas::Nilai n = g.nilai(MinumanData::MENU()[c.idx]);
    EXPECT_NEAR(n.skor, c.skor, 1e-3);
    EXPECT_EQ(n.bintang, c.bintang);
    EXPECT_EQ(n.teks, c.teks);
    EXPECT_EQ(n.rp, c.rp);
    EXPECT_EQ(n.kubus_salah, c.kubus_salah);
  }
}

TEST_F(EsTehGelasTest, ASpillCostsStarsAndItsStockIsNeverReturned) {
  PadaroState::stok["mnm_teh"] = 1000;
  EsTehGelas g;
  g.pakai_stok = true;
  g.pulihkan({{"gula", 0.12}, {"teh", 0.85}}, 3, {});
  g.tuang(rak("teh"), 0.06, 1.0 / 60);  // 0.03 fits, 0.03 runs over
  EXPECT_NEAR(g.total_level(), 1.0, 1e-9);
  EXPECT_NEAR(g.tumpah(), 0.03, 1e-9);
  EXPECT_EQ(BahanMinuman::stok("mnm_teh"), 1000 - 18);
  EXPECT_EQ(g.dipakai().at("mnm_teh"), 9);  // what stayed in the glass

  const EsTehGelas::Nilai n = g.nilai(MinumanData::MENU()[0]);
  EXPECT_NEAR(n.skor, 0.5333, 1e-3);
  EXPECT_EQ(n.bintang, 1);
  EXPECT_EQ(n.teks, "TUMPAH!");
  EXPECT_EQ(n.rp, 3500);

  g.buang(14);
  EXPECT_TRUE(g.kosong());
  EXPECT_EQ(BahanMinuman::stok("mnm_teh"), 1000 - 9);
}

TEST_F(EsTehGelasTest, TheIceBoxHoldsFiveCubesAndCountsItsStock) {
  PadaroState::stok["mnm_es"] = 6;
  EsTehGelas g;
  g.pakai_stok = true;
  for (int i = 0; i < 6; ++i) g.tekan(rak("es"));
  EXPECT_EQ(g.kubus().size(), 5u);
  EXPECT_EQ(BahanMinuman::stok("mnm_es"), 1);
  EXPECT_EQ(g.dipakai().at("mnm_es"), 5);

  PadaroState::stok["mnm_es"] = 0;
  EsTehGelas kosong;
  kosong.pakai_stok = true;
  kosong.tekan(rak("es"));
  EXPECT_TRUE(kosong.kubus().empty());
  EXPECT_EQ(kosong.habis, "Es Batu");
}

TEST_F(EsTehGelasTest, AnEmptyJugIsLetGoWhileWaterAlwaysPours) {
  EsTehGelas g;
  g.pakai_stok = true;
  g.tekan(rak("kopi"));
  EXPECT_EQ(g.pegang(), rak("kopi"));
  double t = 0;
  for (int n = 0; n < 60 && !g.habis; ++n) g.perbarui(1.0 / 60, true, t += 1.0 / 60);
  EXPECT_EQ(g.habis, "Kopi");
  EXPECT_EQ(g.pegang(), -1);
  EXPECT_EQ(g.total_level(), 0.0);

  tahan(g, rak("air"), 1.0, 60);
  EXPECT_GT(g.total_level(), 0.1);
  EXPECT_TRUE(g.dipakai().empty());
}

TEST_F(EsTehGelasTest, AHoldTakesTheSameStockAtAnyFrameRate) {
  std::vector<int64_t> diambil;
  for (double hz : {30.0, 60.0, 144.0}) {
    SCOPED_TRACE(hz);
    padaro_test::reset_all_services();
    PadaroState::stok["mnm_gula"] = 5000;
    EsTehGelas g;
    g.pakai_stok = true;
    tahan(g, rak("gula"), 1.5, hz);
    const int64_t ambil = 5000 - BahanMinuman::stok("mnm_gula");
    // Every millilitre in the glass was paid for, to within the one still being counted.
    EXPECT_NEAR(static_cast<double>(ambil), g.total_level() * 300.0, 1.0);
    EXPECT_EQ(g.dipakai().at("mnm_gula"), ambil);
    diambil.push_back(ambil);
  }
  EXPECT_NEAR(static_cast<double>(diambil[0]), static_cast<double>(diambil[2]), 3.0);
}

TEST_F(EsTehGelasTest, EachHoldIsMeasuredFromItsOwnStartingLevel) {
  EsTehGelas g;
  g.set_resep(&MinumanData::MENU()[2]);  // kopi 0.3, air 0.6
  // Hold coffee until the cue, twice: the second hold aims at its own start + 0.3.
  for (int hold = 1; hold <= 2; ++hold) {
    const double mulai = g.total_level();
    g.tekan(rak("kopi"));
    double t = 0;
    for (int n = 0; n < 600 && g.pas_kali < hold; ++n) g.perbarui(1.0 / 60, true, t += 1.0 / 60);
    g.lepas();
    EXPECT_EQ(g.pas_kali, hold);
    EXPECT_NEAR(g.total_level(), mulai + 0.3, 0.04 + 1e-9);
    for (int n = 0; n < 60; ++n) g.perbarui(1.0 / 60, true, t += 1.0 / 60);
  }
  // A container the recipe does not name gives no cue.
  g.tekan(rak("susu"));
  double t = 0;
  for (int n = 0; n < 120; ++n) g.perbarui(1.0 / 60, true, t += 1.0 / 60);
  EXPECT_EQ(g.pas_kali, 2);
}

}  // namespace
