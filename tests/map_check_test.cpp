// The content check of the maps: every map under scenes/maps/ builds without a single warning,
// and its scene holds a node for each object the file lists. The same round trip runs on the
// fixture map, so the check itself is known to work while the game has no maps yet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/map_builder.hpp"
#include "engine/node_registry.hpp"
#include "engine/placeholder_node.hpp"
#include "engine/resources.hpp"
#include "engine/sprite2d.hpp"
#include "maps/map_classes.hpp"
#include "systems/world_classes.hpp"

using namespace eng;

namespace {

class MapCheckTest : public testing::Test {
 protected:
  void SetUp() override { _previous_root = Engine::data_root(); }
  void TearDown() override {
    NodeRegistry::reset();
    Engine::set_data_root(_previous_root);
    Resources::clear_cache();
  }
  static void use_data_root(const std::string& root) {
    Engine::set_data_root(root);
    Resources::clear_cache();
  }

  log::Capture log_lines;  // warnings are reported through the assertions

 private:
  std::string _previous_root;
};

// The scene built from a map matches the map read as data: the picture, the grid, and a node
// per object at "<layer>/<name>" ("Root" objects under the root); a placeholder also keeps the
// object's class, position and properties.
void expect_scene_matches_data(const MapRoot& root, const TiledMapData& data) {
  const std::string& map = data.path;
  EXPECT_EQ(root.map_properties(), data.properties) << map;
  EXPECT_EQ(root.has_walkable_grid(), data.walkable.has_value()) << map;
  if (data.walkable) {
    EXPECT_EQ(root.walkable_grid().grid_size(), data.walkable->grid_size()) << map;
  }
  const Sprite2D* base = root.base_map();
  EXPECT_EQ(base != nullptr, !data.base_image.empty()) << map;
  if (base) {
    EXPECT_EQ(base->texture_path(), data.base_image) << map;
    EXPECT_EQ(base->position(), data.base_offset) << map;
  }
  for (const TiledObject& o : data.objects) {
    std::string path = o.layer == MapBuilder::ROOT_LAYER ? "" : o.layer + "/";
    path += NodeRegistry::node_name(o);
    const Node* node = root.get_node(path);
    ASSERT_NE(node, nullptr) << map << ": no node at '" << path << "'";
    if (const auto* p = dynamic_cast<const PlaceholderNode*>(node)) {
      EXPECT_EQ(p->class_name(), o.class_name) << map << ": " << path;
      EXPECT_EQ(p->position(), o.position) << map << ": " << path;
      EXPECT_EQ(p->properties(), o.properties) << map << ": " << path;
    }
  }
}

}  // namespace

TEST_F(MapCheckTest, EveryMapInTheRepoBuildsCleanly) {
  use_data_root(PADARO_DATA_ROOT);
  // The game's maps are built with the game's node classes.
  padaro::register_map_classes();
  padaro::register_world_classes();
  std::vector<std::string> maps;
  for (const std::string& entry : Resources::list_dir("scenes/maps")) {
    if (entry.size() > 4 && entry.ends_with(".tmj")) maps.push_back("scenes/maps/" + entry.substr(0, entry.size() - 4));
  }
  if (maps.empty()) GTEST_SKIP() << "no maps under scenes/maps/ yet";

  for (const std::string& path : maps) {
    MapBuildResult built = MapBuilder::build(path);
    ASSERT_NE(built.root, nullptr) << path << " is not a map";
    for (const std::string& w : built.warnings) ADD_FAILURE() << w;
    expect_scene_matches_data(*built.root, TiledMap::read_map(path));
  }
}

TEST_F(MapCheckTest, FixtureMapRoundTrip) {
  use_data_root(std::string(PADARO_DATA_ROOT) + "/tests/fixtures");
  for (const char* c : {"SpawnPoint", "PhaseSprite", "DayNightCycle"}) NodeRegistry::register_placeholder(c);
  MapBuildResult built = MapBuilder::build("maps/mini");
  ASSERT_NE(built.root, nullptr);
  for (const std::string& w : built.warnings) ADD_FAILURE() << w;
  TiledMapData data = TiledMap::read_map("maps/mini");
  ASSERT_EQ(data.objects.size(), 3u);
  expect_scene_matches_data(*built.root, data);
}
