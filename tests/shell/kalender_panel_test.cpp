// The phone's calendar: which days show weather and borders, the notes of a day down to its
// money, paging over the seasons, and opening and closing over a paused or running game.
// With PADARO_SHOT_DIR set the panel is also written there as pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_calendar.hpp"
#include "engine/label.hpp"
#include "engine/task.hpp"
#include "save/save_game.hpp"
#include "shell/kalender_panel.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_state.hpp"
#include "story/event_kampung.hpp"
#include "support/game_scene_shot.hpp"
#include "support/slot_fixture.hpp"
#include "support/test_game.hpp"
#include "villagers/npc_data.hpp"
#include "weather/cuaca.hpp"
#include "world/player.hpp"

using namespace padaro;

namespace {

// Season numbers as the panel takes and returns them, cast to Season when set on the calendar.
// Their order counts: paging steps through them and wraps from HUJAN to PANAS, and the money
// records count days as season × 28 + day, so 28 + 3 is day 3 of CERAH.
constexpr int PANAS = 0;
constexpr int CERAH = 1;
constexpr int HUJAN = 2;

// Builds an event with fixed texts, so a test chooses just the season and day on which it falls.
EventKampung acara(int musim, int hari) {
  EventKampung e;
  e.id = "uji";
  e.nama = "Lomba Uji";
  e.deskripsi = "Lomba untuk diuji.";
  e.musim = musim;
  e.hari = hari;
  return e;
}

class KalenderTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    // An event day is clear whatever its season, so the built-in events are removed to keep them
    // out of the weather and notes. A test that needs them calls EventKampung::reset() itself.
    EventKampung::set_records({});
  }
  // Sets today before the panel is opened, since the panel chooses today on opening. The year is
  // left alone; tests that need another one set it through the returned reference.
  GameCalendar& kalender(int musim, int hari) {
    GameCalendar* cal = GameCalendar::pastikan(tree());
    cal->season = static_cast<Season>(musim);
    cal->day = hari;
    return *cal;
  }
  // Opening runs as a task, so the panel is fetched from instance two frames later. The result can
  // be null, and callers assert on it before use.
  KalenderPanel* buka() {
    eng::spawn(*root(), KalenderPanel::buka(tree()));
    step(2);
    return KalenderPanel::instance.get();
  }
  // Compares whole texts, so part of a label does not match, and spacing such as the two blanks
  // before "(hari ini)" counts.
  bool tampil(const std::string& teks) {
    const auto t = screen_texts();
    return std::find(t.begin(), t.end(), teks) != t.end();
  }
  // Finds the label itself, for checks on its colour. It searches the open panel and needs
  // instance to be set.
  eng::Label* label(const std::string& teks) {
    for (eng::Label* l : KalenderPanel::instance->find_descendants<eng::Label>()) {
      if (l->text() == teks) return l;
    }
    return nullptr;
  }
};

