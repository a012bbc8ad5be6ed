// The content check of the maps: every map under scenes/maps/ builds without a single warning,
// and its scene holds a node for each object the file lists. The same round trip runs on the
// fixture map, so the check itself is known to work while the game has no maps yet. Then the
// village as a whole: doors land on spawns of maps that exist, spawns stand on walkable ground,
// every ordinary map is reachable from padaro and leads back, its doors join exactly the places
// the ride and the phone map know, the stall's upgrade and the event fields keep their base map's
// ways in and out, each spot stands where its job or shop is, and what the schedule reads from
// the map data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dialogue/dialogue_parser.hpp"
#include "engine/engine.hpp"
#include "engine/image.hpp"
#include "engine/log.hpp"
#include "engine/map_builder.hpp"
#include "engine/node_registry.hpp"
#include "engine/placeholder_node.hpp"
#include "engine/po_catalog.hpp"
#include "engine/resources.hpp"
#include "engine/sprite2d.hpp"
#include "engine/tiled_map.hpp"
#include "engine/translation_server.hpp"
#include "engine/viewport.hpp"
#include "engine/walkable_grid.hpp"
#include "quests/quest_board.hpp"
#include "story/event_kampung.hpp"
#include "weather/world_classes.hpp"
#include "world/character2d.hpp"
#include "villagers/npc.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/npc_waypoint.hpp"
#include "world/game_map.hpp"
#include "world/map_classes.hpp"
#include "world/door_indicator.hpp"
#include "world/map_door.hpp"
#include "world/peta_desa.hpp"
#include "world/shop_door.hpp"
#include "world/spawn_point.hpp"
#include "world/tulisan_peta.hpp"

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
  use_data_root(eng::Engine::built_in_data_root());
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
  use_data_root(eng::Engine::built_in_data_root() + "/tests/fixtures");
  for (const char* c : {"SpawnPoint", "PhaseSprite", "DayNightCycle"}) NodeRegistry::register_placeholder(c);
  MapBuildResult built = MapBuilder::build("maps/mini");
  ASSERT_NE(built.root, nullptr);
  for (const std::string& w : built.warnings) ADD_FAILURE() << w;
  TiledMapData data = TiledMap::read_map("maps/mini");
  ASSERT_EQ(data.objects.size(), 3u);
  expect_scene_matches_data(*built.root, data);
}

namespace {

constexpr const char* PADARO = "scenes/maps/padaro";
constexpr const char* PADARO_LV2 = "scenes/maps/padaro_lv2";

// Every map of the repository, built with the game's classes, by path.
class VillageMapsTest : public MapCheckTest {
 protected:
  void SetUp() override {
    MapCheckTest::SetUp();
    use_data_root(eng::Engine::built_in_data_root());
    padaro::register_map_classes();
    padaro::register_world_classes();
    for (const std::string& entry : Resources::list_dir("scenes/maps")) {
      if (!entry.ends_with(".tmj")) continue;
      const std::string path = "scenes/maps/" + entry.substr(0, entry.size() - 4);
      MapBuildResult built = MapBuilder::build(path);
      if (dynamic_cast<padaro::GameMap*>(built.root.get())) maps[path] = std::move(built.root);
    }
  }

  padaro::GameMap* map(const std::string& path) const {
    auto it = maps.find(path);
    return it == maps.end() ? nullptr : static_cast<padaro::GameMap*>(it->second.get());
  }
  // Doors that lead somewhere; the window spots (counters, ATM, bed, quest board) have no target.
  static std::vector<padaro::MapDoor*> doors_of(padaro::GameMap& m) {
    std::vector<padaro::MapDoor*> out;
    for (padaro::MapDoor* d : m.find_descendants<padaro::MapDoor>()) {
      if (!d->target_map.empty()) out.push_back(d);
    }
    return out;
  }
  static std::set<std::string> spawn_ids(padaro::GameMap& m) {
    std::set<std::string> out;
    for (padaro::SpawnPoint* s : m.find_descendants<padaro::SpawnPoint>()) out.insert(s->get_id());
    return out;
  }
  // Maps the router swaps in for another (the stall's upgrade, event fields) are reached that way.
  bool ordinary(const std::string& path) const { return path != PADARO_LV2 && map(path)->event_id.empty(); }

