// The villager table: its records, the name rule, talk picking by points, phase, weekday, map
// and village event, romance, availability, tastes and birthdays.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/player_profile.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "engine/text_format.hpp"
#include "quests/dani_polisi.hpp"
#include "stall/nasi_bungkus.hpp"
#include "story/event_kampung.hpp"
#include "support/test_game.hpp"
#include "villagers/npc_data.hpp"

namespace padaro {
namespace {

using Lines = std::vector<std::string>;

// Sets the calendar, flags and event records, then asks the static NpcData functions for names,
// portraits, talk, tastes and birthdays. Some tests check the game's own table, others parse small
// JSON rows so that the rule under test stands alone. The calendar exists only after a test first
// calls kalender, and several checks rely on its absence. Showing a special talk line leaves a
// flag behind, so the order of calls inside the talk tests is part of what they check.
class NpcDataTest : public padaro_test::TestGame {
 protected:
  // Weekday 0 becomes day 1, so weekday 1 is day 2. Values past 6 simply reach later days: 14
  // gives day 15. The first call creates the calendar and later calls change that same one, so a
  // test can move through time. The season goes back to PANAS unless it is passed.
  GameCalendar* kalender(int weekday, Phase fase, Season musim = Season::PANAS) {
    if (!cal) cal = root()->make_child<GameCalendar>();
    cal->day = weekday + 1;
    cal->phase = fase;
    cal->season = musim;
    return cal;
  }
  // Parses a fixture row and fails the test on any warning. The message reads warnings.front()
  // only when the check fails, so an empty list is never touched. A rejected row comes back as an
  // empty dictionary.
  static eng::Dictionary baris(const char* teks) {
    std::vector<std::string> warnings;
    auto b = NpcData::baca_baris(nlohmann::ordered_json::parse(teks), "fixture", warnings);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    return b.value_or(eng::Dictionary{});
  }
  GameCalendar* cal = nullptr;
};

// A title may be added to a bare name, so "Bu Rani" finds "Rani", but not left out: the row is
// named "Pak Joko" and "Joko" finds nothing. Case and a trailing space count, and the player, the
// narrator and an empty name give an empty id.
TEST_F(NpcDataTest, NamesMatchExactlyOrAfterATitle) {
  struct Kasus {
    const char* nama;
    const char* id;
  } kasus[] = {
      {"Bu Lala", "bu_lala"}, {"Rani", "rani"},     {"Bu Rani", "rani"},
      {"Pak Joko", "joko"},   {"Joko", ""},         {"rani", ""},
      {"Rani ", ""},          {"Kamu", ""},         {"Narasi", ""},
      {"", ""},               {"Mbak Mei", "mei"},  {"Pak Damar", "pak_damar"},
  };
  for (const Kasus& k : kasus) EXPECT_EQ(NpcData::id_dari_nama(k.nama), k.id) << k.nama;
}

TEST_F(NpcDataTest, NoPortraitForThePlayerOrStrangers) {
  EXPECT_EQ(NpcData::bustup_untuk_nama("Kamu"), "");
  EXPECT_EQ(NpcData::bustup_untuk_nama("Orang Asing"), "");
  // The portrait lookup follows the same name rule, so the name without its title gets no picture
  // even though the villager has one.
  EXPECT_EQ(NpcData::bustup_untuk_nama("Joko"), "");
  EXPECT_EQ(NpcData::bustup_untuk_nama("Pak Joko"), "assets/bustup/joko.png");
  EXPECT_EQ(NpcData::bustup_untuk_nama("Bu Rani"), "assets/bustup/rani_daily.png");  // no calendar: no uniform
}

// A portrait the record names but the game lacks shows initials, and the record is named once.
TEST_F(NpcDataTest, AMissingPortraitIsWarnedAboutOnceNamingTheRecord) {
  eng::log::Capture log;
  const eng::Dictionary baris{{"nama", "Pak Uji"}, {"bustup", "assets/bustup/tidak_ada.png"}};
  EXPECT_EQ(NpcData::bustup_baris("uji", baris), "");
  // The second call gives the same empty path but must not log again, which is why one line is
  // expected after two calls.
  EXPECT_EQ(NpcData::bustup_baris("uji", baris), "");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("assets/data/npc/uji.json: 'bustup' names 'assets/bustup/tidak_ada.png', which is missing"),
            std::string::npos);
  EXPECT_EQ(NpcData::bustup_baris("uji", eng::Dictionary{{"nama", "Pak Uji"}}), "");
  EXPECT_EQ(log.lines().size(), 1u) << "a row without a portrait is no fault";
}

TEST_F(NpcDataTest, EveryPortraitTheTableNamesExists) {
  for (const auto& [id, row] : NpcData::DATA()) {
    const eng::Variant bustup = row.dictionary_ptr()->get("bustup");
    std::vector<std::string> paths;
    // The field holds either a single path or a dictionary of variants, such as uniform and daily
    // wear; both forms end up in one list of paths.
    if (const eng::Dictionary* set = bustup.dictionary_ptr()) {
      for (const auto& [k, p] : *set) paths.push_back(p.as_string());
    } else {
      paths.push_back(bustup.as_string());
    }
    for (const std::string& p : paths) EXPECT_TRUE(eng::Resources::exists(p)) << id.as_string() << ": " << p;
  }
  // The numbered portraits aren't named by the table, so they are checked by pattern, from
  // warga_01 to warga_24.
  for (int i = 1; i <= 24; ++i) {
    const std::string p = eng::formatv("assets/bustup/warga/warga_%02d.png", i);
    EXPECT_TRUE(eng::Resources::exists(p)) << p;
  }
}

// Each row sets one weekday and phase and expects one picture. Jamal wears his uniform on weekday
// 0 in the morning but not at midday, while Rani still wears hers at night on weekday 4. On
// weekday 5 both are in ordinary clothes.
TEST_F(NpcDataTest, UniformsFollowTheWeekdayPhaseAndPoliceStoryline) {
  struct Kasus {
    const char* nama;
    int weekday;
    Phase fase;
    const char* gambar;
  } kasus[] = {
      {"Jamal", 0, Phase::PAGI, "jamal_seragam"},  {"Jamal", 0, Phase::SIANG, "jamal_normal"},
      {"Jamal", 5, Phase::PAGI, "jamal_normal"},   {"Rani", 4, Phase::MALAM, "rani_uniform"},
      {"Rani", 5, Phase::PAGI, "rani_daily"},      {"Tirto", 0, Phase::SIANG, "tirto"},
      {"Tirto", 0, Phase::MALAM, "tirto_daily"},   {"Tirto", 2, Phase::PAGI, "tirto_daily"},
      {"Dani", 6, Phase::MALAM, "dani_hansip"},    {"Dani", 2, Phase::PAGI, "dani_daily"},
      {"Dani", 3, Phase::SIANG, "dani_daily"},     {"Bu Lala", 0, Phase::PAGI, "bu_lala"},
  };
  for (const Kasus& k : kasus) {
    kalender(k.weekday, k.fase);
    EXPECT_EQ(NpcData::bustup_untuk_nama(k.nama), std::string("assets/bustup/") + k.gambar + ".png")
        << k.nama << " on weekday " << k.weekday;
  }
  // The flag swaps Dani's picture on duty only: weekday 6 now shows the police portrait, while
  // weekday 2 keeps the daily one.
  GameFlags::set_flag(DaniPolisi::FLAG);
  kalender(6, Phase::PAGI);
  EXPECT_EQ(NpcData::bustup_untuk_nama("Dani"), "assets/bustup/dani_polisi.png");
  kalender(2, Phase::PAGI);
  EXPECT_EQ(NpcData::bustup_untuk_nama("Dani"), "assets/bustup/dani_daily.png");
}

TEST_F(NpcDataTest, TheRecordsHoldThirteenRowsInTableOrderWithDistinctBirthdays) {
  std::vector<std::string> ids;
  std::set<std::pair<int64_t, int64_t>> ultah;
  for (const auto& [id, row] : NpcData::DATA()) {
    ids.push_back(id.as_string());
    const eng::Dictionary u = NpcData::ulang_tahun(id.as_string());
    // Stops the test here, because the season and day read next would mean nothing from an empty
    // birthday.
    ASSERT_FALSE(u.empty()) << id.as_string();
    // insert reports false for a pair already in the set, so two villagers sharing both season and
    // day fail, with the second one named.
    EXPECT_TRUE(ultah.insert({u.get_int("musim"), u.get_int("hari")}).second) << id.as_string();
    for (const std::string& s : NpcData::daftar_suka(id.as_string())) {
      // Ties the list of liked items to the judgement: whatever daftar_suka returns must also be
      // rated "suka" by selera.
      EXPECT_EQ(NpcData::selera(id.as_string(), s), "suka") << id.as_string() << " " << s;
    }
  }
  // Compares count and order at once, so a row added to, removed from or moved in the table
  // without the same change in URUTAN fails.
  EXPECT_EQ(ids, Lines(std::begin(NpcData::URUTAN), std::end(NpcData::URUTAN)));
  EXPECT_EQ(NpcData::get_npc("joko").get_string("nama"), "Pak Joko");
  EXPECT_EQ(NpcData::get_npc("bu_yani").get_dictionary("poin_hadiah"),
            (eng::Dictionary{{"suka", 10}, {"normal", 2}, {"tidak_suka", -3}}));
  EXPECT_EQ(NpcData::ulang_tahun_pada(2, 24), Lines{"bu_lala"});
  EXPECT_TRUE(NpcData::ulang_tahun_pada(2, 25).empty());
  EXPECT_TRUE(NpcData::get_npc("nobody").empty());
}

// A bad value costs as little as possible. A list with one wrong element is dropped whole, as with
// "suka" and the day 9, while poin_hadiah loses just its bad key and obrolan_khusus just the entry
// without a flag.
TEST_F(NpcDataTest, ARecordOfTheWrongKindKeepsItsDefaultsAndNamesTheField) {
  std::vector<std::string> warnings;
  auto row = NpcData::baca_baris(nlohmann::ordered_json::parse(R"({
      "nama": "Bu Uji", "tipe": "musuh", "ulang_tahun": {"musim": 5, "hari": 3},
      "suka": ["telur", 3], "hari_tanpa_seragam": [1, 9], "poin_hadiah": {"suka": "banyak", "normal": 4},
      "obrolan": {"0-20": "bukan daftar"}, "obrolan_khusus": [{"teks": "tanpa flag"}, {"flag": "f", "teks": "ok"}],
      "warna": "#fff"})"),
                                 "uji.json", warnings);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->get_string("nama"), "Bu Uji");
  for (const char* hilang : {"tipe", "ulang_tahun", "suka", "hari_tanpa_seragam", "obrolan", "warna"}) {
    EXPECT_FALSE(row->has(hilang)) << hilang;
  }
  EXPECT_EQ(row->get_dictionary("poin_hadiah"), (eng::Dictionary{{"normal", 4}}));
  EXPECT_EQ(row->get_array("obrolan_khusus").size(), 1u);
  // One warning for each fault: tipe, ulang_tahun, suka, hari_tanpa_seragam, the points for
  // "suka", the "0-20" band, the special line without a flag, and warna.
  EXPECT_EQ(warnings.size(), 8u);
  EXPECT_NE(warnings.front().find("uji.json"), std::string::npos);

  // Without a text name there is no row at all, and the same goes for JSON that isn't an object.
  // Both return an empty optional instead of a row of defaults.
  EXPECT_FALSE(NpcData::baca_baris(nlohmann::ordered_json::parse(R"({"nama": 3})"), "x", warnings));
  EXPECT_FALSE(NpcData::baca_baris(nlohmann::ordered_json::parse("[]"), "x", warnings));
}

