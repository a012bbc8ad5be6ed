// The motorbike taxi: which ride map the player stands on, the road distances, why a ride is
// refused and in what order, and a whole ride on small maps: the world locked while it plays,
// the map swapped while black, and control back at the destination's spawn.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/layar_penuh.hpp"
#include "engine/log.hpp"
#include "engine/node2d.hpp"
#include "engine/task.hpp"
#include "phone/ojek_online.hpp"
#include "phone/ojek_perjalanan.hpp"
#include "stall/padaro_level2.hpp"
#include "stall/padaro_state.hpp"
#include "story/event_kampung.hpp"
#include "story/scene_director.hpp"
#include "support/test_game.hpp"
#include "support/test_maps.hpp"
#include "world/game_map.hpp"
#include "world/map_classes.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"
#include "world/spawn_point.hpp"

using namespace padaro;
using test_support::PetaUji;

namespace {

// Each test starts with a world, a player and a router but no loaded map. A test that needs a
// place calls di() first, and those that want the "no map yet" answers ask before that.
class OjekOnlineTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    // The base comes first because root() is needed below, and the data root must exist before
    // peta() writes maps into it.
    TestGame::SetUp();
    data.emplace();
    register_map_classes();
    // Small stand-ins for the village's maps, each with the spawns a ride or a door lands on.
    for (const char* name : {"jalan2", "kafe", "kamar_mc", "padaro", "padaro_lv2", "gunung1"}) {
      peta(name, {{"Awal", 64, 64}, {"DariPadaro", 96, 64}});
    }
    // DariJalan2 lies at 160, 96, away from Awal at 64, 64, so an arrival that fell back to the
    // default spawn would show up in the position checks.
    peta("pasar", {{"Awal", 64, 64}, {"DariJalan2", 160, 96}});
    // This map carries an event_id, which the others lack. It lets the refusal test see the event
    // text come from the map alone, with no flag set.
    PetaUji acara;
    acara.spawns = {{"Awal", 64, 64}};
    acara.properties = {{"event_id", "meriah"}};
    test_support::tulis_peta(*data, "lapangan_meriah", acara);

    root()->make_child<GameCalendar>();
    director = root()->make_child<SceneDirector>();
    world = root()->make_child<eng::Node2D>("World");
    player = root()->make_child<Player>();
    router = root()->make_child<SceneRouter>();
    router->setup(world, player);
  }
  void TearDown() override {
    data.reset();
    TestGame::TearDown();
  }

  void peta(const std::string& name, std::vector<test_support::SpawnUji> spawns) {
    PetaUji p;
    p.spawns = std::move(spawns);
    test_support::tulis_peta(*data, name, p);
  }
  // A failed ASSERT leaves only this helper, not the test that called it, so the map name is added
  // to the message to tell the calls apart.
  void di(const std::string& name) { ASSERT_TRUE(router->load_map("scenes/maps/" + name, "Awal")) << name; }

  std::optional<test_support::TempDataRoot> data;
  // The tree under root() owns these nodes; the pointers only borrow them and are valid until the
  // base tears the tree down.
  SceneDirector* director = nullptr;
  eng::Node2D* world = nullptr;
  Player* player = nullptr;
  SceneRouter* router = nullptr;
};

TEST_F(OjekOnlineTest, ABuildingCountsAsItsStreetAndTheMountainAsNoRideMap) {
  EXPECT_EQ(OjekOnline::peta_sekarang(), "");  // no map yet
  // The right-hand value is the ride map a place counts as: the café gives jalan1 and the room
  // kamar_mc gives jalan2. An empty string means no ride can start there, as on the mountain and
  // the event field.
  const std::pair<const char*, const char*> cases[] = {
      {"jalan2", "jalan2"}, {"kafe", "jalan1"}, {"kamar_mc", "jalan2"}, {"gunung1", ""}, {"lapangan_meriah", ""},
  };
  for (const auto& [map, ride] : cases) {
    di(map);
    EXPECT_EQ(OjekOnline::peta_sekarang(), ride) << map;
  }
  // The upgraded stall loads its own map, yet counts as the stall.
  PadaroState::peralatan[PadaroLevel2::ALAT] = 1;
  di("padaro");
  EXPECT_EQ(router->current_map()->map_path(), "scenes/maps/padaro_lv2");
  EXPECT_EQ(OjekOnline::peta_sekarang(), "padaro");
}

