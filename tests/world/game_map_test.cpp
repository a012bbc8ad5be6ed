// Map roots: settings, spawn lookup, placing the player, the nearest walkable point, figure
// scale, camera fitting, the layers a map adds, phase sprites, and the content check of the
// game's own maps (every door leads to a spawn that exists).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game_calendar.hpp"
#include "engine/camera2d.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/map_builder.hpp"
#include "engine/node_registry.hpp"
#include "engine/resources.hpp"
#include "support/test_game.hpp"
#include "support/test_maps.hpp"
#include "weather/cuaca.hpp"
#include "weather/day_night_cycle.hpp"
#include "weather/time_light.hpp"
#include "weather/world_classes.hpp"
#include "world/game_map.hpp"
#include "world/map_classes.hpp"
#include "world/map_door.hpp"
#include "world/phase_sprite.hpp"
#include "world/player.hpp"
#include "world/spawn_point.hpp"

using namespace padaro;
using eng::Vector2;
using test_support::PetaUji;

namespace {

class GameMapTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    data.emplace();
    register_map_classes();
  }
  void TearDown() override {
    Cuaca::reset();
    data.reset();
    TestGame::TearDown();
  }

  // Builds the map and puts it in the tree.
  GameMap* muat(const std::string& name, const PetaUji& p) {
    test_support::tulis_peta(*data, name, p);
    eng::MapBuildResult built = eng::MapBuilder::build("scenes/maps/" + name);
    for (const std::string& w : built.warnings) ADD_FAILURE() << w;
    auto* map = dynamic_cast<GameMap*>(built.root.get());
    if (!map) {
      ADD_FAILURE() << name << " did not build as a GameMap";
      return nullptr;
    }
    root()->add_child(std::move(built.root));
    return map;
  }
  Player* pemain_di(GameMap* map) {
    auto* p = map->make_child<Player>();
    return p;
  }

  std::optional<test_support::TempDataRoot> data;
};

PetaUji dua_spawn() {
  PetaUji p;
  p.spawns = {{"A", 48, 48, "BAWAH"}, {"B", 112, 80, "KIRI"}, {"C", 176, 80, "TETAP"}};
  return p;
}

TEST_F(GameMapTest, SettingsComeFromTheMapProperties) {
  PetaUji p;
  p.properties = {{"display_name", "Pasar"}, {"map_scale", 0.5}, {"skala_karakter", 3.0}, {"suasana", "Dalam ruangan"},
                  {"event_id", "meriah"}, {"orang_lewat", false}, {"perspektif", true}, {"y_depan", 800.0}};
  GameMap* m = muat("atur", p);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->display_name, "Pasar");
  EXPECT_FLOAT_EQ(m->map_scale, 0.5f);
  EXPECT_EQ(m->scale(), Vector2(0.5f, 0.5f));
  EXPECT_FLOAT_EQ(m->skala_karakter, 2.0f);  // kept within 0.5 to 2
  EXPECT_EQ(m->suasana, GameMap::Suasana::DALAM_RUANGAN);
  EXPECT_EQ(m->event_id, "meriah");
  EXPECT_FALSE(m->orang_lewat);
  EXPECT_TRUE(m->perspektif);
  EXPECT_FLOAT_EQ(m->y_depan, 800.0f);
  EXPECT_TRUE(m->is_in_group(GameMap::GROUP));

  // A setting of the wrong type keeps its default, with a warning; so does a typo.
  PetaUji bad;
  bad.properties = {{"map_scale", "besar"}, {"suasan", 1}};
  test_support::tulis_peta(*data, "rusak", bad);
  eng::log::Capture log;
  eng::MapBuildResult built = eng::MapBuilder::build("scenes/maps/rusak");
  ASSERT_EQ(built.warnings.size(), 2u);
  EXPECT_FLOAT_EQ(static_cast<GameMap*>(built.root.get())->map_scale, 1.0f);
}