  std::map<std::string, std::unique_ptr<Node>> maps;
};

TEST_F(VillageMapsTest, DoorsLandOnASpawnOfTheirMapOutsideItsWalkInDoors) {
  ASSERT_NE(map(PADARO), nullptr);
  for (const auto& [path, node] : maps) {
    for (padaro::MapDoor* door : doors_of(*map(path))) {
      SCOPED_TRACE(path + " " + door->name() + " -> " + door->target_map + " / " + door->target_spawn);
      padaro::GameMap* there = map(door->target_map);
      ASSERT_NE(there, nullptr) << "no such map";
      padaro::SpawnPoint* spawn = nullptr;
      for (padaro::SpawnPoint* s : there->find_descendants<padaro::SpawnPoint>()) {
        if (s->get_id() == door->target_spawn) spawn = s;
      }
      ASSERT_NE(spawn, nullptr) << "no such spawn";
      // Arriving inside a walk-in door's reach would send the player straight on.
      for (padaro::MapDoor* other : there->find_descendants<padaro::MapDoor>()) {
        if (other->otomatis) {
          EXPECT_GT(padaro::Character2D::jarak_titik(*other, *spawn), other->interact_radius) << other->name();
        }
      }
    }
  }
}

// One walkable area holds every spawn and reaches every door and spot, so wherever the player
// arrives, everything on the map is in walking distance.
TEST_F(VillageMapsTest, SpawnsDoorsAndSpotsShareOneWalkableArea) {
  for (const auto& [path, node] : maps) {
    padaro::GameMap& m = *map(path);
    const WalkableGrid* grid = m.walkable();
    ASSERT_NE(grid, nullptr) << path;
    const std::vector<padaro::SpawnPoint*> spawns = m.find_descendants<padaro::SpawnPoint>();
    ASSERT_FALSE(spawns.empty()) << path;
    for (padaro::SpawnPoint* s : spawns) {
      EXPECT_TRUE(grid->is_walkable_global(s->global_position())) << path << ": " << s->get_id();
    }
    // The area around the first spawn, cell by cell.
    const int w = grid->width(), h = grid->height();
    std::vector<char> area(size_t(w) * size_t(h), 0);
    const auto start = grid->global_to_cell(spawns.front()->global_position());
    if (!grid->is_walkable_cell(start)) continue;
    std::deque<std::pair<int, int>> queue = {{start.x, start.y}};
    area[size_t(start.y * w + start.x)] = 1;
    while (!queue.empty()) {
      const auto [x, y] = queue.front();
      queue.pop_front();
      for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= w || ny >= h || area[size_t(ny * w + nx)] || !grid->is_walkable_cell(nx, ny)) continue;
        area[size_t(ny * w + nx)] = 1;
        queue.push_back({nx, ny});
      }
    }
    auto in_area = [&](Vector2 p) {
      const auto c = grid->global_to_cell(p);
      return c.x >= 0 && c.y >= 0 && c.x < w && c.y < h && area[size_t(c.y * w + c.x)];
    };
    for (padaro::SpawnPoint* s : spawns) EXPECT_TRUE(in_area(s->global_position())) << path << ": " << s->get_id() << " is cut off";
    // A door or spot is in reach from some point of the area (vertical distance counts double,
    // as the game measures reach).
    // Spots whose classes come later stand in the "Doors" layer as placeholders with their radius.
    std::vector<std::pair<const Node2D*, float>> spots;
    for (padaro::MapDoor* d : m.find_descendants<padaro::MapDoor>()) spots.push_back({d, d->interact_radius});
    for (const PlaceholderNode* ph : m.find_descendants<PlaceholderNode>()) {
      if (ph->properties().has("interact_radius")) {
        spots.push_back({ph, static_cast<float>(ph->properties().get_float("interact_radius", 80.0))});
      }
    }
    for (const auto& [d, r] : spots) {
      const Vector2 p = d->global_position();
      bool reachable = false;
      for (float dy = -r / 2; dy <= r / 2 && !reachable; dy += 4.0f) {
        for (float dx = -r; dx <= r && !reachable; dx += 4.0f) {
          reachable = std::hypot(dx, 2.0f * dy) <= r && in_area(p + Vector2{dx, dy});
        }
      }
      EXPECT_TRUE(reachable) << path << ": " << d->name() << " is out of reach";
    }
  }
}

// The camera stops at the picture's edges, so a figure may stand only where all of it is on
// the picture: feet anywhere in a walkable cell, its frame (192 px at the scale there) above.
TEST_F(VillageMapsTest, NoWalkableCellPutsAStandingFigureAboveThePicturesTop) {
  constexpr float TINGGI_FRAME = 192.0f;
  for (const auto& [path, node] : maps) {
    padaro::GameMap& m = *map(path);
    const WalkableGrid* grid = m.walkable();
    ASSERT_NE(grid, nullptr) << path;
    const float atas = m.global_rect().position.y;
    int terpotong = 0;
    for (int y = 0; y < grid->height(); ++y) {
      for (int x = 0; x < grid->width(); ++x) {
        if (!grid->is_walkable_cell(x, y)) continue;
        const Vector2 puncak = grid->local_to_global(Vector2{(x + 0.5f) * grid->cell_size().x, y * grid->cell_size().y});
        if (puncak.y - TINGGI_FRAME * m.skala_di(puncak.y) < atas - 0.5f) ++terpotong;
      }
    }
    EXPECT_EQ(terpotong, 0) << path << ": cells where the figure's head leaves the picture";
  }
}

// The boards of the words on a map's signs as the game draws them over its picture, in the
// language bahasa ("id" or "en"): an English board is wider or narrower than the Indonesian.
std::vector<Rect2> tulisan_peta(const std::string& path, const std::string& bahasa = "id") {
  const std::string nama = path.substr(path.rfind('/') + 1);
  padaro::TulisanPeta t;
  std::vector<Rect2> out;
  if (!t.muat("assets/maps/" + nama + "/tulisan.json")) return out;
  if (bahasa != "id") {
    EXPECT_TRUE(TranslationServer::load_catalog(bahasa, "assets/i18n/" + bahasa + ".po"));
    TranslationServer::set_locale(bahasa);
  }
  for (size_t i = 0; i < t.daftar().size(); ++i) out.push_back(t.papan(i));
  TranslationServer::set_locale(TranslationServer::SOURCE_LOCALE);
  return out;
}

// The boards in every language the game speaks.
std::vector<Rect2> tulisan_semua_bahasa(const std::string& path) {
  std::vector<Rect2> out = tulisan_peta(path, "id");
  const std::vector<Rect2> en = tulisan_peta(path, "en");
  out.insert(out.end(), en.begin(), en.end());
  return out;
}

