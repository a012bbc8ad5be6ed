/*
 * Drives one key press through a scene tree and records, in a shared log, the order in which nodes
 * and the UI stage hear it. Each Listener appends to the log its test owns, and the tests compare
 * that log with the expected route, including where a handled event ends it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input.hpp"
#include "support/test_game.hpp"

using namespace eng;
using padaro_test::TestGame;

namespace {
class Listener : public Node {
 public:
  Listener(std::string name, std::vector<std::string>* log, bool handles)
      : Node(std::move(name)), _log(log), _handles(handles) {}

 protected:
  void _input(const InputEvent& ev) override {
    if (!ev.is_action_pressed("interact")) return;
    _log->push_back("input " + name());
    if (_handles) tree()->set_input_as_handled();
  }
  void _unhandled_input(const InputEvent& ev) override {
    if (ev.is_action_pressed("interact")) _log->push_back("unhandled " + name());
  }

 private:
  std::vector<std::string>* _log;
  bool _handles;
};

class RoutingTest : public TestGame {};
}  // namespace

TEST_F(RoutingTest, InputThenUiThenUnhandledLastChildFirst) {
  std::vector<std::string> log;
  root()->make_child<Listener>("World", &log, false);
  root()->make_child<Listener>("Hud", &log, false);
  bool ui_takes = false;
  tree().ui_input_stage = [&](const InputEvent& ev) {
    if (ev.is_pressed()) log.push_back("ui");
    return ui_takes;
  };
  press_key(Key::E);
  step();
  EXPECT_TRUE(Input::is_action_just_pressed("interact"));  // state is updated before routing
  EXPECT_EQ(log, (std::vector<std::string>{"input Hud", "input World", "ui", "unhandled Hud",
                                           "unhandled World"}));
  release_key(Key::E);
  step();
  log.clear();
  // Returning true from the UI stage ends the route: both _input calls have run by then, and
  // neither _unhandled_input follows.
  ui_takes = true;
  tap_key(Key::E);
  EXPECT_EQ(log, (std::vector<std::string>{"input Hud", "input World", "ui"}));
}

TEST_F(RoutingTest, HandledStopsTheRouteAndPausedNodesHearNothing) {
  std::vector<std::string> log;
  root()->make_child<Listener>("World", &log, false);
  auto* panel = root()->make_child<Listener>("Panel", &log, true);
  // Only Panel is ALWAYS, so with the tree paused World logs nothing; Panel marks the press
  // handled, so its own _unhandled_input stays silent too.
  panel->set_process_mode(ProcessMode::ALWAYS);
  tree().set_pause(true);
  tap_key(Key::E);
  EXPECT_EQ(log, std::vector<std::string>{"input Panel"});
}
