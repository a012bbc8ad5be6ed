// Walking figures: facings and animation names, iso distances, the feet on the walkable grid,
// sliding along walls, blocking between figures and the way out of a jam.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animated_sprite2d.hpp"
#include "engine/input.hpp"
#include "engine/map_root.hpp"
#include "engine/sprite_frames.hpp"
#include "settings/kontrol_settings.hpp"
#include "support/test_game.hpp"
#include "world/character2d.hpp"
#include "world/player.hpp"

using namespace padaro;
using eng::Vector2;

namespace {

// A sheet with every state and facing, one frame each, built in code.
std::shared_ptr<const eng::SpriteFrames> sheet(std::vector<std::string> states = {"idle", "walk", "run"}) {
  auto f = std::make_shared<eng::SpriteFrames>();
  for (const std::string& s : states) {
    for (const char* d : {"down", "left", "right", "up"}) {
      eng::SpriteFrame frame;
      frame.texture_path = "x.png";
      f->add_animation(s + "_" + d).frames.push_back(frame);
    }
  }
  return f;
}

class CharacterTest : public padaro_test::TestGame {
 protected:
  // A map of 32 px cells; '#' blocks.
  eng::MapRoot* peta(const std::vector<std::string>& rows) {
    eng::WalkableGrid grid(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), {32, 32});
    for (int y = 0; y < grid.height(); ++y) {
      for (int x = 0; x < grid.width(); ++x) grid.set_cell(x, y, rows[size_t(y)][size_t(x)] != '#');
    }
    auto* map = root()->make_child<eng::MapRoot>("Peta");
    map->set_walkable_grid(std::move(grid));
    return map;
  }
  eng::MapRoot* lapang() { return peta(std::vector<std::string>(12, std::string(20, '.'))); }

  Character2D* figur(eng::Node* parent, Vector2 at) {
    auto* c = parent->make_child<Character2D>("Warga");
    auto* s = c->make_child<eng::AnimatedSprite2D>(Character2D::SPRITE_NAME);
    s->set_sprite_frames(sheet());
    c->set_position(at);
    return c;
  }
  Player* pemain(eng::Node* parent, Vector2 at) {
    auto* p = parent->make_child<Player>();
    p->sprite()->set_sprite_frames(sheet());
    p->set_position(at);
    return p;
  }
};

TEST(Character2DDirection, EightDirectionsFromVectors) {
  struct Case {
    Vector2 v;
    int dir;
  };
  const Case cases[] = {
      {{1, 0}, 0},    {{1, 1}, 1},   {{0, 1}, 2},  {{-1, 1}, 3},  {{-1, 0}, 4},     {{-1, -1}, 5},
      {{0, -1}, 6},   {{1, -1}, 7},  {{0, 0}, 0},  {{1, 0.5f}, 1}, {{-1, -0.001f}, 4}, {{2, -5}, 6},
  };
  for (const Case& c : cases) EXPECT_EQ(Character2D::dir_from_vector(c.v), c.dir) << c.v.x << "," << c.v.y;
}

TEST(Character2DDistance, VerticalPartCountsDouble) {
  EXPECT_FLOAT_EQ(Character2D::iso_distance({0, 0}, {3, 0}), 3.0f);
  EXPECT_FLOAT_EQ(Character2D::iso_distance({0, 0}, {0, 3}), 6.0f);
  EXPECT_FLOAT_EQ(Character2D::iso_distance({10, 10}, {13, 12}), 5.0f);

  // jarak_titik measures in the spot's own frame: a spot scaled 2 sees half the distance.
  eng::Node2D spot, who;
  spot.set_position({100, 100});
  spot.set_scale({2, 2});
  who.set_position({100, 180});
  EXPECT_FLOAT_EQ(Character2D::jarak_titik(spot, who), 80.0f);
}

TEST_F(CharacterTest, AnimationNamesFollowTheFacing) {
  Character2D* c = figur(lapang(), {100, 100});
  const char* expected[8] = {"walk_right", "walk_right", "walk_down", "walk_left",
                             "walk_left",  "walk_left",  "walk_up",   "walk_right"};
  for (int d = 0; d < 8; ++d) {
    c->dir_index = d;
    c->play_anim("walk", 0.7);
    EXPECT_EQ(c->sprite()->animation(), expected[d]) << d;
    EXPECT_DOUBLE_EQ(c->sprite()->speed_scale(), 0.7);
  }
  // A state the sheet lacks keeps what plays.
  c->sprite()->set_sprite_frames(sheet({"idle", "walk"}));
  c->play_anim("run");
  EXPECT_EQ(c->sprite()->animation(), "walk_right");
  EXPECT_TRUE(c->sprite()->is_playing());
}

TEST_F(CharacterTest, FeetMustFitOnWalkableCells) {
  // Column 3 is a wall: x 96 to 128.
  eng::MapRoot* map = peta({"...#....", "...#....", "...#....", "........"});
  Character2D* c = figur(map, {40, 40});
  struct Case {
    Vector2 at;
    bool ok;
  };
  // foot_radius 14: the feet reach 14 px sideways and 7 px up and down.
  const Case cases[] = {{{81, 40}, true},  {{83, 40}, false}, {{143, 40}, true}, {{141, 40}, false},
                        {{40, 120}, true}, {{110, 104}, true}, {{110, 95}, false}, {{-5, 40}, false}};
  for (const Case& k : cases) EXPECT_EQ(c->can_stand(k.at), k.ok) << k.at.x << "," << k.at.y;
  // Scaled figures have wider feet.
  c->set_scale({2, 2});
  EXPECT_FALSE(c->can_stand({81, 40}));
  EXPECT_TRUE(c->can_stand({60, 40}));
}

