// The player: movement from the input actions, control flags, the interaction target and the
// sprite sheet of the worn outfit.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/game_flags.hpp"
#include "core/player_profile.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/animated_sprite2d.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/map_root.hpp"
#include "engine/sprite_frames.hpp"
#include "support/temp_data_root.hpp"
#include "support/test_game.hpp"
#include "world/interactable.hpp"
#include "world/player.hpp"

using namespace padaro;
using eng::Vector2;

namespace {

// Gives each state four one-frame animations named state_direction, such as "walk_left". Leaving a
// state out makes a sheet that lacks it, which the run test relies on.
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

// An interactable spot that takes the player within a reach of its own.
class Titik : public eng::Node2D, public Interactable {
 public:
  explicit Titik(std::string name) : eng::Node2D(std::move(name)) {}
  // The answer depends on the flag alone and ignores the player's place, so tests choose who is
  // available and leave the ranking by distance to the player.
  bool can_interact(Player&) override { return boleh; }
  void interact(Player&) override { ++dipakai; }
  bool boleh = true;
  int dipakai = 0;

 protected:
  // Joining the group is what lets the player find the spot, and the order of joining decides
  // ties.
  void _enter_tree() override { add_to_group(Interactable::GROUP); }
};

// Puts a player with a plain test sheet at (600, 600) on a fully walkable map of 1280 by 1280 px,
// so no wall affects the movement tests. Input is held from press to release, and each step() lets
// the player read it once.
class PlayerTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    auto* map = root()->make_child<eng::MapRoot>("Peta");
    eng::WalkableGrid grid(40, 40, {32, 32});
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) grid.set_cell(x, y, true);
    }
    // The grid is moved into the map before the player is added, so he has walkable ground from
    // his first step.
    map->set_walkable_grid(std::move(grid));
    player = map->make_child<Player>();
    player->sprite()->set_sprite_frames(sheet());
    player->set_position({600, 600});
    // Starts the figure on "idle_down", the animation that later tests expect to find unchanged.
    player->play_anim("idle");
  }
  Titik* titik(Vector2 at, const std::string& name = "Titik") {
    auto* t = root()->make_child<Titik>(name);
    t->set_position(at);
    return t;
  }

  Player* player = nullptr;
};

TEST_F(PlayerTest, StrengthSetsSpeedAndAnimationRate) {
  struct Case {
    float strength;
    float speed;
    double anim_rate;
  };
  // Below 0.1 is no input; the animation runs at lerp(0.6, 1, strength).
  const Case cases[] = {{0.05f, 0.0f, 1.0}, {0.5f, 187.5f, 0.8}, {1.0f, 375.0f, 1.0}};
  for (const Case& c : cases) {
    press_action("move_right", c.strength);
    step();
    EXPECT_NEAR(player->velocity.length(), c.speed, 0.01f) << c.strength;
    EXPECT_EQ(player->sprite()->animation(), c.speed > 0 ? "walk_right" : "idle_down") << c.strength;
    EXPECT_NEAR(player->sprite()->speed_scale(), c.anim_rate, 1e-6) << c.strength;
    // Letting go and stepping once keeps the input of one row out of the next.
    release_action("move_right");
    step();
  }
}

TEST_F(PlayerTest, DiagonalsAreFlattenedAndKeepTheSpeed) {
  press_action("move_right");
  press_action("move_down");
  step();
  EXPECT_EQ(player->dir_index, 1);
  EXPECT_NEAR(player->velocity.length(), 375.0f, 0.01f);
  // Right and down together move along (1, 0.58), about 30 degrees below the horizontal instead of
  // 45. The vector is brought back to length 375, roughly (324, 188), so a diagonal is no faster
  // than a straight walk.
  EXPECT_NEAR(std::atan2(player->velocity.y, player->velocity.x), std::atan(0.58f), 1e-4);
  EXPECT_EQ(player->sprite()->animation(), "walk_right");
  const Vector2 before = player->position();
  // Sixty steps are one second, so the distance covered equals the speed.
  step(60);
  EXPECT_NEAR(player->position().distance_to(before), 375.0f, 1.0f);
}

TEST_F(PlayerTest, WithoutControlOrDuringDialogueThePlayerStandsAndPicksNothing) {
  // Only 20 px away and willing, so it would be the target if the player were free to pick one.
  titik({620, 600});
  auto* box = root()->make_child<DialogueBox>();
  // Mode 0 takes control away with the box closed; mode 1 gives control back and opens the box.
  // Each cause is thus tested without the other.
  for (int mode = 0; mode < 2; ++mode) {
    player->can_control = mode != 0;
    box->is_open = mode == 1;
    const Vector2 before = player->position();
    press_action("move_left");
    step(3);
    EXPECT_EQ(player->position(), before) << mode;
    EXPECT_EQ(player->velocity, Vector2()) << mode;
    EXPECT_EQ(player->sprite()->animation(), "idle_down") << mode;
    EXPECT_EQ(player->get_interact_target(), nullptr) << mode;
    release_action("move_left");
  }
}

