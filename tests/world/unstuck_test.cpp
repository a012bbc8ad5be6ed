// The unstuck rescue: refused while anything else moves the player, the nearest spawn far
// enough for a jammed player, else the nearest cell centre far enough (the first on a tie),
// any centre for a player off the walkable area, and a solid, idle player afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/layar_penuh.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/animated_sprite2d.hpp"
#include "engine/sprite_frames.hpp"
#include "story/event_director.hpp"
#include "story/scene_director.hpp"
#include "support/test_game.hpp"
#include "support/test_maps.hpp"
#include "world/game_map.hpp"
#include "world/map_classes.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"
#include "world/unstuck.hpp"

using namespace padaro;
using eng::Vector2;

namespace {

// Drives the rescue on small generated maps, with a real Player and SceneRouter in the tree. A
// test writes a grid and its spawns into the temporary data root, loads them through the router,
// puts the player somewhere and checks where the rescue leaves it. The expected points rest on two
// measures: cells are 32 px, so cell (3, 3) has its centre at (112, 112), and vertical distance
// counts double, so 32 px up is 64 away. The temporary data is made after the base SetUp and
// dropped after the base TearDown, so it outlives that teardown.
class UnstuckTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    data.emplace();
    register_map_classes();
    world = root()->make_child<eng::Node2D>("World");
    player = root()->make_child<Player>();
    auto sheet = std::make_shared<eng::SpriteFrames>();
    // One frame each is enough, since the tests read the animation's name. Both must exist for a
    // change from walking to idle to show.
    for (const char* a : {"idle_down", "walk_down"}) {
      eng::SpriteFrame f;
      f.texture_path = "x.png";
      sheet->add_animation(a).frames.push_back(f);
    }
    player->sprite()->set_sprite_frames(sheet);
    router = root()->make_child<SceneRouter>();
    router->setup(world, player);
  }
  void TearDown() override {
    TestGame::TearDown();
    data.reset();
  }
  // 24 × 12 cells of 32 px; '#' blocks. Spawns by name and point.
  void buka(std::vector<std::string> grid, std::vector<test_support::SpawnUji> spawns) {
    test_support::PetaUji p;
    p.grid = std::move(grid);
    p.spawns = std::move(spawns);
    test_support::tulis_peta(*data, "jalan", p);
    // The spawn list must not be empty, because the load enters at its first spawn. The name is
    // read from p, as the parameter has been moved from. A failed ASSERT leaves only this helper;
    // the calling test goes on.
    ASSERT_TRUE(router->load_map("scenes/maps/jalan", p.spawns.front().nama));
    step();
  }
  static std::vector<std::string> lapang() { return std::vector<std::string>(12, std::string(24, '.')); }

  std::optional<test_support::TempDataRoot> data;
  eng::Node2D* world = nullptr;
  Player* player = nullptr;
  SceneRouter* router = nullptr;
};

TEST_F(UnstuckTest, RefusedWhileSomethingElseHoldsThePlayer) {
  buka(lapang(), {{"Awal", 112, 112}, {"Jauh", 500, 112}});
  auto* box = root()->add_child(std::make_unique<DialogueBox>());
  auto* adegan = root()->make_child<SceneDirector>();
  // Holding the ticket keeps the minigame case on, and reset() destroys it to end the case.
  std::optional<LayarPenuh::Tiket> tiket;
  struct Kasus {
    const char* nama;
    std::function<void(bool)> pasang;
  } kasus[] = {
      {"transfer", [&](bool on) { router->busy = on; }},
      {"cutscene", [&](bool on) { adegan->playing = on; }},
      {"dialogue", [&](bool on) { box->is_open = on; }},
      {"minigame", [&](bool on) { on ? void(tiket.emplace(LayarPenuh::buka("minigame"))) : tiket.reset(); }},
      {"village event", [&](bool on) { EventDirector::berjalan = on; }},
  };
  for (const Kasus& k : kasus) {
    SCOPED_TRACE(k.nama);
    player->set_global_position({112, 112});
    k.pasang(true);
    // EXPECT and not ASSERT, so that a failing case still reaches pasang(false).
    // EventDirector::berjalan is static and would otherwise stay set for later tests.
    EXPECT_FALSE(Unstuck::bisa_sekarang());
    EXPECT_FALSE(Unstuck::lakukan());
    EXPECT_EQ(player->global_position(), Vector2(112, 112));
    k.pasang(false);
    EXPECT_TRUE(Unstuck::bisa_sekarang());
  }
}

