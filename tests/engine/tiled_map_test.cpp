/*
 * Checks how Tiled maps in JSON become TiledMapData, and that bad input ends in warnings instead
 * of a lost map. Some tests read maps from the fixture folder through read_map; others build the
 * JSON in memory and pass it to read_map_text with a made-up map path, which serves as the base
 * for relative files and as the name in warnings. The fixture swaps the global data root around
 * each test and captures the log.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "engine/tiled_map.hpp"

using namespace eng;

namespace {

// Maps under tests/fixtures/maps, read with the fixture folder as the data root.
class TiledMapTest : public ::testing::Test {
 protected:
  // The data root is global state, so the old value is kept for TearDown. The cache is cleared
  // after the switch so that nothing loaded under the previous root is found again under the same
  // path.
  void SetUp() override {
    _previous_root = Engine::data_root();
    Engine::set_data_root(eng::Engine::built_in_data_root() + "/tests/fixtures");
    Resources::clear_cache();
  }
  // Clearing the cache again keeps fixture files from leaking into tests that use the real root.
  void TearDown() override {
    Engine::set_data_root(_previous_root);
    Resources::clear_cache();
  }

  // True only if a single warning contains all the parts. Parts spread over two warnings do not
  // count, which ties a cause to the map or object it is about.
  static bool has_warning(const TiledMapData& m, std::initializer_list<std::string_view> parts) {
    for (const std::string& w : m.warnings) {
      bool all = true;
      for (std::string_view p : parts) all = all && w.find(p) != std::string::npos;
      if (all) return true;
    }
    return false;
  }

  // GoogleTest builds a new fixture object for each test, so the count starts afresh every time.
  log::Capture log_lines;

 private:
  std::string _previous_root;
};

// Returns the first object with that name, or null. The pointer leads into m.objects, so it is
// valid only while that map exists and its list is unchanged.
const TiledObject* find_object(const TiledMapData& m, std::string_view name) {
  for (const TiledObject& o : m.objects) {
    if (o.name == name) return &o;
  }
  return nullptr;
}

}  // namespace

TEST_F(TiledMapTest, ReadsTheMiniMap) {
  TiledMapData m = TiledMap::read_map("maps/mini");
  ASSERT_TRUE(m.loaded);
  // The message after << is evaluated only when the check fails, that is, when there is a first
  // warning to show.
  EXPECT_TRUE(m.warnings.empty()) << m.warnings.front();
  EXPECT_EQ(m.width, 4);
  EXPECT_EQ(m.height, 3);
  EXPECT_EQ(m.tile_size, Vector2(32, 32));

  EXPECT_EQ(m.properties.get_string("display_name"), "Pasar Mini");
  EXPECT_TRUE(m.properties.get("map_scale").is_float());
  EXPECT_DOUBLE_EQ(m.properties.get_float("map_scale"), 0.5);
  EXPECT_EQ(m.properties.get("suasana"), Variant(1));
  EXPECT_EQ(m.properties.get("orang_lewat"), Variant(false));
  EXPECT_EQ(m.properties.get_string("musik"), "assets/audio/pasar.ogg");
  EXPECT_EQ(m.properties.get_color("warna_malam"), Color::from_rgba8(0xff, 0, 0, 0x80));
  EXPECT_FALSE(m.properties.has("warna_kosong"));  // an unset colour keeps the setting's default
  EXPECT_EQ(m.base_image, "assets/maps/mini/base.jpg");

  // Stops the test here if there is no grid, because the next line dereferences the optional.
  ASSERT_TRUE(m.walkable.has_value());
  const WalkableGrid& g = *m.walkable;
  EXPECT_EQ(g.grid_size(), WalkableGrid::Cell(4, 3));
  EXPECT_EQ(g.cell_size(), Vector2(32, 32));
  // Strings are rows and characters are columns, hence expected[y][x]. For example, cell (2, 0) is
  // '.', so it must be blocked.
  const char* expected[] = {"##.#", "#..#", "####"};  // '#' walks here
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(g.is_walkable_cell(x, y), expected[y][x] == '#') << x << "," << y;

  ASSERT_EQ(m.objects.size(), 3u);
  const TiledObject* spawn = find_object(m, "dari_rumah");
  ASSERT_NE(spawn, nullptr);
  EXPECT_EQ(spawn->layer, "Spawns");
  EXPECT_EQ(spawn->class_name, "SpawnPoint");
  EXPECT_TRUE(spawn->point);
  EXPECT_EQ(spawn->position, Vector2(48.5f, 80));
  // Comparing the whole dictionary also proves that no extra properties slipped in.
  EXPECT_EQ(spawn->properties, (Dictionary{{"face", "KIRI"}, {"spawn_id", "rumah"}}));

  const TiledObject* lamp = find_object(m, "Lampu1");
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->layer, "Dekor/Lampu");
  EXPECT_EQ(lamp->class_name, "PhaseSprite");
  EXPECT_EQ(lamp->id, 2);
  EXPECT_FALSE(lamp->point);
  // The offsets add up to (75, 6).
  EXPECT_EQ(lamp->position, Vector2(64 + 1 + 10, 8 + 2 - 4));  // the group's and layer's offsets
  EXPECT_EQ(lamp->size, Vector2(16, 24));
  EXPECT_EQ(lamp->properties.get_string("gambar_malam"), "assets/maps/mini/lampu_malam.png");
  EXPECT_TRUE(lamp->properties.get("lama_transisi").is_float());  // a float written as 2

  EXPECT_EQ(m.objects.back().layer, "Root");
  EXPECT_EQ(m.objects.back().class_name, "DayNightCycle");
}

TEST_F(TiledMapTest, BadMapWarnsAndKeepsTheRest) {
  TiledMapData m = TiledMap::read_map("maps/bad");
  ASSERT_TRUE(m.loaded);
  for (const std::string& w : m.warnings) EXPECT_NE(w.find("maps/bad"), std::string::npos) << w;
  EXPECT_TRUE(has_warning(m, {"property 'suasana'", "type 'int'"}));
  EXPECT_TRUE(has_warning(m, {"property 'musik'", "outside the data root"}));
  EXPECT_TRUE(has_warning(m, {"property 'target'", "unknown property type 'object'"}));
  EXPECT_TRUE(has_warning(m, {"'Pak Damar' (id 7)", "property 'jadwal'", "unknown property type 'class'"}));
  EXPECT_TRUE(has_warning(m, {"Walkable", "4 cells, expected 3x2"}));
  EXPECT_TRUE(has_warning(m, {"no image layer 'BaseMap'"}));
  // As many warning lines must be logged as are stored in the result, so none is reported in just
  // one of the two places.
  EXPECT_EQ(log_lines.count(log::Level::WARNING), m.warnings.size());

  EXPECT_EQ(m.properties.get_string("display_name"), "Rusak");
  EXPECT_FALSE(m.properties.has("suasana"));
  // A refused file path stays as an empty string, unlike the setting of the wrong type above,
  // which is left out altogether.
  EXPECT_EQ(m.properties.get("musik"), Variant(""));
  ASSERT_TRUE(m.walkable.has_value());
  // Cells are stored row by row, three to a row. Cell (0, 1) has index 3 and is the last of the
  // four given; cell (1, 1) has index 4 and is past the end.
  EXPECT_TRUE(m.walkable->is_walkable_cell(0, 1));
  EXPECT_FALSE(m.walkable->is_walkable_cell(1, 1));  // missing from the data: blocked
  ASSERT_EQ(m.objects.size(), 1u);
  EXPECT_EQ(m.objects[0].properties, (Dictionary{{"npc_id", "damar"}}));
}

TEST_F(TiledMapTest, BrokenFilesBecomeWarnings) {
  struct Case {
    const char* name;
    std::string text;
    const char* warning;
  };
  // The cases go from text that is not JSON, through JSON of the wrong shape, to single bad
  // layers, properties and objects. The huge layer claims 100000 x 100000 cells, which is ten
  // billion and more than a 32-bit integer holds, so the size has to be refused before it is used.
  const Case cases[] = {
      {"empty", "", "malformed JSON"},
      {"truncated", R"({"width": 3, "layers": [)", "malformed JSON"},
      {"not an object", "[1, 2, 3]", "not a Tiled map"},
      {"layers not a list", R"({"width":1,"height":1,"tilewidth":8,"tileheight":8,"layers":5})", "no layers"},
      {"base64 tiles",
       R"({"width":1,"height":1,"tilewidth":8,"tileheight":8,"layers":[
           {"name":"Walkable","type":"tilelayer","encoding":"base64","data":"AQAAAA=="}]})",
       "'base64' tile data is not supported"},
      {"no tile size",
       R"({"width":1,"height":1,"layers":[{"name":"Walkable","type":"tilelayer","data":[1]}]})",
       "no grid without a valid size"},
      {"huge layer",
       R"({"width":100000,"height":100000,"tilewidth":8,"tileheight":8,"layers":[
           {"name":"Walkable","type":"tilelayer","data":[]}]})",
       "too many"},
      {"non-numeric cells",
       R"({"width":2,"height":1,"tilewidth":8,"tileheight":8,"layers":[
           {"name":"Walkable","type":"tilelayer","data":[1, "x"]}]})",
       "not tile numbers"},
      {"old property format", R"({"properties":{"a":1},"layers":[]})", "properties are not a list"},
      {"absolute file",
       R"({"properties":[{"name":"f","type":"file","value":"/etc/passwd"}],"layers":[]})",
       "outside the data root"},
      {"unknown layer type", R"({"layers":[{"name":"X","type":"hexlayer"}]})", "unknown layer type"},
      {"object with a bad position",
       R"({"layers":[{"name":"NPC","type":"objectgroup","objects":[{"id":1,"name":"a","x":"left"}]}]})",
       "position or size"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TiledMapData m = TiledMap::read_map_text(c.text, "scenes/maps/rusak");
    // The map path and the cause must stand in the same warning.
    EXPECT_TRUE(has_warning(m, {"scenes/maps/rusak", c.warning}));
  }
  TiledMapData deep = TiledMap::read_map_text(
      std::string(10000, '[') + std::string(10000, ']'), "scenes/maps/rusak");  // parses, not a map
  // Ten thousand nested arrays are valid JSON, so this must end as an unloaded map and not as a
  // crash.
  EXPECT_FALSE(deep.loaded);
}

TEST_F(TiledMapTest, FilePathsResolveAgainstTheMapFolder) {
  struct Case {
    const char* map_path;
    const char* value;
    const char* expected;  // "" when refused
  };
  // Paths start from the folder of the map, here scenes/maps. Two "../" reach the data root and
  // are allowed; a third would leave it and is refused. For the map "pasar" the folder is the root
  // itself, so a single "../" is already too many.
  const Case cases[] = {
      {"scenes/maps/pasar", "../../assets/maps/pasar/base.jpg", "assets/maps/pasar/base.jpg"},
      {"scenes/maps/pasar", "lampu/./a.png", "scenes/maps/lampu/a.png"},
      {"scenes/maps/pasar", "../../../x.png", ""},
      {"scenes/maps/pasar", "a\\b.png", ""},
      {"scenes/maps/pasar", "../..", ""},  // the root itself is not a file
      {"pasar", "../x.png", ""},
      {"../pasar", "x.png", ""},  // an unsafe map path refuses every file
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.map_path) + " + " + c.value);
    nlohmann::json prop = {{"name", "f"}, {"type", "file"}, {"value", c.value}};
    // The same value also goes in as the base image, so both uses must follow the same path rules.
    nlohmann::json base = {{"name", "BaseMap"}, {"type", "imagelayer"}, {"image", c.value}};
    // json::array is spelled out because a braced list of pairs that start with a string would
    // become an object.
    nlohmann::json doc = {{"properties", nlohmann::json::array({prop})}, {"layers", nlohmann::json::array({base})}};
    TiledMapData m = TiledMap::read_map_text(doc.dump(), c.map_path);
    // The default "missing" tells a property that was dropped from one that was kept with an empty
    // value.
    EXPECT_EQ(m.properties.get_string("f", "missing"), c.expected);
    EXPECT_EQ(m.base_image, c.expected);
  }
}

// A placement made from an object template takes the template's class, name and settings, and
// its own settings win; the template's file settings are relative to the template. A missing
// or broken template warns and leaves the object with its own fields only.
TEST_F(TiledMapTest, ObjectTemplatesGiveTheirFieldsAndTheInstanceWins) {
  // Builds a placement with no name, class or point flag of its own, so whatever of these shows up
  // in the result must come from the template.
  auto objek = [](const char* tmpl, nlohmann::json props) {
    return nlohmann::json{{"id", 7}, {"template", tmpl}, {"x", 10}, {"y", 20}, {"properties", props}};
  };
  nlohmann::json npc = {{"name", "NPC"}, {"type", "objectgroup"},
                        {"objects", nlohmann::json::array({
                                        objek("../npc/uji.tj", nlohmann::json::array({{{"name", "hadir_saat"}, {"type", "int"}, {"value", 2}}})),
                                        objek("../npc/tidak_ada.tj", nlohmann::json::array()),
                                        objek("../npc/bukan_template.tj", nlohmann::json::array()),
                                        objek("../../../luar.tj", nlohmann::json::array()),
                                    })}};
  nlohmann::json doc = {{"layers", nlohmann::json::array({npc})}};
  // The map is only text, but its templates are read from the fixture folder: "../npc/uji.tj" from
  // scenes/maps leads to scenes/npc/uji.tj.
  TiledMapData m = TiledMap::read_map_text(doc.dump(), "scenes/maps/uji");
  ASSERT_EQ(m.objects.size(), 4u);
  const TiledObject& rani = m.objects[0];
  EXPECT_EQ(rani.class_name, "NPC");
  EXPECT_EQ(rani.name, "Warga");
  EXPECT_TRUE(rani.point);
  // Position comes from the placement, not from the template.
  EXPECT_EQ(rani.position, Vector2(10, 20));
  EXPECT_EQ(rani.properties.get_string("npc_id"), "rani");
  // The placement sets this to 2, and its value must win over the template's.
  EXPECT_EQ(rani.properties.get_int("hadir_saat"), 2);
  // Resolved from scenes/npc, where the template lies, and not from the map's folder scenes/maps.
  EXPECT_EQ(rani.properties.get_string("potret"), "scenes/npc/rani.png");
  // Objects 1 to 3 are the absent template, the file that is no template and the path outside the
  // root. They stay in the list, with no class and no properties.
  for (size_t i = 1; i < 4; ++i) {
    EXPECT_EQ(m.objects[i].class_name, "") << i;
    EXPECT_TRUE(m.objects[i].properties.empty()) << i;
  }
  EXPECT_TRUE(has_warning(m, {"tidak_ada.tj", "missing or not an object template"}));
  EXPECT_TRUE(has_warning(m, {"bukan_template.tj", "missing or not an object template"}));
  EXPECT_TRUE(has_warning(m, {"luar.tj", "outside the data root"}));
}

TEST_F(TiledMapTest, MissingFileWarns) {
  TiledMapData m = TiledMap::read_map("maps/tidak_ada");
  // A file that cannot be read gives back an unloaded result with a warning, so callers have to
  // look at loaded.
  EXPECT_FALSE(m.loaded);
  EXPECT_TRUE(has_warning(m, {"maps/tidak_ada", "cannot read"}));
}
