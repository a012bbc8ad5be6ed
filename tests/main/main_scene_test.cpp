/*
 * Boots the game's main scene inside the test tree and checks what a player meets there: the start
 * map and HUD, autosaving, and a new game's opening, whether it plays, cannot start, or is
 * abandoned halfway. A test first sets static switches such as SaveGame::from_title, then calls
 * start(), which builds the scene, hands it to the tree and steps once. The assertions read the
 * singletons the scene works with, mainly SceneRouter for the fade and SceneDirector for the
 * opening. The switches have to be set before start(), since the scene acts on them as it comes
 * up.
 */
#include <gtest/gtest.h>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/color_rect.hpp"
#include "engine/control.hpp"
#include "engine/log.hpp"
#include "engine/map_builder.hpp"
#include "engine/user_data.hpp"
#include "main/main.hpp"
#include "save/save_game.hpp"
#include "story/scene_director.hpp"
#include "support/test_game.hpp"
#include "villagers/relationship.hpp"
#include "weather/cuaca.hpp"
#include "weather/world_classes.hpp"
#include "world/game_map.hpp"
#include "world/map_classes.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

using namespace padaro;

namespace {
class MainSceneTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    siapkan_dunia();
  }
  void TearDown() override {
    // The flag is static and outlives the fixture; left true, it would turn on saving in a later
    // test that expects a directly started game.
    SaveGame::from_title = false;
    TestGame::TearDown();
  }
  // Past the opening of a new game unless a test asks for it.
  Main* start(bool pembuka = false) {
    if (!pembuka) GameFlags::set_flag("intro_warisan");
    auto main = Main::build();
    // Taken before the move empties the smart pointer. The tree owns the scene from then on, so
    // the returned pointer is good only until the next scene change.
    Main* m = main.get();
    tree().change_scene_to(std::move(main), Main::SCENE);
    step();
    return m;
  }
};
}  // namespace

TEST_F(MainSceneTest, StartsOnTheStartMapWithTheHudInItsOrder) {
  Main* main = start();
  ASSERT_NE(SceneRouter::instance->current_map(), nullptr);
  EXPECT_EQ(SceneRouter::instance->current_map()->map_path(), "scenes/maps/padaro");
  EXPECT_TRUE(tree().get_first_node_in_group("hud"));
  std::vector<std::string> names;
  for (auto& c : main->hud_skala()->children()) names.push_back(c->name());
  EXPECT_EQ(names, (std::vector<std::string>{"StatusHUD", "InteractButton", "InventoryButton",
                                             "KolomKiri", "PhoneButton", "SettingsButton",
                                             "SpeedButton", "SmsInbox"}));
  // The directors run beside the world, in their order.
  std::vector<std::string> root_kids;
  for (auto& c : main->children()) root_kids.push_back(c->name());
  // Compares just the last five children, so nodes placed before the directors may change freely,
  // while anything appended after them fails here.
  EXPECT_EQ(std::vector<std::string>(root_kids.end() - 5, root_kids.end()),
            (std::vector<std::string>{"SceneDirector", "WeatherFX", "EventDirector", "GameSpeed",
                                      "TutorialDirector"}));
  // Doors, the bed and villagers speak through the scene's own dialogue box.
  EXPECT_NE(DialogueBox::instance.get(), nullptr);
}

TEST_F(MainSceneTest, AutosavesOnPhaseChangesOnlyForAGameFromTheTitle) {
  SaveGame::from_title = true;
  SaveGame::slot = 1;
  start();
  step(2);
  EXPECT_FALSE(eng::UserData::exists(SaveGame::path_slot(1)));  // start-up itself never saves
  GameCalendar::instance->advance_phase();
  step();
  EXPECT_TRUE(eng::UserData::exists(SaveGame::path_slot(1)));
}

TEST_F(MainSceneTest, AGameStartedDirectlyNeverSaves) {
  start();
  GameCalendar::instance->advance_phase();
  step(2);
  EXPECT_FALSE(eng::UserData::exists(SaveGame::path_slot(1)));
}

TEST_F(MainSceneTest, ANewGameWhoseOpeningCannotStartIsNeverLeftBlack) {
  // No scene starts on a rainy day, the opening neither: the game starts in view.
  Cuaca::paksa_aktif = true;
  Cuaca::paksa = Cuaca::Jenis::HUJAN;
  SaveGame::from_title = true;
  // Has to exist before start(), because the expected line is logged while the scene comes up.
  eng::log::Capture log;
  start(true);
  EXPECT_FLOAT_EQ(SceneRouter::instance->fade_alpha(), 0.0f);
  EXPECT_TRUE(log.contains("no opening scene to play"));
  run_seconds(2.0);
  EXPECT_FALSE(SceneDirector::instance->playing);
}

TEST_F(MainSceneTest, LeavingTheGameDuringTheOpeningLeavesNoBlackScreenBehind) {
  SaveGame::from_title = true;
  start(true);
  run_seconds(1.0);
  // Without this check the test would also pass if the opening had not begun and there was no
  // black screen to clear.
  ASSERT_TRUE(SceneDirector::instance->playing);
  tree().change_scene_to(nullptr);  // back to the title, say
  step();
  EXPECT_FLOAT_EQ(SceneRouter::instance->fade_alpha(), 0.0f);
  // A fade that still took the mouse would swallow taps even when fully transparent, so alpha
  // alone is not enough.
  EXPECT_EQ(SceneRouter::instance->fade->mouse_filter(), eng::MouseFilter::IGNORE);
}

TEST_F(MainSceneTest, ANewGamePlaysTheOpeningFromBlackAndGivesControlBackAtTheStall) {
  SaveGame::from_title = true;
  start(true);
  SceneRouter* router = SceneRouter::instance.get();
  EXPECT_FLOAT_EQ(router->fade_alpha(), 1.0f);
  run_seconds(1.0);
  ASSERT_TRUE(SceneDirector::instance->playing);
  ASSERT_TRUE(tap_control_with_text("Lewati ▸"));
  run_seconds(0.4);
  // Skipping takes two taps: the first turns the button's text into this question, the second
  // confirms.
  ASSERT_TRUE(tap_control_with_text("Yakin? Ketuk lagi"));
  bool damar = false;
  // The cap of 3600 steps, a minute at 60 frames a second, turns a stuck scene into a failed check
  // below instead of a hang. The box may be missing or closed between lines, so it is advanced
  // only while open.
  for (int i = 0; i < 60 * 60 && SceneDirector::instance->playing; ++i) {
    if (DialogueBox* box = DialogueBox::instance.get(); box && box->is_open) {
      damar = damar || box->speaker() == "Pak Damar";
      box->advance();
    }
    step();
  }
  EXPECT_TRUE(damar);
  EXPECT_FALSE(SceneDirector::instance->playing);
  EXPECT_TRUE(GameFlags::has("intro_warisan"));
  EXPECT_TRUE(GameFlags::has("intro_selesai")) << "the stall tutorial is due now";
  EXPECT_FLOAT_EQ(router->fade_alpha(), 0.0f);
  Player* p = router->player();
  EXPECT_TRUE(p->can_control);
  EXPECT_LT(p->global_position().distance_to({1280, 800}), 4.0f);  // in front of the stall
  EXPECT_TRUE(Relationship::sudah_kenal("pak_damar"));
}

