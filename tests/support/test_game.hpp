#pragma once
// TestGame: a fixture with a scene tree and no window, a temporary user folder, fixed seeds and
// a fake platform whose clock moves with the frames the test steps.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/control.hpp"
#include "engine/image.hpp"
#include "engine/input_event.hpp"
#include "engine/platform.hpp"
#include "engine/scene_tree.hpp"
#include "support/temp_user_dir.hpp"

namespace eng {
class SdlRenderer;
}
namespace padaro {
class SceneRouter;
}

namespace padaro_test {

// Puts every engine and game service back to its start state.
void reset_all_services();

class TestGame : public ::testing::Test {
 protected:
  static constexpr uint64_t SEED = 20261231;
  static constexpr double FRAME = 1.0 / 60.0;

  void SetUp() override;
  void TearDown() override;

  eng::SceneTree& tree() { return *_tree; }
  eng::Node* root() { return _tree->root(); }

  // Runs frames of dt, moving the fake real-time clock along.
  void step(int frames = 1, double dt = FRAME);
  void run_seconds(double seconds, double dt = FRAME);
  // One frame of the tree drawn on screen through a fresh viewport, over black, as read back.
  std::optional<eng::Image> draw_frame(eng::SdlRenderer& screen);

  // Input through the same path as the window: queued, routed at the next frame.
  void push(eng::InputEvent event);
  void press_key(eng::Key key);
  void release_key(eng::Key key);
  // Press, one frame, release, one frame.
  void tap_key(eng::Key key);
  void press_action(const std::string& action, float strength = 1.0f);
  void release_action(const std::string& action);

  // The game's map and world classes, and the run's own nodes as the program makes them before
  // the first scene (the calendar, then the map router). Returns the router.
  padaro::SceneRouter* siapkan_dunia();
  // The same with a "World" node and a player the router sets on each map it loads, as the
  // phone's map and ride apps need. Returns the router; its player() is the player.
  padaro::SceneRouter* siapkan_dunia_dan_pemain();

  eng::Platform::Fake platform;

 private:
  std::optional<test_support::TempUserDir> _user_dir;
  std::unique_ptr<eng::SceneTree> _tree;
  bool _pointer_held = false;

  // --- UI (tests/support/test_game_ui.cpp) ---------------------------------------------------
 protected:
  // Finds a visible Button, else a Label, showing text (as translated) and clicks its centre
  // with the mouse as the window does (touch emulation included): press, a frame, release, a
  // frame. Among several, the one a click there would reach. False when none shows it. It
  // first waits until the control takes presses (wait_until_tappable).
  bool tap_control_with_text(const std::string& text);
  // The phone opened with its key as a player does (a PhoneButton on the HUD), then the app
  // showing app tapped on its home screen; the app's own opening is the caller's to wait out.
  void buka_aplikasi_ponsel(const std::string& app);
  // The left button at a screen point as the window sends it (touch emulation included); each
  // queues its event and runs one frame. pointer_move drags while the button is held.
  void pointer_down(eng::Vector2 at);
  void pointer_move(eng::Vector2 at);
  void pointer_up(eng::Vector2 at);
  // Steps until a press on the control (or on what lies at the screen point) is no longer
  // swallowed by the guard of a panel that just appeared: a player reads before tapping. Tests
  // of the early tap itself push their events without it.
  void wait_until_tappable(eng::Control* control);
  void wait_until_tappable(eng::Vector2 at);
  // Two quick clicks at one point, their presses 150 ms apart (a player's double tap), and a
  // frame after the second release.
  void double_tap(eng::Vector2 at);
  // The texts shown by visible Labels, Buttons and RichTextLabels (tags stripped), in tree
  // order, empty ones left out.
  std::vector<std::string> screen_texts();
};

}  // namespace padaro_test
