// Village-event records: reading untrusted record files, the folder's order, the states of an
// event day, attendance, and the game's own records.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "story/event_kampung.hpp"
#include "support/temp_data_root.hpp"
#include "support/test_game.hpp"

using namespace padaro;
using nlohmann::json;

namespace {

// Checks the village-event records from file to use: how a JSON record is read and its faults
// reported, and how the stored list answers what is happening today. The static queries combine
// three inputs, namely the records, the calendar's season, day, phase and year, and the game flags
// for done, evening and bedtime. The tests therefore set up a record, then a calendar, and move
// through a day by changing phase and flags. The record list is cached in static state, so it is
// reset before and after each test.
class EventKampungTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    EventKampung::reset();  // another suite may have read the records from another data root
  }
  // Drops the records before the base class tears down, so a record set here cannot reach the next
  // suite.
  void TearDown() override {
    EventKampung::reset();
    TestGame::TearDown();
  }
  // An event on day 20 of the clear season, whose field is lapangan.
  static EventKampung acara() {
    EventKampung e;
    e.id = "meriah";
    e.musim = 1;
    e.hari = 20;
    e.map_event = "scenes/maps/lapangan_meriah";
    // Names a map other than the event's own field, so the tests can tell cutscenes held back by
    // this list from those held back on the event map.
    e.tahan_cutscene_peta = {"scenes/maps/pasar"};
    e.angkot_langsung = true;
    return e;
  }
  // The year is left at its default of 1, which the done key and the attendance draw both depend
  // on.
  GameCalendar* kalender(int musim, int hari, Phase fase) {
    auto* cal = root()->make_child<GameCalendar>();
    cal->season = static_cast<Season>(musim);
    cal->day = hari;
    cal->phase = fase;
    return cal;
  }
};

TEST_F(EventKampungTest, BadFieldsKeepTheirDefaultsWithAWarning) {
  struct Case {
    const char* record;
    const char* warning;  // part of the one warning expected; empty: none
  };
  const Case cases[] = {
      {R"({"id": "a", "musim": "Cerah", "hari": 9, "fase": 2})", ""},
      {R"({"id": "a", "hari": 40})", "'hari' is out of range"},
      {R"({"id": "a", "hari": "17"})", "'hari' should be a whole number"},
      {R"({"id": "a", "musim": "Dingin"})", "'musim' is not a season"},
      {R"({"id": "a", "musim": 3})", "'musim' is out of range"},
      {R"({"id": "a", "npc_tetap": ["bu_lala", 3]})", "'npc_tetap' has an entry that is not a text"},
      {R"({"id": "a", "peluang_hadir": "tinggi"})", "'peluang_hadir' should be a number"},
      {R"({"id": "a", "map_event": "../rahasia"})", "'map_event' is not a safe data path"},
      {R"({"id": "a", "angkot_langsung": 1})", "'angkot_langsung' should be true or false"},
      {R"({"id": "a", "hadiah_juara": 1e300})", "'hadiah_juara' should be a whole number"},
      {R"({"id": "a", "minigame": "kerupuk"})", "'minigame' should be a list of texts"},
      {R"({"id": "a", "map_evnt": "x"})", "'map_evnt' is not a field"},
      // Without these the event never happens: said, not skipped in silence.
      {R"({"id": "a", "map_event": null})", "'map_event' is missing; the event never happens"},
      {R"({"id": "a", "dialog_pembuka": ""})", "'dialog_pembuka' is empty; the event never happens"},
      {R"({"id": "a", "minigame": []})", "'minigame' is empty; the event never happens"},
  };
  // What every event needs, unless the case says otherwise.
  const json wajib = {{"map_event", "scenes/maps/lapangan_event"},
                      {"dialog_pembuka", "assets/dialogue/acara.dlg"},
                      {"minigame", {"kerupuk"}}};
  for (const Case& c : cases) {
    std::vector<std::string> warnings;
    json record = json::parse(c.record);
    // Fills in just the keys a row leaves out. A key that is present with null or an empty value
    // counts as present, so the rows about missing and empty fields keep their fault.
    for (const auto& [k, v] : wajib.items()) {
      if (!record.contains(k)) record[k] = v;
    }
    std::optional<EventKampung> e = EventKampung::dari_json(record, "uji.json", warnings);
    // A bad field never costs the whole record: the reader returns it with that field at its
    // default and reports the fault through the list.
    ASSERT_TRUE(e) << c.record;
    if (*c.warning) {
      // Exactly one warning, so a single fault is not reported twice and the filled-in fields
      // raise none of their own.
      ASSERT_EQ(warnings.size(), 1u) << c.record;
      EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
      // Searching backwards from position 0 matches at the very start alone, so this checks that
      // the message begins with the file's name.
      EXPECT_EQ(warnings[0].rfind("uji.json", 0), 0u) << warnings[0];
    } else {
      EXPECT_TRUE(warnings.empty()) << c.record;
    }
  }
  std::vector<std::string> w;
  EventKampung ok = *EventKampung::dari_json(json::parse(cases[0].record), "uji.json", w);
  EXPECT_EQ(ok.musim, 1);
  EXPECT_EQ(ok.hari, 9);
  EXPECT_EQ(ok.fase, 2);
  // Day 40 falls back to the default 17, while the list loses just its bad entry and keeps "x".
  // The list w also collects warnings about fields this short record lacks; they are not checked
  // here.
  EventKampung bad = *EventKampung::dari_json(json::parse(R"({"id": "a", "hari": 40, "npc_tetap": ["x", 3]})"), "u", w);
  EXPECT_EQ(bad.hari, 17);
  EXPECT_EQ(bad.npc_tetap, std::vector<std::string>{"x"});
  EXPECT_EQ(bad.pembawa_acara, "pak_damar");

  // Not event records at all: skipped without a record.
  for (const char* text : {R"([1, 2])", R"({"nama": "x"})", R"({"id": ""})", R"({"id": 7})", R"("acara")"}) {
    // A list, a bare text, a missing id, an empty id and a numeric id all give no record: an event
    // needs a non-empty text as its id.
    std::vector<std::string> none;
    EXPECT_FALSE(EventKampung::dari_json(json::parse(text), "u", none)) << text;
  }
}

