// Villager stories: who a scene belongs to, the story order with shared once keys, each
// scene's status, the count and the hint with the first missing condition.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "stall/padaro_state.hpp"
#include "story/scene_director.hpp"
#include "support/test_game.hpp"
#include "villagers/cerita_npc.hpp"
#include "villagers/relationship.hpp"

using namespace padaro;
using Status = CeritaNpc::Status;

namespace {

class CeritaNpcTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    cal = root()->make_child<GameCalendar>();
    // The day conditions below are measured from day 10: a hari_min of 11 is still ahead.
    cal->day = 10;
    director = root()->make_child<SceneDirector>();
    director->scenes.clear();  // the stories under test are the test's own, not the shipped ones
  }
  // Returns a reference into the director's list. Set a scene's fields before adding the next one,
  // since growing the list may move its elements.
  SpecialScene& adegan(const std::string& id) {
    SpecialScene s;
    s.id = id;
    director->scenes.push_back(s);
    return director->scenes.back();
  }
  std::vector<std::string> ids(const std::string& npc) {
    // Keeps the order of daftar, so comparing the result checks the story order as well as the
    // selection.
    std::vector<std::string> out;
    for (const CeritaNpc::Entri& e : CeritaNpc::daftar(npc)) out.push_back(e.id);
    return out;
  }
  GameCalendar* cal = nullptr;
  SceneDirector* director = nullptr;
};

TEST_F(CeritaNpcTest, OwnersByVillagerIdThenByPrefix) {
  // A whole villager id at the start wins, as in bu_yani_resep. Next come short prefixes such as
  // yani or damar, and a prefix that matches no villager is returned as it stands, so bu_lala ends
  // up with bu.
  const std::pair<const char*, const char*> cases[] = {
      {"bu_yani_resep", "bu_yani"}, {"yani_resep", "bu_yani"},       {"intro_warisan", "pak_damar"},
      {"damar_2", "pak_damar"},     {"ustad_saipul_1", "ustad_saipul"}, {"ustad_ngaji", "ustad_saipul"},
      {"rani_1", "rani"},           {"player_mimpi", "player"},       {"mei", "mei"},
      {"bu_lala", "bu"},
  };
  for (const auto& [id, npc] : cases) EXPECT_EQ(CeritaNpc::npc_dari_adegan(id), npc) << id;
}

TEST_F(CeritaNpcTest, StoryOrderCountsSharedOnceKeysOnceAndLeavesOthersOut) {
  // Added out of order on purpose for the sorting: rani_2 comes first here and last in the list.
  // The alternatives 1b and 1a share a key and make one entry, under the id rani_1a.
  adegan("rani_2");
  adegan("rani_1b").kunci_sekali = "rani_1";
  adegan("rani_1a").kunci_sekali = "rani_1";
  adegan("mei_1");
  adegan("player_rani_1");
  EXPECT_EQ(ids("rani"), (std::vector<std::string>{"rani_1a", "rani_2"}));
  EXPECT_TRUE(ids("player").size() == 1u);  // a prefix that is no villager owns its own scenes only
  // The pair is finished and total: three scenes of rani count as two stories.
  EXPECT_EQ(CeritaNpc::hitung("rani"), std::make_pair(0, 2));

  // No scene has the id rani_1; the entry is finished because the flag bears its kunci_sekali.
  GameFlags::set_flag("rani_1");  // the alternative that played set the shared key
  EXPECT_EQ(CeritaNpc::daftar("rani")[0].status, Status::SELESAI);
  EXPECT_EQ(CeritaNpc::hitung("rani"), std::make_pair(1, 2));

  // A villager without stories gives empty results all through, so a caller needs no check of its
  // own.
  EXPECT_TRUE(CeritaNpc::daftar("joko").empty());
  EXPECT_EQ(CeritaNpc::hitung("joko"), std::make_pair(0, 0));
  EXPECT_TRUE(CeritaNpc::petunjuk("joko").teks.empty());

  // queue_free takes effect in the following frame; after it there is no director to read scenes
  // from.
  director->queue_free();
  step();
  EXPECT_TRUE(CeritaNpc::daftar("rani").empty());
  EXPECT_FALSE(CeritaNpc::petunjuk("rani").siap);
}