// A standing figure around its feet: its frame's height at the scale there, and as wide as the
// figure with its hair.
Rect2 sosok_di(const padaro::GameMap& m, Vector2 kaki) {
  const float tinggi = 192.0f * m.skala_di(kaki.y), lebar = 80.0f * m.skala_di(kaki.y);
  return {kaki.x - lebar / 2.0f, kaki.y - tinggi, lebar, tinggi};
}

// A door's arrow must not hide a painted sign, nor sit on the player standing at the door.
TEST_F(VillageMapsTest, ArrowsAndMarksCoverNeitherSignsNorThePlayerAtTheDoor) {
  for (const auto& [path, node] : maps) {
    padaro::GameMap& m = *map(path);
    const std::vector<Rect2> tulisan = tulisan_semua_bahasa(path);
    for (padaro::MapDoor* d : m.find_descendants<padaro::MapDoor>()) {
      const Vector2 p = d->global_position();
      if (dynamic_cast<padaro::QuestBoard*>(d)) continue;  // it shows no arrow
      Rect2 panah = padaro::DoorIndicator::arrow_rect(d->arrow_angle);
      panah.position += p + d->arrow_offset;
      for (const Rect2& t : tulisan) EXPECT_FALSE(panah.intersects(t)) << path << ": " << d->name() << "'s arrow";
      if (!d->otomatis) {
        EXPECT_FALSE(panah.intersects(sosok_di(m, p))) << path << ": " << d->name() << "'s arrow";
      }
    }
  }
}

// Where the player arrives, the camera shows the place with the HUD along the top: no painted
// sign may lie under it. The HUD on the 1280×720 screen: a row of buttons and pills 80 px tall,
// the status pill with its phase pips and "Lewati fase" reaching 140 px down in the middle, the
// phone's button 170 px down at the right.
TEST_F(VillageMapsTest, NoSignLiesUnderTheHudAtASpawn) {
  const Rect2 hud[] = {{0, 0, 1280, 80}, {490, 0, 300, 140}, {1160, 0, 120, 170}};
  const Vector2 layar = Viewport::DEFAULT_SIZE;
  for (const auto& [path, node] : maps) {
    padaro::GameMap& m = *map(path);
    const Rect2 r = m.global_rect();
    const float z = std::max({1.0f, layar.x / r.size.x, layar.y / r.size.y});
    const Vector2 view = layar / z;
    const Vector2 tepi{std::max(0.0f, view.x - r.size.x) / 2.0f, std::max(0.0f, view.y - r.size.y) / 2.0f};
    const std::vector<Rect2> tulisan = tulisan_semua_bahasa(path);
    for (padaro::SpawnPoint* s : m.find_descendants<padaro::SpawnPoint>()) {
      const Vector2 p = s->global_position();
      const Vector2 kamera{std::clamp(p.x - view.x / 2.0f, r.position.x - tepi.x, r.end().x + tepi.x - view.x),
                           std::clamp(p.y - view.y / 2.0f, r.position.y - tepi.y, r.end().y + tepi.y - view.y)};
      for (const Rect2& t : tulisan) {
        const Rect2 di_layar{(t.position - kamera) * z, t.size * z};
        for (const Rect2& h : hud) {
          EXPECT_FALSE(di_layar.intersects(h))
              << path << ": the sign at " << t.position.x << "," << t.position.y << " lies under the HUD at " << s->get_id();
        }
      }
    }
  }
}

TEST_F(VillageMapsTest, EveryOrdinaryMapIsReachableFromPadaroAndLeadsBack) {
  ASSERT_NE(map(PADARO), nullptr);
  std::map<std::string, std::set<std::string>> ways, back;
  for (const auto& [path, node] : maps) {
    for (padaro::MapDoor* d : doors_of(*map(path))) {
      ways[path].insert(d->target_map);
      back[d->target_map].insert(path);
    }
  }
  auto reached_from = [&](std::map<std::string, std::set<std::string>>& graph) {
    std::set<std::string> seen = {PADARO};
    std::deque<std::string> queue = {PADARO};
    while (!queue.empty()) {
      const std::string at = queue.front();
      queue.pop_front();
      for (const std::string& next : graph[at]) {
        if (seen.insert(next).second) queue.push_back(next);
      }
    }
    return seen;
  };
  const std::set<std::string> forth = reached_from(ways), home = reached_from(back);
  for (const auto& [path, node] : maps) {
    if (!ordinary(path)) continue;
    EXPECT_TRUE(forth.count(path)) << path << " cannot be reached from padaro";
    EXPECT_TRUE(home.count(path)) << "no way back to padaro from " << path;
  }
  // Doors lead to ordinary maps only; the router swaps the variants in.
  for (const std::string& target : forth) {
    if (map(target)) {
      EXPECT_TRUE(ordinary(target)) << "a door leads to " << target;
    }
  }
}

