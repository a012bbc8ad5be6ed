#pragma once
// GameSceneShot: the game scene as the program starts it, drawn through the software renderer
// as the player sees it. foto() draws one frame and, with PADARO_SHOT_DIR set, also writes it
// there as <nama>.png to be looked at.
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "core/game_flags.hpp"
#include "engine/image.hpp"
#include "engine/sdl_renderer.hpp"
#include "main/game_scenes.hpp"
#include "main/main.hpp"
#include "support/test_game.hpp"

namespace padaro_test {

class GameSceneShot : public TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    padaro::register_game_scenes();
    padaro::add_run_nodes(tree());
    _screen = eng::SdlRenderer::create_software(1280, 720);
    ASSERT_TRUE(_screen);
    padaro::GameFlags::set_flag("intro_warisan");  // past the opening of a new game
    tree().change_scene_to(padaro::Main::build(), padaro::Main::SCENE);
    step();
  }
  void TearDown() override {
    tree().change_scene_to(nullptr);  // textures go before their renderer
    step(1, 0);
    _screen.reset();
    TestGame::TearDown();
  }

  std::optional<eng::Image> foto(const std::string& nama) {
    std::optional<eng::Image> img = draw_frame(*_screen);
    if (const char* dir = std::getenv("PADARO_SHOT_DIR"); img && dir) img->save_png(std::string(dir) + "/" + nama + ".png");
    return img;
  }

  std::unique_ptr<eng::SdlRenderer> _screen;
};

}  // namespace padaro_test
