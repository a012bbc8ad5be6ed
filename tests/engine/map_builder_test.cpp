/*
 * Builds maps from fixture files and from inline JSON, then checks the node tree, the warnings and
 * the class of the root. The builder looks classes up in a process-wide registry, so tests
 * register what they need before they call MapBuilder::build. The fixture resets that registry,
 * the data root and the resource cache around each test, which keeps one test's setup out of the
 * next. A build hands back its root together with its warnings, and the captured log lets tests
 * compare the two.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/map_build_context.hpp"
#include "engine/map_builder.hpp"
#include "engine/marker2d.hpp"
#include "engine/node_registry.hpp"
#include "engine/placeholder_node.hpp"
#include "engine/resources.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite2d.hpp"
#include "support/temp_data_root.hpp"

using namespace eng;

namespace {

// Maps under tests/fixtures/maps, read with the fixture folder as the data root; the registry
// starts and ends with its built-in classes only.
class MapBuilderTest : public testing::Test {
 protected:
  // The old root is saved before it is replaced, so that TearDown can put it back. Clearing the
  // cache after the switch keeps resources loaded under another root out of this test.
  void SetUp() override {
    _previous_root = Engine::data_root();
    Engine::set_data_root(eng::Engine::built_in_data_root() + "/tests/fixtures");
    Resources::clear_cache();
    NodeRegistry::reset();
  }
  // GoogleTest runs this even when an ASSERT has ended the test body early, so the process-wide
  // root and registry do not stay changed after a failure.
  void TearDown() override {
    NodeRegistry::reset();
    Engine::set_data_root(_previous_root);
    Resources::clear_cache();
  }

  // Names the classes the mini map uses beyond the built-ins. As registered placeholders they
  // still become PlaceholderNode objects, but without the three warnings the same map gives when
  // this call is left out.
  static void register_mini_classes() {
    for (const char* c : {"SpawnPoint", "PhaseSprite", "DayNightCycle"}) NodeRegistry::register_placeholder(c);
  }
  // One single warning has to contain all the parts, in any order. Parts spread over two warnings
  // do not count, so a match ties the object, its layer and its class to the same message.
  static bool has_warning(const MapBuildResult& r, std::initializer_list<std::string_view> parts) {
    for (const std::string& w : r.warnings) {
      bool all = true;
      for (std::string_view p : parts) all = all && w.find(p) != std::string::npos;
      if (all) return true;
    }
    return false;
  }
  static std::string all_warnings(const MapBuildResult& r) {
    std::string out;
    for (const std::string& w : r.warnings) out += w + "\n";
    return out;
  }
  // A one-layer map around an object given as JSON.
  static MapBuildResult build_with_object(const std::string& object_json) {
    // BaseMap and Walkable are there so that the surrounding map adds no warning of its own and
    // any warning comes from the objects under test. The image path starts from the map's folder:
    // for "maps/inline", "../assets/x" means "assets/x" under the data root.
    std::string text = R"({"width":1,"height":1,"tilewidth":8,"tileheight":8,"layers":[
        {"name":"BaseMap","type":"imagelayer","image":"../assets/maps/mini/base.jpg"},
        {"name":"Walkable","type":"tilelayer","data":[1]},
        {"name":"Things","type":"objectgroup","objects":[)" + object_json + "]}]}";
    return MapBuilder::build(TiledMap::read_map_text(text, "maps/inline"));
  }

  // Constructed with the fixture, before SetUp and the test body, so it sees what a build logs.
  // Tests compare its count with the warnings in the result.
  log::Capture log_lines;

 private:
  std::string _previous_root;
};

// Test classes that replace placeholders and built-ins.
class TestSpawn : public Node2D {
 public:
  // Starts at -1, which is no index into a list of names, so a callback that never ran cannot look
  // like a valid face.
  int face = -1;
  std::string spawn_id;
};

class TestMap : public MapRoot {
 public:
  std::string display_name;
  // Records, from inside the apply callback, whether the grid was already on the root. Checking
  // after the build could not show that order.
  bool had_grid_when_applied = false;
};

}  // namespace

TEST_F(MapBuilderTest, BuildsTheFixtureMap) {
  register_mini_classes();
  MapBuildResult r = MapBuilder::build("maps/mini");
  ASSERT_NE(r.root, nullptr);
  EXPECT_TRUE(r.warnings.empty()) << all_warnings(r);
  MapRoot& root = *r.root;
  EXPECT_EQ(root.name(), "mini");
  EXPECT_EQ(root.map_path(), "maps/mini");
  EXPECT_EQ(root.map_class(), "GameMap");  // the default, built as a plain MapRoot
  EXPECT_EQ(root.map_properties().get_string("display_name"), "Pasar Mini");

  Sprite2D* base = root.base_map();
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(root.child(0), base);  // drawn first
  EXPECT_EQ(base->texture_path(), "assets/maps/mini/base.jpg");
  // Uncentred and at the origin, the image has its top left corner at the root's own (0, 0), so
  // image pixels and map coordinates start at the same point.
  EXPECT_FALSE(base->is_centered());
  EXPECT_EQ(base->position(), Vector2());

  // Layers become nodes, groups nest, and the "Root" layer is the root itself.
  std::vector<std::string> paths;
  // Cuts the root's path and the slash after it, which is the + 1, so the list holds paths
  // relative to the root. The order counts as well: a parent comes before its children, and
  // siblings follow one another in tree order.
  for (Node* n : root.find_descendants<Node>()) paths.push_back(n->path().substr(root.path().size() + 1));
  EXPECT_EQ(paths, (std::vector<std::string>{"BaseMap", "Spawns", "Spawns/dari_rumah", "Dekor", "Dekor/Lampu",
                                             "Dekor/Lampu/Lampu1", "DayNightCycle"}));
  auto* spawn = root.get_node_as<PlaceholderNode>("Spawns/dari_rumah");
  ASSERT_NE(spawn, nullptr);
  EXPECT_EQ(spawn->class_name(), "SpawnPoint");
  EXPECT_EQ(spawn->position(), Vector2(48.5f, 80));
  // A placeholder keeps the enum value as the text "KIRI". It becomes a number only when a
  // registered class reads it through prop_enum.
  EXPECT_EQ(spawn->properties(), (Dictionary{{"face", "KIRI"}, {"spawn_id", "rumah"}}));
  EXPECT_EQ(root.get_node_as<Node2D>("Dekor/Lampu/Lampu1")->position(), Vector2(75, 6));

  // The grid follows the root.
  ASSERT_TRUE(root.has_walkable_grid());
  // The root moves after the build, so the grid cannot rely on a placement stored at build time.
  // Global (108, 58) less the position is (8, 8), and divided by the scale 0.5 it is (16, 16) in
  // map units. The second point, (124, 74), becomes (48, 48) the same way.
  root.set_position({100, 50});
  root.set_scale({0.5f, 0.5f});
  const WalkableGrid& grid = root.walkable_grid();
  EXPECT_EQ(grid.grid_size(), WalkableGrid::Cell(4, 3));
  EXPECT_TRUE(grid.is_walkable_global({100 + 8, 50 + 8}));         // cell (0, 0)
  EXPECT_FALSE(grid.is_walkable_global({100 + 16 + 8, 50 + 16 + 8}));  // cell (1, 1)
}

// Leaves out register_mini_classes on purpose, so the same map that builds silently elsewhere
// reports each of its three classes.
TEST_F(MapBuilderTest, UnknownClassesBecomePlaceholdersWithOneWarningEach) {
  MapBuildResult r = MapBuilder::build("maps/mini");
  ASSERT_NE(r.root, nullptr);
  EXPECT_EQ(r.warnings.size(), 3u) << all_warnings(r);
  EXPECT_TRUE(has_warning(r, {"map 'maps/mini'", "object 'dari_rumah' (id 1) in layer 'Spawns'", "'SpawnPoint'"}));
  EXPECT_TRUE(has_warning(r, {"map 'maps/mini'", "'Lampu1'", "layer 'Dekor/Lampu'", "'PhaseSprite'"}));
  // The object sits directly below the root node, yet the warning still names the layer 'Root',
  // the place where it is found in the map file.
  EXPECT_TRUE(has_warning(r, {"map 'maps/mini'", "'DayNightCycle'", "layer 'Root'"}));
  // Three log lines for three warnings show that each problem is logged once and that nothing else
  // is logged as a warning.
  EXPECT_EQ(log_lines.count(log::Level::WARNING), 3u);

  // Each keeps what the map says, for the class that comes later.
  auto* lamp = r.root->get_node_as<PlaceholderNode>("Dekor/Lampu/Lampu1");
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->class_name(), "PhaseSprite");
  EXPECT_EQ(lamp->properties().get_string("gambar_malam"), "assets/maps/mini/lampu_malam.png");
  EXPECT_NE(r.root->get_node_as<PlaceholderNode>("DayNightCycle"), nullptr);
}

TEST_F(MapBuilderTest, RegisteredClassesReplacePlaceholdersAndTheRoot) {
  register_mini_classes();
  // This registration takes the name over from the placeholder made just above. The other two
  // classes remain placeholders, which is why the build still expects no warnings.
  NodeRegistry::register_type<TestSpawn>("SpawnPoint", [](TestSpawn& s, const TiledObject& o, MapBuildContext& ctx) {
    // Gives the position of the value in the list: "KIRI" is the fourth name, so face becomes 3.
    // Reordering the names changes the numbers that are stored.
    s.face = ctx.prop_enum(o, "face", {"TETAP", "BAWAH", "ATAS", "KIRI", "KANAN"});
    s.spawn_id = ctx.prop_string(o, "spawn_id");
  });
  // For the root class, the object passed in carries the map's own properties. The callback runs
  // during the build, when ctx.root() is already the new root.
  NodeRegistry::register_type<TestMap>("GameMap", [](TestMap& m, const TiledObject& o, MapBuildContext& ctx) {
    m.display_name = ctx.prop_string(o, "display_name");
    m.had_grid_when_applied = m.has_walkable_grid();
    EXPECT_EQ(ctx.root(), &m);
  });

  MapBuildResult r = MapBuilder::build("maps/mini");
  ASSERT_NE(r.root, nullptr);
  EXPECT_TRUE(r.warnings.empty()) << all_warnings(r);
  auto* map = dynamic_cast<TestMap*>(r.root.get());
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->display_name, "Pasar Mini");
  EXPECT_TRUE(map->had_grid_when_applied);
  auto* spawn = map->get_node_as<TestSpawn>("Spawns/dari_rumah");
  ASSERT_NE(spawn, nullptr);
  EXPECT_EQ(spawn->face, 3);
  EXPECT_EQ(spawn->spawn_id, "rumah");
  EXPECT_EQ(spawn->position(), Vector2(48.5f, 80));  // placed before apply

  // A root class that makes no map root falls back to a plain one, with a warning.
  NodeRegistry::register_type<Node2D>("GameMap");
  // Assigning to r replaces the first result, so map and spawn from above must not be used after
  // this line.
  r = MapBuilder::build("maps/mini");
  ASSERT_NE(r.root, nullptr);
  EXPECT_EQ(dynamic_cast<TestMap*>(r.root.get()), nullptr);
  EXPECT_TRUE(has_warning(r, {"map settings", "does not make a map root"}));
}

TEST_F(MapBuilderTest, TheMapCanNameItsRootClass) {
  // Puts the class name into the map's own "class" property. A map without that property gets
  // "GameMap", as the mini map shows.
  auto text = [](const char* class_value) {
    return std::string(R"({"width":1,"height":1,"tilewidth":8,"tileheight":8,"properties":[
        {"name":"class","type":"string","value":")") + class_value + R"("}],"layers":[
        {"name":"BaseMap","type":"imagelayer","image":"../assets/maps/mini/base.jpg"},
        {"name":"Walkable","type":"tilelayer","data":[1]}]})";
  };
  NodeRegistry::register_type<TestMap>("Rumah");
  MapBuildResult r = MapBuilder::build(TiledMap::read_map_text(text("Rumah"), "maps/rumah"));
  EXPECT_NE(dynamic_cast<TestMap*>(r.root.get()), nullptr);
  EXPECT_TRUE(r.warnings.empty()) << all_warnings(r);

  // "Istana" is not registered. The build still yields a root, and map_class() keeps the name the
  // map asked for, so the information is not lost with the fallback.
  r = MapBuilder::build(TiledMap::read_map_text(text("Istana"), "maps/istana"));
  ASSERT_NE(r.root, nullptr);
  EXPECT_EQ(r.root->map_class(), "Istana");
  EXPECT_TRUE(has_warning(r, {"map 'maps/istana'", "unknown map class 'Istana'"}));
}

// Runs one faulty setting per row and expects exactly one warning for each, so a second message
// caused by the same fault would fail the row too.
TEST_F(MapBuilderTest, ObjectProblemsBecomeWarnings) {
  struct Case {
    const char* what;
    std::string object;
    // The list only refers to an array made from the braces. That array lives as long as cases
    // because Case is an aggregate; with a constructor taking the list, it would be gone before
    // the loop runs.
    std::initializer_list<std::string_view> warning;
  };
  const Case cases[] = {
      {"no class", R"({"id":1,"name":"tanpa","x":0,"y":0})", {"'tanpa' (id 1)", "no class"}},
      {"wrong type",
       R"({"id":2,"name":"s","type":"Sprite2D","x":0,"y":0,"properties":[
           {"name":"centered","type":"string","value":"ya"}]})",
       {"'s' (id 2)", "property 'centered' should be a bool, not string"}},
      {"missing file",
       R"({"id":3,"name":"s","type":"Sprite2D","x":0,"y":0,"properties":[
           {"name":"texture","type":"file","value":"../assets/tidak_ada.png"}]})",
       {"'s' (id 3)", "no file 'assets/tidak_ada.png'"}},
      {"unknown property",
       R"({"id":4,"name":"m","type":"Marker2D","x":0,"y":0,"properties":[
           {"name":"hadap","type":"string","value":"KIRI"}]})",
       {"'m' (id 4)", "unknown property 'hadap' for class 'Marker2D'"}},
      {"a name clash",
       R"({"id":5,"name":"a","type":"Marker2D","x":0,"y":0},{"id":6,"name":"a","type":"Node2D","x":1,"y":1})",
       {"'a' (id 6)", "this one is 'a2'"}},
  };
  // The name clash row holds two objects, which works because the text is placed between the
  // brackets of the objects array. The first one keeps 'a', and only the second is renamed and
  // reported.
  for (const Case& c : cases) {
    MapBuildResult r = build_with_object(c.object);
    ASSERT_NE(r.root, nullptr) << c.what;
    EXPECT_EQ(r.warnings.size(), 1u) << c.what << "\n" << all_warnings(r);
    EXPECT_TRUE(has_warning(r, c.warning)) << c.what << "\n" << all_warnings(r);
    EXPECT_NE(r.root->get_node("Things"), nullptr) << c.what;  // the object is still built
  }

  // Good settings of the built-ins, for contrast: no warnings.
  MapBuildResult r = build_with_object(R"({"id":1,"name":"pohon","type":"Sprite2D","x":4,"y":6,"width":8,"height":8,
      "properties":[{"name":"texture","type":"file","value":"../assets/maps/mini/base.jpg"}]},
      {"id":2,"name":"titik","type":"Marker2D","x":1,"y":2,"point":true})");
  EXPECT_TRUE(r.warnings.empty()) << all_warnings(r);
  auto* tree_sprite = r.root->get_node_as<Sprite2D>("Things/pohon");
  ASSERT_NE(tree_sprite, nullptr);
  EXPECT_FALSE(tree_sprite->is_centered());  // a rectangle fills from its corner
  EXPECT_EQ(tree_sprite->texture_path(), "assets/maps/mini/base.jpg");
  EXPECT_NE(r.root->get_node_as<Marker2D>("Things/titik"), nullptr);
}

TEST_F(MapBuilderTest, ABadMapLoadsWithWarnings) {
  MapBuildResult r = MapBuilder::build("maps/bad");
  ASSERT_NE(r.root, nullptr);
  EXPECT_TRUE(has_warning(r, {"property 'suasana'", "type 'int'"}));     // wrong property type
  EXPECT_TRUE(has_warning(r, {"no image layer 'BaseMap'"}));             // missing layer
  EXPECT_TRUE(has_warning(r, {"'Pak Damar' (id 7)", "unknown class 'NPC'"}));
  // Each warning has to name its map, so that a message still makes sense in a log shared by
  // several maps.
  for (const std::string& w : r.warnings) EXPECT_NE(w.find("maps/bad"), std::string::npos) << w;
  // Compared before the failing builds at the end of the test, so nothing they log can enter the
  // count.
  EXPECT_EQ(log_lines.count(log::Level::WARNING), r.warnings.size());
  // A missing image layer leaves base_map() null while the rest of the map is built, so code using
  // the result has to check it.
  EXPECT_EQ(r.root->base_map(), nullptr);
  auto* npc = r.root->get_node_as<PlaceholderNode>("NPC/Pak Damar");
  ASSERT_NE(npc, nullptr);
  EXPECT_EQ(npc->properties(), (Dictionary{{"npc_id", "damar"}}));

  // Not a map at all: nothing to build.
  EXPECT_EQ(MapBuilder::build("maps/tidak_ada").root, nullptr);
  // "[1]" is valid JSON, but its top level is an array rather than an object. The result is a null
  // root, the same as for a file that does not exist.
  EXPECT_EQ(MapBuilder::build(TiledMap::read_map_text("[1]", "maps/x")).root, nullptr);
}

TEST_F(MapBuilderTest, ChangeSceneBuildsMapsByPath) {
  std::stringstream mini;
  // Reads the fixture by its full path, before the temporary data root comes into play, and stores
  // it there under another name and folder. The test writes only the map file, not the images it
  // refers to.
  mini << std::ifstream(eng::Engine::built_in_data_root() + "/tests/fixtures/maps/mini.tmj").rdbuf();
  test_support::TempDataRoot data;
  data.write("scenes/maps/pasar.tmj", mini.str());
  // Has to come before change_scene, which is then given plain map paths.
  MapBuilder::register_scenes();

  SceneTree tree;
  ASSERT_TRUE(tree.change_scene("scenes/maps/pasar"));
  // One step of zero length passes before current_scene() is read, so the check does not assume
  // the new scene is there as soon as change_scene returns.
  tree.step(0.0);
  auto* map = dynamic_cast<MapRoot*>(tree.current_scene());
  ASSERT_NE(map, nullptr);
  // The content is that of the mini map, so "pasar" can only come from the last part of the path.
  EXPECT_EQ(map->name(), "pasar");
  EXPECT_EQ(map->map_path(), "scenes/maps/pasar");
  EXPECT_NE(map->get_node("Spawns/dari_rumah"), nullptr);

  // A change that fails returns false and leaves the running scene in place, still the same object
  // as before.
  EXPECT_FALSE(tree.change_scene("scenes/maps/hilang"));
  EXPECT_EQ(tree.current_scene(), map);
}