TEST_F(KalenderTest, WeatherShowsOnPastDaysAndTodayOnlyWithTodaysBorderOnToday) {
  kalender(CERAH, 5);
  struct Kasus {
    int musim;
    int hari_bercuaca;
  };
  // hari_bercuaca is the last day of the season with known weather. With today at CERAH 5, all 28
  // days of PANAS have it, CERAH has it up to day 5, and HUJAN has none.
  for (const Kasus k : {Kasus{PANAS, 28}, Kasus{CERAH, 5}, Kasus{HUJAN, 0}}) {
    int bercuaca = 0;
    for (int d = 1; d <= 28; ++d) {
      const int c = KalenderPanel::cuaca_hari(k.musim, d);
      if (c >= 0) ++bercuaca;
      // A negative result means the weather is not known; 0 is already a valid kind, so the test
      // is >= 0.
      EXPECT_EQ(c >= 0, d <= k.hari_bercuaca) << "season " << k.musim << " day " << d;
    }
    EXPECT_EQ(bercuaca, k.hari_bercuaca) << "season " << k.musim;
  }
  // The status is -1 for past, 0 for today and 1 for future. The season is compared before the
  // day: PANAS 28 is past although 28 > 5, and HUJAN 1 is future although 1 < 5.
  EXPECT_EQ(KalenderPanel::status_hari(CERAH, 4), -1);
  EXPECT_EQ(KalenderPanel::status_hari(CERAH, 5), 0);
  EXPECT_EQ(KalenderPanel::status_hari(CERAH, 6), 1);
  EXPECT_EQ(KalenderPanel::status_hari(PANAS, 28), -1);
  EXPECT_EQ(KalenderPanel::status_hari(HUJAN, 1), 1);

  KalenderPanel* p = buka();
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->kotak().size(), 28u);
  for (const KalenderPanel::_Kotak* k : p->kotak()) {
    EXPECT_EQ(k->status == 0, k->hari == 5);
    EXPECT_EQ(k->terpilih, k->hari == 5) << "today is chosen on opening";
    // Each season is four full weeks, so day 1 is always a Monday: day 9 gives 8 % 7 = 1, Tuesday,
    // and day 28 gives 27 % 7 = 6, Sunday.
    EXPECT_EQ(k->pekan_hari, (k->hari - 1) % 7);
  }
  EXPECT_TRUE(tampil("Musim Cerah · Tahun 1"));
  EXPECT_TRUE(tampil("Sen"));
  EXPECT_TRUE(tampil("Min"));
}

TEST_F(KalenderTest, TodayTakesTheForcedWeatherAndAnEventDayIsClearInTheRainySeason) {
  EventKampung::set_records({acara(HUJAN, 10)});
  kalender(HUJAN, 12);
  EXPECT_EQ(KalenderPanel::cuaca_hari(HUJAN, 10), int(Cuaca::Jenis::CERAH));
  // The forced weather applies to day 12, which is today; day 10 keeps the clear sky its event
  // gives it.
  Cuaca::paksa_aktif = true;
  Cuaca::paksa = Cuaca::Jenis::HUJAN;
  EXPECT_EQ(KalenderPanel::cuaca_hari(HUJAN, 12), int(Cuaca::Jenis::HUJAN));
  EXPECT_EQ(KalenderPanel::cuaca_hari(HUJAN, 10), int(Cuaca::Jenis::CERAH)) << "only today is forced";

  KalenderPanel* p = buka();
  ASSERT_NE(p, nullptr);
  // Cells are indexed from 0, so day 10 is kotak()[9].
  EXPECT_TRUE(p->kotak()[9]->acara);
  EXPECT_FALSE(p->kotak()[10]->acara);
  p->pilih(HUJAN, 10);
  EXPECT_TRUE(tampil("Cerah"));
  EXPECT_TRUE(tampil("Acara bulanan: Lomba Uji"));
  // acara() supplies only the first sentence; the note about time, place and weather is added to
  // it for display.
  EXPECT_TRUE(tampil("Lomba untuk diuji. (Pagi & Siang di Lapangan, semua warga kumpul; cuaca pasti cerah.)"));
  p->pilih(HUJAN, 12);
  EXPECT_TRUE(tampil("Hujan seharian"));
  EXPECT_TRUE(tampil("Musim Hujan · Tahun 1  (hari ini)"));
}

