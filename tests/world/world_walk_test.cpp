// Walking the village's first maps with the move keys: from padaro's start through the automatic
// doors to jalan2, into the player's room and back, on the committed maps. And the doors of those
// maps land on a spawn of their target that lies outside every automatic door's reach there, so
// no arrival bounces the player straight back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game_calendar.hpp"
#include "engine/map_builder.hpp"
#include "engine/node2d.hpp"
#include "support/test_game.hpp"
#include "weather/world_classes.hpp"
#include "world/character2d.hpp"
#include "world/game_map.hpp"
#include "world/map_classes.hpp"
#include "world/map_door.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"
#include "world/spawn_point.hpp"

using namespace padaro;

namespace {

constexpr const char* PADARO = "scenes/maps/padaro";
constexpr const char* JALAN2 = "scenes/maps/jalan2";
constexpr const char* KAMAR = "scenes/maps/kamar_mc";

class WorldWalkTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    register_map_classes();
    register_world_classes();
    root()->make_child<GameCalendar>();
    world = root()->make_child<eng::Node2D>("World");
    player = root()->make_child<Player>();
    router = root()->make_child<SceneRouter>();
    router->setup(world, player);
  }

  std::string map_path() const { return router->current_map() ? router->current_map()->map_path() : ""; }

  // Holds a move action until the test holds or a generous frame limit runs out (a wall in the
  // way shows as the limit); then lets go and waits out any transfer it started.
  bool walk(const std::string& action, const std::function<bool()>& until, int max_frames = 900) {
    press_action(action);
    int n = 0;
    while (!until() && n++ < max_frames) step();
    release_action(action);
    for (int i = 0; i < 600 && router->busy; ++i) step();
    step();
    return until();
  }
  bool walk_to_map(const std::string& action, const std::string& map) {
    return walk(action, [&] { return map_path() == map && !router->busy; });
  }

  eng::Node2D* world = nullptr;
  Player* player = nullptr;
  SceneRouter* router = nullptr;
};

TEST_F(WorldWalkTest, ThePlayerWalksFromTheStartIntoTheRoomAndBack) {
  ASSERT_TRUE(router->load_map(PADARO, "Awal"));
  step();
  // Down the path to the road, east along it to jalan2.
  ASSERT_TRUE(walk("move_down", [&] { return player->global_position().y >= 980.0f; }));
  ASSERT_TRUE(walk_to_map("move_right", JALAN2));
  EXPECT_EQ(router->current_map()->find_spawn("DariPadaro")->global_position(), player->global_position());
  // Along the road to the home's path, up it through the door into the room.
  ASSERT_TRUE(walk("move_right", [&] { return player->global_position().x >= 512.0f; }));
  ASSERT_TRUE(walk_to_map("move_up", KAMAR));
  EXPECT_EQ(router->current_map()->find_spawn("PintuKamar")->global_position(), player->global_position());
  EXPECT_TRUE(player->can_control);

  // Out through the room's door, down to the road and west back to padaro.
  ASSERT_TRUE(walk_to_map("move_down", JALAN2));
  EXPECT_EQ(router->current_map()->find_spawn("DariKamar")->global_position(), player->global_position());
  ASSERT_TRUE(walk("move_down", [&] { return player->global_position().y >= 860.0f; }));
  ASSERT_TRUE(walk_to_map("move_left", PADARO));
  EXPECT_EQ(router->current_map()->find_spawn("DariJalan2")->global_position(), player->global_position());
}

TEST_F(WorldWalkTest, EveryDoorLandsOnASpawnOutsideTheAutomaticDoorsThere) {
  for (const char* from : {PADARO, JALAN2, KAMAR}) {
    eng::MapBuildResult built = eng::MapBuilder::build(from);
    ASSERT_NE(built.root, nullptr) << from;
    eng::Node* doors = built.root->get_node("Doors");
    ASSERT_NE(doors, nullptr) << from;
    for (const auto& child : doors->children()) {
      auto* door = dynamic_cast<MapDoor*>(child.get());
      if (!door || door->target_map.empty()) continue;
      SCOPED_TRACE(std::string(from) + " " + door->name() + " -> " + door->target_map);
      eng::MapBuildResult target = eng::MapBuilder::build(door->target_map);
      ASSERT_NE(target.root, nullptr);
      auto* map = dynamic_cast<GameMap*>(target.root.get());
      ASSERT_NE(map, nullptr);
      SpawnPoint* spawn = map->find_spawn(door->target_spawn);
      ASSERT_NE(spawn, nullptr);
      EXPECT_EQ(spawn->get_id(), door->target_spawn);
      EXPECT_TRUE(map->walkable()->is_walkable_global(spawn->global_position()));
      for (const auto& other : map->get_node("Doors")->children()) {
        auto* there = dynamic_cast<MapDoor*>(other.get());
        if (!there || !there->otomatis) continue;
        EXPECT_GT(Character2D::jarak_titik(*there, *spawn), there->interact_radius) << there->name();
      }
    }
  }
}

}  // namespace