// Bands may overlap, and each one that holds the points adds its lines. At 100 points "81-100",
// "40 +" and "100" all match, giving d, e, f in key order. Spaces in a key are ignored, and the
// key "x", which is no number, matches at 0 points but not at 20.
TEST_F(NpcDataTest, RangeTablesYieldEveryBandHoldingThePointsInKeyOrder) {
  const eng::Dictionary b = baris(R"({"nama": "X", "obrolan_pagi":
      {"0-20": ["a"], "21-50": ["b"], "51-80": ["c"], "81-100": ["d"], " 40 + ": ["e"], "100": ["f"], "x": ["g"]}})");
  // A reference into b, so the row has to outlive the loop that uses it.
  const eng::Variant& tabel = *b.find("obrolan_pagi");
  struct Kasus {
    int64_t poin;
    Lines lines;
  } kasus[] = {
      {0, {"a", "g"}}, {20, {"a"}}, {21, {"b"}}, {40, {"b", "e"}}, {80, {"c", "e"}}, {81, {"d", "e"}},
      {100, {"d", "e", "f"}},
  };
  for (const Kasus& k : kasus) EXPECT_EQ(NpcData::pilih_obrolan(tabel, k.poin), k.lines) << k.poin;
  // A plain list has no bands, so the points don't matter; a value that is neither list nor table
  // gives no lines.
  EXPECT_EQ(NpcData::pilih_obrolan(eng::Array{"satu", "dua"}, 77), (Lines{"satu", "dua"}));
  EXPECT_TRUE(NpcData::pilih_obrolan(eng::Variant("teks"), 5).empty());
}

