// Weekly market prices and the stall's price advice: week 0 at the normal price, the same
// multiplier whatever the order of asking and after a reload, the bounds of the weekly walk,
// rounding to whole hundreds, and the advice around a fair price.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/game_calendar.hpp"
#include "stall/market_price.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/padaro_state.hpp"
#include "stall/saran_harga.hpp"
#include "support/test_game.hpp"

using padaro::MarketPrice;
using padaro::MenuItem;
using padaro::SaranHarga;

namespace {

class MarketPriceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    padaro_test::reset_all_services();
    MarketPrice::_cache.clear();
  }
  void TearDown() override { padaro_test::reset_all_services(); }
};

TEST_F(MarketPriceTest, WeeksCountFromTheFirstDay) {
  struct Case {
    int64_t hari, minggu;
  };
  for (Case c : {Case{1, 0}, Case{6, 0}, Case{7, 1}, Case{13, 1}, Case{14, 2}, Case{0, 0}}) {
    EXPECT_EQ(MarketPrice::minggu(c.hari), c.minggu) << c.hari;
  }
  EXPECT_EQ(MarketPrice::minggu(), 0);  // no calendar: day 1
}

TEST_F(MarketPriceTest, WeekZeroSellsAndBuysAtTheNormalPriceOnWholeHundreds) {
  struct Case {
    int64_t normal, beli, jual;
  };
  for (Case c : {Case{10000, 10000, 10000}, Case{250, 300, 300}, Case{40, 100, 100}, Case{0, 100, 0},
                 Case{-500, 100, 0}, Case{1249, 1200, 1200}}) {
    EXPECT_EQ(MarketPrice::harga("ayam", c.normal, 0), c.beli) << c.normal;
    EXPECT_EQ(MarketPrice::harga_jual("ayam", c.normal, 0), c.jual) << c.normal;
  }
  EXPECT_EQ(MarketPrice::persen("ayam", 10000, 0), 0);
  EXPECT_EQ(MarketPrice::teks_persen("ayam", 10000, 0), "");
  EXPECT_EQ(MarketPrice::teks_persen_jual("ayam", 10000, 0), "");
  EXPECT_EQ(MarketPrice::persen("ayam", 0, 5), 0);
  EXPECT_EQ(MarketPrice::harga("ayam", 10000), 10000);  // today, without a calendar, is week 0
}

TEST_F(MarketPriceTest, AWeeksMultiplierIsTheSameInAnyOrderAndAfterAReload) {
  const double jauh_dulu = MarketPrice::pengali("ayam", 30);
  MarketPrice::_cache.clear();  // a fresh run
  double urut = 0;
  for (int w = 1; w <= 30; ++w) urut = MarketPrice::pengali("ayam", w);
  EXPECT_EQ(urut, jauh_dulu);
  EXPECT_EQ(MarketPrice::pengali("ayam", 30), jauh_dulu);
  // Items walk apart: two ids do not share their path.
  EXPECT_NE(MarketPrice::pengali("ikan", 30), jauh_dulu);
}

TEST_F(MarketPriceTest, TheWalkStaysInItsBoundsAndSellingAlwaysMovesTenToTwentyPercent) {
  for (const char* id : {"ayam", "nasi", "mnm_kopi"}) {
    double sebelum = 1.0;
    for (int w = 1; w <= 120; ++w) {
      const double m = MarketPrice::pengali(id, w);
      ASSERT_GE(m, MarketPrice::BATAS_MIN) << id << w;
      ASSERT_LE(m, MarketPrice::BATAS_MAX) << id << w;
      const bool di_batas = m == MarketPrice::BATAS_MIN || m == MarketPrice::BATAS_MAX;
      if (!di_batas) {
        ASSERT_LE(std::abs(m / sebelum - 1.0), MarketPrice::GERAK + 1e-12) << id << w;
      }
      sebelum = m;

      const double jual = std::abs(MarketPrice::pengali_jual(id, w) - 1.0);
      ASSERT_GE(jual, MarketPrice::JUAL_MIN - 1e-12) << id << w;
      ASSERT_LE(jual, MarketPrice::JUAL_MAX + 1e-12) << id << w;
    }
  }
}

TEST_F(MarketPriceTest, PercentTextsShowTheDirectionOfTheWeek) {
  bool naik = false, turun = false;
  for (int w = 1; w <= 60 && !(naik && turun); ++w) {
    const int64_t p = MarketPrice::persen("ayam", 10000, w);
    const int64_t h = MarketPrice::harga("ayam", 10000, w);
    EXPECT_EQ(h % 100, 0);
    EXPECT_EQ(p, std::llround((h - 10000) / 100.0));
    if (p > 0) {
      naik = true;
      EXPECT_EQ(MarketPrice::teks_persen("ayam", 10000, w), "▲ +" + std::to_string(p) + "%");
    } else if (p < 0) {
      turun = true;
      EXPECT_EQ(MarketPrice::teks_persen("ayam", 10000, w), "▼ " + std::to_string(p) + "%");
    }
  }
  EXPECT_TRUE(naik && turun);
}

class SaranHargaTest : public padaro_test::TestGame {};

TEST_F(SaranHargaTest, AdviceAroundAFairPriceOf10000) {
  MenuItem it;
  it.id = "ayam";
  it.harga = 10000;
  it.harga_modal = 6000;
  // Week 0: the fair price is the list price.
  EXPECT_EQ(SaranHarga::wajar(it), 10000);
  EXPECT_EQ(SaranHarga::batas_bawah(it), 8500);
  EXPECT_EQ(SaranHarga::batas_atas(it), 12500);
  EXPECT_EQ(SaranHarga::saran(it), 10000);
  struct Case {
    int64_t harga, status;
  };
  for (Case c : {Case{8400, -1}, Case{8500, 0}, Case{12500, 0}, Case{12600, 1}}) {
    EXPECT_EQ(SaranHarga::status(it, c.harga), c.status) << c.harga;
  }
  // A portion that costs 10,000 this week: the advice keeps a margin of 500.
  it.harga_modal = 10000;
  EXPECT_EQ(SaranHarga::saran(it), 10500);

  // Halves go up: 1.25 × 2,200 = 2,750 lies halfway between 2,500 and 3,000.
  it.harga = 2200;
  it.harga_modal = 500;
  EXPECT_EQ(SaranHarga::batas_atas(it), 3000);
  it.harga = 100;
  EXPECT_EQ(SaranHarga::batas_bawah(it), 500);  // never below one step

  // Later weeks follow the market: the fair price is the list price times the multiplier.
  padaro::GameCalendar* cal = padaro::GameCalendar::pastikan(tree());
  cal->day = 22;  // week 3
  it.harga = 10000;
  EXPECT_EQ(SaranHarga::wajar(it), std::llround(10000 * MarketPrice::pengali("ayam", 3)));

  EXPECT_FALSE(SaranHarga::punya());
  padaro::PadaroState::peralatan[SaranHarga::ID_ALAT] = 1;
  EXPECT_TRUE(SaranHarga::punya());
}

}  // namespace
