// The chores schedule: two days a week per chore, never equal or neighbouring, the same before
// and after a save and load; weeks counted from the first day; taken once a day; rain calls
// off the sweeping only; nothing without a calendar or for an unknown chore; and no seed until
// a chores spot asks.
#include <gtest/gtest.h>

#include <set>

#include "activities/pekerjaan_rt.hpp"
#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "engine/random_number_generator.hpp"
#include "save/save_game.hpp"
#include "support/test_game.hpp"
#include "weather/cuaca.hpp"

using namespace padaro;

namespace {

class PekerjaanRTTest : public padaro_test::TestGame {
 protected:
  GameCalendar* kalender() {
    GameCalendar* cal = GameCalendar::pastikan(tree());
    step();
    return cal;
  }
  // The first day of week 0 on which the chore is offered, and one on which it is not.
  static int hari_dengan(const std::string& id, bool terjadwal) {
    const auto hari = PekerjaanRT::hari_kerja(id, 0);
    for (int d = 0; d < 7; ++d) {
      if ((d == hari[0] || d == hari[1]) == terjadwal) return d + 1;
    }
    return 0;
  }
};

TEST_F(PekerjaanRTTest, TwoDaysAWeekNeverEqualOrNeighbouring) {
  std::set<std::pair<int, int>> macam;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    GameFlags::set_flag(PekerjaanRT::FLAG_SEED, int64_t(seed * 2654435761u % 4294967296u));
    for (int minggu = 0; minggu < 60; ++minggu) {
      for (const auto& job : PekerjaanRT::JOB) {
        const auto hari = PekerjaanRT::hari_kerja(std::string(job.id), minggu);
        ASSERT_GE(hari[0], 0);
        ASSERT_LE(hari[1], 6);
        ASSERT_GE(hari[1] - hari[0], 2) << seed << " " << minggu << " " << job.id;
        EXPECT_EQ(PekerjaanRT::hari_kerja(std::string(job.id), minggu), hari);
        macam.insert({hari[0], hari[1]});
      }
    }
  }
  // Every allowed pair turns up: 15 ways of choosing two days at least two apart.
  EXPECT_EQ(macam.size(), 15u);
}

TEST_F(PekerjaanRTTest, TheSeedIsDrawnOnceWhenAChoreIsFirstAskedAndKeptWithTheSlot) {
  GameCalendar* cal = kalender();
  EXPECT_FALSE(GameFlags::has(PekerjaanRT::FLAG_SEED));
  PekerjaanRT::tersedia("sapu");
  ASSERT_TRUE(GameFlags::has(PekerjaanRT::FLAG_SEED));
  const int64_t seed = GameFlags::flags.get_int(PekerjaanRT::FLAG_SEED);
  EXPECT_GE(seed, 0);
  EXPECT_LE(seed, int64_t(UINT32_MAX));
  std::array<int, 2> hari[4];
  for (int m = 0; m < 4; ++m) hari[m] = PekerjaanRT::hari_kerja("rumput", m);
  EXPECT_EQ(GameFlags::flags.get_int(PekerjaanRT::FLAG_SEED), seed);

  ASSERT_TRUE(SaveGame::save(SaveGame::path_slot(1)));
  GameFlags::reset();
  eng::seed_global(99);
  ASSERT_TRUE(SaveGame::load_game(SaveGame::path_slot(1)));
  ASSERT_NE(GameCalendar::instance.get(), nullptr);
  EXPECT_EQ(GameFlags::flags.get_int(PekerjaanRT::FLAG_SEED), seed);
  for (int m = 0; m < 4; ++m) EXPECT_EQ(PekerjaanRT::hari_kerja("rumput", m), hari[m]);
  (void)cal;
}

TEST_F(PekerjaanRTTest, WeeksCountFromTheFirstDayOfTheGame) {
  GameCalendar* cal = kalender();
  GameFlags::set_flag(PekerjaanRT::FLAG_SEED, int64_t(12345));
  const auto minggu1 = PekerjaanRT::hari_kerja("rumput", 1);
  cal->day = 8;
  ASSERT_EQ(cal->get_weekday(), 0);
  EXPECT_EQ(PekerjaanRT::terjadwal("rumput"), minggu1[0] == 0);
  for (int d = 8; d <= 14; ++d) {
    cal->day = d;
    const int wd = d - 8;
    EXPECT_EQ(PekerjaanRT::terjadwal("rumput"), wd == minggu1[0] || wd == minggu1[1]) << d;
  }
}

