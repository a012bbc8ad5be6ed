// What the drink card, badges and HUD show: the money format, the clock, the result stars, the
// ice chip's squares, the liquid bars' red border and the stock badges' colours and texts.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "drinks/es_teh_kartu.hpp"
#include "drinks/es_teh_tata.hpp"
#include "drinks/minuman_data.hpp"
#include "engine/translation_server.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"

using padaro::EsTehKartu;
using padaro::EsTehTata;
using padaro::MinumanData;
using padaro::PadaroState;

namespace {

// The tests pass plain numbers, a menu entry or a shelf index to EsTehKartu's static functions and
// check the values they return for drawing, so no view has to be opened. The badge test also
// depends on shared state, since a badge takes its amount from PadaroState::stok and its decimal
// sign from the locale. The fixture therefore resets the services around each test.
class EsTehKartuTest : public ::testing::Test {
 protected:
  void SetUp() override { padaro_test::reset_all_services(); }
  void TearDown() override { padaro_test::reset_all_services(); }
};

// Finds a drink by name so that these tests don't depend on the menu's order. An unknown name
// throws, which fails the test at once instead of checking some other drink.
const padaro::Minuman& menu(std::string_view nama) {
  for (const padaro::Minuman& m : MinumanData::MENU()) {
    if (m.nama == nama) return m;
  }
  throw std::runtime_error("no drink");
}

TEST_F(EsTehKartuTest, MoneyIsGroupedByThreeWithoutALeadingDot) {
  // 999 and 1000 lie on either side of the first dot; a negative amount is shown as 0.
  const std::pair<int64_t, const char*> kasus[] = {
      {0, "0"}, {999, "999"}, {1000, "1.000"}, {12000, "12.000"}, {2500000, "2.500.000"}, {-5, "0"}};
  for (const auto& [n, teks] : kasus) EXPECT_EQ(EsTehKartu::rp(n), teks) << n;
}

TEST_F(EsTehKartuTest, ClockRoundsUpAndItsBarNeverShrinksBelowAStub) {
  EXPECT_EQ(EsTehKartu::detik(89.2), 90);
  EXPECT_EQ(EsTehKartu::detik(0), 0);
  EXPECT_EQ(EsTehKartu::isi_hud(0, 90), 0.0f);
  // In proportion this would be 0.5 / 90 * 150 = 0.83, too short to see, so it is raised to 14.
  // Exactly zero time still gives an empty bar.
  EXPECT_FLOAT_EQ(EsTehKartu::isi_hud(0.5, 90), 14.0f);
  EXPECT_FLOAT_EQ(EsTehKartu::isi_hud(90, 90), 150.0f);
  EXPECT_FLOAT_EQ(EsTehKartu::isi_hud(45, 90), 75.0f);
}

TEST_F(EsTehKartuTest, ResultStarsFollowTheAveragePerDrink) {
  // {stars earned, drinks served, stars filled}
  const int kasus[][3] = {{4, 2, 2}, {5, 2, 3}, {6, 5, 2}, {0, 0, 0}, {0, 3, 0}};
  // The average is rounded up, not to the nearest: 5 / 2 = 2.5 gives 3 and 6 / 5 = 1.2 gives 2.
  // With no drinks served the result is 0, without a division by zero.
  for (const auto& k : kasus) EXPECT_EQ(EsTehKartu::bintang_terisi(k[0], k[1]), k[2]) << k[0] << "/" << k[1];
}

TEST_F(EsTehKartuTest, IceChipShowsWantedAndDroppedCubes) {
  // A drink without ice shows no chip until a cube falls in; then the chip appears with a red
  // border and no green square.
  const auto panas0 = EsTehKartu::chip_es(menu("Teh Manis Panas"), 0);
  EXPECT_FALSE(panas0.tampil);
  const auto panas1 = EsTehKartu::chip_es(menu("Teh Manis Panas"), 1);
  EXPECT_TRUE(panas1.tampil);
  EXPECT_TRUE(panas1.tepi_merah);
  for (bool h : panas1.hijau) EXPECT_FALSE(h);

  const auto susu = EsTehKartu::chip_es(menu("Es Kopi Susu"), 5);
  EXPECT_TRUE(susu.tampil);
  EXPECT_FALSE(susu.tepi_merah);
  // Green and filled are separate marks: the fifth cube fills its square without turning it green,
  // and the border stays plain.
  EXPECT_EQ((std::array<bool, 5>{true, true, true, true, false}), susu.hijau);
  EXPECT_EQ((std::array<bool, 5>{true, true, true, true, true}), susu.isi);
}

TEST_F(EsTehKartuTest, LiquidChipTurnsRedOnlyPastTheMarginBeyondItsZone) {
  const padaro::Minuman& teh = menu("Es Teh");  // tea 0.78, sugar 0.12
  const auto chip = [&](double jml) {
    // The tea is split into two layers with water between them, so the chip has to add up layers
    // of the same liquid: 0.84 arrives as 0.42 + 0.42.
    return EsTehKartu::chip_cair(teh, {{"teh", jml * 0.5}, {"air", 0.1}, {"teh", jml * 0.5}}, 0.04);
  };
  const auto kosong = chip(0);
  ASSERT_EQ(kosong.size(), 2u);  // water is not in the recipe: no chip
  EXPECT_EQ(kosong[0].kunci, "teh");
  EXPECT_EQ(kosong[1].kunci, "gula");
  EXPECT_EQ(kosong[0].panjang, 0.0f);
  EXPECT_FALSE(chip(0.84).front().tepi_merah);  // past the zone (0.82), before 0.85
  EXPECT_GT(chip(0.84).front().panjang, chip(0.84).front().zona1);
  EXPECT_TRUE(chip(0.86).front().tepi_merah);
  // Any trace of liquid gets at least 6 of length, while none at all gets 0.
  EXPECT_FLOAT_EQ(chip(0.001).front().panjang, 6.0f);
  EXPECT_FLOAT_EQ(chip(1.0).front().panjang, EsTehKartu::BAR_CHIP);
}

TEST_F(EsTehKartuTest, StockBadgesByAmount) {
  eng::TranslationServer::set_locale("id");
  using W = EsTehKartu::Lencana::Warna;
  struct Kasus {
    const char* kunci;
    int64_t stok;
    W warna;
    const char* teks;
    int ukuran;
    bool habis;
  };
  // 300 and 301 ml both read 0,30L, so the colour must come from the amount and not from the text.
  // The longer 12,50L drops to size 12.
  const Kasus kasus[] = {
      {"teh", 300, W::ORANYE, "0,30L", 14, false},  {"teh", 301, W::HIJAU, "0,30L", 14, false},
      {"teh", 0, W::MERAH, "0,00L", 14, true},      {"es", 5, W::ORANYE, "5", 22, false},
      {"es", 6, W::HIJAU, "6", 22, false},          {"kopi", 12500, W::HIJAU, "12,50L", 12, false},
  };
  for (const Kasus& k : kasus) {
    const int i = EsTehTata::rak_dari_kunci(k.kunci);
    PadaroState::stok["mnm_" + std::string(k.kunci)] = k.stok;
    const EsTehKartu::Lencana l = EsTehKartu::lencana(i);
    EXPECT_EQ(l.warna, k.warna) << k.kunci << " " << k.stok;
    EXPECT_EQ(l.teks, k.teks) << k.kunci << " " << k.stok;
    EXPECT_EQ(l.ukuran, k.ukuran) << k.kunci << " " << k.stok;
    EXPECT_EQ(l.habis, k.habis) << k.kunci << " " << k.stok;
  }
  // Water needs no stock entry: its badge is the same without one.
  const EsTehKartu::Lencana air = EsTehKartu::lencana(EsTehTata::rak_dari_kunci("air"));
  EXPECT_EQ(air.warna, W::BIRU);
  EXPECT_EQ(air.teks, "∞");
  EXPECT_EQ(air.ukuran, 22);
}

}  // namespace
