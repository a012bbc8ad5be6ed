#include <gtest/gtest.h>

#include "core/game_calendar.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/control.hpp"
#include "engine/log.hpp"
#include "engine/map_builder.hpp"
#include "engine/user_data.hpp"
#include "main/main.hpp"
#include "save/save_game.hpp"
#include "support/test_game.hpp"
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
    SaveGame::from_title = false;
    TestGame::TearDown();
  }
  Main* start() {
    auto main = Main::build();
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

TEST_F(MainSceneTest, ANewGameWithNoOpeningToPlayIsNeverLeftBlack) {
  SaveGame::from_title = true;
  eng::log::Capture log;
  start();
  EXPECT_FLOAT_EQ(SceneRouter::instance->fade_alpha(), 0.0f);
  EXPECT_TRUE(log.contains("no opening scene to play"));
}