TEST_F(OjekOnlineTest, DistancesCountRoadsOnTheTree) {
  struct Case {
    const char* dari;
    const char* ke;
    int roads;
  };
  // The six-road pair is asked both ways, so the count must not depend on direction. The same
  // place gives 0, and -1 marks an empty or unknown place at either end, which keeps "no route"
  // apart from "already there".
  const Case cases[] = {
      {"padaro", "dermaga", 3}, {"sekolah", "jalan_serba_ada", 6}, {"jalan_serba_ada", "sekolah", 6},
      {"taman", "taman", 0},    {"", "pasar", -1},                  {"gunung1", "pasar", -1},
      {"pasar", "gunung1", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(OjekOnline::jarak(c.dari, c.ke), c.roads) << c.dari << " → " << c.ke;
  // No map is loaded at this point, so there is no starting place; the fare must still come out as
  // 0 and not as a negative sum.
  EXPECT_EQ(OjekOnline::tarif("pasar"), 0);
}

TEST_F(OjekOnlineTest, RefusalsComeInTheirOrderAndConfirmingRefusesTheMapHere) {
  const std::string tunggu = "Tunggu sebentar, sedang ada kejadian.";
  const std::string acara = "Ojek tidak tersedia saat acara warga.";
  EXPECT_EQ(OjekOnline::alasan_tidak_bisa(), "Belum bisa dipakai sekarang.");  // no map yet

  di("gunung1");
  EXPECT_EQ(OjekOnline::alasan_tidak_bisa(), "Ojek tidak bisa dipesan dari sini (mis. di Gunung). Turun dulu lewat angkot.");
  // A cutscene during an event: waiting comes before the event.
  di("kafe");
  // Both reasons hold at once here. Clearing director->playing afterwards uncovers the event text,
  // which shows that the wait was checked first.
  GameFlags::set_flag(EventKampung::FLAG_WAJIB_TIDUR);
  director->playing = true;
  EXPECT_EQ(OjekOnline::alasan_tidak_bisa(), tunggu);
  director->playing = false;
  EXPECT_EQ(OjekOnline::alasan_tidak_bisa(), acara);
  // The flag is cleared so that the next refusal can only come from the event map itself.
  GameFlags::reset();
  di("lapangan_meriah");
  EXPECT_EQ(OjekOnline::alasan_tidak_bisa(), acara);

  di("kafe");
  router->busy = true;
  EXPECT_EQ(OjekOnline::alasan_tidak_bisa(), tunggu);
  // Payment checks the same reasons again: pasar is a valid destination, as the calls below show,
  // yet it is refused while the router is busy.
  EXPECT_FALSE(OjekOnline::bayar("pasar", "cash"));
  router->busy = false;
  EXPECT_EQ(OjekOnline::alasan_tidak_bisa(), "");
  // Two payments in a row succeed, so bayar() by itself starts no ride. A departure sets
  // router->busy at once, and the second call would then be refused.
  EXPECT_TRUE(OjekOnline::bayar("pasar", "cash"));
  EXPECT_TRUE(OjekOnline::bayar("jalan2", "qris"));
  EXPECT_FALSE(OjekOnline::bayar("jalan1", "cash")) << "the café stands on jalan1";
  EXPECT_FALSE(OjekOnline::bayar("kafe", "cash")) << "no destination";
  EXPECT_FALSE(OjekOnline::bayar("", "cash"));
}

// Ordered from the phone, which closes at once: the ride plays on the router all the same.
TEST_F(OjekOnlineTest, ARideEndsAtTheSpawnWithControlBack) {
  di("jalan2");
  // Each signal adds one entry with the state at that moment, for example "map:pasar:ojek:busy"
  // when the map changes while the ride is on screen and the router is still locked.
  std::vector<std::string> seen;
  router->map_changed.connect([&](GameMap* m) {
    seen.push_back("map:" + m->name() + (OjekPerjalanan::is_open() ? ":ojek" : "") + (router->busy ? ":busy" : ""));
  });
  router->transfer_finished.connect([&](GameMap* m) {
    seen.push_back("selesai:" + m->name() + (OjekPerjalanan::is_open() ? ":ojek" : "") +
                   (player->can_control ? ":kendali" : ""));
  });
  auto* phone = root()->make_child<eng::Node>("Telepon");
  eng::spawn(*phone, OjekOnline::berangkat("pasar"));
  // No step() has run yet: the lock must be in place as soon as the task is spawned, or the player
  // could walk through a door or order again in the first frame.
  EXPECT_TRUE(router->busy);
  EXPECT_FALSE(player->can_control);
  EXPECT_TRUE(OjekOnline::alasan_tidak_bisa() == "Tunggu sebentar, sedang ada kejadian.");
  phone->queue_free();
  step();
  EXPECT_TRUE(OjekPerjalanan::is_open());
  EXPECT_TRUE(LayarPenuh::terbuka("ojek"));

  // The arrival stage ends about 4.8 s after the start and the scene is gone at about 5.75 s, so
  // 4.0 s lies before the map swap and the next 4.0 s reach well past the end.
  run_seconds(4.0);
  EXPECT_TRUE(seen.empty()) << "still riding";
  EXPECT_TRUE(router->busy);
  run_seconds(4.0);
  // Comparing the whole list also proves that each signal came once and in this order: the swap
  // happens under the ride, and the finish comes when the ride is gone and control is back.
  EXPECT_EQ(seen, (std::vector<std::string>{"map:pasar:ojek:busy", "selesai:pasar:kendali"}));
  EXPECT_EQ(router->current_map()->map_path(), "scenes/maps/pasar");
  EXPECT_EQ(player->global_position(), router->current_map()->find_spawn("DariJalan2")->global_position());
  EXPECT_TRUE(player->can_control);
  EXPECT_FALSE(router->busy);
  EXPECT_FALSE(LayarPenuh::ada());
}

TEST_F(OjekOnlineTest, NoDepartureWhileTheRouterIsBusyOrForAnUnknownPlace) {
  di("jalan2");
  router->busy = true;
  // Both values are tried because a refused departure must leave control as it found it. Giving it
  // back regardless would free a player whom someone else is holding, and clearing busy would
  // unlock another transfer.
  for (bool kendali : {true, false}) {
    player->can_control = kendali;
    eng::spawn(*router, OjekOnline::berangkat("pasar"));
    step();
    EXPECT_FALSE(OjekPerjalanan::is_open());
    EXPECT_EQ(player->can_control, kendali);
    EXPECT_TRUE(router->busy);
  }
  router->busy = false;
  player->can_control = true;
  // Here the router is free, so the refusal comes from the destination. Busy must not stay set
  // afterwards, since nothing would follow to clear it.
  eng::spawn(*router, OjekOnline::berangkat("gunung1"));
  step();
  EXPECT_FALSE(OjekPerjalanan::is_open());
  EXPECT_FALSE(router->busy);
}

// The silent form is an ordinary door transfer: no travel scene, the same arrival.
TEST_F(OjekOnlineTest, TheSilentFormTransfersWithoutTheRide) {
  di("jalan2");
  eng::spawn(*router, OjekOnline::berangkat("pasar", OjekOnline::Cara::PINDAH_SENYAP));
  step();
  EXPECT_TRUE(router->busy);
  EXPECT_FALSE(OjekPerjalanan::is_open());
  // A ride needs more than 4.8 s, so arriving within 1.5 s also shows that the travel scene was
  // skipped.
  run_seconds(1.5);
  EXPECT_EQ(router->current_map()->map_path(), "scenes/maps/pasar");
  EXPECT_EQ(player->global_position(), router->current_map()->find_spawn("DariJalan2")->global_position());
  EXPECT_FALSE(router->busy);
  EXPECT_TRUE(player->can_control);
}

// The destination's map is missing from this data: the ride still ends, where it began.
TEST_F(OjekOnlineTest, ARideToAMapThatCannotLoadEndsWhereItBegan) {
  di("jalan2");
  const eng::Vector2 start = player->global_position();
  int finished = 0;
  router->transfer_finished.connect([&](GameMap*) { ++finished; });
  eng::log::Capture log;
  // dermaga is a known destination, so the ride does depart, unlike the one to gunung1. It fails
  // only when the router looks for the map, which SetUp never wrote.
  eng::spawn(*router, OjekOnline::berangkat("dermaga"));
  run_seconds(8.0);
  EXPECT_TRUE(log.contains("Router: map tidak ditemukan: scenes/maps/dermaga"));
  // Whoever waits for the end of the transfer must still hear it exactly once, even though the old
  // map stays.
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(router->current_map()->map_path(), "scenes/maps/jalan2");
  EXPECT_EQ(player->global_position(), start);
  EXPECT_TRUE(player->can_control);
  EXPECT_FALSE(router->busy);
  EXPECT_FALSE(OjekPerjalanan::is_open());
}

}  // namespace