TEST_F(VillageMapsTest, SwappedInMapsKeepTheWaysOfTheMapTheyReplace) {
  struct Pair {
    std::string base, variant, event_id;
  };
  std::vector<Pair> pairs = {{PADARO, PADARO_LV2, ""}};
  const std::vector<padaro::EventKampung> events = padaro::EventKampung::muat_folder(padaro::EventKampung::FOLDER);
  ASSERT_FALSE(events.empty());
  for (const padaro::EventKampung& e : events) {
    if (!e.map_event.empty()) pairs.push_back({e.map_asli, e.map_event, e.id});
    // On an event day the minibus drops the player on the field.
    if (e.angkot_langsung) {
      ASSERT_NE(map(e.map_asli), nullptr) << e.id;
      EXPECT_TRUE(spawn_ids(*map(e.map_asli)).count(e.angkot_spawn)) << e.id << ": " << e.angkot_spawn;
      // The minibus is rerouted only from the door the event names: its stop's usual way on.
      ASSERT_NE(map(e.angkot_dari), nullptr) << e.id;
      const std::vector<padaro::MapDoor*> stop = doors_of(*map(e.angkot_dari));
      EXPECT_TRUE(std::any_of(stop.begin(), stop.end(),
                              [&](padaro::MapDoor* d) { return d->target_map == e.angkot_tujuan_biasa; }))
          << e.id << ": no door on " << e.angkot_dari << " leads to " << e.angkot_tujuan_biasa;
    }
  }
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.variant);
    padaro::GameMap* base = map(p.base);
    padaro::GameMap* variant = map(p.variant);
    ASSERT_NE(base, nullptr);
    ASSERT_NE(variant, nullptr);
    // Every arrival at the base map lands on the variant too, and its doors go where the base's go.
    const std::set<std::string> base_spawns = spawn_ids(*base), variant_spawns = spawn_ids(*variant);
    EXPECT_TRUE(std::includes(variant_spawns.begin(), variant_spawns.end(), base_spawns.begin(), base_spawns.end()));
    std::set<std::pair<std::string, std::string>> base_doors, variant_doors;
    for (padaro::MapDoor* d : doors_of(*base)) base_doors.insert({d->target_map, d->target_spawn});
    for (padaro::MapDoor* d : doors_of(*variant)) variant_doors.insert({d->target_map, d->target_spawn});
    EXPECT_EQ(variant_doors, base_doors);
    EXPECT_EQ(variant->display_name, base->display_name);
    EXPECT_EQ(variant->event_id, p.event_id);
    if (!p.event_id.empty()) {
      EXPECT_TRUE(variant_spawns.count("TitikKembali"));
      const Node* acara = variant->get_node("TitikAdegan/TitikAcara");
      ASSERT_NE(acara, nullptr);
      const auto* marker = dynamic_cast<const Node2D*>(acara);
      ASSERT_NE(marker, nullptr);
      EXPECT_TRUE(variant->walkable()->is_walkable_global(marker->global_position()));
    }
  }
}

TEST_F(VillageMapsTest, RideAndShortcutArrivalsExist) {
  std::vector<std::pair<std::string, std::string>> arrivals = {
      {"padaro", "DariJalan1"},  {"gunung1", "DariAtas"},      {"gunung2", "DariBawah"},
      {"kamar_mc", "PintuKamar"}, {"kafe", "DariLuar"},        {"puskesmas", "DariLuar"},
      {"butik", "DariLuar"},      {"toko_hadiah", "DariLuar"}, {"toko_bangunan", "DariLuar"},
      {"toko_perabotan", "DariLuar"},
  };
  for (const padaro::PetaDesa::Tujuan& t : padaro::PetaDesa::TUJUAN) {
    EXPECT_EQ(t.path, "scenes/maps/" + t.id);
    arrivals.emplace_back(t.id, t.spawn);
  }

  for (const auto& [name, spawn] : arrivals) {
    padaro::GameMap* m = map("scenes/maps/" + name);
    ASSERT_NE(m, nullptr) << name;
    EXPECT_TRUE(spawn_ids(*m).count(spawn)) << name << ": " << spawn;
  }
}

// The ride's road tree, the phone's map and its "you are here" card know the village by the
// tables of PetaDesa; a door that leads to the wrong neighbour, or a building whose way out ends
// on another street, would leave them showing one village and the feet walking another.
TEST_F(VillageMapsTest, DoorsJoinThePlacesAsTheRideAndThePhoneMapKnowThem) {
  using padaro::PetaDesa;
  using S = padaro::GameMap::Suasana;
  // Where doors lead: both ends of every connection of the phone's map, and a building's one
  // way out and in.
  std::map<std::string, std::set<std::string>> leads_to;
  for (const PetaDesa::Jalan& j : PetaDesa::JALAN) {
    leads_to[j.dari].insert(j.ke);
    leads_to[j.ke].insert(j.dari);
  }
  for (const PetaDesa::Induk& i : PetaDesa::INDUK) {
    leads_to[i.luar].insert(i.dalam);
    leads_to[i.dalam].insert(i.luar);
  }
  // The ride's roads are the phone map's connections between ride maps.
  for (const PetaDesa::Simpul& s : PetaDesa::TETANGGA) {
    std::set<std::string> rides;
    for (const std::string& t : leads_to[s.map]) {
      if (PetaDesa::simpul(t)) rides.insert(t);
    }
    EXPECT_EQ(std::set<std::string>(s.tetangga.begin(), s.tetangga.end()), rides) << s.map;
    EXPECT_NE(PetaDesa::tujuan(s.map), nullptr) << s.map;
  }
  EXPECT_EQ(PetaDesa::TETANGGA.size(), PetaDesa::TUJUAN.size());

  std::vector<std::pair<std::string, std::string>> names;  // map, display name
  for (const PetaDesa::Lokasi& l : PetaDesa::LOKASI) names.emplace_back(l.id, l.nama);
  const std::pair<const char*, const char*> buildings[] = {
      {"kafe", "Kafe Kopi Senja"},           {"puskesmas", "Puskesmas"},
      {"toko_perabotan", "Toko Perabotan Rumah Indah"}, {"butik", "Toko Butik Cantika"},
      {"toko_hadiah", "Toko Hadiah Pelangi"}, {"toko_bangunan", "Toko Bangunan Jaya Abadi"},
      {"kamar_mc", "Kamar"},
  };
  for (const auto& [id, nama] : buildings) names.emplace_back(id, nama);
  EXPECT_EQ(names.size(), PetaDesa::LOKASI.size() + PetaDesa::INDUK.size());

  std::set<std::string> listed;
  for (const auto& [id, display_name] : names) {
    const std::string path = "scenes/maps/" + id;
    listed.insert(path);
    SCOPED_TRACE(path);
    padaro::GameMap* m = map(path);
    ASSERT_NE(m, nullptr);
    const S suasana = PetaDesa::luar_dari(id) == id ? S::LUAR : S::DALAM_RUANGAN;
    EXPECT_EQ(m->display_name, display_name);
    EXPECT_EQ(m->suasana, suasana);
    // Readers of the stored data that build no map (the villager locator: indoors keep villagers
    // in the rain) take the setting as its number.
    EXPECT_EQ(TiledMap::read_map(path).properties.get_int("suasana", -1), static_cast<int64_t>(suasana));
    std::set<std::string> doors;
    for (padaro::MapDoor* d : doors_of(*m)) doors.insert(d->target_map.substr(std::string("scenes/maps/").size()));
    EXPECT_EQ(doors, leads_to[id]);
  }
  for (const auto& [path, node] : maps) {
    if (!ordinary(path)) continue;
    EXPECT_TRUE(listed.count(path)) << path << " is a place the ride and the phone map do not know";
  }
}

