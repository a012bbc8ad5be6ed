// The shift report as the player sees it: the stars, the takings and their split, fitting the
// screen, and closing with "Oke".
#include "stall/shift_report.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/gui.hpp"
#include "engine/label.hpp"
#include "support/test_game.hpp"

namespace {

using padaro::ShiftReport;

class ShiftReportTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    // The tree owns the report and laporan is a plain pointer to it. Counting the closed signal,
    // and not just looking at visibility, lets a test notice a second emission.
    laporan = root()->add_child(std::make_unique<ShiftReport>());
    laporan->closed.connect([this] { ++ditutup; });
    step();
  }
  // Overwrites total, bank and cash in uang and passes its other fields on, so a test can set
  // balances and extra lines first. Cash is whatever the bank did not take.
  void buka(int64_t total, int64_t bank, double bintang, ShiftReport::Uang uang = {}) {
    uang.total = total;
    uang.bank = bank;
    uang.cash = total - bank;
    laporan->open("Laporan Penjualan", "Siang · Tgl 3", {{"Pelanggan dilayani", 3}, {"Reputasi", "+2  (total 5)"}},
                  uang, bintang);
    step();
  }
  std::string teks(const std::string& nama) {
    for (eng::Label* l : laporan->find_descendants<eng::Label>()) {
      if (l->name() == nama && l->is_visible_in_tree()) return l->text();
    }
    return "<none>";
  }
  // Matches the whole text of a label, not a part of it.
  bool tampil(const std::string& t) {
    const auto s = screen_texts();
    return std::find(s.begin(), s.end(), t) != s.end();
  }
  eng::Control* kartu() { return laporan->get_node_as<eng::Control>("Isi/Kartu"); }

  ShiftReport* laporan = nullptr;
  int ditutup = 0;
};

TEST_F(ShiftReportTest, AShiftWithoutCustomersShowsNoStarsAndAGreyBar) {
  buka(0, 0, 0);
  EXPECT_EQ(teks("Bintang"), "☆☆☆☆☆");
  EXPECT_EQ(teks("TotalPenjualan"), "Rp 0");
  EXPECT_TRUE(tampil("Cash 0%"));
  EXPECT_TRUE(tampil("Bank 0%"));
  // A total of zero must give two widths of zero and shares of 0% each; dividing by the total here
  // would have no meaning.
  EXPECT_EQ(ShiftReport::lebar_bagi(0, 0, 500), (std::pair<float, float>{0, 0}));
}

TEST_F(ShiftReportTest, TakingsSplitIntoCashAndBank) {
  // Cash is 20000 of 30000, or 66.7%, shown as 67, and the bank gets the remaining 33. On a bar
  // 600 wide the same split gives 400 and 200. An average of 3.5 rounds up to four stars.
  buka(30000, 10000, 3.5);
  EXPECT_EQ(teks("Bintang"), "★★★★☆");
  EXPECT_EQ(teks("TotalPenjualan"), "Rp 30.000");
  EXPECT_EQ(teks("ChipCash"), "Rp 20.000");
  EXPECT_EQ(teks("ChipBank"), "Rp 10.000");
  EXPECT_TRUE(tampil("Cash 67%"));
  EXPECT_TRUE(tampil("Bank 33%"));
  const auto [emas, biru] = ShiftReport::lebar_bagi(20000, 10000, 600);
  EXPECT_NEAR(emas, 400, 0.01);
  EXPECT_NEAR(biru, 200, 0.01);
}

TEST_F(ShiftReportTest, AllInCashIsAWholeGoldBar) {
  buka(25000, 0, 5);
  EXPECT_TRUE(tampil("Cash 100%"));
  EXPECT_TRUE(tampil("Bank 0%"));
  const auto [emas, biru] = ShiftReport::lebar_bagi(25000, 0, 600);
  // Bounds instead of equality leave room for float rounding at the ends of the bar.
  EXPECT_GT(emas, 599.9f);
  EXPECT_LT(biru, 0.1f);
}

TEST(ShiftReportTeks, StarsRoundHalfUpAndSharesAddUpToAHundred) {
  struct Kasus {
    double rata;
    const char* bintang;
  };
  // The cases sit on either side of the half: 2.49 gives two stars and 2.5 gives three. An average
  // of 7 is held to five.
  for (Kasus k : {Kasus{0, "☆☆☆☆☆"}, {2.49, "★★☆☆☆"}, {2.5, "★★★☆☆"}, {4.6, "★★★★★"}, {7, "★★★★★"}}) {
    EXPECT_EQ(ShiftReport::teks_bintang(k.rata), k.bintang) << k.rata;
  }
  // The arguments are cash and bank, not cash and total: 1 and 2 mean one third, hence 33, while 2
  // and 1 give 67. The two roundings add up to 100.
  EXPECT_EQ(ShiftReport::persen_cash(1, 1), 50);
  EXPECT_EQ(ShiftReport::persen_cash(1, 2), 33);
  EXPECT_EQ(ShiftReport::persen_cash(2, 1), 67);
  EXPECT_EQ(ShiftReport::persen_cash(1, 7), 13);  // 12.5 goes up
}

TEST_F(ShiftReportTest, TheCardShrinksToFitASmallScreenButNeverGrows) {
  buka(30000, 10000, 4);
  ASSERT_NE(kartu(), nullptr);
  EXPECT_EQ(kartu()->scale(), (eng::Vector2{1, 1}));
  EXPECT_FLOAT_EQ(kartu()->size().x, ShiftReport::LEBAR);

  // The report is opened again after the screen changes, so the card is measured against the new
  // size. The limits of 11.5 allow half a unit of rounding on a margin of 12.
  eng::Gui::of(tree()).set_screen_size({800, 480});
  buka(30000, 10000, 4);
  const eng::Rect2 r = kartu()->get_screen_rect();
  EXPECT_LT(kartu()->scale().x, 1.0f);
  EXPECT_GE(r.position.x, 11.5f);
  EXPECT_GE(r.position.y, 11.5f);
  EXPECT_LE(r.end().x, 800 - 11.5f);
  EXPECT_LE(r.end().y, 480 - 11.5f);
  // One of the sides has exactly the 12 units to spare.
  EXPECT_NEAR(std::min(r.position.x, r.position.y), 12, 1);
}

TEST_F(ShiftReportTest, OkeClosesItOnceAndExtraLinesShow) {
  // The current total comes from the two balances, 62000 + 15000 = 77000, and not from the 12000
  // this shift took in.
  ShiftReport::Uang uang;
  uang.saldo_cash = 62000;
  uang.saldo_bank = 15000;
  uang.ekstra = {{"Pengeluaran saat tutup sementara", "-Rp 3.000"}};
  buka(12000, 0, 4, uang);
  EXPECT_EQ(teks("TotalSekarang"), "Rp 77.000");
  EXPECT_TRUE(tampil("Pengeluaran saat tutup sementara: -Rp 3.000"));
  ASSERT_TRUE(tap_control_with_text("Oke"));
  EXPECT_EQ(ditutup, 1);
  EXPECT_FALSE(laporan->is_visible());
  // A few more frames show that the closed signal does not repeat once the report is hidden.
  step(5);
  EXPECT_EQ(ditutup, 1);
}

}  // namespace
