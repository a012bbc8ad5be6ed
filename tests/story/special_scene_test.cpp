// Special-scene records: reading untrusted records with their steps, the one-line description,
// and the full and the story-only conditions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "stall/padaro_state.hpp"
#include "story/special_scene.hpp"
#include "support/temp_data_root.hpp"
#include "support/test_game.hpp"
#include "support/test_maps.hpp"
#include "villagers/relationship.hpp"
#include "weather/cuaca.hpp"

using namespace padaro;
using nlohmann::json;

namespace {

// Shared ground for the record tests: baca turns JSON text into a scene, while kalender places the
// calendar that cocok is tested against. A test that never calls kalender runs without a calendar
// from this fixture.
class SpecialSceneTest : public padaro_test::TestGame {
 protected:
  // Day 10 of the hot season in year 1 (total day 10, a Wednesday), at midday.
  GameCalendar* kalender(int hari = 10, Phase fase = Phase::SIANG, Season musim = Season::PANAS) {
    // Made on the first call and changed in place afterwards, so one test can move from day 4 to
    // day 5 on the same node.
    if (!cal) cal = root()->make_child<GameCalendar>();
    cal->day = hari;
    cal->phase = fase;
    cal->season = musim;
    return cal;
  }
  // Without a warnings list the messages land in a local vector and are dropped. A refused record
  // fails the test but still returns a default scene, so the caller's later checks run instead of
  // reading an empty optional.
  static SpecialScene baca(const char* text, std::vector<std::string>* warnings = nullptr) {
    std::vector<std::string> w;
    std::optional<SpecialScene> s = SpecialScene::dari_json(json::parse(text), "uji.json", warnings ? *warnings : w);
    EXPECT_TRUE(s) << text;
    return s ? *s : SpecialScene{};
  }
  GameCalendar* cal = nullptr;
};

TEST_F(SpecialSceneTest, AbsentFieldsTakeTheirDefaultsAndStepsReadAsStored) {
  SpecialScene s = baca(R"({"id": "rani_1", "langkah": [
      {"file_dialog": "assets/dialogue/rani_1.dlg"},
      null,
      {"tipe": 0, "npc_scene": "scenes/npc/rani", "offset_muncul": [-300, 20], "arah": 3, "untuk_gender": 2}
  ]})");
  EXPECT_TRUE(s.aktif);
  EXPECT_TRUE(s.sekali);
  EXPECT_EQ(s.kunci(), "rani_1");
  EXPECT_EQ(s.prioritas, 0);
  // Stops the test here if the count is wrong, because the checks below index both steps. The
  // third list item therefore ends up at index 1.
  ASSERT_EQ(s.langkah.size(), 2u);  // the empty place is skipped
  const SceneStep& dialog = s.langkah[0];
  EXPECT_EQ(dialog.tipe, SceneStep::Tipe::DIALOG);  // no tipe: a dialogue step
  EXPECT_EQ(dialog.file_dialog, "assets/dialogue/rani_1.dlg");
  EXPECT_EQ(dialog.kunci_npc, "npc");
  EXPECT_EQ(dialog.offset_muncul, eng::Vector2(-500, 0));
  EXPECT_EQ(dialog.offset_tujuan, eng::Vector2(-110, 10));
  EXPECT_DOUBLE_EQ(dialog.kecepatan, 170.0);
  EXPECT_DOUBLE_EQ(dialog.detik, 1.0);
  EXPECT_EQ(dialog.arah, 1);
  EXPECT_EQ(dialog.jumlah, 1);
  EXPECT_TRUE(dialog.hadap_lawan);
  const SceneStep& datang = s.langkah[1];
  EXPECT_EQ(datang.tipe, SceneStep::Tipe::NPC_DATANG);
  EXPECT_EQ(datang.npc_scene, "scenes/npc/rani");
  EXPECT_EQ(datang.offset_muncul, eng::Vector2(-300, 20));
  EXPECT_EQ(datang.arah, 3);
  EXPECT_EQ(datang.untuk_gender, 2);
  EXPECT_STREQ(SceneStep::nama_tipe(SceneStep::Tipe::NPC_HILANG), "NPC_HILANG");

  // kunci_sekali takes the place of the id as the key, so several records can share one key.
  SpecialScene kunci = baca(R"({"id": "rani_2b", "kunci_sekali": "rani_2"})");
  EXPECT_EQ(kunci.kunci(), "rani_2");
}