TEST_F(KalenderTest, TheNotesShowEachDaysMoneyOrWhyThereIsNone) {
  GameCalendar& cal = kalender(CERAH, 14);
  cal.year = 2;
  // Each record holds income, expense and the running total of income: 90000 + 7000 = 97000. The
  // keys carry no year, so 28 + 3 is found for CERAH 3 although the calendar is in year 2.
  DailyReport::riwayat = {{28 + 3, {10000, 25000, 90000}}, {28 + 4, {7000, 7000, 97000}}};
  // Today has no closed record, so its figures come from these entries: 12000 - 3000 gives the +Rp
  // 9.000 below, and the total is 97000 + 12000 = 109000.
  DailyReport::catat_masuk("jual", 12000);
  DailyReport::catat_keluar("barang", 3000);
  PadaroState::total_pendapatan = 109000;
  KalenderPanel* p = buka();
  ASSERT_NE(p, nullptr);

  // Today: the live ledger.
  EXPECT_TRUE(tampil("Rp 12.000"));
  EXPECT_TRUE(tampil("+Rp 9.000"));
  EXPECT_TRUE(tampil("Rp 109.000"));
  EXPECT_TRUE(tampil("*hari ini masih berjalan"));
  EXPECT_TRUE(tampil("Musim Cerah · Tahun 2  (hari ini)"));

  p->pilih(CERAH, 3);
  ASSERT_NE(label("-Rp 15.000"), nullptr) << "more expense than income";
  // A loss is red: 10000 - 25000 = -15000. The zero result of day 4 counts as no loss, so it gets
  // a plus sign and green.
  EXPECT_EQ(label("-Rp 15.000")->get_theme_color("font_color"), eng::Color(0.82f, 0.2f, 0.18f));
  EXPECT_TRUE(tampil("Rp 90.000"));
  EXPECT_FALSE(tampil("*hari ini masih berjalan"));

  p->pilih(CERAH, 4);
  ASSERT_NE(label("+Rp 0"), nullptr) << "equal amounts";
  EXPECT_EQ(label("+Rp 0")->get_theme_color("font_color"), eng::Color(0.2f, 0.55f, 0.25f));

  // Day 5 is past but has no record, which reads differently from day 20, which has not come yet.
  // Neither shows money rows.
  p->pilih(CERAH, 5);
  EXPECT_TRUE(tampil("Tidak ada catatan untuk hari ini."));
  EXPECT_FALSE(tampil("Penghasilan"));

  p->pilih(CERAH, 20);
  EXPECT_TRUE(tampil("belum diketahui"));
  EXPECT_TRUE(tampil("Belum ada laporan (hari belum tiba)."));
  EXPECT_TRUE(tampil("Sabtu, 20"));
  EXPECT_FALSE(tampil("Tidak ada catatan untuk hari ini."));
}

TEST_F(KalenderTest, BirthdaysPutPortraitsInTheCellAndNamesInTheNotes) {
  kalender(PANAS, 1);
  KalenderPanel* p = buka();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(tampil("Tidak ada yang berulang tahun."));
  // One page back from PANAS wraps to HUJAN, the last season.
  p->geser(-1);  // the rainy season: Dani on day 8
  const KalenderPanel::_Kotak* k = p->kotak()[7];
  EXPECT_EQ(k->ultah, NpcData::ulang_tahun_pada(HUJAN, 8));
  ASSERT_FALSE(k->ultah.empty());
  // Portraits must stay the only child nodes of a cell, or this count no longer matches the
  // birthdays.
  EXPECT_EQ(k->child_count(), k->ultah.size()) << "one portrait each";
  p->pilih(HUJAN, 8);
  EXPECT_TRUE(tampil("Ulang tahun Dani!"));
  EXPECT_FALSE(tampil("Tidak ada yang berulang tahun."));
}