// Where each job, lesson, shop counter and outing is taken: the phone's map lists them on these
// places, and a spot of the wrong class or with the other chore's job would open the wrong thing
// without any other check noticing while the spots are still stand-ins.
// A spot or door shows its own label, translated, when the player is in reach; painted on the
// map as well, the same words would stand twice, once untranslated ("Kasur" under "Bed", a
// café's name on its sign and again as its door's label). Signs name the place as painted;
// labels say what the door or spot is, in the player's language.
TEST(VillageMapData, NoPaintedTextRepeatsALabelOfItsMap) {
  const std::filesystem::path folder = std::filesystem::path(Engine::built_in_data_root()) / "tools/layouts";
  int dibaca = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const nlohmann::json d = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(d.is_discarded()) << entry.path();
    std::set<std::string> label;
    for (const auto& o : d.value("doors", nlohmann::json::array())) {
      // A walk-in door's label flashes only as the player passes through.
      if (!o.value("otomatis", false) && o.contains("label")) label.insert(o["label"].get<std::string>());
    }
    for (const auto& o : d.value("objects", nlohmann::json::array())) {
      const auto props = o.value("properties", nlohmann::json::object());
      if (props.contains("label") && props["label"].is_string()) label.insert(props["label"].get<std::string>());
    }
    std::ifstream tulisan(std::filesystem::path(Engine::built_in_data_root()) / "assets/maps" /
                          entry.path().stem() / "tulisan.json");
    const nlohmann::json t = nlohmann::json::parse(tulisan, nullptr, false);
    ASSERT_FALSE(t.is_discarded()) << entry.path().stem() << ": its painted signs are not listed";
    ++dibaca;
    for (const auto& teks : t.value("tulisan", nlohmann::json::array())) {
      EXPECT_FALSE(label.contains(teks.value("teks", ""))) << entry.path().filename() << ": " << teks["teks"];
    }
  }
  EXPECT_GT(dibaca, 0);
}

// Two boards in one place hide each other's words, in either language.
TEST(VillageMapData, PaintedSignsDoNotOverlap) {
  int peta = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(Engine::built_in_data_root()) / "assets/maps")) {
    for (const char* bahasa : {"id", "en"}) {
      const std::vector<Rect2> t = tulisan_peta("scenes/maps/" + entry.path().filename().string(), bahasa);
      ++peta;
      for (size_t i = 0; i < t.size(); ++i) {
        for (size_t j = i + 1; j < t.size(); ++j) {
          EXPECT_FALSE(t[i].intersects(t[j])) << entry.path().filename() << " (" << bahasa << "): signs " << i
                                              << " and " << j;
        }
      }
    }
  }
  EXPECT_GT(peta, 0);
}

// Every word on a map's signs has its English, in its own context where it has one.
TEST(VillageMapData, EverySignHasItsEnglish) {
  const std::optional<PoCatalog> en = PoCatalog::load(Engine::built_in_data_root() + "/assets/i18n/en.po");
  ASSERT_TRUE(en);
  int dibaca = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(Engine::built_in_data_root()) / "assets/maps")) {
    padaro::TulisanPeta t;
    if (!t.muat("assets/maps/" + entry.path().filename().string() + "/tulisan.json")) continue;
    for (const padaro::TulisanPeta::Tulisan& x : t.daftar()) {
      ++dibaca;
      EXPECT_NE(en->find(x.teks, x.konteks), nullptr) << entry.path().filename() << ": " << x.teks;
    }
  }
  EXPECT_GT(dibaca, 0);
}