TEST_F(GameMapTest, FindSpawnByIdElseTheFirstOne) {
  GameMap* m = muat("spawn", dua_spawn());
  struct Case {
    const char* id;
    const char* found;
    bool warned;
  };
  const Case cases[] = {{"B", "B", false}, {"", "A", false}, {"Z", "A", true}};
  for (const Case& c : cases) {
    eng::log::Capture log;
    SpawnPoint* s = m->find_spawn(c.id);
    ASSERT_NE(s, nullptr) << c.id;
    EXPECT_EQ(s->get_id(), c.found) << c.id;
    EXPECT_EQ(log.contains("SpawnPoint 'Z' tidak ada, pakai spawn pertama"), c.warned) << c.id;
  }
  EXPECT_EQ(m->find_spawn("B")->get_face_dir(), 4);
  EXPECT_EQ(m->find_spawn("C")->get_face_dir(), -1);
}

TEST_F(GameMapTest, PlacingThePlayerTakesSpawnFacingAndGrid) {
  GameMap* m = muat("spawn", dua_spawn());
  Player* p = pemain_di(m);
  p->ghost = true;
  p->dir_index = 7;
  m->place_player(*p, "C");  // facing "keep"
  EXPECT_EQ(p->global_position(), Vector2(176, 80));
  EXPECT_EQ(p->dir_index, 7);
  EXPECT_FALSE(p->ghost);
  EXPECT_EQ(p->walkable_area(), m);
  m->place_player(*p, "B");
  EXPECT_EQ(p->dir_index, 4);

  // A map without any spawn point warns and leaves the player where it is.
  PetaUji kosong;
  GameMap* m2 = muat("kosong", kosong);
  eng::log::Capture log;
  p->set_global_position({30, 40});
  m2->place_player(*p, "B");
  EXPECT_TRUE(log.contains("belum ada SpawnPoint"));
  EXPECT_EQ(p->global_position(), Vector2(30, 40));
}

TEST_F(GameMapTest, NearestWalkablePoint) {
  PetaUji p;
  p.grid = {"..##", "####", "##.."};
  GameMap* m = muat("dinding", p);
  struct Case {
    Vector2 from;
    Vector2 to;
  };
  const Case cases[] = {
      {{10.5f, 20.25f}, {10.5f, 20.25f}},  // walkable: kept exactly
      {{60, 40}, {48, 16}},                // wall: centre of the nearest cell
      {{64, 48}, {48, 16}},                // (48,16) and (80,80) are as near: the upper row wins
      {{100, 60}, {112, 80}},
      {{500, 500}, {112, 80}},             // outside the grid too
  };
  for (const Case& c : cases) EXPECT_EQ(m->titik_walkable_terdekat(c.from), c.to) << c.from.x << "," << c.from.y;

  // In a scaled map the answer is still global.
  PetaUji kecil = p;
  kecil.properties = {{"map_scale", 0.5}};
  GameMap* half = muat("setengah", kecil);
  half->set_position({1000, 0});
  EXPECT_EQ(half->titik_walkable_terdekat({1050, 20}), Vector2(1056, 40));

  PetaUji tanpa;
  tanpa.grid = {};
  tanpa.gambar = false;
  test_support::tulis_peta(*data, "tanpa", tanpa);
  eng::log::Capture log;
  eng::MapBuildResult built = eng::MapBuilder::build("scenes/maps/tanpa");
  auto* no_grid = dynamic_cast<GameMap*>(built.root.get());
  ASSERT_NE(no_grid, nullptr);
  EXPECT_EQ(no_grid->titik_walkable_terdekat({-7, 3}), Vector2(-7, 3));
}

TEST_F(GameMapTest, FigureScaleWithPerspectiveAndMapScale) {
  PetaUji p;
  p.properties = {{"skala_karakter", 1.2}, {"perspektif", true}, {"skala_belakang", 0.85}};
  GameMap* m = muat("dalam", p);
  struct Case {
    float y;
    float scale;
  };
  const Case cases[] = {{100, 1.02f}, {300, 1.02f}, {600, 1.11f}, {900, 1.2f}, {1200, 1.2f}};
  for (const Case& c : cases) EXPECT_NEAR(m->skala_di(c.y), c.scale, 1e-5) << c.y;

  PetaUji half;
  half.properties = {{"map_scale", 0.5}, {"skala_karakter", 1.5}};
  GameMap* h = muat("separuh", half);
  Player* pl = pemain_di(h);
  h->rescale(*pl);
  EXPECT_NEAR(pl->size_factor(), 1.5f, 1e-6);
}

