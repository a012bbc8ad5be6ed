// Cutscene markers as maps place them: the facing read by name, its direction index, and the
// marker hidden in play.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/map_builder.hpp"
#include "engine/tiled_map.hpp"
#include "story/cutscene_marker.hpp"
#include "support/test_game.hpp"
#include "world/map_classes.hpp"

using namespace padaro;
using nlohmann::json;

namespace {

class CutsceneMarkerTest : public padaro_test::TestGame {};

// A null hadap leaves the properties out altogether, which is how a marker with no facing is made.
// The inner braces matter: they make properties an array holding one object, where one pair fewer
// would give a plain object.
json titik(int id, const char* name, const char* hadap) {
  json o = {{"id", id}, {"name", name}, {"type", "CutsceneMarker"}, {"point", true}, {"x", 100 * id}, {"y", 50}};
  if (hadap) o["properties"] = {{{"name", "hadap"}, {"type", "string"}, {"value", hadap}}};
  return o;
}

TEST_F(CutsceneMarkerTest, MapsPlaceMarkersWithTheirFacingByName) {
  register_map_classes();
  // The object layer takes its name from CutsceneMarker::INDUK because the lookups below use that
  // name as the parent in each marker's path.
  json map = {{"width", 4}, {"height", 4}, {"tilewidth", 32}, {"tileheight", 32},
              {"layers",
               {{{"name", CutsceneMarker::INDUK},
                 {"type", "objectgroup"},
                 {"objects",
                  {titik(1, "DepanWarung", "KIRI"), titik(2, "Pintu", "ATAS"), titik(3, "Tengah", nullptr),
                   titik(4, "Salah", "SERONG"), titik(5, "Kanan", "KANAN"), titik(6, "Bawah", "BAWAH")}}}}}};
  eng::MapBuildResult r = eng::MapBuilder::build(eng::TiledMap::read_map_text(map.dump(), "scenes/maps/uji"));
  ASSERT_TRUE(r.root);
  struct Case {
    const char* name;
    NPCWaypoint::Face hadap;
    int dir;
  };
  // Directions run clockwise on screen from the right: KANAN 0, BAWAH 2, KIRI 4, ATAS 6. A missing
  // facing (Tengah) and an unknown one (SERONG) both end as TETAP with -1.
  const Case cases[] = {{"DepanWarung", NPCWaypoint::Face::KIRI, 4}, {"Pintu", NPCWaypoint::Face::ATAS, 6},
                        {"Tengah", NPCWaypoint::Face::TETAP, -1},   {"Salah", NPCWaypoint::Face::TETAP, -1},
                        {"Kanan", NPCWaypoint::Face::KANAN, 0},     {"Bawah", NPCWaypoint::Face::BAWAH, 2}};
  for (const Case& c : cases) {
    auto* m = dynamic_cast<CutsceneMarker*>(r.root->get_node(std::string(CutsceneMarker::INDUK) + "/" + c.name));
    // Stops the test here, since the checks below dereference the marker.
    ASSERT_NE(m, nullptr) << c.name;
    EXPECT_EQ(m->hadap, c.hadap) << c.name;
    EXPECT_EQ(m->get_face_dir(), c.dir) << c.name;
    EXPECT_FALSE(m->is_visible()) << c.name;
  }
  // TETAP alone cannot tell a misspelt facing from an absent one, so some build warning must quote
  // the bad name.
  bool warned = false;
  for (const std::string& w : r.warnings) warned |= w.find("SERONG") != std::string::npos;
  EXPECT_TRUE(warned);
}

}  // namespace