TEST_F(PlayerTest, ScriptedPlayerIgnoresInput) {
  // can_control is left alone here, so the flag by itself must keep the input out.
  player->dikendalikan = true;
  press_action("move_up");
  step(5);
  EXPECT_EQ(player->position(), Vector2(600, 600));
}

TEST_F(PlayerTest, NearestInteractableByIsoDistanceFirstOnATie) {
  // In plain pixels this spot is nearer, 50 against 90, but its vertical offset is doubled to 100,
  // so the other one wins.
  Titik* above = titik({600, 550}, "Atas");     // iso 100
  Titik* beside = titik({690, 600}, "Samping"); // iso 90
  EXPECT_EQ(player->get_interact_target(), beside);
  // A spot that refuses is passed over and the next nearest is chosen, rather than no target at
  // all.
  beside->boleh = false;
  EXPECT_EQ(player->get_interact_target(), above);
  beside->boleh = true;
  // Created after "Samping" and equally far on the other side. The earlier member must keep its
  // place, so a tie must not replace the best one found so far.
  Titik* twin = titik({510, 600}, "Kembar");  // the same 90, later in the group
  EXPECT_EQ(player->get_interact_target(), beside);
  (void)twin;
}

TEST_F(PlayerTest, InteractActionTurnsToTheTargetAndUsesIt) {
  Titik* t = titik({560, 600});
  // Uses the real key instead of the action name, so the key's binding to the action is tested
  // too.
  press_key(eng::Key::E);
  step();
  EXPECT_EQ(t->dipakai, 1);
  EXPECT_EQ(player->dir_index, 4);  // faces left, toward the spot
  // The key stays down through these steps, so the spot would be used again if holding counted as
  // pressing.
  step(3);
  EXPECT_EQ(t->dipakai, 1);  // held, not pressed again
  release_key(eng::Key::E);
  step();
}

TEST_F(PlayerTest, RunWithoutARunSheetKeepsThePreviousAnimation) {
  player->sprite()->set_sprite_frames(sheet({"idle", "walk"}));
  // Moving up asks for "run_up", which this sheet lacks. The missing animation must not stop the
  // movement or blank the figure.
  player->move_anim = "run";
  press_action("move_up");
  step();
  EXPECT_EQ(player->sprite()->animation(), "idle_down");
  EXPECT_LT(player->position().y, 600.0f);  // the figure still moves
}

TEST_F(PlayerTest, OutfitSheetOrTheGendersDefault) {
  // This player is never added to the tree: apply_gender() has to work on a figure standing alone.
  Player fresh;
  PlayerProfile::gender = PlayerProfile::Gender::COWOK;
  fresh.apply_gender();
  ASSERT_NE(fresh.sprite()->sprite_frames(), nullptr);
  EXPECT_TRUE(fresh.sprite()->sprite_frames()->has_animation("run_left"));
  const auto cowo = fresh.sprite()->sprite_frames();

  // A worn outfit dresses the figure in its own sheet.
  PlayerProfile::set_outfit("cowo_special");
  // Stops here if the profile did not accept the outfit, as the checks below would then compare
  // the default sheet with itself.
  ASSERT_EQ(PlayerProfile::outfit_aktif(), "cowo_special");
  fresh.apply_gender();
  const auto batik = fresh.sprite()->sprite_frames();
  ASSERT_NE(batik, nullptr);
  EXPECT_NE(batik, cowo);
  EXPECT_TRUE(batik->has_animation("run_left"));

  // In a data folder that lacks the outfit's sheet, a dressed figure keeps its sheet...
  const std::string old_root = eng::Engine::data_root();
  test_support::TempDataRoot root;
  const std::string def = Player::frames_for(PlayerProfile::Gender::COWOK);
  const std::filesystem::path asli = std::filesystem::path(old_root) / "assets/characters/karakter_cowo";
  // Only the default character is copied, so the outfit's sheet is missing on purpose. The final
  // "x" is a mere file name that parent_path() strips to get the folder.
  std::filesystem::copy(asli, root.prepare("assets/characters/karakter_cowo/x").parent_path(),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  // Sheets loaded earlier would otherwise still be served from the cache and hide that the file is
  // missing. The sheet in batik survives because the shared pointers keep it alive.
  eng::SpriteFrames::clear_cache();
  eng::log::Capture log;  // the missing sheet is reported
  fresh.apply_gender();
  EXPECT_EQ(fresh.sprite()->sprite_frames(), batik);

  // ...and a figure with none yet gets the gender's default instead of staying invisible.
  Player bare;
  bare.apply_gender();
  ASSERT_NE(bare.sprite()->sprite_frames(), nullptr);
  // Compares pointers, not contents: both sides get the one cached sheet for this path.
  EXPECT_EQ(bare.sprite()->sprite_frames(), eng::SpriteFrames::load(def));
  // Drops the sheets read from the temporary folder, so later tests load theirs from the real
  // data.
  eng::SpriteFrames::clear_cache();
}

}  // namespace
