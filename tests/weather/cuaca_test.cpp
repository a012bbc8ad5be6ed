// The weather rule: clear outside the rainy season and on event days, two rainy weekdays a
// week in the rainy season, the same in every run.
#include "weather/cuaca.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "core/game_calendar.hpp"
#include "story/event_kampung.hpp"
#include "support/test_game.hpp"

namespace {

using padaro::Cuaca;
using Jenis = padaro::Cuaca::Jenis;

class CuacaTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    padaro::EventKampung::set_records({});
    Cuaca::reset();
  }
  void TearDown() override {
    Cuaca::reset();
    padaro::EventKampung::reset();
    TestGame::TearDown();
  }
};

TEST_F(CuacaTest, ClearOutsideTheRainySeason) {
  for (int t : {1, 28, 29, 56, 85, 112, 140}) EXPECT_EQ(Cuaca::untuk_hari(t), Jenis::CERAH) << t;
  EXPECT_NE(Cuaca::untuk_hari(57), Jenis::CERAH);  // week 8, Monday: the rainy season starts
}

TEST_F(CuacaTest, TwoRainyDaysInEveryRainySeasonWeek) {
  std::vector<Jenis> first;
  for (int year = 0; year < 3; ++year) {
    for (int week = 0; week < 4; ++week) {
      int hujan = 0, mendung = 0;
      for (int d = 0; d < 7; ++d) {
        const int t = year * 84 + 57 + week * 7 + d;
        const Jenis j = Cuaca::untuk_hari(t);
        hujan += j == Jenis::HUJAN;
        mendung += j == Jenis::MENDUNG;
        EXPECT_EQ(Cuaca::untuk_hari(t), j);  // asking again changes nothing
        if (year == 0 && week == 0) first.push_back(j);
      }
      EXPECT_EQ(hujan, 2);
      EXPECT_EQ(mendung, 5);
    }
  }
  // Pinned: the draw comes from a stable hash, so it survives reloads, builds and platforms.
  std::string drawn;
  for (Jenis j : first) drawn += std::to_string(static_cast<int>(j));
  EXPECT_EQ(drawn, "2211111");
}

TEST_F(CuacaTest, EventDaysAreClear) {
  int hujan_hari = 0;
  for (int d = 57; d < 64; ++d) {
    if (Cuaca::untuk_hari(d) == Jenis::HUJAN) hujan_hari = d;
  }
  ASSERT_NE(hujan_hari, 0);
  padaro::EventKampung e;
  e.id = "lomba";
  e.musim = 2;
  e.hari = hujan_hari - 56;
  padaro::EventKampung::set_records({e});
  EXPECT_EQ(Cuaca::untuk_hari(hujan_hari), Jenis::CERAH);
  EXPECT_EQ(Cuaca::untuk_hari(hujan_hari + 84), Jenis::CERAH);  // every year
}

TEST_F(CuacaTest, TodayForcedWeatherAndVillagersAtHome) {
  EXPECT_EQ(Cuaca::sekarang(), Jenis::CERAH);  // no calendar
  auto* cal = padaro::GameCalendar::pastikan(tree());
  cal->pasang_tanggal({.day = 1, .season = padaro::Season::HUJAN});
  EXPECT_EQ(Cuaca::sekarang(), Cuaca::untuk_hari(57));

  struct Case {
    Jenis cuaca;
    const char* npc;
    bool di_rumah;
  };
  for (const Case& c : {Case{Jenis::HUJAN, "joko", false}, Case{Jenis::HUJAN, "mei", true},
                        Case{Jenis::MENDUNG, "mei", false}, Case{Jenis::CERAH, "mei", false}}) {
    Cuaca::paksa_aktif = true;
    Cuaca::paksa = c.cuaca;
    EXPECT_EQ(Cuaca::npc_di_rumah(c.npc), c.di_rumah) << c.npc;
    EXPECT_EQ(Cuaca::hujan(), c.cuaca == Jenis::HUJAN);
    EXPECT_EQ(Cuaca::gelap(), c.cuaca != Jenis::CERAH);
  }
  EXPECT_EQ(Cuaca::untuk_hari(1), Jenis::CERAH);  // the rule ignores the forced weather
  EXPECT_EQ(Cuaca::nama(Jenis::MENDUNG), "Mendung");
}

}  // namespace
