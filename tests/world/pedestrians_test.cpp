// Passers-by: no walker (and no complaint) where the edge strips hold no walkable point, the
// day's and the night's limits and pauses, the real-time pace under the speed-up, and a walk
// that fades in, keeps to walkable ground and ends with the walker gone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "core/game_calendar.hpp"
#include "engine/animated_sprite2d.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/walkable_grid.hpp"
#include "support/test_game.hpp"
#include "support/test_maps.hpp"
#include "world/game_map.hpp"
#include "world/map_classes.hpp"
#include "world/pedestrians.hpp"
#include "world/pejalan_lewat.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

using namespace padaro;
using eng::Vector2;

namespace {

// Binary mode keeps the PNG bytes unchanged on every platform. A file that can't be opened gives
// an empty string, not an error.
std::string baca(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Each test writes the map "jalan" into a temporary data folder, loads it through the router and
// watches the layer that spawns walkers. The calendar phase and the time scale have to be set
// before buka() when the map should start under them.
class PedestriansTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    const std::string asli = eng::Engine::built_in_data_root();
    data.emplace();
    // The game's own silhouette sheets.
    for (const char* id : {"siluet_a", "siluet_b"}) {
      // A silhouette needs both its image and its frame table; the temporary folder starts without
      // them, so they are copied from the built-in data.
      for (const std::string ext : {".png", "_frames.json"}) {
        const std::string path = std::string("assets/characters/") + id + "/" + id + ext;
        data->write(path, baca(std::filesystem::path(asli) / path));
      }
    }
    register_map_classes();
    cal = GameCalendar::pastikan(tree());
    world = root()->make_child<eng::Node2D>("World");
    player = root()->make_child<Player>();
    router = root()->make_child<SceneRouter>();
    router->setup(world, player);
  }
  void TearDown() override {
    // The time scale is static, so a test that ends at 1.7 would otherwise speed up the ones after
    // it.
    eng::Engine::time_scale = 1.0;
    TestGame::TearDown();
    data.reset();
  }
  // A 40 × 12 map of 32 px cells, all walkable but `tepi` cells on each side; the layer.
  Pedestrians* buka(int tepi = 0) {
    test_support::PetaUji p;
    std::string baris(40, '.');
    // Each pass blocks one column on the left and its mirror on the right, so the map stays
    // symmetric and a walker may start from either side.
    for (int i = 0; i < tepi; ++i) baris[size_t(i)] = baris[size_t(39 - i)] = '#';
    p.grid.assign(12, baris);
    p.spawns = {{"Awal", 640, 200}};
    p.properties = {{"suasana", 0}, {"orang_lewat", true}};
    test_support::tulis_peta(*data, "jalan", p);
    EXPECT_TRUE(router->load_map("scenes/maps/jalan", "Awal"));
    step();
    map = router->current_map();
    // Null when no map is loaded or the map has no such layer, so callers assert the result before
    // using it.
    return map ? dynamic_cast<Pedestrians*>(map->find_child("OrangLewat")) : nullptr;
  }
  // Returns the first walker among the layer's children, or null. It is unambiguous only while a
  // single walker is out, which the tests get by setting maks_siang to 0.
  PejalanLewat* pejalan(Pedestrians& l) const {
    for (size_t i = 0; i < l.child_count(); ++i) {
      if (auto* p = dynamic_cast<PejalanLewat*>(l.child(i))) return p;
    }
    return nullptr;
  }

  std::optional<test_support::TempDataRoot> data;
  GameCalendar* cal = nullptr;
  eng::Node2D* world = nullptr;
  Player* player = nullptr;
  SceneRouter* router = nullptr;
  GameMap* map = nullptr;
};