// The row gives each kind of key its own text, so the answer shows which key won. Keys are tried
// from the most specific to the plain "obrolan", and a key that is absent or whose band is empty
// passes the choice on.
TEST_F(NpcDataTest, TalkTriesSpecialLinesThenEventWeekdayMapPhaseAndGeneralKeys) {
  const eng::Dictionary b = baris(R"({"nama": "X",
      "obrolan": ["umum"],
      "obrolan_pagi": {"0-20": ["pagi"], "21-100": []},
      "obrolan_malam": {"0-100": []},
      "obrolan_selasa_pagi": {"0-100": ["selasa pagi"]},
      "obrolan_selasa_pagi_puskesmas": {"0-100": ["selasa pagi puskesmas"]},
      "obrolan_event_lomba": ["lomba"],
      "obrolan_event_lomba_selesai": ["lomba usai"],
      "obrolan_khusus": [{"flag": "a", "teks": "khusus a"}, {"flag": "b", "teks": "khusus b", "fase": "pagi"},
                         {"flag": "c", "teks": ""}]})");
  EXPECT_EQ(NpcData::obrolan_untuk("x", b, 0, "puskesmas"), Lines{"umum"});  // no calendar
  kalender(0, Phase::PAGI);
  EXPECT_EQ(NpcData::obrolan_untuk("x", b, 10, "puskesmas"), Lines{"pagi"});
  EXPECT_EQ(NpcData::obrolan_untuk("x", b, 30, "pasar"), Lines{"umum"});  // empty band falls through
  kalender(1, Phase::PAGI);
  EXPECT_EQ(NpcData::obrolan_untuk("x", b, 30, "puskesmas"), Lines{"selasa pagi puskesmas"});
  // The same Tuesday morning on another map: the key with the map name doesn't apply, so the
  // weekday and phase key answers.
  EXPECT_EQ(NpcData::obrolan_untuk("x", b, 30, "pasar"), Lines{"selasa pagi"});
  kalender(1, Phase::MALAM);
  // Tuesday has no night key and the night table's band is empty, so the search ends at the
  // general lines.
  EXPECT_EQ(NpcData::obrolan_untuk("x", b, 30, "pasar"), Lines{"umum"});

  // Day 2 of season 0 in the morning is what kalender(1, PAGI) sets, so the event is on then, and
  // its lines beat even the key for weekday, phase and map.
  EventKampung lomba;
  lomba.id = "lomba";
  lomba.musim = 0;
  lomba.hari = 2;
  lomba.fase = EventKampung::FASE_PAGI;
  EventKampung::set_records({lomba});
  kalender(1, Phase::PAGI);
  EXPECT_EQ(NpcData::obrolan_untuk("x", b, 30, "puskesmas"), Lines{"lomba"});
  kalender(1, Phase::MALAM);
  // Its value names the finished event, which picks the "_selesai" lines once the morning is over.
  GameFlags::set_flag(EventKampung::FLAG_PASCA, "lomba");
  EXPECT_EQ(NpcData::obrolan_untuk("x", b, 30, "pasar"), Lines{"lomba usai"});

  // Special lines: last to first, each once, its phase only; one without text waits for it.
  for (const char* f : {"a", "b", "c"}) GameFlags::set_flag(f);
  // Read from the end: c has no text and is skipped, b is for the morning and it is night, so a is
  // shown. The next call finds a already seen and falls back to the event's lines.
  EXPECT_EQ(NpcData::obrolan_untuk("x", b, 30, "pasar"), Lines{"khusus a"});
  EXPECT_EQ(NpcData::obrolan_untuk("x", b, 30, "pasar"), Lines{"lomba usai"});
  // The mark joins villager id, flag and phase. Line a has no phase, so its mark ends in an
  // underscore, while b's ends in "pagi".
  EXPECT_TRUE(GameFlags::has("lihat_x_a_"));
  kalender(1, Phase::PAGI);
  EXPECT_EQ(NpcData::obrolan_untuk("x", b, 30, "pasar"), Lines{"khusus b"});
  EXPECT_TRUE(GameFlags::has("lihat_x_b_pagi"));
  EXPECT_EQ(NpcData::obrolan_untuk("x", b, 30, "pasar"), Lines{"lomba"});
  // The records are static, so the made-up event would otherwise stay active in later tests.
  EventKampung::reset();
}