TEST_F(PekerjaanRTTest, TakenInTheMorningItIsGoneForTheDayAndBackOnItsNextDay) {
  GameCalendar* cal = kalender();
  GameFlags::set_flag(PekerjaanRT::FLAG_SEED, int64_t(777));
  cal->day = hari_dengan("rumput", true);
  cal->phase = Phase::PAGI;
  ASSERT_TRUE(PekerjaanRT::tersedia("rumput"));
  PekerjaanRT::tandai("rumput");
  EXPECT_EQ(GameFlags::flags.get_int("kerja_rumput"), cal->get_total_day());
  EXPECT_TRUE(PekerjaanRT::sudah_hari_ini("rumput"));
  for (Phase p : {Phase::PAGI, Phase::SIANG, Phase::MALAM}) {
    cal->phase = p;
    EXPECT_FALSE(PekerjaanRT::tersedia("rumput"));
  }
  // Its second day this week, and the same weekday of a week in which it is offered again.
  const auto hari = PekerjaanRT::hari_kerja("rumput", 0);
  cal->day = (cal->day - 1 == hari[0] ? hari[1] : hari[0]) + 1;
  EXPECT_TRUE(PekerjaanRT::tersedia("rumput"));
  cal->day = hari_dengan("rumput", false);
  EXPECT_FALSE(PekerjaanRT::tersedia("rumput"));
}

TEST_F(PekerjaanRTTest, RainCallsOffTheSweepingButNotTheMowing) {
  GameCalendar* cal = kalender();
  GameFlags::set_flag(PekerjaanRT::FLAG_SEED, int64_t(4242));
  Cuaca::paksa_aktif = true;
  Cuaca::paksa = Cuaca::Jenis::HUJAN;
  cal->day = hari_dengan("sapu", true);
  EXPECT_TRUE(PekerjaanRT::terjadwal("sapu"));
  EXPECT_FALSE(PekerjaanRT::tersedia("sapu"));
  cal->day = hari_dengan("rumput", true);
  EXPECT_TRUE(PekerjaanRT::tersedia("rumput"));
  Cuaca::paksa = Cuaca::Jenis::MENDUNG;
  cal->day = hari_dengan("sapu", true);
  EXPECT_TRUE(PekerjaanRT::tersedia("sapu"));
}

TEST_F(PekerjaanRTTest, NothingWithoutACalendarOrForAnUnknownChore) {
  ASSERT_EQ(GameCalendar::instance.get(), nullptr);
  for (const char* id : {"rumput", "sapu"}) {
    EXPECT_FALSE(PekerjaanRT::tersedia(id));
    EXPECT_FALSE(PekerjaanRT::sudah_hari_ini(id));
    PekerjaanRT::tandai(id);
    EXPECT_FALSE(GameFlags::has(std::string("kerja_") + id));
  }
  EXPECT_FALSE(GameFlags::has(PekerjaanRT::FLAG_SEED));

  GameCalendar* cal = kalender();
  for (int d = 1; d <= 7; ++d) {
    cal->day = d;
    EXPECT_FALSE(PekerjaanRT::terjadwal("cuci_piring"));
    EXPECT_FALSE(PekerjaanRT::tersedia(""));
  }
  EXPECT_FALSE(GameFlags::has(PekerjaanRT::FLAG_SEED));
}

TEST_F(PekerjaanRTTest, ADamagedSeedIsDrawnAgainAndKept) {
  kalender();
  GameFlags::set_flag(PekerjaanRT::FLAG_SEED, std::string("rusak"));
  const auto hari = PekerjaanRT::hari_kerja("sapu", 3);
  ASSERT_TRUE(GameFlags::flags.find(PekerjaanRT::FLAG_SEED)->is_int());
  EXPECT_EQ(PekerjaanRT::hari_kerja("sapu", 3), hari);
}

}  // namespace