TEST_F(KalenderTest, PagingWrapsKeepsTheYearAndTheChosenDay) {
  GameCalendar& cal = kalender(HUJAN, 3);
  cal.year = 3;
  KalenderPanel* p = buka();
  ASSERT_NE(p, nullptr);
  p->pilih(HUJAN, 9);
  // Paging on from HUJAN wraps to PANAS of the same year 3, not year 4, which is why all its days
  // count as past and have weather.
  p->geser(1);
  EXPECT_EQ(p->musim(), PANAS);
  EXPECT_TRUE(tampil("Musim Panas · Tahun 3"));
  for (const KalenderPanel::_Kotak* k : p->kotak()) {
    EXPECT_EQ(k->status, -1) << "the hot season of this year is past";
    EXPECT_GE(k->cuaca, 0);
    EXPECT_FALSE(k->terpilih) << "the chosen day is in another season";
  }
  EXPECT_TRUE(tampil("Selasa, 9")) << "the notes keep the chosen day";
  p->geser(-1);
  p->geser(-1);
  EXPECT_EQ(p->musim(), CERAH);
  // Back in HUJAN, where day 9 was chosen, its cell at index 8 is marked again: paging changes the
  // page shown and leaves the choice alone.
  p->geser(1);
  EXPECT_TRUE(p->kotak()[8]->terpilih);
  // Moves off today's season first, so the button has to bring back both the season and the day.
  p->geser(1);
  ASSERT_TRUE(tap_control_with_text("Hari ini"));
  EXPECT_EQ(p->musim(), HUJAN);
  EXPECT_EQ(p->pilih_hari(), 3);
  EXPECT_TRUE(p->kotak()[2]->terpilih);
  EXPECT_FALSE(p->kotak()[8]->terpilih);
}

TEST_F(KalenderTest, WithoutACalendarEveryDayIsFutureAndTodayDoesNothing) {
  // kalender() is deliberately not called, so no calendar exists. The panel then falls back to
  // PANAS, day 1, year 1, with every day in the future.
  KalenderPanel* p = buka();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->musim(), PANAS);
  EXPECT_EQ(p->pilih_hari(), 1);
  for (const KalenderPanel::_Kotak* k : p->kotak()) {
    EXPECT_EQ(k->status, 1);
    EXPECT_EQ(k->cuaca, -1);
  }
  EXPECT_TRUE(tampil("Musim Panas · Tahun 1"));
  EXPECT_TRUE(tampil("Belum ada laporan (hari belum tiba)."));
  p->geser(1);
  p->pilih(CERAH, 7);
  // With no calendar there is no today to go to, so the page and the chosen day must both stay as
  // they were.
  p->ke_hari_ini();
  EXPECT_EQ(p->musim(), CERAH);
  EXPECT_EQ(p->pilih_hari(), 7);
}

class KalenderLayarTest : public padaro_test::GameSceneShot {
 protected:
  // Null when no Player is in the group, so the caller asserts on it.
  Player* pemain() { return dynamic_cast<Player*>(tree().get_first_node_in_group(Player::GROUP)); }
};

TEST_F(KalenderLayarTest, EscapeGivesBackControlAndLeavesThePauseAsItWas) {
  run_seconds(0.2);
  Player* player = pemain();
  ASSERT_NE(player, nullptr);
  ASSERT_TRUE(player->can_control);
  // The panel pauses the game in both rounds, but closing must restore the earlier state: running
  // after the first round, still paused after the second.
  for (const bool jeda_awal : {false, true}) {
    SCOPED_TRACE(jeda_awal);
    tree().set_pause(jeda_awal);
    eng::spawn(*root(), KalenderPanel::buka(tree()));
    step(2);
    KalenderPanel* p = KalenderPanel::instance.get();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(tree().is_paused());
    EXPECT_FALSE(player->can_control);
    eng::spawn(*root(), KalenderPanel::buka(tree()));
    step(2);
    EXPECT_EQ(KalenderPanel::instance.get(), p) << "a second opening does nothing";
    run_seconds(0.4);
    tap_key(eng::Key::ESCAPE);
    step(2);
    EXPECT_FALSE(KalenderPanel::is_open());
    EXPECT_EQ(tree().is_paused(), jeda_awal);
    EXPECT_TRUE(player->can_control);
  }
  // The second round ends with the game paused again, as it began, so the pause is lifted here.
  tree().set_pause(false);
}