TEST_F(NpcDataTest, JamalsPromiseGivesWayToHisGrowthLine) {
  eng::Dictionary b = baris(R"({"nama": "Jamal", "obrolan": ["umum"], "obrolan_khusus": [
      {"flag": "janji", "fase": "pagi", "tanpa_flag": "tumbuh", "teks": "janji pagi"},
      {"flag": "tumbuh", "fase": "pagi", "teks": "tumbuh pagi"}]})");
  kalender(2, Phase::PAGI);
  GameFlags::set_flag("janji");
  EXPECT_EQ(NpcData::obrolan_untuk("jamal", b, 0, ""), Lines{"janji pagi"});
  EXPECT_EQ(NpcData::obrolan_untuk("jamal", b, 0, ""), Lines{"umum"});
  // The marks for lines already seen are flags too, so this clears them together with the story
  // flags and the second half starts fresh.
  GameFlags::reset();
  for (const char* f : {"janji", "tumbuh"}) GameFlags::set_flag(f);
  // With both flags set the growth line comes first, being last in the list. Once it is seen, the
  // promise still can't follow, because its tanpa_flag names a flag that is set.
  EXPECT_EQ(NpcData::obrolan_untuk("jamal", b, 0, ""), Lines{"tumbuh pagi"});
  EXPECT_EQ(NpcData::obrolan_untuk("jamal", b, 0, ""), Lines{"umum"});
}

