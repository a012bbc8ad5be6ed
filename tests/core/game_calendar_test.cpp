/*
 * Drives the calendar through phases, days, seasons and years and compares both its fields and the
 * exact order of its signals. The fixture writes every signal as text into one list, which set()
 * empties after placing a date, so a test sees only what its own action sent. Closing a day also
 * files a daily report, and the tests follow that through DailyReport's history and its pending
 * entry. Loading saved dates, translated texts, automatic advance and the debug key are covered as
 * well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_calendar.hpp"
#include "engine/engine.hpp"
#include "engine/input_event.hpp"
#include "engine/translation_server.hpp"
#include "stall/daily_report.hpp"
#include "support/test_game.hpp"

using padaro::GameCalendar;
using padaro::Phase;
using padaro::Season;

namespace {

class CalendarTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    cal = GameCalendar::pastikan(tree());
    cal->phase_changed.connect([this](Phase p) { log("phase " + std::to_string(int(p))); });
    cal->day_changed.connect([this](int d) { log("day " + std::to_string(d)); });
    cal->season_changed.connect([this](Season s) { log("season " + std::to_string(int(s))); });
    cal->year_changed.connect([this](int y) { log("year " + std::to_string(y)); });
    cal->actions_changed.connect([this](int n) { log("actions " + std::to_string(n)); });
  }
  void log(std::string s) { signals.push_back(std::move(s)); }
  void set(int day, Season season, int year, Phase phase, int actions = 3) {
    cal->pasang_tanggal({day, season, year, phase, actions});
    // Placing the date may itself send signals, so the list is cleared afterwards.
    signals.clear();
  }

  GameCalendar* cal = nullptr;
  std::vector<std::string> signals;
};

using Sig = std::vector<std::string>;

TEST_F(CalendarTest, SignalOrderOfEachKindOfChange) {
  struct Case {
    const char* name;
    // A plain function pointer takes only lambdas without captures, so each action gets the
    // calendar as its argument.
    void (*act)(GameCalendar*);
    Phase from;
    int actions;
    Sig expected;
  };
  // Spending the last action by day reports 0 before the phase changes and the refill reports 3.
  // At night it stops at 0. A refused spend sends nothing, while pakai_tanpa_ganti() reports even
  // when the count is already 0.
  const Case cases[] = {
      {"advance from morning", [](GameCalendar* c) { c->advance_phase(); }, Phase::PAGI, 3,
       {"phase 1", "actions 3"}},
      {"set_phase back to morning", [](GameCalendar* c) { c->set_phase(Phase::PAGI); },
       Phase::SIANG, 1, {"phase 0", "actions 3"}},
      {"sleep at midday", [](GameCalendar* c) { c->sleep(); }, Phase::SIANG, 2,
       {"day 6", "phase 0", "actions 3"}},
      {"advance at night", [](GameCalendar* c) { c->advance_phase(); }, Phase::MALAM, 0,
       {"day 6", "phase 0", "actions 3"}},
      {"last morning action", [](GameCalendar* c) { EXPECT_TRUE(c->use_action()); },
       Phase::PAGI, 1, {"actions 0", "phase 1", "actions 3"}},
      {"last night action", [](GameCalendar* c) { EXPECT_TRUE(c->use_action()); },
       Phase::MALAM, 1, {"actions 0"}},
      {"two actions with one left", [](GameCalendar* c) { EXPECT_FALSE(c->use_action(2)); },
       Phase::SIANG, 1, {}},
      {"spend without change at 0", [](GameCalendar* c) { c->pakai_tanpa_ganti(1); },
       Phase::SIANG, 0, {"actions 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set(5, Season::CERAH, 1, c.from, c.actions);
    c.act(cal);
    EXPECT_EQ(signals, c.expected);
  }
  // The night is left only by sleeping, and a refused spend changes nothing.
  set(5, Season::CERAH, 1, Phase::MALAM, 1);
  cal->use_action();
  EXPECT_EQ(cal->phase, Phase::MALAM);
  EXPECT_EQ(cal->actions_left, 0);
  EXPECT_FALSE(cal->use_action());
  set(5, Season::CERAH, 1, Phase::SIANG, 1);
  EXPECT_FALSE(cal->use_action(2));
  EXPECT_EQ(cal->actions_left, 1);
  EXPECT_EQ(cal->phase, Phase::SIANG);
}

TEST_F(CalendarTest, YearEndRollsEverythingAndClearsTheHistory) {
  set(27, Season::HUJAN, 1, Phase::MALAM);
  cal->sleep();  // files day 27 of the rainy season
  // Makes sure the history holds something, so that finding it empty after the year ends means it
  // was cleared.
  ASSERT_EQ(padaro::DailyReport::riwayat.size(), 1u);
  // Back to night on day 28, so that the next advance closes the last day of the year.
  cal->set_phase(Phase::MALAM);
  signals.clear();

  cal->advance_phase();
  // The largest unit is announced first, but the fields of all of them are checked only after the
  // whole change.
  EXPECT_EQ(signals, (Sig{"year 2", "season 0", "day 1", "phase 0", "actions 3"}));
  EXPECT_EQ(cal->day, 1);
  EXPECT_EQ(cal->season, Season::PANAS);
  EXPECT_EQ(cal->year, 2);
  // A year is three seasons of 28 days, 84 in all, so the first day of year 2 is day 85.
  EXPECT_EQ(cal->get_total_day(), 85);
  EXPECT_TRUE(padaro::DailyReport::riwayat.empty());
  // The last day of the year still has its report waiting.
  EXPECT_EQ(padaro::DailyReport::pending.get_string("label"), "Tgl 28, Minggu");
}

TEST_F(CalendarTest, SeasonChangeWithoutYearAndSetPhaseKeepsTheDay) {
  set(28, Season::PANAS, 3, Phase::MALAM);
  cal->sleep();
  EXPECT_EQ(signals, (Sig{"season 1", "day 1", "phase 0", "actions 3"}));
  // Two full years, one full season and the first day of the next: 168 + 28 + 1 = 197.
  EXPECT_EQ(cal->get_total_day(), 2 * 84 + 28 + 1);

  set(9, Season::CERAH, 1, Phase::SIANG, 1);
  // Takes away the report left by the sleep above; otherwise the check for an empty one below
  // would fail.
  padaro::DailyReport::ambil();
  cal->set_phase(Phase::PAGI);
  EXPECT_EQ(cal->day, 9);
  EXPECT_EQ(cal->actions_left, 3);
  EXPECT_TRUE(padaro::DailyReport::pending.empty());  // no day was closed
}

TEST_F(CalendarTest, WeekdaysAndDateTexts) {
  struct Case {
    int day;
    const char* name;
  };
  // A season is exactly four weeks, so each one starts on a Monday. Day 8 gives (8 - 1) % 7 = 0,
  // Monday again, and day 28 gives 6, Sunday.
  for (Case c : {Case{1, "Senin"}, Case{7, "Minggu"}, Case{8, "Senin"}, Case{28, "Minggu"}}) {
    set(c.day, Season::HUJAN, 1, Phase::PAGI);
    EXPECT_EQ(GameCalendar::nama_hari(cal->get_weekday()), c.name) << c.day;
    EXPECT_EQ(cal->get_date_text_id(), "Tgl " + std::to_string(c.day) + ", " + c.name);
  }
  EXPECT_EQ(cal->get_season_text(), "Musim Hujan");
  EXPECT_EQ(cal->get_phase_text(), "Pagi Hari");
  // Weekday numbers run from 0 to 6; one past the end gives an empty name.
  EXPECT_EQ(GameCalendar::nama_hari(7), "");

  ASSERT_TRUE(eng::TranslationServer::load_catalog("en", "assets/i18n/en.po"));
  eng::TranslationServer::set_locale("en");
  set(5, Season::CERAH, 1, Phase::SIANG);
  EXPECT_EQ(cal->get_date_text(), "Day 5, Friday");
  EXPECT_EQ(cal->get_date_text_id(), "Tgl 5, Jumat");  // the report's label stays Indonesian
  EXPECT_EQ(cal->get_phase_text(), "Midday");
  EXPECT_EQ(cal->get_season_text(), "Clear Season");
}

TEST_F(CalendarTest, SavedDatesAreBroughtIntoRange) {
  struct Case {
    eng::Dictionary saved;
    GameCalendar::Tanggal expected;
  };
  // Numbers out of range go to the nearer bound: day -4 becomes 1, season 7 the last season, 9
  // actions become 3. Missing fields, text, arrays and the huge year 1e30 take the default
  // instead, so season "2" reads as PANAS, not HUJAN.
  const Case cases[] = {
      {{{"day", 12}, {"season", 1}, {"year", 3}, {"phase", 2}, {"actions_left", 1}},
       {12, Season::CERAH, 3, Phase::MALAM, 1}},
      {{{"day", -4}, {"season", 7}, {"year", 0}, {"phase", -1}, {"actions_left", 9}},
       {1, Season::HUJAN, 1, Phase::PAGI, 3}},
      {{{"day", 99}, {"season", "2"}, {"year", 1e30}}, {28, Season::PANAS, 1, Phase::PAGI, 3}},
      {{{"day", 3.0}, {"actions_left", eng::Array{}}}, {3, Season::PANAS, 1, Phase::PAGI, 3}},
      {{}, {1, Season::PANAS, 1, Phase::PAGI, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved.size());
    GameCalendar::Tanggal t = GameCalendar::normalkan(c.saved);
    EXPECT_TRUE(t.sama_hari(c.expected));
    EXPECT_EQ(t.actions_left, c.expected.actions_left);
  }
}

TEST_F(CalendarTest, AutoAdvanceFollowsScaledGameTime) {
  cal->auto_advance_seconds = 1.0;
  // At 60 frames a second, 59 frames fall just short of the one second set above and two more pass
  // it.
  step(59);
  EXPECT_EQ(cal->phase, Phase::PAGI);
  step(2);
  EXPECT_EQ(cal->phase, Phase::SIANG);
  // At double speed 31 frames count as a little over one second, enough for the next phase.
  eng::Engine::time_scale = 2.0;
  step(31);
  EXPECT_EQ(cal->phase, Phase::MALAM);
}

TEST_F(CalendarTest, DebugKeyAdvancesOnlyInDebugBuildsAndNotOnRepeat) {
  tap_key(eng::Key::N);
  EXPECT_EQ(cal->phase, Phase::PAGI);
  platform.debug = true;
  tap_key(eng::Key::N);
  EXPECT_EQ(cal->phase, Phase::SIANG);
  // An echo is the repeat sent while a key is held, so holding it must not run through the phases.
  push(eng::KeyEvent{.key = eng::Key::N, .pressed = true, .echo = true});
  step();
  EXPECT_EQ(cal->phase, Phase::SIANG);
}

TEST_F(CalendarTest, ExistsOncePerTreeAndEnteringAppliesTheStartSettings) {
  EXPECT_EQ(GameCalendar::pastikan(tree()), cal);
  EXPECT_EQ(GameCalendar::instance.get(), cal);
  auto fresh = std::make_unique<GameCalendar>();
  fresh->start_day = 20;
  fresh->start_season = Season::HUJAN;
  fresh->start_phase = Phase::MALAM;
  fresh->year = 4;
  // Entering the tree copies the start settings into the date and makes this calendar the current
  // instance, in place of the fixture's.
  GameCalendar* added = root()->add_child(std::move(fresh));
  EXPECT_EQ(GameCalendar::instance.get(), added);
  EXPECT_EQ(added->day, 20);
  EXPECT_EQ(added->season, Season::HUJAN);
  EXPECT_EQ(added->phase, Phase::MALAM);
  EXPECT_EQ(added->year, 4);  // the year is kept
  // Unlike entering the tree, reset() also takes the year back to 1.
  added->reset();
  EXPECT_EQ(added->year, 1);
  EXPECT_EQ(added->day, 20);
}

}  // namespace