// A way out that the player walks into lies on the road or footpath leading to it, so that it
// is found by following the way, not guessed beside it. Varied copies keep their base's ways.
TEST(VillageMapData, EveryWalkInDoorStandsOnItsWay) {
  const std::filesystem::path folder = std::filesystem::path(Engine::built_in_data_root()) / "tools/layouts";
  const std::set<std::string> jalan = {"setapak", "jalan", "lantai", "dermaga", "pasir", "lapangan"};
  int pintu = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const nlohmann::json d = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(d.is_discarded()) << entry.path();
    if (d.contains("dasar")) continue;
    const float sel = d.value("cell", 32.0f);
    for (const auto& door : d.value("doors", nlohmann::json::array())) {
      if (!door.value("otomatis", false)) continue;
      ++pintu;
      const float x = door["at"][0].get<float>() / sel, y = door["at"][1].get<float>() / sel;
      bool di_jalan = false;
      for (const auto& item : d.value("items", nlohmann::json::array())) {
        if (!jalan.contains(item.value("jenis", "")) || !item.contains("rect")) continue;
        const auto& r = item["rect"];
        di_jalan = di_jalan || (x >= r[0].get<float>() && x < r[0].get<float>() + r[2].get<float>() &&
                                y >= r[1].get<float>() && y < r[1].get<float>() + r[3].get<float>());
      }
      EXPECT_TRUE(di_jalan) << entry.path().filename() << ": " << door.value("nama", "");
    }
  }
  EXPECT_GT(pintu, 0);
}

TEST(VillageMapData, SpotsStandOnTheMapsThatOfferThem) {
  const std::string previous = Engine::data_root();
  Engine::set_data_root(eng::Engine::built_in_data_root());
  Resources::clear_cache();
  struct Spot {
    const char* map;
    const char* name;
    const char* class_name;
    const char* job_id;  // KerjaSpot's chore
  };
  const Spot spots[] = {
      {"padaro", "PintuWarung", "ShopEntrance", nullptr},
      {"padaro_lv2", "PintuWarung", "ShopEntrance", nullptr},
      {"sekolah", "KelasHiragana", "KelasSpot", nullptr},
      {"jalan2", "PapanQuest", "QuestBoard", nullptr},
      {"taman", "PotongRumput", "KerjaSpot", "rumput"},
      {"pasar", "ATM", "AtmSpot", nullptr},
      {"dermaga", "TempatMancing", "FishingSpot", nullptr},
      {"lapangan", "SapuLapangan", "KerjaSpot", "sapu"},
      {"jalan_serba_ada", "KerjaKuli", "KuliSpot", nullptr},
      {"gunung2", "CariSerangga", "BugSpot", nullptr},
      {"puskesmas", "MejaBerkas", "BantuTirtoSpot", nullptr},
      {"kafe", "Kasir", "KafeKasir", nullptr},
      {"butik", "Kasir", "ButikKasir", nullptr},
      {"toko_hadiah", "Kasir", "HadiahKasir", nullptr},
      {"toko_bangunan", "Kasir", "BangunanKasir", nullptr},
      {"kamar_mc", "Kasur", "BedSpot", nullptr},
      {"kamar_mc", "Lemari", "LemariSpot", nullptr},
      {"kamar_mc", "Penyimpanan", "PenyimpananSpot", nullptr},
  };
  for (const Spot& s : spots) {
    SCOPED_TRACE(std::string(s.map) + " " + s.name);
    const TiledMapData data = TiledMap::read_map(std::string("scenes/maps/") + s.map);
    ASSERT_TRUE(data.loaded);
    auto spot = std::find_if(data.objects.begin(), data.objects.end(),
                             [&](const TiledObject& o) { return o.name == s.name; });
    ASSERT_NE(spot, data.objects.end());
    EXPECT_EQ(spot->class_name, s.class_name);
    EXPECT_EQ(spot->layer, "Doors");
    if (s.job_id) {
      EXPECT_EQ(spot->properties.get_string("job_id"), s.job_id);
    }
  }
  Engine::set_data_root(previous);
  Resources::clear_cache();
}

// Rides, the developers' teleport, the rescue of a stuck player and an event's return point put
// the player on spawns that no door names; none of them may stand where a walk-in door would send
// the player straight on.
TEST_F(VillageMapsTest, NoSpawnStandsInAWalkInDoorsReach) {
  for (const auto& [path, node] : maps) {
    padaro::GameMap& m = *map(path);
    for (padaro::SpawnPoint* s : m.find_descendants<padaro::SpawnPoint>()) {
      for (padaro::MapDoor* d : m.find_descendants<padaro::MapDoor>()) {
        if (!d->otomatis) continue;
        EXPECT_GT(padaro::Character2D::jarak_titik(*d, *s), d->interact_radius)
            << path << ": " << s->get_id() << " in " << d->name();
      }
    }
  }
}

// A walk-in door where a road or path runs off the picture shows its arrow pointing the way on,
// off that edge, so the player can tell which way leads on rather than to a spot below the arrow.
// At the top of a picture the arrow also stays clear of the status display that covers the top
// middle of the screen while the camera rests against the picture's top.
TEST_F(VillageMapsTest, WalkInDoorsAtThePicturesEdgePointOffIt) {
  int edge_doors = 0;
  for (const auto& [path, node] : maps) {
    padaro::GameMap& m = *map(path);
    const Rect2 r = m.global_rect();
    const float near = 256.0f;
    // The status pill with its action bars and skip button, in screen pixels from the top.
    const float status_bottom = 140.0f;
    for (padaro::MapDoor* d : m.find_descendants<padaro::MapDoor>()) {
      if (!d->otomatis) continue;
      const Vector2 p = d->global_position();
      float off_edge = NAN;
      if (p.x - r.position.x <= near) off_edge = 180.0f;
      if (r.end().x - p.x <= near) off_edge = 0.0f;
      if (p.y - r.position.y <= near) off_edge = -90.0f;
      if (r.end().y - p.y <= near) off_edge = 90.0f;
      if (std::isnan(off_edge)) continue;
      ++edge_doors;
      if (off_edge == -90.0f) {
        // The arrow's tip, bobbing 6 px, above the door's point by the indicator's offset.
        const float tip = p.y + d->arrow_offset.y - 18.0f - 6.0f - r.position.y;
        EXPECT_GE(tip, status_bottom) << path << ": " << d->name() << "'s arrow is under the status display";
      }
      // 180 and -180 are the same way.
      const float diff = std::fmod(std::fabs(d->arrow_angle - off_edge), 360.0f);
      EXPECT_TRUE(diff < 0.5f || diff > 359.5f) << path << ": " << d->name() << " points at " << d->arrow_angle;
    }
  }
  EXPECT_GT(edge_doors, 0);
}