TEST_F(GameMapTest, CameraFillsTheScreenAndStaysOnThePicture) {
  struct Case {
    int cols, rows;
    float zoom;
    int right, bottom;
  };
  // 1280 × 720 screen: a 640 × 320 map is zoomed 2.25 (the height decides); a big map is 1:1.
  const Case cases[] = {{20, 10, 2.25f, 640, 320}, {80, 48, 1.0f, 2560, 1536}};
  int i = 0;
  for (const Case& c : cases) {
    PetaUji p;
    p.grid.assign(size_t(c.rows), std::string(size_t(c.cols), '.'));
    p.spawns = {{"A", 48, 48}};
    GameMap* m = muat("kamera" + std::to_string(i++), p);
    Player* pl = pemain_di(m);
    m->place_player(*pl, "");
    eng::Camera2D* cam = pl->camera();
    EXPECT_FLOAT_EQ(cam->zoom().x, c.zoom) << c.cols;
    EXPECT_EQ(cam->limit_left(), 0);
    EXPECT_EQ(cam->limit_top(), 0);
    EXPECT_EQ(cam->limit_right(), c.right);
    EXPECT_EQ(cam->limit_bottom(), c.bottom);
  }
}

TEST_F(GameMapTest, AmbienceAndPassersByFollowTheMapAndTheWeather) {
  struct Case {
    const char* name;
    nlohmann::json props;
    bool hujan;
    bool ambience;
    bool walkers;
  };
  const Case cases[] = {
      {"luar", nlohmann::json::object(), false, true, true},
      {"hujan", nlohmann::json::object(), true, true, false},
      {"acara", {{"event_id", "meriah"}}, false, true, false},
      {"dalam", {{"suasana", 1}}, false, true, false},
      {"mati", {{"suasana", "Mati"}}, false, false, false},
      {"sepi", {{"orang_lewat", false}}, false, true, false},
  };
  for (const Case& c : cases) {
    Cuaca::paksa_aktif = c.hujan;
    Cuaca::paksa = Cuaca::Jenis::HUJAN;
    PetaUji p;
    p.properties = c.props;
    GameMap* m = muat(c.name, p);
    EXPECT_EQ(m->find_child("AmbientFX") != nullptr, c.ambience) << c.name;
    EXPECT_EQ(m->find_child("OrangLewat") != nullptr, c.walkers) << c.name;
  }
}

TEST_F(GameMapTest, PhaseSpriteSwitchesPicturesWithACrossFade) {
  auto* cal = root()->make_child<GameCalendar>();
  auto* s = root()->make_child<PhaseSprite>();
  s->gambar_siang = "assets/siang.png";
  s->gambar_malam = "assets/malam.png";
  s->lama_transisi = 1.0;
  s->ganti_fase(Phase::PAGI);  // no morning picture: midday stands in
  EXPECT_EQ(s->texture_path(), "assets/siang.png");
  EXPECT_EQ(s->find_child(PhaseSprite::SILANG), nullptr);  // already shown: no fade

  cal->set_phase(Phase::MALAM);
  EXPECT_EQ(s->texture_path(), "assets/malam.png");
  auto* copy = dynamic_cast<eng::Sprite2D*>(s->find_child(PhaseSprite::SILANG));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->texture_path(), "assets/siang.png");
  eng::NodeRef<eng::Node> ref(copy);
  run_seconds(0.5);
  ASSERT_TRUE(ref);
  EXPECT_NEAR(copy->modulate().a, 0.5f, 0.05f);
  run_seconds(0.6);
  EXPECT_FALSE(ref);

  // Without a night picture, midday and night look alike: nothing changes.
  s->gambar_malam.clear();
  cal->set_phase(Phase::SIANG);
  step();
  cal->set_phase(Phase::MALAM);
  EXPECT_EQ(s->texture_path(), "assets/siang.png");
}