TEST_F(NpcDataTest, RomanceFollowsThePlayersGender) {
  const char* ids[] = {"rani", "laras", "tirto", "dani", "bu_lala", "nobody"};
  const bool cowok[] = {true, true, false, false, false, false};
  for (size_t i = 0; i < std::size(ids); ++i) {
    PlayerProfile::gender = PlayerProfile::Gender::COWOK;
    EXPECT_EQ(NpcData::romantis(ids[i]), cowok[i]) << ids[i];
    PlayerProfile::gender = PlayerProfile::Gender::CEWEK;
    // The first two ids answer to one gender and the next two to the other. The index check keeps
    // bu_lala and the unknown id out, since their false in the table would otherwise turn into
    // true here.
    EXPECT_EQ(NpcData::romantis(ids[i]), !cowok[i] && i < 4) << ids[i];
  }
}

TEST_F(NpcDataTest, LarasArrivesWithHerFlag) {
  EXPECT_FALSE(NpcData::tersedia("laras"));
  EXPECT_TRUE(NpcData::tersedia("rani"));
  // An id without a row counts as available; of the ids checked here, just laras waits for a flag.
  EXPECT_TRUE(NpcData::tersedia("nobody"));
  GameFlags::set_flag("laras_terbuka");
  EXPECT_TRUE(NpcData::tersedia("laras"));
}