TEST_F(UnstuckTest, AJammedPlayerGoesToTheNearestStandableSpawnAtLeast64Away) {
  std::vector<std::string> g = lapang();
  g[3][9] = '#';  // under "Tembok"
  // "Dekat" is 60 away across, "Bawah" 40 down (80 iso), "Tembok" stands on a wall.
  buka(g, {{"Awal", 112, 112}, {"Dekat", 172, 112}, {"Tembok", 304, 112}, {"Bawah", 112, 152}, {"Jauh", 400, 112}});
  player->set_global_position({112, 112});
  player->ghost = true;
  player->velocity = {80, 0};
  player->play_anim("walk");
  ASSERT_TRUE(Unstuck::lakukan());
  // "Bawah" wins with 80 against 288 for "Jauh"; "Dekat" is nearer at 60 but under the limit of
  // 64.
  EXPECT_EQ(player->global_position(), Vector2(112, 152));
  EXPECT_FALSE(player->ghost);
  EXPECT_EQ(player->velocity, Vector2());
  EXPECT_EQ(player->push_time(), 0.0);
  EXPECT_EQ(player->sprite()->animation(), "idle_down");
}

TEST_F(UnstuckTest, WithoutASpawnFarEnoughTheFirstNearestCellCentreAtLeast64Away) {
  // "Awal" is 0 away and "Dekat" 38, so no spawn reaches 64 and the choice falls to the cell
  // centres.
  buka(lapang(), {{"Awal", 112, 112}, {"Dekat", 150, 112}});
  player->set_global_position({112, 112});
  // 64 iso away: the centres above, left, right and below; above comes first.
  EXPECT_EQ(Unstuck::titik_aman(*router->current_map(), *player), Vector2(112, 80));
  ASSERT_TRUE(Unstuck::lakukan());
  EXPECT_EQ(player->global_position(), Vector2(112, 80));
}

TEST_F(UnstuckTest, APlayerOffTheWalkableAreaGoesToTheNearestStandableCentreAtAnyDistance) {
  std::vector<std::string> g = lapang();
  // Blocks x 224 to 256 in rows 2 to 4; the player is then put on the centre of the middle cell.
  for (int y = 2; y <= 4; ++y) g[size_t(y)][7] = '#';
  buka(g, {{"Awal", 112, 112}, {"Jauh", 500, 112}});
  player->set_global_position({240, 112});
  ASSERT_FALSE(player->can_stand(player->global_position()));
  ASSERT_TRUE(Unstuck::lakukan());
  // The centres at x 208 and x 272 are both 32 away, and the left one comes first. "Awal", 128
  // away, would pass the 64 limit, but neither spawns nor the limit count here.
  EXPECT_EQ(player->global_position(), Vector2(208, 112));
}

TEST_F(UnstuckTest, AMapWithoutAGridIsRefused) {
  test_support::PetaUji p;
  // A map with an empty grid still loads, so the refusal below comes from the rescue and not from
  // a failed load.
  p.grid.clear();
  p.spawns = {{"Awal", 100, 100}};
  test_support::tulis_peta(*data, "kosong", p);
  ASSERT_TRUE(router->load_map("scenes/maps/kosong", "Awal"));
  step();
  EXPECT_FALSE(Unstuck::lakukan());
}

}  // namespace