TEST_F(CeritaNpcTest, StatusIgnoresPlaceAndTime) {
  SpecialScene& s = adegan("laras_1");
  // Neither the map nor the phase holds the status back: the scene is ready although the player is
  // not there.
  s.map = "scenes/maps/puskesmas";
  s.fase = 4;
  EXPECT_EQ(CeritaNpc::status_adegan(s), Status::SIAP);
  // One day past the calendar's 10, so the scene has to wait.
  s.hari_min = 11;
  EXPECT_EQ(CeritaNpc::status_adegan(s), Status::BELUM);
  // hari_min is still unmet here, so this also shows that a set flag outranks the open conditions.
  GameFlags::set_flag("laras_1");  // seen, even with sekali off
  s.sekali = false;
  EXPECT_EQ(CeritaNpc::status_adegan(s), Status::SELESAI);
}

TEST_F(CeritaNpcTest, HintNamesTheFirstMissingConditionOrWhereAndWhen) {
  SpecialScene& satu = adegan("tirto_1");
  satu.fase = 1;
  // The two lowest bits stand for Monday and Tuesday, which the hint prints as Sen, Sel.
  satu.hari_minggu = 0b11;
  SpecialScene& dua = adegan("tirto_2");
  // All conditions are set at once, and each step below meets the one just named. The hint then
  // has to move to the next, which fixes the order in which they are checked.
  dua.butuh_flag = "tirto_1";
  dua.jeda_hari = 3;
  dua.hari_min = 15;
  dua.relasi_npc = "tirto";
  dua.relasi_level_min = 1;
  dua.reputasi_min = 20;
  dua.tanpa_flag = "tirto_pindah";

  CeritaNpc::Petunjuk p = CeritaNpc::petunjuk("tirto");
  EXPECT_TRUE(p.siap);
  EXPECT_EQ(p.teks, "Cerita berikutnya siap: Mana saja · Pagi · Sen, Sel");

  GameFlags::set_flag("tirto_1");
  // Played on day 9 with a gap of 3, so day 12 is the first that satisfies jeda_hari. Day 12 still
  // falls short of the hari_min of 15.
  GameFlags::set_flag("tirto_1@hari", 9);
  struct Langkah {
    void (*ubah)(GameCalendar&);
    const char* teks;
  };
  const Langkah langkah[] = {
      {[](GameCalendar&) {}, "Cerita berikutnya: butuh hubungan lebih dekat"},
      {[](GameCalendar&) { Relationship::poin["tirto"] = 10; }, "Cerita berikutnya: tunggu beberapa hari setelah cerita sebelumnya"},
      {[](GameCalendar& c) { c.day = 12; }, "Cerita berikutnya: belum waktunya, tunggu beberapa hari lagi"},
      {[](GameCalendar& c) { c.day = 15; }, "Cerita berikutnya: butuh reputasi warung lebih tinggi"},
      {[](GameCalendar&) { GameFlags::set_flag("tirto_pindah"); PadaroState::reputasi = 20; },
       "Cerita berikutnya: syarat belum terpenuhi"},
  };
  // The changes add up from step to step, so the order of the table matters.
  for (const Langkah& l : langkah) {
    l.ubah(*cal);
    p = CeritaNpc::petunjuk("tirto");
    EXPECT_FALSE(p.siap);
    EXPECT_EQ(p.teks, l.teks);
  }
  dua.tanpa_flag.clear();
  // The calendar stands at 15 from the steps above, one day past this limit.
  dua.hari_max = 14;  // its last day has passed
  EXPECT_EQ(CeritaNpc::petunjuk("tirto").teks, "Cerita berikutnya: syarat belum terpenuhi");
  // With both scenes seen there is no next story, and the hint is empty.
  GameFlags::set_flag("tirto_2");
  EXPECT_EQ(CeritaNpc::petunjuk("tirto").teks, "");

  // hari_max is still in the past here, so a missing prerequisite flag is named ahead of it.
  GameFlags::flags.erase("tirto_2");
  dua.butuh_flag = "tirto_hilang";
  EXPECT_EQ(CeritaNpc::petunjuk("tirto").teks, "Cerita berikutnya: selesaikan cerita sebelumnya dulu");
}

}  // namespace