// The insect netting draws its meadow from the mountain top's picture: a strip 611 px tall from
// 330 px down, so the picture must reach at least 941 px; and the spot that opens it is there.
TEST_F(VillageMapsTest, TheMountainTopsPictureHoldsTheNettingMeadow) {
  padaro::GameMap* top = map("scenes/maps/gunung2");
  ASSERT_NE(top, nullptr);
  const TiledMapData data = TiledMap::read_map("scenes/maps/gunung2");
  EXPECT_EQ(data.base_image, "assets/maps/gunung2/base.jpg");
  const auto picture = Image::load(eng::Engine::built_in_data_root() + "/assets/maps/gunung2/base.jpg");
  ASSERT_TRUE(picture);
  EXPECT_GE(picture->height(), 330 + 611);
  // The strip's width follows the screen's shape: a 16:9 screen takes 1086 px of it.
  EXPECT_GE(picture->width(), 1086);
  const Node* spot = top->get_node("Doors/CariSerangga");
  ASSERT_NE(spot, nullptr);
  const auto* ph = dynamic_cast<const PlaceholderNode*>(spot);
  if (ph) {
    EXPECT_EQ(ph->class_name(), "BugSpot");
  }
}

TEST_F(VillageMapsTest, MapsCarryTheirNameLightAndSize) {
  for (const auto& [path, node] : maps) {
    padaro::GameMap& m = *map(path);
    EXPECT_FALSE(m.display_name.empty()) << path;
    EXPECT_NE(m.get_node("DayNightCycle"), nullptr) << path;
    if (m.suasana != padaro::GameMap::Suasana::LUAR) continue;
    // Outdoors the camera moves over a picture larger than the screen, and lamps light the night.
    const TiledMapData data = TiledMap::read_map(path);
    EXPECT_GT(data.width * data.tile_size.x, 1280.0f) << path;
    EXPECT_GT(data.height * data.tile_size.y, 720.0f) << path;
    const bool lamp = std::any_of(data.objects.begin(), data.objects.end(),
                                  [](const TiledObject& o) { return o.class_name == "TimeLight"; });
    EXPECT_TRUE(lamp) << path;
  }
}

// The phone's schedule reads the place name and the shop doors' hours straight from the map data.
TEST(VillageMapData, TheDataGivesPlaceNamesAndShopHours) {
  const std::string previous = Engine::data_root();
  Engine::set_data_root(eng::Engine::built_in_data_root());
  Resources::clear_cache();
  struct Shop {
    const char* map;
    const char* display_name;
    const char* door;
    const char* nama_tempat;
    int64_t buka_fase;
    const char* pemilik;  // the seller who leaves the shop for village events
  };
  const Shop shops[] = {
      {"scenes/maps/jalan1", "Jalan 1", "KeKafe", "Kafe Kopi Senja", 3, ""},
      {"scenes/maps/lapangan", "Lapangan", "KePuskesmas", "Puskesmas", 3, "tirto"},
      {"scenes/maps/lapangan", "Lapangan", "KeTokoPerabotan", "Toko Perabotan Rumah Indah", 3, "mei"},
      {"scenes/maps/jalan_serba_ada", "Jalan Serba Ada", "KeButik", "Toko Butik Cantika", 7, ""},
      {"scenes/maps/jalan_serba_ada", "Jalan Serba Ada", "KeTokoHadiah", "Toko Hadiah Pelangi", 3, ""},
      {"scenes/maps/jalan_serba_ada", "Jalan Serba Ada", "KeTokoBangunan", "Toko Bangunan Jaya Abadi", 3, "joko"},
  };
  for (const Shop& s : shops) {
    SCOPED_TRACE(std::string(s.map) + " " + s.door);
    const TiledMapData data = TiledMap::read_map(s.map);
    ASSERT_TRUE(data.loaded);
    EXPECT_TRUE(data.warnings.empty());
    EXPECT_EQ(data.properties.get_string("display_name"), s.display_name);
    auto door = std::find_if(data.objects.begin(), data.objects.end(),
                             [&](const TiledObject& o) { return o.name == s.door; });
    ASSERT_NE(door, data.objects.end());
    EXPECT_EQ(door->class_name, "ShopDoor");
    EXPECT_EQ(door->layer, "Doors");
    EXPECT_EQ(door->properties.get_string("nama_tempat"), s.nama_tempat);
    EXPECT_EQ(door->properties.get_int("buka_fase", -1), s.buka_fase);
    EXPECT_EQ(door->properties.get_string("pemilik_npc"), s.pemilik);
  }
  Engine::set_data_root(previous);
  Resources::clear_cache();
}

}  // namespace

