// The villager locator against the village's own maps: the answers follow the placements by
// schedule, rain, village events, the builder's work and availability.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "engine/engine.hpp"
#include "engine/translation_server.hpp"
#include "engine/log.hpp"
#include "stall/padaro_level2.hpp"
#include "story/event_kampung.hpp"
#include "support/temp_data_root.hpp"
#include "support/test_game.hpp"
#include "support/test_maps.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/npc_locator.hpp"
#include "weather/cuaca.hpp"

using namespace padaro;

namespace {

class NpcLocatorTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    NpcLocator::reset();
    EventKampung e;
    e.id = "adu_layangan";
    e.nama = "Adu Layangan";
    e.hari = 17;
    e.peluang_hadir = 0.0;
    EventKampung::set_records({e});
    cal = GameCalendar::pastikan(tree());
  }
  void TearDown() override {
    NpcLocator::reset();
    EventKampung::reset();
    Cuaca::reset();
    TestGame::TearDown();
  }
  std::string di(const char* id, int hari, Phase fase) {
    cal->day = hari;
    cal->phase = fase;
    return NpcLocator::lokasi_sekarang(id);
  }
  GameCalendar* cal = nullptr;
};

TEST_F(NpcLocatorTest, AnswersFollowTheWeeklyPlacements) {
  struct Case {
    const char* id;
    int hari, fase;
    const char* tempat;
  };
  for (Case c : {Case{"bu_lala", 0, 0, "Pasar (Warung Sembako)"}, Case{"bu_lala", 0, 2, ""},
                 Case{"mei", 1, 0, "Puskesmas"}, Case{"mei", 1, 1, "Toko Perabotan Rumah Indah"},
                 Case{"mei", 4, 0, ""}, Case{"tirto", 2, 1, "Kafe Kopi Senja"}, Case{"tirto", 3, 0, "Puskesmas"},
                 Case{"dani", 0, 2, "Padaro"}, Case{"joko", 6, 0, "Pantai (Dermaga)"},
                 Case{"laras", 0, 0, ""}}) {
    EXPECT_EQ(NpcLocator::lokasi_jadwal(c.id, c.hari, c.fase), c.tempat) << c.id << " " << c.hari << " " << c.fase;
  }
  // Laras is found once her shop has opened to her.
  GameFlags::set_flag("laras_terbuka");
  EXPECT_EQ(NpcLocator::lokasi_jadwal("laras", 0, 0), "Toko Butik Cantika");
  EXPECT_EQ(di("laras", 1, Phase::PAGI), "Toko Butik Cantika");
  EXPECT_EQ(NpcLocator::lokasi_info("laras").get_string("map"), "butik");
}

// The phone's schedule and the quest board show these names: in English every part reads in
// English, the spot on the map as well as the map ("Market (Grocery Stall)").
TEST_F(NpcLocatorTest, PlaceNamesReadInThePlayersLanguage) {
  ASSERT_TRUE(eng::TranslationServer::load_catalog("en", "assets/i18n/en.po"));
  eng::TranslationServer::set_locale("en");
  EXPECT_EQ(NpcLocator::lokasi_jadwal("bu_lala", 0, 0), "Market (Grocery Stall)");
  // Some names stay as they are in English ("Padaro", "Gazebo"): each needs its entry all the same.
  std::ifstream po(std::string(eng::Engine::built_in_data_root()) + "/assets/i18n/en.po");
  const std::string katalog((std::istreambuf_iterator<char>(po)), std::istreambuf_iterator<char>());
  const auto ada = [&katalog](const std::string& s) { return katalog.find("\nmsgid \"" + s + "\"\n") != std::string::npos; };
  for (const char* id : {"bu_lala", "kang_cecep", "bu_yani", "pak_yanto", "jamal", "ustad_saipul", "rani",
                         "pak_damar", "mei", "tirto", "laras", "joko", "dani"}) {
    for (const NpcLocator::Entri& e : NpcLocator::entri(id)) {
      EXPECT_TRUE(ada(e.nama)) << id << ": " << e.nama;
      EXPECT_TRUE(e.detail.empty() || ada(e.detail)) << id << ": " << e.detail;
    }
  }
  EventKampung::set_records({});
  eng::TranslationServer::set_locale("id");
}

