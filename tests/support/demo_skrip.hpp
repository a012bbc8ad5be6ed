#pragma once
// DemoSkripTest: plays a committed script on a demo scene as the headless game plays it (texts
// found on screen, a frame after each step), for tests that check where the run leaves the game.
// The scenes registered for it are cleared after the test.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "engine/engine.hpp"
#include "engine/gui.hpp"
#include "engine/scene_registry.hpp"
#include "engine/script_player.hpp"
#include "main/demo_scenes.hpp"
#include "support/test_game.hpp"

namespace padaro_test {

// Reads tests/fixtures/scripts/<script> and makes it ready to play as the headless game plays it
// (texts found on screen); a missing or unreadable script is a test failure and gives nothing.
inline std::optional<eng::ScriptPlayer> muat_skrip(const std::string& script) {
  std::ifstream f(std::string(eng::Engine::data_root()) + "/tests/fixtures/scripts/" + script);
  if (!f) {
    ADD_FAILURE() << script << ": cannot be read";
    return std::nullopt;
  }
  std::stringstream isi;
  isi << f.rdbuf();
  std::string error;
  std::optional<eng::ScriptPlayer> sp = eng::ScriptPlayer::parse(isi.str(), &error);
  if (!sp) {
    ADD_FAILURE() << script << ": " << error;
    return std::nullopt;
  }
  sp->find_text = [](eng::SceneTree& t, const std::string& text) -> std::optional<eng::Vector2> {
    eng::Control* c = eng::Gui::of(t).find_control_showing(text);
    if (!c) return std::nullopt;
    return c->get_screen_rect().center();
  };
  return sp;
}

class DemoSkripTest : public TestGame {
 protected:
  void TearDown() override {
    eng::SceneRegistry::clear();
    TestGame::TearDown();
  }

  // Opens scene (a registered demo) and plays tests/fixtures/scripts/<script> to its end, at most
  // menit minutes of frames, calling tiap_frame after each; true when the script got to its quit.
  bool mainkan(const std::string& scene, const std::string& script, const std::function<void()>& tiap_frame = {},
               int menit = 1) {
    std::optional<eng::ScriptPlayer> sp = muat_skrip(script);
    if (!sp) return false;
    padaro::register_demo_scenes();
    if (!tree().change_scene(scene)) {
      ADD_FAILURE() << "no scene " << scene;
      return false;
    }
    for (int i = 0; i < 60 * 60 * menit && !sp->finished() && !sp->wants_quit(); ++i) {
      sp->before_frame(tree());
      step();
      (void)sp->take_shots();
      if (tiap_frame) tiap_frame();
    }
    return sp->wants_quit();
  }
};

}  // namespace padaro_test