TEST_F(KalenderLayarTest, ThePanelAsThePlayerSeesIt) {
  GameCalendar* cal = GameCalendar::instance.get();
  ASSERT_NE(cal, nullptr);
  cal->season = Season::CERAH;
  cal->day = 14;
  DailyReport::riwayat = {{28 + 10, {45000, 12000, 160000}}};
  run_seconds(0.2);
  eng::spawn(*root(), KalenderPanel::buka(tree()));
  run_seconds(0.5);
  KalenderPanel* p = KalenderPanel::instance.get();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(foto("kalender_hari_ini"));
  // Index 11 is day 12. The tap goes to the middle of the cell, once the cell can take input.
  const eng::Rect2 sel = p->kotak()[11]->get_global_rect();
  wait_until_tappable(p->kotak()[11]);
  pointer_down(sel.position + sel.size * 0.5f);
  pointer_up(sel.position + sel.size * 0.5f);
  EXPECT_EQ(p->pilih_hari(), 12) << "a tap on a cell chooses it";
  EXPECT_TRUE(foto("kalender_acara"));
  p->pilih(CERAH, 10);
  EXPECT_TRUE(foto("kalender_uang"));
  p->geser(1);
  p->pilih(HUJAN, 24);
  EXPECT_TRUE(foto("kalender_ultah"));
}

// The calendar script's slot (tests/fixtures/scripts/kalender.txt): day 14 of the clear season,
// the kite contest of day 12 past, below the ATM on pasar, with three closed days of money.
// PADARO_UPDATE_GOLDEN=1 writes it anew; otherwise the committed slot is checked and loaded.
TEST_F(KalenderTest, TheScriptsSlotIsOnDayFourteenOfTheClearSeasonWithClosedDays) {
  // Days 9, 10 and 13 have a profit, a loss and a zero result. The third number adds up income:
  // 38000 + 52000 = 90000, then + 44000 = 134000. Day 11 is left out and checked as empty below.
  const std::vector<std::pair<int64_t, DailyReport::Catatan>> riwayat = {
      {28 + 9, {38000, 15000, 38000}}, {28 + 10, {52000, 61000, 90000}}, {28 + 13, {44000, 44000, 134000}}};
  if (padaro_test::tulis_slot_baru()) {
    // The reset comes before the values are set, or it would wipe them. EventKampung::reset()
    // brings back the events that SetUp removed.
    padaro_test::reset_all_services();
    EventKampung::reset();
    GameCalendar* cal = GameCalendar::pastikan(tree());
    padaro_test::mulai_slot_baru();
    cal->season = Season::CERAH;
    cal->day = 14;
    DailyReport::riwayat = riwayat;
    PadaroState::total_pendapatan = 134000;
    padaro_test::simpan_slot_fixture("kalender.dat", "scenes/maps/pasar", {688, 455}, 2);
    // Skipping also leaves the test here, so the checks on a loaded slot run only when none was
    // written.
    GTEST_SKIP() << "wrote the calendar's slot";
  }
  GameCalendar* cal = GameCalendar::pastikan(tree());
  ASSERT_TRUE(padaro_test::muat_slot_fixture("kalender.dat"));
  // Loading the slot is not enough for the date checks: this call puts the saved season and day on
  // the calendar.
  SaveGame::pulihkan_kalender();
  EXPECT_EQ(cal->season, Season::CERAH);
  EXPECT_EQ(cal->day, 14);
  EXPECT_EQ(DailyReport::catatan_hari(28 + 10).get_int("keluar"), 61000);
  EXPECT_TRUE(DailyReport::catatan_hari(28 + 11).empty());
  // SetUp emptied the events, so the built-in ones must return before the contest can be found.
  EventKampung::reset();
  const EventKampung* e = EventKampung::cari(CERAH, 12);
  ASSERT_NE(e, nullptr) << "the kite contest";
  EXPECT_EQ(KalenderPanel::status_hari(CERAH, 12), -1);
}

}  // namespace