TEST_F(EventKampungTest, FolderOrderDecidesAndBadFilesAreSkipped) {
  test_support::TempDataRoot data;
  data.write("assets/events/a_pertama.json", R"({"id": "pertama", "musim": 0, "hari": 10})");
  data.write("assets/events/b_kedua.json", R"({"id": "kedua", "musim": 0, "hari": 10})");
  data.write("assets/events/c_pertama_lagi.json", R"({"id": "pertama", "musim": 2, "hari": 3})");
  data.write("assets/events/d_rusak.json", R"({"id": "rusak", )");
  data.write("assets/events/e_bukan.json", R"({"judul": "catatan lain"})");
  data.write("assets/events/f_catatan.txt", "bukan json");
  // Has to be in place before the first semua(), because that call reads the folder and logs the
  // faults.
  eng::log::Capture log;
  const std::vector<EventKampung>& all = EventKampung::semua();
  // Six files give three records: the broken JSON, the object without an id and the text file drop
  // out. The repeated id pertama is kept as a record of its own.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].id, "pertama");
  EXPECT_EQ(all[1].id, "kedua");
  EXPECT_TRUE(log.contains("e_bukan.json: not an event record"));
  // Two records share season 0, day 10, and the file that sorts first wins. The same holds for a
  // search by id, which finds day 10 and not day 3; the later duplicate can still be reached by
  // its date.
  EXPECT_EQ(EventKampung::cari(0, 10)->id, "pertama");
  EXPECT_EQ(EventKampung::cari_id("pertama")->hari, 10);
  EXPECT_EQ(EventKampung::cari(2, 3)->id, "pertama");
  EXPECT_EQ(EventKampung::cari(1, 10), nullptr);
}

