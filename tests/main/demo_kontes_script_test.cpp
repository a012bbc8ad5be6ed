// The kite fight's and the shoot-out's scripted runs, played as the headless game plays them (the
// real-time clock stepping with the frame): the same swipes and drags give the same game, so the
// pictures of the scripts show a caught kite and a finished shoot-out on every machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/engine.hpp"
#include "engine/gui.hpp"
#include "engine/scene_registry.hpp"
#include "engine/script_player.hpp"
#include "main/demo_scenes.hpp"
#include "support/test_game.hpp"

namespace padaro {
namespace {

class DemoKontesScriptTest : public padaro_test::TestGame {
 protected:
  // Plays the script against the demo and gives the demo's result line.
  std::string mainkan(const std::string& demo, const std::string& skrip) {
    std::ifstream f(std::string(eng::Engine::data_root()) + "/tests/fixtures/scripts/" + skrip);
    std::stringstream isi;
    isi << f.rdbuf();
    std::string error;
    std::optional<eng::ScriptPlayer> sp = eng::ScriptPlayer::parse(isi.str(), &error);
    EXPECT_TRUE(sp) << error;
    if (!sp) return {};
    sp->find_text = [](eng::SceneTree& t, const std::string& text) -> std::optional<eng::Vector2> {
      eng::Control* c = eng::Gui::of(t).find_control_showing(text);
      if (!c) return std::nullopt;
      return c->get_screen_rect().center();
    };
    register_demo_scenes();
    EXPECT_TRUE(tree().change_scene("demo/" + demo));
    for (int i = 0; i < 60 * 120 && !sp->finished() && !sp->wants_quit(); ++i) {
      sp->before_frame(tree());
      step();
      (void)sp->take_shots();
    }
    EXPECT_TRUE(sp->wants_quit());
    std::string hasil;
    for (const std::string& t : screen_texts())
      if (t.rfind(demo + ": ", 0) == 0) hasil = t;
    eng::SceneRegistry::clear();
    return hasil;
  }
};

TEST_F(DemoKontesScriptTest, TheKiteFightScriptCatchesJamalsKite) {
  EXPECT_EQ(mainkan("layangan", "layangan.txt"), R"(layangan: {"peringkat": 4, "bonus": 1})");
}

TEST_F(DemoKontesScriptTest, TheShootOutScriptPlaysAllTenShots) {
  EXPECT_EQ(mainkan("bola", "bola.txt"),
            R"(bola: {"gol": 1, "gol_jamal": 4, "tembakan": 5, "main": true, "tuntas": true, "hasil": -1})");
}

}  // namespace
}  // namespace padaro