TEST_F(SpecialSceneTest, BadFieldsKeepTheirDefaultsWithAWarningNamingFileAndField) {
  struct Case {
    const char* record;
    const char* warning;
  };
  // Every record holds exactly one fault, since the loop expects exactly one warning. Step numbers
  // in the messages count places in the JSON list, nulls included: in [null, {...}] the faulty
  // step is langkah[1], although it would be stored at index 0.
  const Case cases[] = {
      {R"({"id": "a", "fase": 8})", "uji.json: 'fase' is out of range"},
      {R"({"id": "a", "hari_minggu": "Senin"})", "uji.json: 'hari_minggu' should be a whole number"},
      {R"({"id": "a", "sekali": "ya"})", "uji.json: 'sekali' should be true or false"},
      {R"({"id": "a", "map": "../../etc/passwd"})", "uji.json: 'map' is not a safe data path"},
      {R"({"id": "a", "langkah": {"tipe": 1}})", "uji.json: 'langkah' should be a list of steps"},
      {R"({"id": "a", "langkah": [{"tipe": 25, "file_dialog": "assets/dialogue/a.dlg"}]})", "uji.json langkah[0]: 'tipe' is out of range"},
      {R"({"id": "a", "langkah": [null, {"tipe": 3, "offset_tujuan": [1]}]})", "uji.json langkah[1]: 'offset_tujuan' should be a pair"},
      {R"({"id": "a", "langkah": [3]})", "uji.json langkah[0]: not a step record"},
      {R"({"id": "a", "langkah": [{"tipe": 3, "kecepatan": "cepat"}]})", "uji.json langkah[0]: 'kecepatan' should be a number"},
      {R"({"id": "a", "jeda": 3})", "uji.json: 'jeda' is not a field"},
      // A step with nothing to act on would be skipped in silence when the scene plays.
      {R"({"id": "a", "langkah": [{"tipe": 1}]})", "uji.json langkah[0]: 'file_dialog' is missing; the dialogue step is skipped"},
      {R"({"id": "a", "langkah": [{"tipe": 0, "npc_scene": ""}]})", "uji.json langkah[0]: 'npc_scene' is empty; the villager never arrives"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> warnings;
    SpecialScene s = baca(c.record, &warnings);
    // An assert, because warnings[0] is read next and must exist.
    ASSERT_EQ(warnings.size(), 1u) << c.record;
    EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
    EXPECT_EQ(s.fase, 0) << c.record;
    EXPECT_TRUE(s.sekali) << c.record;
    EXPECT_TRUE(s.map.empty()) << c.record;
  }
  std::vector<std::string> warnings;
  // A record without an id, or a JSON value that is not an object, gives no scene at all, unlike a
  // bad field, which falls back to its default.
  EXPECT_FALSE(SpecialScene::dari_json(json::parse(R"({"prioritas": 3})"), "x", warnings));
  EXPECT_FALSE(SpecialScene::dari_json(json::parse(R"([1, 2])"), "x", warnings));
  // A step with a bad tipe is kept as a DIALOG step rather than dropped, so the step after it
  // stays at index 1.
  SpecialScene s = baca(R"({"id": "a", "langkah": [{"tipe": 25}, {"tipe": 3, "detik": 2}]})");
  ASSERT_EQ(s.langkah.size(), 2u);
  EXPECT_EQ(s.langkah[0].tipe, SceneStep::Tipe::DIALOG);
  EXPECT_EQ(s.langkah[1].tipe, SceneStep::Tipe::TUNGGU);
}

TEST_F(SpecialSceneTest, InfoTextNamesPlaceTimeDaysAndNature) {
  // The maps are written to a temporary data root so that the place names come from these files.
  // With no display_name given, jalan_sawah_lama is shown by its file name in words; hilang has no
  // file and reads as "Mana saja".
  test_support::TempDataRoot data;
  test_support::PetaUji bernama;
  bernama.properties = {{"display_name", "Pasar Pagi"}};
  test_support::tulis_peta(data, "pasar", bernama);
  test_support::tulis_peta(data, "jalan_sawah_lama", test_support::PetaUji{});

  struct Case {
    const char* map;
    int fase, hari, musim, cuaca;
    const char* info;
  };
  // The numbers are bit masks, and 0 reads the same as a full mask (7, or 127 for days). Day bit 0
  // is Monday: 0b0010111 sets bits 0, 1, 2 and 4, giving "Sen-Rab, Jum". Three days in a row are
  // joined by a dash, while two are listed, as in "Sab, Min".
  const Case cases[] = {
      {"", 0, 0, 0, 0, "Spesial Scene · Mana saja · Kapan saja · Setiap hari"},
      {"scenes/maps/hilang", 7, 127, 7, 7, "Spesial Scene · Mana saja · Kapan saja · Setiap hari"},
      {"scenes/maps/pasar", 1, 0b0010111, 0, 0, "Spesial Scene · Pasar Pagi · Pagi · Sen-Rab, Jum"},
      {"scenes/maps/jalan_sawah_lama", 6, 0b1100000, 0, 0,
       "Spesial Scene · Jalan Sawah Lama · Siang & Malam · Sab, Min"},
      {"", 5, 0b1000001, 0, 2, "Spesial Scene · Mana saja · Pagi & Malam · Sen, Min · Cuaca mendung (hanya Musim Hujan)"},
      {"", 0, 0b0000110, 4, 5, "Spesial Scene · Mana saja · Kapan saja · Sel, Rab · Musim Hujan, Cuaca cerah / hujan"},
      {"", 0, 0b0011111, 3, 0, "Spesial Scene · Mana saja · Kapan saja · Sen-Jum · Musim Panas / Musim Cerah"},
  };
  for (const Case& c : cases) {
    SpecialScene s;
    s.id = "x";
    s.map = c.map;
    s.fase = c.fase;
    s.hari_minggu = c.hari;
    s.musim = c.musim;
    s.cuaca = c.cuaca;
    EXPECT_EQ(s.teks_info(), c.info);
  }
  SpecialScene s;
  s.map = "scenes/maps/pasar";
  EXPECT_EQ(s.teks_info_singkat(), "Pasar Pagi · Kapan saja · Setiap hari");
}

TEST_F(SpecialSceneTest, FullTestChecksPlaceTimeWeatherRelationshipAndStory) {
  kalender(10, Phase::SIANG, Season::PANAS);  // total day 10, a Wednesday (bit 2)
  // Forces cloudy weather so the cuaca rows have a fixed answer: mask 2 matches it and mask 1 does
  // not.
  Cuaca::paksa_aktif = true;
  Cuaca::paksa = Cuaca::Jenis::MENDUNG;
  Relationship::poin["rani"] = 25;  // level 2
  PadaroState::reputasi = 40;
  GameFlags::set_flag("rani_1");
  // The companion flag holds the day the flag was set. From day 7 to day 10 is 3 days, so
  // jeda_hari 3 passes and 4 fails.
  GameFlags::set_flag("rani_1@hari", 7);

  struct Case {
    const char* fields;
    bool cocok;
    bool cerita;  // the story test ignores place and time
  };
  // Limits are inclusive: hari_min and hari_max both at 10 match day 10. The day range also counts
  // in the story test, unlike map, phase, weekday, season and weather. A set kunci_sekali flag
  // blocks the scene unless sekali is false.
  const Case cases[] = {
      {R"({})", true, true},
      {R"({"aktif": false})", false, false},
      {R"({"map": "scenes/maps/pasar"})", true, true},
      {R"({"map": "scenes/maps/rumah"})", false, true},
      {R"({"hari_min": 11})", false, false},
      {R"({"hari_max": 9})", false, false},
      {R"({"hari_min": 10, "hari_max": 10})", true, true},
      {R"({"fase": 1})", false, true},
      {R"({"fase": 2})", true, true},
      {R"({"hari_minggu": 4})", true, true},
      {R"({"hari_minggu": 3})", false, true},
      {R"({"musim": 2})", false, true},
      {R"({"cuaca": 2})", true, true},
      {R"({"cuaca": 1})", false, true},
      {R"({"relasi_npc": "rani", "relasi_level_min": 2, "relasi_poin_min": 25})", true, true},
      {R"({"relasi_npc": "rani", "relasi_level_min": 3})", false, false},
      {R"({"relasi_npc": "rani", "relasi_poin_min": 26})", false, false},
      {R"({"butuh_flag": "rani_2"})", false, false},
      {R"({"butuh_flag": "rani_1", "jeda_hari": 3})", true, true},
      {R"({"butuh_flag": "rani_1", "jeda_hari": 4})", false, false},
      {R"({"tanpa_flag": "rani_1"})", false, false},
      {R"({"reputasi_min": 41})", false, false},
      {R"({"reputasi_min": -5})", true, true},
      {R"({"kunci_sekali": "rani_1"})", false, false},
      {R"({"kunci_sekali": "rani_1", "sekali": false})", true, true},
  };
  for (const Case& c : cases) {
    json j = json::parse(c.fields);
    // Added to every row because a record without an id is refused, and the result below is
    // dereferenced directly.
    j["id"] = "rani_uji";
    std::vector<std::string> w;
    SpecialScene s = *SpecialScene::dari_json(j, "uji.json", w);
    EXPECT_EQ(s.cocok("scenes/maps/pasar"), c.cocok) << c.fields;
    EXPECT_EQ(s.syarat_cerita_terpenuhi(), c.cerita) << c.fields;
  }
}

TEST_F(SpecialSceneTest, WaitCountsFromDayZeroWithoutTheCompanionFlagAndNeedsNoCalendar) {
  SpecialScene s;
  s.id = "laras_2";
  s.butuh_flag = "laras_1";
  s.jeda_hari = 5;
  s.fase = 1;  // morning only: not tested without a calendar
  GameFlags::set_flag("laras_1");
  // Must come before the first kalender call, which would create the calendar.
  EXPECT_TRUE(s.cocok("scenes/maps/pasar"));  // no calendar: the wait counts as passed
  // Morning matches fase 1, so the wait alone decides: 4 days since day 0 is short of 5, and day 5
  // just reaches it.
  kalender(4, Phase::PAGI);
  EXPECT_FALSE(s.cocok("scenes/maps/pasar"));
  kalender(5, Phase::PAGI);
  EXPECT_TRUE(s.cocok("scenes/maps/pasar"));
  GameFlags::set_flag("laras_1@hari", "kemarin");  // not a number: day 0
  EXPECT_TRUE(s.cocok("scenes/maps/pasar"));
}

}  // namespace