TEST_F(EventKampungTest, StatesOfAnEventDay) {
  EventKampung::set_records({acara()});
  EXPECT_EQ(EventKampung::hari_ini(), nullptr);  // no calendar
  GameCalendar* cal = kalender(1, 20, Phase::PAGI);
  const EventKampung* e = EventKampung::hari_ini();
  ASSERT_NE(e, nullptr);

  // Running: the field loads as the event map, the minibus goes straight there.
  EXPECT_EQ(EventKampung::berlangsung(), e);
  EXPECT_EQ(EventKampung::map_untuk("scenes/maps/lapangan"), "scenes/maps/lapangan_meriah");
  EXPECT_EQ(EventKampung::map_untuk("scenes/maps/pasar"), "scenes/maps/pasar");
  // The ride to jalan2 is turned towards the field, while one to pasar gives an empty dictionary,
  // meaning no change. The answer names the ordinary field map; swapping it for the event map is
  // left to map_untuk.
  eng::Dictionary bus = EventKampung::tujuan_angkot("scenes/maps/gunung1", "scenes/maps/jalan2");
  EXPECT_EQ(bus.get_string("map"), "scenes/maps/lapangan");
  EXPECT_EQ(bus.get_string("spawn"), "DariBawah");
  EXPECT_TRUE(EventKampung::tujuan_angkot("scenes/maps/gunung1", "scenes/maps/pasar").empty());

  // Played: done mark and the evening gathering at night.
  GameFlags::set_flag(e->kunci_selesai());
  // The key ends in the year, t1 for year 1, so the event can be played again the next year
  // without clearing old flags.
  EXPECT_EQ(e->kunci_selesai(), "event_meriah_t1");
  EXPECT_EQ(EventKampung::berlangsung(), nullptr);
  // The flag holds the event's id and is not enough alone: the gathering also needs the night, as
  // the two checks around the phase change show.
  GameFlags::set_flag(EventKampung::FLAG_PASCA, "meriah");
  EXPECT_EQ(EventKampung::pasca_acara(), nullptr);  // not night yet
  cal->phase = Phase::MALAM;
  EXPECT_EQ(EventKampung::pasca_acara(), e);
  EXPECT_EQ(EventKampung::aktif(), e);
  EXPECT_EQ(EventKampung::map_untuk("scenes/maps/lapangan"), "scenes/maps/lapangan_meriah");
  EXPECT_TRUE(EventKampung::tujuan_angkot("scenes/maps/gunung1", "scenes/maps/jalan2").empty());

  // Sent home: nothing is active, yet cutscenes stay held back all day.
  GameFlags::set_flag(EventKampung::FLAG_WAJIB_TIDUR);
  EXPECT_TRUE(EventKampung::wajib_tidur());
  EXPECT_EQ(EventKampung::aktif(), nullptr);
  EXPECT_EQ(EventKampung::map_untuk("scenes/maps/lapangan"), "scenes/maps/lapangan");
  EXPECT_TRUE(EventKampung::cutscene_ditahan("scenes/maps/pasar"));
  EXPECT_TRUE(EventKampung::cutscene_ditahan("scenes/maps/lapangan_meriah"));
  // The field's ordinary map is neither in the held-back list nor the event map, so its cutscenes
  // may run even on the event's day.
  EXPECT_FALSE(EventKampung::cutscene_ditahan("scenes/maps/lapangan"));

  // Another day: nothing at all.
  cal->day = 21;
  EXPECT_FALSE(EventKampung::cutscene_ditahan("scenes/maps/pasar"));
  EXPECT_EQ(EventKampung::hari_ini(), nullptr);
}

TEST_F(EventKampungTest, NightOfAnEventNobodyAttendedIsAnOrdinaryNight) {
  EventKampung::set_records({acara()});
  // Night without the evening flag: the event was not played, so the field must not turn into the
  // event map.
  kalender(1, 20, Phase::MALAM);
  EXPECT_EQ(EventKampung::aktif(), nullptr);
  EXPECT_EQ(EventKampung::map_untuk("scenes/maps/lapangan"), "scenes/maps/lapangan");
  EventKampung tanpa = acara();
  // A record without an event map can still be running, but there is nothing to swap in, so
  // map_untuk returns the path it was given.
  tanpa.map_event.clear();
  EventKampung::set_records({tanpa});
  kalender(1, 20, Phase::PAGI);
  EXPECT_NE(EventKampung::berlangsung(), nullptr);
  EXPECT_EQ(EventKampung::map_untuk("scenes/maps/lapangan"), "scenes/maps/lapangan");
}