// Packed rice is judged by its contents. For jamal, ayam alone makes it liked, kangkung with
// lalapan makes it disliked, and ayam with kangkung cancel out to normal. Rice with telur is
// normal as well, because nothing in it counts either way.
TEST_F(NpcDataTest, TastesJudgeItemsAndPackedRiceByTheRows) {
  struct Kasus {
    const char* npc;
    std::string item;
    const char* rasa;
  } kasus[] = {
      {"bu_lala", "bandeng", "suka"},
      {"bu_lala", "sepatu_bekas", "tidak_suka"},
      {"bu_lala", "hadiah_syal", "normal"},
      {"nobody", "bandeng", "normal"},
      {"jamal", NasiBungkus::buat_id({"nasi", "ayam"}), "suka"},
      {"jamal", NasiBungkus::buat_id({"nasi", "kangkung", "lalapan"}), "tidak_suka"},
      {"jamal", NasiBungkus::buat_id({"nasi", "ayam", "kangkung"}), "normal"},
      {"jamal", NasiBungkus::buat_id({"nasi", "telur"}), "normal"},
      {"nobody", NasiBungkus::buat_id({"nasi", "ayam"}), "normal"},
  };
  for (const Kasus& k : kasus) EXPECT_EQ(NpcData::selera(k.npc, k.item), k.rasa) << k.npc << " " << k.item;
  // The rating "normal" doesn't show that liked and disliked food were mixed, so campuran reports
  // it separately; the gift reaction for such a pack has its own lines.
  EXPECT_TRUE(NasiBungkus::campuran("jamal", NasiBungkus::buat_id({"nasi", "ayam", "kangkung"})));
}

TEST_F(NpcDataTest, GiftReactionsFallBackToTheBuiltInLines) {
  const std::string campur = NasiBungkus::buat_id({"nasi", "ayam", "kangkung"});
  EXPECT_EQ(NpcData::reaksi_hadiah("jamal", campur), NpcData::REAKSI_CAMPUR_BAWAAN());
  EXPECT_EQ(NpcData::reaksi_hadiah("nobody", "bandeng"), Lines{NpcData::TERIMA_KASIH});
  kalender(14, Phase::SIANG);  // day 15 of Panas: jamal's birthday
  // The calendar now stands on a villager's birthday, yet an unknown id still gets the plain
  // thanks.
  EXPECT_EQ(NpcData::reaksi_hadiah("nobody", "bandeng"), Lines{NpcData::TERIMA_KASIH});
  EXPECT_TRUE(NpcData::ultah_hari_ini("jamal"));
  // Someone else's birthday: bu_lala answers with her own liked lines.
  const eng::Variant* suka = NpcData::get_npc("bu_lala").find("reaksi_suka");
  ASSERT_NE(suka, nullptr);
  // Compares the number of lines, not their text, against the row's own liked reactions.
  EXPECT_EQ(NpcData::reaksi_hadiah("bu_lala", "bandeng").size(), suka->array_ptr()->size());
  EXPECT_EQ(NpcData::reaksi_ultah("bu_lala"), NpcData::REAKSI_ULTAH_BAWAAN());
}

// Looks birthdays up by id, with "-" for an unknown villager. Weekday 2 becomes day 3, which
// matches kang_cecep in CERAH; the season is passed because the helper would otherwise set PANAS.
TEST_F(NpcDataTest, BirthdayTextsNameTheDayAndSeason) {
  EXPECT_EQ(NpcData::teks_ulang_tahun("kang_cecep"), "Tgl 3 Musim Cerah");
  EXPECT_EQ(NpcData::teks_ulang_tahun("bu_lala"), "Tgl 24 Musim Hujan");
  EXPECT_EQ(NpcData::teks_ulang_tahun("nobody"), "-");
  EXPECT_FALSE(NpcData::ultah_hari_ini("kang_cecep"));  // no calendar
  kalender(2, Phase::PAGI, Season::CERAH);
  EXPECT_TRUE(NpcData::ultah_hari_ini("kang_cecep"));
  EXPECT_FALSE(NpcData::ultah_hari_ini("bu_lala"));
}

}  // namespace
}  // namespace padaro