// Villagers stand where a figure can stand, and so do the points of their routes; a villager
// is never scheduled in two places at once on the ordinary maps.
TEST_F(VillageMapsTest, VillagersStandOnTheWalkableAreaOnePlaceAtATime) {
  std::map<std::string, std::vector<std::string>> where;  // "id day phase" -> placements
  size_t count = 0;
  for (const auto& [path, node] : maps) {
    padaro::GameMap& m = *map(path);
    for (padaro::NPC* npc : m.find_descendants<padaro::NPC>()) {
      ++count;
      SCOPED_TRACE(path + " " + npc->name());
      m.rescale(*npc);
      npc->set_walkable_area(&m);
      EXPECT_TRUE(npc->can_stand(npc->global_position()));
      for (padaro::NPCWaypoint* wp : npc->get_waypoints()) EXPECT_TRUE(npc->can_stand(wp->global_position())) << wp->name();
      if (npc->behavior == padaro::NPC::Behavior::PATROLI_BERURUTAN || npc->behavior == padaro::NPC::Behavior::WAYPOINT_ACAK) {
        EXPECT_FALSE(npc->get_waypoints().empty());
      }
      EXPECT_FALSE(npc->npc_id.empty());
      if (!ordinary(path) || npc->hanya_saat_bangun) continue;
      for (int day = 0; day < 7; ++day) {
        for (int phase = 0; phase < 3; ++phase) {
          if (npc->is_scheduled(phase) && !npc->is_libur(day)) {
            where[npc->npc_id + " " + std::to_string(day) + " " + std::to_string(phase)].push_back(path + " " + npc->name());
          }
        }
      }
    }
  }
  EXPECT_GE(count, 13u);
  for (const auto& [slot, placements] : where) EXPECT_EQ(placements.size(), 1u) << slot << ": " << placements[0] << ", " << placements.back();
}

namespace {

// The action words a dialogue can end on, from every choice and jump.
std::set<std::string> actions_of(const padaro::DialogueData& d) {
  std::set<std::string> out;
  auto add = [&](const std::string& target) {
    if (target.starts_with("@")) out.insert(target.substr(1));
  };
  for (const padaro::DialogueEntry& e : d.entries) {
    add(e.next_id);
    for (const padaro::DialogueChoice& c : e.choices) add(c.next_id);
  }
  return out;
}

}  // namespace

// Every villager on the ordinary maps can be greeted: a talk menu and a first meeting that load
// cleanly, the first meeting ending on no action, and a menu that offers only what this
// placement can do here (a shop only where its goods or its counter are).
TEST_F(VillageMapsTest, EveryVillagerHasATalkMenuOfferingOnlyWhatItsPlacementRuns) {
  struct Where {
    const char* npc_id;
    const char* map;  // "" on any map
  };
  const std::map<std::string, std::vector<Where>> only = {
      {"tukar", {{"bu_lala", "pasar"}}},
      {"jual", {{"kang_cecep", "pasar"}, {"pak_yanto", "dermaga"}}},
      {"beli_pancing", {{"pak_yanto", "dermaga"}}},
      {"beli_perabot", {{"mei", "toko_perabotan"}}},
      {"bangunan", {{"joko", "toko_bangunan"}, {"joko", "jalan_serba_ada"}}},
      {"beli_baju", {{"laras", "butik"}}},
      {"beli_vitamin", {{"tirto", "puskesmas"}}},
      {"iqro", {{"ustad_saipul", ""}}},
      {"main_bola", {{"jamal", "lapangan"}}},
  };
  std::set<std::string> menus_met;
  for (const auto& [path, node] : maps) {
    if (!ordinary(path)) continue;
    const std::string map_name = path.substr(path.rfind('/') + 1);
    for (padaro::NPC* npc : map(path)->find_descendants<padaro::NPC>()) {
      SCOPED_TRACE(path + " " + npc->name());
      ASSERT_TRUE(npc->has_dialogue());
      const std::optional<padaro::DialogueData> menu = padaro::DialogueParser::load_file(npc->dialogue_file);
      ASSERT_TRUE(menu.has_value());
      EXPECT_TRUE(padaro::DialogueParser::last_errors.empty());
      menus_met.insert(npc->npc_id);
      const std::set<std::string> actions = actions_of(*menu);
      EXPECT_TRUE(actions.count("ngobrol") && actions.count("hadiah"));
      for (const std::string& a : actions) {
        SCOPED_TRACE(a);
        if (a == "belanja") {
          EXPECT_FALSE(npc->jualan.empty());
          continue;
        }
        if (a == "ngobrol" || a == "hadiah") continue;
        auto it = only.find(a);
        ASSERT_NE(it, only.end()) << "no placement runs this";
        EXPECT_TRUE(std::any_of(it->second.begin(), it->second.end(), [&](const Where& w) {
          return npc->npc_id == w.npc_id && (*w.map == 0 || map_name == w.map);
        }));
      }
      ASSERT_FALSE(npc->dialogue_kenalan_file.empty());
      const std::optional<padaro::DialogueData> first = padaro::DialogueParser::load_file(npc->dialogue_kenalan_file);
      ASSERT_TRUE(first.has_value());
      EXPECT_TRUE(padaro::DialogueParser::last_errors.empty());
      EXPECT_TRUE(actions_of(*first).empty());
    }
  }
  EXPECT_EQ(menus_met.size(), std::size(padaro::NpcData::URUTAN));
}