TEST_F(CharacterTest, SlidesAlongAWallOnTheFreeAxis) {
  // Row 2 is a wall under the figure.
  eng::MapRoot* map = peta({"........", "........", "########", "........"});
  Character2D* c = figur(map, {60, 56});
  EXPECT_TRUE(c->try_move({5, 5}));
  EXPECT_EQ(c->position(), Vector2(65, 56));
  EXPECT_FALSE(c->try_move({0, 5}));
  EXPECT_EQ(c->position(), Vector2(65, 56));
  EXPECT_DOUBLE_EQ(c->push_time(), 0.0);  // a wall is no figure: no pushing
}

TEST_F(CharacterTest, OverlappingFiguresCanOnlyMoveApart) {
  eng::MapRoot* map = lapang();
  Character2D* a = figur(map, {200, 200});
  Character2D* b = figur(map, {210, 200});
  EXPECT_FALSE(a->try_move({4, 0}));  // closer: refused, and held up by a figure
  EXPECT_EQ(a->position(), Vector2(200, 200));
  EXPECT_GT(a->push_time(), 0.0);
  EXPECT_TRUE(a->try_move({-4, 0}));  // away: always allowed
  EXPECT_DOUBLE_EQ(a->push_time(), 0.0);
  EXPECT_TRUE(b->try_move({4, 0}));
  EXPECT_FALSE(b->try_move({-20, 0}));
}

TEST_F(CharacterTest, BlockingNeedsBodiesOnBothSides) {
  eng::MapRoot* map = lapang();
  Character2D* a = figur(map, {200, 200});
  Character2D* b = figur(map, {250, 200});
  EXPECT_TRUE(a->is_blocked_by_character({210, 200}));
  b->body_radius = 0;  // a figure without a body blocks nobody
  EXPECT_FALSE(a->is_blocked_by_character({240, 200}));
  b->body_radius = 22;
  a->body_radius = -1;  // and is blocked by nobody
  EXPECT_FALSE(a->is_blocked_by_character({240, 200}));
  a->body_radius = 22;
  b->ghost = true;
  EXPECT_FALSE(a->is_blocked_by_character({240, 200}));
}

TEST_F(CharacterTest, PlayerPushesTurnsGhostWalksThroughAndTurnsSolid) {
  eng::MapRoot* map = lapang();
  Player* p = pemain(map, {100, 200});
  Character2D* villager = figur(map, {160, 200});
  press_action("move_right");

  // Walks up to the villager (bodies 22 + 22 apart), then pushes: the sprite shakes.
  double pushed = 0;
  float max_shake = 0;
  while (!p->ghost && pushed < 3.0) {
    step();
    pushed += FRAME;
    max_shake = std::max(max_shake, std::fabs(p->sprite()->offset().x));
    ASSERT_LE(std::fabs(p->sprite()->offset().x), p->shake_strength);
  }
  ASSERT_TRUE(p->ghost);
  EXPECT_GT(max_shake, 0.0f);
  EXPECT_EQ(p->sprite()->offset().x, 0.0f);  // pushing ended
  EXPECT_GT(p->position().x, 110.0f);  // stopped short of the villager's body
  EXPECT_LT(p->position().x, 116.0f);

  // Through the villager, and solid again once clear of it.
  while (p->ghost && p->position().x < 400) step();
  EXPECT_FALSE(p->ghost);
  EXPECT_GE(Character2D::iso_distance(p->position(), villager->position()), 44.0f);
  EXPECT_LT(p->position().x, 230.0f);
}

TEST_F(CharacterTest, GhostWithoutOverlapTurnsSolidAfterAWhile) {
  Character2D* c = figur(lapang(), {100, 100});
  c->ghost = true;
  for (int i = 0; i < 89; ++i) c->update_ghost(1.0 / 60.0);
  EXPECT_TRUE(c->ghost);
  c->update_ghost(1.0 / 30.0);
  EXPECT_FALSE(c->ghost);
}

TEST_F(CharacterTest, WalkThroughSettingOnlyExemptsThePlayer) {
  KontrolSettings::tembus_npc = true;
  eng::MapRoot* map = lapang();
  Player* p = pemain(map, {100, 200});
  Character2D* a = figur(map, {300, 200});
  Character2D* b = figur(map, {350, 200});
  EXPECT_FALSE(p->is_blocked_by_character({290, 200}));
  EXPECT_FALSE(a->is_blocked_by_character({110, 200}));
  EXPECT_TRUE(a->is_blocked_by_character({320, 200}));  // villagers still block each other
  (void)b;
  press_action("move_right");
  run_seconds(0.5);
  EXPECT_DOUBLE_EQ(p->push_time(), 0.0);
  EXPECT_GT(p->position().x, 250.0f);
}

}  // namespace
