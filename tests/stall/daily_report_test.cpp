/*
 * Follows the day's books from the entries through closing the day to reading them back, and then
 * through loading and saving. Entries gather in static fields until the calendar's sleep files
 * their sums under the day of the year and prepares one pending report, which ambil hands out
 * once. The calendar is set to a known date before a test makes entries, because the filing key
 * and the report's label depend on it.
 */
#include <gtest/gtest.h>

#include "core/game_calendar.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"

using padaro::DailyReport;
using padaro::GameCalendar;

namespace {

class DailyReportTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    cal = GameCalendar::pastikan(tree());
    cal->pasang_tanggal({5, padaro::Season::CERAH, 1, padaro::Phase::MALAM, 3});
  }
  GameCalendar* cal = nullptr;
};

TEST_F(DailyReportTest, ClosingADayFilesItAndPreparesTheReport) {
  DailyReport::catat_masuk("padaro", 12000);
  DailyReport::catat_masuk("kerja", 5000);   // not a counted category
  DailyReport::catat_masuk("jual", -100);    // nor a negative amount
  DailyReport::catat_keluar("barang", 3000);
  DailyReport::catat_keluar("transport", 3000);
  DailyReport::catat_relasi("bu_lala", 2);
  DailyReport::catat_relasi("jamal", 2);
  DailyReport::catat_relasi("jamal", -2);  // cancels out: listed nowhere
  DailyReport::catat_relasi("rani", -1);
  padaro::PadaroState::total_pendapatan = 40000;

  cal->sleep();
  // One season of 28 days lies before this one, so day 5 is filed under 33.
  const int doy_closed = 28 + 5;
  eng::Dictionary hari = DailyReport::catatan_hari(doy_closed);
  // What remains after the uncounted categories and the negative amount are dropped. The total
  // comes from PadaroState::total_pendapatan and is not added up from the entries.
  EXPECT_EQ(hari, (eng::Dictionary{{"masuk", 12000}, {"keluar", 3000}, {"total", 40000}}));
  eng::Dictionary laporan = DailyReport::ambil();
  EXPECT_EQ(laporan.get_string("label"), "Tgl 5, Jumat");
  EXPECT_EQ(laporan.get_int("hari_total"), 28 + 5);
  EXPECT_EQ(laporan.get("naik"), eng::Variant(eng::Array{"bu_lala"}));
  EXPECT_EQ(laporan.get("turun"), eng::Variant(eng::Array{"rani"}));
  EXPECT_TRUE(DailyReport::ambil().empty());  // shown at most once
  EXPECT_EQ(DailyReport::total_masuk(), 0);
  EXPECT_TRUE(DailyReport::relasi.empty());
  // Today is live; a day never filed is empty.
  DailyReport::catat_masuk("jual", 700);
  EXPECT_EQ(DailyReport::catatan_hari(doy_closed + 1).get_int("masuk"), 700);
  EXPECT_TRUE(DailyReport::catatan_hari(2).empty());

  // senyap holds back the report but not the filing: the 700 is still found after the day has
  // closed.
  DailyReport::senyap = true;
  cal->sleep();
  EXPECT_TRUE(DailyReport::pending.empty());
  EXPECT_EQ(DailyReport::catatan_hari(doy_closed + 1).get_int("masuk"), 700);
}

TEST_F(DailyReportTest, LoadingTakesTextKeysAndDropsDamage) {
  // Each entry tests one kind of damage: text for an amount, an array for a dictionary, a relation
  // keyed by a number, and history days that are no number, out of range or without a dictionary.
  // The key "12" is kept as the number 12.
  DailyReport::from_dict(eng::Dictionary{
      {"masuk", eng::Dictionary{{"padaro", 500}, {"jual", "x"}}},
      {"keluar", eng::Array{}},
      {"relasi", eng::Dictionary{{"mei", 3}, {4, 1}}},
      {"riwayat", eng::Dictionary{{"12", eng::Dictionary{{"masuk", 1}, {"total", 9}}},
                                  {13, eng::Dictionary{{"keluar", 2}}},
                                  {"x", eng::Dictionary{}},
                                  {500, eng::Dictionary{}},
                                  {14, 7}}},
  });
  EXPECT_EQ(DailyReport::masuk, (std::array<int64_t, 2>{500, 0}));
  EXPECT_EQ(DailyReport::keluar, (std::array<int64_t, 2>{0, 0}));
  ASSERT_EQ(DailyReport::relasi.size(), 1u);
  eng::Dictionary saved = DailyReport::to_dict();
  const eng::Dictionary* hist = saved.find("riwayat")->dictionary_ptr();
  ASSERT_NE(hist, nullptr);
  EXPECT_EQ(hist->keys(), (std::vector<eng::Variant>{12, 13}));
  // A state already cleaned by one load must pass through another load and save unchanged.
  DailyReport::from_dict(saved);
  EXPECT_EQ(DailyReport::to_dict(), saved);
}

}  // namespace
