// The special-scene director: loading the folder in order, the triggers, the gates in their
// order, the hold on the map instance a scene ended on, and the single pending retry while the
// world is busy.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "engine/log.hpp"
#include "engine/node2d.hpp"
#include "engine/task.hpp"
#include "story/event_kampung.hpp"
#include "story/scene_director.hpp"
#include "support/test_game.hpp"
#include "support/test_maps.hpp"
#include "weather/cuaca.hpp"
#include "world/game_map.hpp"
#include "world/map_classes.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

using namespace padaro;

namespace {

class SceneDirectorTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    data.emplace();
    EventKampung::reset();
    register_map_classes();
    test_support::PetaUji peta;
    peta.grid.assign(10, std::string(20, '.'));
    peta.spawns = {{"Awal", 100, 100}};
    peta.pintu = {{"KeDua", 600, 200, "dua", "Awal", 80, false}};
    test_support::tulis_peta(*data, "satu", peta);
    peta.pintu.clear();
    test_support::tulis_peta(*data, "dua", peta);

    calendar = root()->make_child<GameCalendar>();
    calendar->day = 3;  // a Wednesday
    auto* world = root()->make_child<eng::Node2D>("World");
    player = root()->make_child<Player>();
    router = root()->make_child<SceneRouter>();
    router->setup(world, player);
    ASSERT_TRUE(router->load_map("scenes/maps/satu", "Awal"));
  }
  void TearDown() override {
    EventKampung::reset();
    data.reset();
    TestGame::TearDown();
  }

  void tulis(const std::string& name, const std::string& text) {
    std::ofstream(data->prepare(std::string(SceneDirector::FOLDER) + name)) << text;
  }
  SceneDirector* mulai() {
    director = root()->make_child<SceneDirector>();
    return director;
  }
  int dimainkan(const std::string& id) { return static_cast<int>(GameFlags::flags.get_int(id + "@hari", -1)); }

  std::optional<test_support::TempDataRoot> data;
  GameCalendar* calendar = nullptr;
  Player* player = nullptr;
  SceneRouter* router = nullptr;
  SceneDirector* director = nullptr;
};

TEST_F(SceneDirectorTest, LoadsTheFolderByPriorityThenFileNameAndSkipsOtherFiles) {
  tulis("b.json", R"({"id": "b", "prioritas": 5, "aktif": false})");
  tulis("a.json", R"({"id": "a", "prioritas": 5, "aktif": false})");
  tulis("c.json", R"({"id": "c", "prioritas": 9, "aktif": false})");
  tulis("d.json", R"({"id": "d", "aktif": false})");
  tulis("catatan.json", R"({"judul": "bukan adegan"})");
  tulis("rusak.json", "{ini bukan json");
  tulis("baca.txt", "id: e");
  eng::log::Capture log;
  mulai();
  std::vector<std::string> ids;
  for (const SpecialScene& s : director->scenes) ids.push_back(s.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"c", "a", "b", "d"}));
  EXPECT_TRUE(log.contains("catatan.json: not a special-scene record"));
}

TEST_F(SceneDirectorTest, PlaysTheFirstMatchingSceneOnceAfterLoadingAndSetsItsFlags) {
  tulis("1.json", R"({"id": "pagi_saja", "prioritas": 9, "fase": 1})");
  tulis("2.json", R"({"id": "di_satu", "prioritas": 4, "map": "scenes/maps/satu"})");
  tulis("3.json", R"({"id": "lain", "prioritas": 1})");
  calendar->phase = Phase::SIANG;
  mulai();
  run_seconds(1.0);  // the scene's opening pause
  EXPECT_EQ(dimainkan("di_satu"), 3);
  EXPECT_TRUE(GameFlags::has("di_satu"));
  EXPECT_EQ(dimainkan("lain"), -1);
  EXPECT_EQ(dimainkan("pagi_saja"), -1);
  EXPECT_FALSE(director->playing);
  EXPECT_TRUE(director->tahan_sampai_pindah());
}