TEST_F(EventKampungTest, AttendanceIsFixedPerEventYearAndVillager) {
  EventKampung e = acara();
  e.npc_tetap = {"bu_lala", "pak_damar"};
  e.pembawa_acara = "pak_damar";
  // Being listed in npc_tetap outranks being the host. Once he is off the list, the host attends
  // without a draw.
  EXPECT_FALSE(e.hadir("pak_damar"));  // kept in place even as the host
  EXPECT_FALSE(e.hadir("bu_lala"));
  e.npc_tetap = {"bu_lala"};
  EXPECT_TRUE(e.hadir("pak_damar"));

  std::vector<std::string> ids;
  // Two hundred made-up ids are enough to judge the rate without depending on real villagers.
  for (int i = 0; i < 200; ++i) ids.push_back("warga_" + std::to_string(i));
  auto draw = [&] {
    std::vector<bool> out;
    for (const std::string& id : ids) out.push_back(e.hadir(id));
    return out;
  };
  const std::vector<bool> year1 = draw();
  EXPECT_EQ(draw(), year1);  // the same however often it is asked (and after a reload)
  const long attending = std::count(year1.begin(), year1.end(), true);
  // The bounds lie 20 either side of 160 of 200, a rate of 0.8. They check the rate and leave the
  // exact selection open.
  EXPECT_GT(attending, 140);
  EXPECT_LT(attending, 180);

  GameCalendar* cal = kalender(1, 20, Phase::PAGI);
  EXPECT_EQ(draw(), year1);  // year 1 with or without a calendar
  cal->year = 2;
  // The year is part of the draw, so the same ids give another selection. With 200 of them, an
  // equal result by chance is practically ruled out.
  EXPECT_NE(draw(), year1);

  e.peluang_hadir = 1.0;
  EXPECT_TRUE(e.hadir("warga_x"));
  e.peluang_hadir = 0.0;
  EXPECT_FALSE(e.hadir("warga_x"));
  // The stored record carries a chance of 0, so the host's attendance below comes from his role
  // and not from a lucky draw.
  EventKampung::set_records({e});
  cal->day = 21;
  EXPECT_FALSE(EventKampung::npc_di_acara("pak_damar"));  // not on the event's day
  cal->day = 20;
  EXPECT_TRUE(EventKampung::npc_di_acara("pak_damar"));
  EXPECT_FALSE(EventKampung::npc_di_acara("bu_lala"));
}

TEST_F(EventKampungTest, TheGamesRecordsReadCleanly) {
  // Switches to the game's own data and clears the cache, so nothing loaded from another root is
  // read in its place.
  eng::Engine::set_data_root(eng::Engine::built_in_data_root());
  eng::Resources::clear_cache();
  eng::log::Capture log;
  const std::vector<EventKampung>& all = EventKampung::semua();
  // Any line logged while reading counts as a failure and is shown with its text, so a new warning
  // in a record file names itself.
  for (const std::string& line : log.lines()) ADD_FAILURE() << line;
  std::set<std::string> ids;
  const std::set<std::string> contests = {"layangan", "kerupuk", "cerdas_cermat", "balap_karung"};
  for (const EventKampung& e : all) {
    EXPECT_TRUE(ids.insert(e.id).second) << e.id;
    // cari returns the first record of a day. If two share one, the later gets the other's address
    // back and fails here.
    EXPECT_EQ(EventKampung::cari(e.musim, e.hari), &e) << e.id << " shares its day";
    // Counts days from the start of the year: season 0, day 7 gives 7 and fails, day 8 passes, and
    // any day of a later season passes.
    EXPECT_GT(e.musim * GameCalendar::DAYS_PER_SEASON + e.hari, 7) << e.id << " falls in the first week";
    EXPECT_FALSE(e.nama.empty()) << e.id;
    EXPECT_FALSE(e.minigame.empty()) << e.id;
    for (const std::string& m : e.minigame) EXPECT_TRUE(contests.count(m)) << e.id << ": " << m;
  }
  // Adding, removing or renaming an event file means changing this set too.
  EXPECT_EQ(ids, (std::set<std::string>{"adu_layangan", "cerdas_cermat", "kampung_meriah"}));
}

}  // namespace