// The content check of the world: the game's maps build cleanly with the game's classes,
// every map has a spawn point on walkable ground, and every door leads to an existing map and
// a spawn point it has.
TEST_F(GameMapTest, RepoMapsAndTheirDoorsAreConsistent) {
  data.reset();
  eng::Engine::set_data_root(eng::Engine::built_in_data_root());
  eng::Resources::clear_cache();
  register_world_classes();
  std::vector<std::string> maps;
  for (const std::string& entry : eng::Resources::list_dir("scenes/maps")) {
    if (entry.ends_with(".tmj")) maps.push_back("scenes/maps/" + entry.substr(0, entry.size() - 4));
  }
  ASSERT_FALSE(maps.empty());
  for (const std::string& path : maps) {
    eng::MapBuildResult built = eng::MapBuilder::build(path);
    for (const std::string& w : built.warnings) ADD_FAILURE() << w;
    auto* m = dynamic_cast<GameMap*>(built.root.get());
    ASSERT_NE(m, nullptr) << path;
    EXPECT_TRUE(m->has_base_picture()) << path;
    std::vector<SpawnPoint*> spawns = m->find_descendants<SpawnPoint>();
    EXPECT_FALSE(spawns.empty()) << path;
    Player probe;
    probe.set_walkable_area(m);
    for (SpawnPoint* s : spawns) EXPECT_TRUE(probe.can_stand(s->global_position())) << path << ": " << s->get_id();
    for (MapDoor* d : m->find_descendants<MapDoor>()) {
      if (d->target_map.empty()) continue;  // a window spot: counter, ATM, bed, quest board
      eng::MapBuildResult target = eng::MapBuilder::build(d->target_map);
      auto* t = dynamic_cast<GameMap*>(target.root.get());
      ASSERT_NE(t, nullptr) << path << ": " << d->name() << " leads to " << d->target_map;
      eng::log::Capture quiet;
      ASSERT_NE(t->find_spawn(d->target_spawn), nullptr);
      EXPECT_EQ(t->find_spawn(d->target_spawn)->get_id(), d->target_spawn) << path << ": " << d->name();
    }
  }
}

// A room at night is lit by its lamps: whoever stays in after dark (the bedroom, a shop when
// the phase is skipped inside) still sees the room and themself, not the street's deep blue;
// the bedroom's bedside lamp glows.
TEST_F(GameMapTest, RoomsStayLitAtNight) {
  data.reset();
  eng::Engine::set_data_root(eng::Engine::built_in_data_root());
  eng::Resources::clear_cache();
  register_world_classes();
  auto terang = [](eng::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
  int rooms = 0;
  for (const std::string& entry : eng::Resources::list_dir("scenes/maps")) {
    if (!entry.ends_with(".tmj")) continue;
    const std::string path = "scenes/maps/" + entry.substr(0, entry.size() - 4);
    eng::MapBuildResult built = eng::MapBuilder::build(path);
    auto* m = dynamic_cast<GameMap*>(built.root.get());
    ASSERT_NE(m, nullptr) << path;
    auto* dn = m->find_descendant<DayNightCycle>();
    ASSERT_NE(dn, nullptr) << path;
    const float malam = terang(dn->color_for(Phase::MALAM));
    if (m->suasana == GameMap::Suasana::DALAM_RUANGAN) {
      ++rooms;
      EXPECT_GE(malam, 0.5f) << path;
    } else {
      EXPECT_LT(malam, 0.3f) << path << ": the night outdoors stays dark";
    }
    if (entry == "kamar_mc.tmj") {
      EXPECT_FALSE(m->find_descendants<TimeLight>().empty());
    }
  }
  EXPECT_GE(rooms, 7);
}

}  // namespace