TEST_F(SceneDirectorTest, HoldsOnTheMapInstanceUntilAnotherOneLoads) {
  tulis("ulang.json", R"({"id": "ulang", "sekali": false})");
  mulai();
  run_seconds(1.0);
  ASSERT_EQ(dimainkan("ulang"), 3);
  GameFlags::flags.erase("ulang@hari");
  calendar->advance_phase();
  calendar->sleep();  // phase and day changes on the same map: held
  step(3);
  EXPECT_EQ(dimainkan("ulang"), -1);
  EXPECT_FALSE(director->retry_menunggu());

  // The same path loaded again (as for the level-2 stall) is another map.
  ASSERT_TRUE(router->load_map("scenes/maps/satu", "Awal"));
  run_seconds(1.0);
  EXPECT_EQ(dimainkan("ulang"), 4);

  // The developer tools let go of the hold.
  GameFlags::flags.erase("ulang@hari");
  director->lepas_tahan();
  director->check();
  step(2);
  EXPECT_EQ(dimainkan("ulang"), 4);
}

TEST_F(SceneDirectorTest, RainAndEventsStopTheCheckWithoutARetry) {
  tulis("hujan.json", R"({"id": "hujan", "cuaca": 4})");
  Cuaca::paksa_aktif = true;
  Cuaca::paksa = Cuaca::Jenis::HUJAN;
  mulai();
  step(3);
  EXPECT_EQ(dimainkan("hujan"), -1);  // not even a scene made for rain
  EXPECT_FALSE(director->retry_menunggu());

  Cuaca::paksa = Cuaca::Jenis::CERAH;
  EventKampung acara;
  acara.id = "meriah";
  acara.musim = 0;
  acara.hari = 3;
  acara.fase = EventKampung::FASE_PAGI;
  EventKampung::set_records({acara});
  tulis("cerah.json", R"({"id": "cerah"})");
  director->scenes = SceneDirector::muat_folder(SceneDirector::FOLDER);
  director->check();
  EXPECT_EQ(dimainkan("cerah"), -1);
  EXPECT_FALSE(director->retry_menunggu());

  calendar->phase = Phase::SIANG;  // the event is over: a held map still stops it
  acara.fase = EventKampung::FASE_PAGI | EventKampung::FASE_SIANG;
  acara.map_event = "scenes/maps/satu";
  acara.sms_hari_h = "x";
  EventKampung::set_records({acara});
  GameFlags::set_flag(acara.kunci_selesai());
  director->check();
  step(2);
  EXPECT_EQ(dimainkan("cerah"), -1);
  EXPECT_FALSE(director->retry_menunggu());

  EventKampung::set_records({});
  director->check();
  step(2);
  EXPECT_EQ(dimainkan("cerah"), 3);
}

TEST_F(SceneDirectorTest, BusyWorldRetriesEveryHalfSecondWithOnePendingRetry) {
  tulis("a.json", R"({"id": "a", "map": "scenes/maps/dua"})");
  mulai();
  step(3);
  // A check while the player walks through the door finds the scene once the transfer is over.
  eng::spawn(*router, router->transfer("scenes/maps/dua", "Awal", "", true));
  step();
  ASSERT_TRUE(router->busy);
  director->check();
  director->check();
  EXPECT_TRUE(director->retry_menunggu());
  run_seconds(0.3);
  EXPECT_EQ(dimainkan("a"), -1);
  run_seconds(2.0);
  EXPECT_FALSE(router->busy);
  EXPECT_EQ(dimainkan("a"), 3);
}

TEST_F(SceneDirectorTest, APlayerWithoutControlCountsAsBusy) {
  // The bed moves the clock while black and gives control back later: the scene waits for it.
  tulis("malam.json", R"({"id": "malam", "fase": 4})");
  mulai();
  step(3);
  player->can_control = false;
  calendar->set_phase(Phase::MALAM);
  step(2);
  EXPECT_TRUE(director->retry_menunggu());
  run_seconds(1.2);
  EXPECT_EQ(dimainkan("malam"), -1);
  player->can_control = true;
  run_seconds(0.6);
  EXPECT_EQ(dimainkan("malam"), 3);
  EXPECT_FALSE(director->retry_menunggu());
}

}  // namespace