TEST_F(NpcLocatorTest, RainEventsAndTheBuilderChangeWhereVillagersAreNow) {
  Cuaca::paksa_aktif = true;
  Cuaca::paksa = Cuaca::Jenis::HUJAN;
  EXPECT_EQ(di("rani", 1, Phase::PAGI), "");  // the school's yard is outdoors
  EXPECT_EQ(di("tirto", 1, Phase::PAGI), "Puskesmas");
  EXPECT_EQ(di("pak_yanto", 1, Phase::MALAM), "Pantai (Dermaga) (Toko Pancing)");
  Cuaca::paksa_aktif = false;

  // The host at his event, whatever his schedule; others by theirs.
  EXPECT_EQ(di("pak_damar", 17, Phase::PAGI), "Lapangan (Acara Adu Layangan)");
  EXPECT_EQ(NpcLocator::lokasi_info("pak_damar").get_string("map"), "lapangan");
  EXPECT_EQ(di("bu_lala", 17, Phase::PAGI), "Pasar (Warung Sembako)");

  // The builder at the stall while building, and never there by the schedule.
  cal->day = 1;
  PadaroLevel2::mulai_pembangunan();
  EXPECT_EQ(di("joko", 1, Phase::MALAM), "Padaro (Padaro Sumber Rasa)");
  EXPECT_EQ(NpcLocator::lokasi_jadwal("joko", 0, 2), "");
  EXPECT_EQ(di("joko", 10, Phase::PAGI), "Toko Bangunan Jaya Abadi");
}

// Fixture maps: the first map of the list wins when two placements are present at once, a map
// outside the list is never read, and a first day holds a placement back now but not on the
// weekly schedule.
TEST_F(NpcLocatorTest, TheFirstListedMapWinsUnlistedMapsAreUnreadAndFirstDaysWaitOnlyNow) {
  NpcData::DATA();  // the villager table stays the game's
  test_support::TempDataRoot root;
  eng::log::Capture missing;  // the listed maps the fixture leaves out
  auto placement = [](const char* nama, const char* id, nlohmann::json more = nlohmann::json::object()) {
    test_support::ObjekUji o;
    o.nama = nama;
    o.kelas = "NPC";
    o.layer = "NPC";
    o.x = o.y = 64;
    o.properties = {{"npc_id", id}};
    o.properties.update(more);
    return o;
  };
  test_support::PetaUji padaro;
  padaro.properties = {{"display_name", "Padaro"}};
  padaro.objek = {placement("Rani", "rani"), placement("Jamal", "jamal", {{"mulai_hari", 5}, {"lokasi_detail", "Lapangan Kecil"}})};
  test_support::tulis_peta(root, "padaro", padaro);
  test_support::PetaUji taman;
  taman.properties = {{"display_name", "Taman"}};
  taman.objek = {placement("Rani", "rani"), placement("Mei", "mei", {{"hadir_saat", 2}})};
  test_support::tulis_peta(root, "taman", taman);
  test_support::PetaUji kandang;  // not one of the village's maps
  kandang.objek = {placement("Mei", "mei")};
  test_support::tulis_peta(root, "kandang", kandang);
  NpcLocator::reset();

  EXPECT_EQ(di("rani", 3, Phase::PAGI), "Padaro");
  EXPECT_EQ(di("mei", 3, Phase::PAGI), "");
  EXPECT_EQ(di("mei", 3, Phase::SIANG), "Taman");
  EXPECT_EQ(di("jamal", 4, Phase::PAGI), "");
  EXPECT_EQ(NpcLocator::lokasi_jadwal("jamal", 0, 0), "Padaro (Lapangan Kecil)");
  EXPECT_EQ(di("jamal", 5, Phase::PAGI), "Padaro (Lapangan Kecil)");
  NpcLocator::reset();
}

}  // namespace