TEST_F(PedestriansTest, EdgeStripsWithoutAWalkablePointShowNoWalkerAndNoComplaint) {
  Pedestrians* l = buka(5);  // 160 px blocked each side, more than the 12 % strips
  ASSERT_TRUE(l);
  // The capture starts after the map is loaded, so only messages from the spawning attempts count.
  eng::log::Capture log;
  // The first pause lasts at most 3 seconds and the longest later one 26, so 40 seconds cover at
  // least two attempts by day or night.
  run_seconds(40);
  EXPECT_EQ(l->jumlah(), 0);
  EXPECT_FALSE(l->munculkan());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(PedestriansTest, TheDaysAndTheNightsLimitsAndPauses) {
  struct Kasus {
    Phase phase;
    int maks;
    double jeda_min, jeda_maks;
  } kasus[] = {{Phase::PAGI, 3, 4.0, 10.0}, {Phase::MALAM, 1, 14.0, 26.0}};
  for (const Kasus& k : kasus) {
    SCOPED_TRACE(int(k.phase));
    // The phase is set before the map is loaded, so the layer's first pause and limit already
    // belong to it.
    cal->set_phase(k.phase);
    Pedestrians* l = buka();
    ASSERT_TRUE(l);
    EXPECT_GE(l->timer(), 0.5);
    EXPECT_LE(l->timer(), 3.0);
    int paling_banyak = 0, percobaan = 0;
    double sebelum = l->timer();
    // At 60 steps a second this is 150 seconds of play.
    for (int i = 0; i < 60 * 150; ++i) {
      step();
      paling_banyak = std::max(paling_banyak, l->jumlah());
      // The timer runs down, so a value higher than the one before means that a new pause has just
      // been drawn.
      if (l->timer() > sebelum) {
        ++percobaan;
        // One frame of slack, as the new pause may already have lost a step's time when it is
        // read.
        EXPECT_GE(l->timer(), k.jeda_min - FRAME);
        EXPECT_LE(l->timer(), k.jeda_maks);
      }
      sebelum = l->timer();
    }
    // Equality, not just an upper bound: the limit must also be reached.
    EXPECT_EQ(paling_banyak, k.maks);
    // Even if each pause were the longest, there would be 150 / 10 = 15 attempts by day and
    // int(150 / 26) = 5 at night.
    EXPECT_GE(percobaan, int(150 / k.jeda_maks));
  }
}

TEST_F(PedestriansTest, WalkersKeepTheirRealTimePaceUnderTheSpeedUp) {
  float jarak[2] = {};
  for (int i = 0; i < 2; ++i) {
    eng::Engine::time_scale = i == 0 ? 1.0 : 1.7;
    Pedestrians* l = buka();
    ASSERT_TRUE(l);
    l->maks_siang = 0;  // only the walker sent here
    // The same seed gives both runs the same random choices, so the two distances can be compared.
    l->rng().seed(5);
    ASSERT_TRUE(l->munculkan());
    PejalanLewat* p = pejalan(*l);
    ASSERT_TRUE(p);
    step();
    const Vector2 awal = p->global_position();
    step(30);
    jarak[i] = (p->global_position() - awal).length();
  }
  // Without this, two walkers standing still would pass the comparison below. A pace that followed
  // the time scale would make the second distance 1.7 times the first.
  EXPECT_GT(jarak[0], 10.0f);
  EXPECT_NEAR(jarak[0], jarak[1], 1e-3f);
}

TEST_F(PedestriansTest, AWalkerFadesInKeepsToWalkableGroundAndIsGoneAtTheEnd) {
  // Two blocked cells take 64 px of each strip of 153.6 px (12 % of 1280), so walkable ground
  // remains there for a start.
  Pedestrians* l = buka(2);
  ASSERT_TRUE(l);
  l->maks_siang = 0;
  l->rng().seed(11);
  ASSERT_TRUE(l->munculkan());
  // The walker removes itself at the end of its walk; the node reference then turns null, where a
  // plain pointer would dangle.
  eng::NodeRef<PejalanLewat> p = pejalan(*l);
  ASSERT_TRUE(p.get());
  EXPECT_FLOAT_EQ(p->modulate().a, 0.0f);
  EXPECT_FLOAT_EQ(p->sprite()->scale().x, PejalanLewat::SKALA);
  step();
  const Vector2 awal = p->global_position();
  // Started in an edge strip.
  EXPECT_TRUE(awal.x < 40 * 32 * 0.12f || awal.x > 40 * 32 * 0.88f) << awal.x;
  run_seconds(1.0);
  EXPECT_FLOAT_EQ(p->modulate().a, l->opacity);
  // rfind with position 0 matches at the start alone, so this tests the prefix and accepts any
  // walking direction.
  EXPECT_EQ(p->sprite()->animation().rfind("walk_", 0), 0u);
  bool di_jalan = true;
  // The loop ends when the walker is gone, or after 3600 steps if it never leaves, in which case
  // the check after the loop fails.
  for (int i = 0; i < 60 * 60 && p.get(); ++i) {
    // Once false it stays false, so a single step off walkable ground fails the test.
    di_jalan = di_jalan && map->walkable()->is_walkable_global(p->global_position());
    step();
  }
  EXPECT_TRUE(di_jalan);
  step();
  EXPECT_FALSE(p.get());
  EXPECT_EQ(l->jumlah(), 0);
}

}  // namespace
