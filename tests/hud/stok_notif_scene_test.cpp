// The stock notice in the game scene as the player sees it: once the stall tutorial is done and
// every dish but rice has run out, the left column tells the player to restock. With
// PADARO_SHOT_DIR set the picture is also written there, to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/game_flags.hpp"
#include "engine/image.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/viewport.hpp"
#include "hud/stok_notif.hpp"
#include "main/game_scenes.hpp"
#include "main/main.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"

using namespace padaro;

namespace {

class StokNotifSceneTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    register_game_scenes();
    add_run_nodes(tree());
    _screen = eng::SdlRenderer::create_software(1280, 720);
    ASSERT_TRUE(_screen);
    GameFlags::set_flag("tutor_warung");
    PadaroState::siapkan_stok(PadaroMenu::muat());
    tree().change_scene_to(Main::build(), Main::SCENE);
    step();
  }
  void TearDown() override {
    tree().change_scene_to(nullptr);  // textures go before their renderer
    step(1, 0);
    _screen.reset();
    TestGame::TearDown();
  }
  void foto(const char* nama) {
    eng::Viewport viewport(tree(), _screen.get());
    eng::SdlCanvas canvas(*_screen);
    canvas.clear(eng::Color(0, 0, 0, 1));
    viewport.draw(canvas);
    std::optional<eng::Image> img = _screen->read_output();
    ASSERT_TRUE(img);
    if (const char* dir = std::getenv("PADARO_SHOT_DIR")) img->save_png(std::string(dir) + "/" + nama + ".png");
  }

  std::unique_ptr<eng::SdlRenderer> _screen;
};

TEST_F(StokNotifSceneTest, EveryDishButRiceSoldOutShowsTheRestockNotice) {
  StokNotif* notif = tree().root()->find_descendant<StokNotif>();
  ASSERT_NE(notif, nullptr);
  run_seconds(1.0);
  EXPECT_FALSE(notif->is_visible());  // a full stock

  for (auto& [id, n] : PadaroState::stok) {
    if (id != PadaroMenu::NASI) n = 0;
  }
  run_seconds(1.0);
  EXPECT_TRUE(notif->is_visible());
  bool ada_teks = false;
  for (const std::string& t : screen_texts()) ada_teks = ada_teks || t == StokNotif::TEKS;
  EXPECT_TRUE(ada_teks);
  foto("stok_habis");
}

}  // namespace
