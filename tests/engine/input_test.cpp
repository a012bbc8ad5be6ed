/*
 * Checks how key, mouse, touch and code-made events turn into action state, and how that state is
 * polled. The tests feed events to Input, with the bindings kept in InputMap, then read back
 * strength, held state and the just-pressed and just-released edges. Those edges depend on the
 * frame counters in Engine, so the tests advance process and physics frames by hand. All three
 * keep static state, so the fixture resets it around the tests that use it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/input_event.hpp"
#include "engine/input_map.hpp"

using namespace eng;

namespace {

// Wraps a KeyEvent in an InputEvent; echo marks an auto-repeat of a held key rather than a fresh
// press.
InputEvent key(Key k, bool pressed, bool echo = false) {
  return KeyEvent{.key = k, .pressed = pressed, .echo = echo};
}

class InputTest : public ::testing::Test {
 protected:
  // Bindings, held actions and frame counters are static, so whatever one test left behind would
  // otherwise decide what the next one sees.
  void SetUp() override {
    Engine::_reset_counters();
    InputMap::load_defaults();
    Input::reset();
  }
  // Tests erase and add bindings, so the defaults are put back for whatever runs after this
  // fixture as well.
  void TearDown() override {
    InputMap::load_defaults();
    Input::reset();
  }

  // What process code and the physics steps of one frame saw of an action.
  struct FrameView {
    // One entry per physics step, in order; empty when the frame ran no step.
    std::vector<bool> physics;
    bool process = false;
  };
  // One frame: events (or code) first, then `steps` physics steps, then process.
  template <class Fn>
  FrameView frame(const std::string& action, int steps, Fn&& before_physics) {
    // The callback runs after the process frame begins and before any physics step, so its press
    // belongs to this frame and the first step can see it. Process is polled last, outside the
    // physics begin and end pair, so the same query then answers for the process frame.
    Engine::_begin_process_frame();
    before_physics();
    FrameView view;
    for (int i = 0; i < steps; ++i) {
      Engine::_begin_physics_frame();
      view.physics.push_back(Input::is_action_just_pressed(action));
      Engine::_end_physics_frame();
    }
    view.process = Input::is_action_just_pressed(action);
    return view;
  }
  FrameView frame(const std::string& action, int steps) { return frame(action, steps, [] {}); }
};

// An action stays held while any holder remains, be it a bound key or code, and its strength is
// the largest among them. Here the key gives 1.0 and code 0.4: the result is 1.0 until the key
// comes up, then 0.4, then 0 once code lets go.
TEST_F(InputTest, KeyAndCodeHoldOneActionUntilBothLetGo) {
  Input::parse_input_event(key(Key::A, true));
  Input::action_press("move_left", 0.4f);
  EXPECT_FLOAT_EQ(Input::get_action_strength("move_left"), 1.0f);  // the strongest holder

  Input::parse_input_event(key(Key::A, false));
  EXPECT_TRUE(Input::is_action_pressed("move_left"));
  EXPECT_FLOAT_EQ(Input::get_action_strength("move_left"), 0.4f);

  Input::action_release("move_left");
  EXPECT_FALSE(Input::is_action_pressed("move_left"));
  EXPECT_FLOAT_EQ(Input::get_action_strength("move_left"), 0.0f);

  // The other order, with two keys bound to the same action.
  Input::action_press("move_left", 0.7f);
  // LEFT and A count as separate holders, so after code and LEFT have let go, A alone keeps
  // move_left pressed.
  Input::parse_input_event(key(Key::LEFT, true));
  Input::parse_input_event(key(Key::A, true));
  Input::action_release("move_left");
  Input::parse_input_event(key(Key::LEFT, false));
  EXPECT_TRUE(Input::is_action_pressed("move_left"));
  Input::parse_input_event(key(Key::A, false));
  EXPECT_FALSE(Input::is_action_pressed("move_left"));
  EXPECT_FALSE(Input::is_key_pressed(Key::A));
}

TEST_F(InputTest, OneKeyPressesEveryActionBoundToIt) {
  Input::parse_input_event(key(Key::LEFT, true));
  EXPECT_TRUE(Input::is_action_pressed("move_left"));
  EXPECT_TRUE(Input::is_action_pressed("ui_left"));
  EXPECT_TRUE(Input::is_key_pressed(Key::LEFT));
  Input::parse_input_event(key(Key::LEFT, false));
  EXPECT_FALSE(Input::is_action_pressed("move_left"));
  EXPECT_FALSE(Input::is_action_pressed("ui_left"));
}

TEST_F(InputTest, KeyUnboundWhileHeldStillReleasesItsAction) {
  Input::parse_input_event(key(Key::E, true));
  // The binding is gone by the time the release arrives, so a release that relied on the current
  // bindings would find nothing and leave interact stuck.
  InputMap::action_erase_events("interact");
  Input::parse_input_event(key(Key::E, false));
  EXPECT_FALSE(Input::is_action_pressed("interact"));
}

TEST_F(InputTest, CodePressUpdatesStrengthAndClamps) {
  EXPECT_TRUE(Input::action_press("move_up", 0.3f));
  // A further code press replaces the value of the one before instead of adding a holder, so the
  // single action_release below ends all three.
  Input::action_press("move_up", 0.9f);
  EXPECT_FLOAT_EQ(Input::get_action_strength("move_up"), 0.9f);
  Input::action_press("move_up", 3.0f);
  EXPECT_FLOAT_EQ(Input::get_action_strength("move_up"), 1.0f);
  // An ActionEvent is a holder apart from action_press: once action_release drops the 1.0, its 0.2
  // remains.
  Input::parse_input_event(ActionEvent{.action = "move_up", .pressed = true, .strength = 0.2f});
  EXPECT_FLOAT_EQ(Input::get_action_strength("move_up"), 1.0f);  // the strongest, not the latest
  Input::action_release("move_up");
  EXPECT_FLOAT_EQ(Input::get_action_strength("move_up"), 0.2f);
  EXPECT_FALSE(Input::action_press("no_such_action"));
  EXPECT_FALSE(Input::is_action_pressed("no_such_action"));
}

TEST_F(InputTest, AxisAndVector) {
  struct Case {
    // Strengths for the four directions; zero means the action is not pressed at all.
    float left, right, up, down;
    // Empty leaves the choice to the actions' own deadzones.
    std::optional<float> deadzone;
    Vector2 expected;
  };
  // With x = right - left and y = down - up, a length up to the deadzone d gives zero, one between
  // d and 1 becomes (length - d) / (1 - d), and a longer one is cut to 1. For 0.75 with d = 0.5
  // that is 0.25 / 0.5 = 0.5.
  const Case cases[] = {
      {0, 1, 0, 1, {}, {0.70710677f, 0.70710677f}},  // diagonal keys: length 1, not √2
      {1, 0, 0, 0, {}, {-1, 0}},
      {1, 1, 0, 0, {}, {0, 0}},                 // opposites cancel
      {0, 0.15f, 0, 0, {}, {0, 0}},             // below the default 0.2
      {0, 0.2f, 0, 0, {}, {0, 0}},              // at the deadzone
      {0, 0.6f, 0, 0, {}, {0.5f, 0}},           // rescaled: (0.6 − 0.2) / 0.8
      {0, 0.21f, 0, 0, {}, {0.0125f, 0}},       // just past the deadzone starts near 0
      {0, 0.75f, 0, 0, 0.5f, {0.5f, 0}},
      {0, 0.3f, 0.4f, 0, 0.0f, {0.3f, -0.4f}},  // no deadzone: raw
      {0, 0.6f, 0, 0.8f, {}, {0.6f, 0.8f}},     // length exactly 1 kept
  };
  for (const Case& c : cases) {
    // Drops the presses of the previous row, which would otherwise still be held.
    Input::reset();
    if (c.left > 0) Input::action_press("move_left", c.left);
    if (c.right > 0) Input::action_press("move_right", c.right);
    if (c.up > 0) Input::action_press("move_up", c.up);
    if (c.down > 0) Input::action_press("move_down", c.down);
    SCOPED_TRACE(::testing::Message() << c.left << " " << c.right << " " << c.up << " " << c.down);
    Vector2 v = Input::get_vector("move_left", "move_right", "move_up", "move_down", c.deadzone);
    EXPECT_NEAR(v.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(v.y, c.expected.y, 1e-5f);
    // The axis is the plain difference of strengths, with no deadzone or rescaling: 0.15 to the
    // right stays 0.15 here although the vector is zero.
    EXPECT_FLOAT_EQ(Input::get_axis("move_left", "move_right"), c.right - c.left);
  }
}

TEST_F(InputTest, VectorUsesTheActionsOwnDeadzones) {
  for (const char* name : {"l", "r", "u", "d"}) ASSERT_TRUE(InputMap::add_action(name, 0.5f));
  EXPECT_FALSE(InputMap::add_action("l", 0.1f));  // existing action kept as it is
  EXPECT_FLOAT_EQ(InputMap::action_get_deadzone("l"), 0.5f);
  // With every deadzone at 0.5, a strength of 0.75 becomes (0.75 - 0.5) / 0.5 = 0.5, while the
  // later 0.45 falls inside the deadzone and gives zero.
  Input::action_press("r", 0.75f);
  Vector2 v = Input::get_vector("l", "r", "u", "d");
  EXPECT_NEAR(v.x, 0.5f, 1e-5f);
  Input::action_press("r", 0.45f);
  EXPECT_EQ(Input::get_vector("l", "r", "u", "d"), Vector2{});
}

TEST_F(InputTest, JustPressedHoldsForOneProcessFrameAndOnePhysicsStep) {
  // Pressed before the steps: the first step of the frame sees it, the second does not.
  FrameView f1 = frame("interact", 2, [] { Input::parse_input_event(key(Key::E, true)); });
  EXPECT_EQ(f1.physics, (std::vector<bool>{true, false}));
  EXPECT_TRUE(f1.process);
  // The key is still down in this second frame, so the action stays pressed while the edge does
  // not come back.
  FrameView f2 = frame("interact", 1);
  EXPECT_EQ(f2.physics, (std::vector<bool>{false}));
  EXPECT_FALSE(f2.process);
  EXPECT_TRUE(Input::is_action_pressed("interact"));
}

// A frame without physics steps uses up only the process edge. The press is kept for physics until
// a step runs, here two frames later, and process does not see it again.
TEST_F(InputTest, JustPressedReachesPhysicsInALaterFrameWhenAFrameHasNoStep) {
  FrameView f1 = frame("move_up", 0, [] { Input::action_press("move_up"); });
  EXPECT_TRUE(f1.process);
  FrameView f2 = frame("move_up", 0);
  EXPECT_FALSE(f2.process);
  FrameView f3 = frame("move_up", 2);
  EXPECT_EQ(f3.physics, (std::vector<bool>{true, false}));
  EXPECT_FALSE(f3.process);
}

// A press made inside a step counts for that step and for the process poll of the same frame, but
// not for the next step, so physics code does not act on it twice.
TEST_F(InputTest, PressFromPhysicsCodeIsSeenByThatStep) {
  Engine::_begin_process_frame();
  Engine::_begin_physics_frame();
  Input::action_press("move_down");
  EXPECT_TRUE(Input::is_action_just_pressed("move_down"));
  Engine::_end_physics_frame();
  EXPECT_TRUE(Input::is_action_just_pressed("move_down"));  // process of the same frame
  Engine::_begin_physics_frame();
  EXPECT_FALSE(Input::is_action_just_pressed("move_down"));
  Engine::_end_physics_frame();
}

TEST_F(InputTest, JustReleasedAndATapWithinOneFrame) {
  Engine::_begin_process_frame();
  Input::parse_input_event(key(Key::SPACE, true));
  Engine::_begin_process_frame();
  Input::parse_input_event(key(Key::SPACE, false));
  EXPECT_TRUE(Input::is_action_just_released("ui_accept"));
  EXPECT_FALSE(Input::is_action_just_pressed("ui_accept"));
  // The first physics step after the release reports it too, although the polls above already
  // asked: reading an edge does not consume it.
  Engine::_begin_physics_frame();
  EXPECT_TRUE(Input::is_action_just_released("ui_accept"));
  Engine::_end_physics_frame();

  // Pressed and released before anyone polled: both edges are still reported.
  Engine::_begin_process_frame();
  // The action is up again by the time it is polled, so the edges can't be worked out from the
  // held state; press and release must each be remembered.
  Input::parse_input_event(key(Key::SPACE, true));
  Input::parse_input_event(key(Key::SPACE, false));
  EXPECT_FALSE(Input::is_action_pressed("ui_accept"));
  EXPECT_TRUE(Input::is_action_just_pressed("ui_accept"));
  EXPECT_TRUE(Input::is_action_just_released("ui_accept"));
  Engine::_begin_process_frame();
  EXPECT_FALSE(Input::is_action_just_pressed("ui_accept"));
  EXPECT_FALSE(Input::is_action_just_released("ui_accept"));
}

// The edge belongs to the action, not to the holder: it fires when the action goes from no holder
// to one. A is still down, so the code press in the second frame adds a holder but no new press.
TEST_F(InputTest, SecondHolderDoesNotPressAgain) {
  frame("move_left", 1, [] { Input::parse_input_event(key(Key::A, true)); });
  FrameView f2 = frame("move_left", 1, [] { Input::action_press("move_left", 0.5f); });
  EXPECT_EQ(f2.physics, (std::vector<bool>{false}));
  EXPECT_FALSE(f2.process);
}

TEST_F(InputTest, EchoNeitherPressesAgainNorCountsAsAPressByDefault) {
  frame("move_right", 1, [] { Input::parse_input_event(key(Key::D, true)); });
  InputEvent echo = key(Key::D, true, true);
  FrameView f2 = frame("move_right", 1, [&] { Input::parse_input_event(echo); });
  EXPECT_EQ(f2.physics, (std::vector<bool>{false}));
  EXPECT_FALSE(f2.process);
  EXPECT_TRUE(Input::is_action_pressed("move_right"));
  // Repeats of a key whose press was never seen (it went down in another window) press nothing.
  Input::parse_input_event(key(Key::W, true, true));
  EXPECT_FALSE(Input::is_action_pressed("move_up"));
  EXPECT_FALSE(Input::is_key_pressed(Key::W));

  EXPECT_TRUE(echo.is_echo());
  // An echo is skipped unless the caller asks for it, which keeps a held key from firing a
  // one-shot action again and again. is_action asks only whether the event belongs to the action,
  // so the echo passes there.
  EXPECT_FALSE(echo.is_action_pressed("move_right"));
  EXPECT_TRUE(echo.is_action_pressed("move_right", Echo::INCLUDE));
  EXPECT_TRUE(echo.is_action("move_right"));
  EXPECT_TRUE(key(Key::D, false).is_action_released("move_right"));
  EXPECT_FALSE(key(Key::D, false).is_action_pressed("move_right"));
  EXPECT_FALSE(key(Key::W, true).is_action("move_right"));
}

TEST_F(InputTest, EventMatchesKeysButtonsAndActionEvents) {
  // The start values differ from the expected ones, so the checks prove that event_matches wrote
  // both. The out-parameters are optional, as the call without them shows.
  bool pressed = false;
  float strength = -1.0f;
  EXPECT_TRUE(InputMap::event_matches(key(Key::ESCAPE, true), "ui_cancel", &pressed, &strength));
  EXPECT_TRUE(pressed);
  EXPECT_FLOAT_EQ(strength, 1.0f);
  EXPECT_FALSE(InputMap::event_matches(key(Key::ESCAPE, true), "no_such_action"));

  // An ActionEvent matches by the action name it carries and reports its own strength, where a key
  // reports 1.0.
  InputEvent half = ActionEvent{.action = "move_up", .pressed = true, .strength = 0.5f};
  EXPECT_TRUE(InputMap::event_matches(half, "move_up", &pressed, &strength));
  EXPECT_FLOAT_EQ(strength, 0.5f);
  EXPECT_FALSE(half.is_action("move_down"));

  InputEvent click = MouseButtonEvent{.button = MouseButton::RIGHT, .pressed = true};
  // The same event object goes from no match to a match once the button is bound, so bindings are
  // looked up at each query and not stored in the event.
  EXPECT_FALSE(click.is_action("ui_cancel"));
  ASSERT_TRUE(InputMap::action_add_mouse_button("ui_cancel", MouseButton::RIGHT));
  EXPECT_TRUE(click.is_action_pressed("ui_cancel"));
  Input::parse_input_event(click);
  EXPECT_TRUE(Input::is_action_pressed("ui_cancel"));
  EXPECT_TRUE(Input::is_mouse_button_pressed(MouseButton::RIGHT));

  InputEvent moved = MouseMotionEvent{.position = {5, 6}};
  EXPECT_FALSE(moved.is_action("ui_cancel"));
  Input::parse_input_event(moved);
  EXPECT_EQ(Input::mouse_position(), (Vector2{5, 6}));
}

TEST_F(InputTest, MapEditing) {
  EXPECT_EQ(InputMap::action_get_keys("move_left"), (std::vector<Key>{Key::LEFT, Key::A}));
  EXPECT_FALSE(InputMap::action_add_key("nope", Key::A));
  EXPECT_FALSE(InputMap::action_add_key("move_left", Key::NONE));
  EXPECT_TRUE(InputMap::action_add_key("move_left", Key::A));  // twice is harmless
  // True from action_add_key means the key is bound, not that the list grew, so the count stays at
  // two. False is the answer for an unknown action or Key::NONE.
  EXPECT_EQ(InputMap::action_get_keys("move_left").size(), 2u);

  InputMap::erase_action("move_left");
  EXPECT_FALSE(InputMap::has_action("move_left"));
  // With the action erased, its former key no longer reaches it, and polling the missing name
  // gives false.
  Input::parse_input_event(key(Key::A, true));
  EXPECT_FALSE(Input::is_action_pressed("move_left"));

  InputMap::load_defaults();
  for (const char* name : {"move_left", "move_right", "move_up", "move_down", "interact",
                           "ui_accept", "ui_cancel", "ui_left", "ui_right", "ui_up", "ui_down",
                           "ui_focus_next"}) {
    EXPECT_TRUE(InputMap::has_action(name)) << name;
    EXPECT_FALSE(InputMap::action_get_keys(name).empty()) << name;
  }
}

TEST_F(InputTest, MouseLeftButtonAlsoArrivesAsEmulatedTouchOfFingerZero) {
  // The result is the list of events to deliver, in order: the emulated touch or drag first, then
  // the mouse event it came from. The emulated flag lets a receiver tell it from a real finger.
  auto emulated = [](const InputEvent& ev) { return emulate_touch_from_mouse(ev); };

  auto down = emulated(MouseButtonEvent{.button = MouseButton::LEFT, .position = {10, 20},
                                        .pressed = true});
  ASSERT_EQ(down.size(), 2u);
  const TouchEvent* t = down[0].as<TouchEvent>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->finger, 0);
  EXPECT_TRUE(t->pressed);
  EXPECT_TRUE(t->emulated);
  EXPECT_EQ(t->position, (Vector2{10, 20}));
  EXPECT_TRUE(down[1].is<MouseButtonEvent>());

  // The pressed field is left at its default of false, which makes this the release.
  auto up = emulated(MouseButtonEvent{.button = MouseButton::LEFT, .position = {1, 2}});
  ASSERT_EQ(up.size(), 2u);
  ASSERT_TRUE(up[0].is<TouchEvent>());
  EXPECT_FALSE(up[0].is_pressed());
  EXPECT_TRUE(up[0].as<TouchEvent>()->emulated);

  // A motion event names no single button, so the left bit in button_mask is what makes it a drag;
  // with no button or only the right one held it passes alone.
  auto drag = emulated(MouseMotionEvent{.position = {4, 4}, .relative = {1, -1},
                                        .button_mask = mouse_button_mask(MouseButton::LEFT)});
  ASSERT_EQ(drag.size(), 2u);
  const DragEvent* d = drag[0].as<DragEvent>();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->finger, 0);
  EXPECT_TRUE(d->emulated);
  EXPECT_EQ(d->relative, (Vector2{1, -1}));

  // Everything else passes alone.
  EXPECT_EQ(emulated(MouseMotionEvent{.position = {4, 4}}).size(), 1u);
  EXPECT_EQ(
      emulated(MouseMotionEvent{.button_mask = mouse_button_mask(MouseButton::RIGHT)}).size(),
      1u);
  EXPECT_EQ(emulated(MouseButtonEvent{.button = MouseButton::RIGHT, .pressed = true}).size(), 1u);
  EXPECT_EQ(emulated(TouchEvent{.finger = 1, .pressed = true}).size(), 1u);
  EXPECT_EQ(emulated(key(Key::E, true)).size(), 1u);
}

TEST_F(InputTest, TransformedCopiesMovePositionsOnly) {
  InputEvent motion = MouseMotionEvent{.position = {10, 20}, .relative = {2, 4}};
  // Positions are scaled, then offset: x is 10 * 0.5 - 1 = 4 and y is 20 * 2 + 1 = 41. Relative
  // motion is a difference between two points, so it takes the scale but not the offset, giving
  // (1, 8).
  InputEvent local = motion.xformed_by({0.5f, 2.0f}, {-1, 1});
  EXPECT_EQ(*local.position(), (Vector2{4, 41}));
  EXPECT_EQ(local.as<MouseMotionEvent>()->relative, (Vector2{1, 8}));
  EXPECT_EQ(*motion.position(), (Vector2{10, 20}));  // the original is untouched

  InputEvent touch = TouchEvent{.finger = 2, .position = {3, 3}, .pressed = true};
  InputEvent moved = touch.xformed_by({1, 1}, {7, 0});
  EXPECT_EQ(*moved.position(), (Vector2{10, 3}));
  EXPECT_EQ(moved.as<TouchEvent>()->finger, 2);

  // A rotation by a quarter turn: relative motion turns with it.
  InputEvent drag = DragEvent{.position = {1, 0}, .relative = {1, 0}};
  // The function sends (x, y) to (-y, x), so position and relative motion both go from (1, 0) to
  // (0, 1).
  InputEvent turned = drag.mapped([](Vector2 p) { return Vector2{-p.y, p.x}; });
  EXPECT_EQ(*turned.position(), (Vector2{0, 1}));
  EXPECT_EQ(turned.as<DragEvent>()->relative, (Vector2{0, 1}));

  // A key event has no position, so the optional must be checked before it is dereferenced;
  // transforming such an event still gives a key event.
  EXPECT_FALSE(key(Key::A, true).position().has_value());
  EXPECT_TRUE(key(Key::A, true).xformed_by({2, 2}, {1, 1}).is<KeyEvent>());
}

TEST(KeyNames, RoundTripAndSpellings) {
  std::set<std::string> seen;
  int named = 0;
  // Walks the numeric values instead of a list of keys, so a new key below 256 is covered without
  // touching the loop. Values without a name are skipped.
  for (int i = 1; i < 256; ++i) {
    Key k = static_cast<Key>(i);
    std::string_view name = key_name(k);
    if (name.empty()) continue;
    ++named;
    EXPECT_EQ(key_from_name(name), k) << name;
    EXPECT_TRUE(seen.insert(std::string(name)).second) << "duplicate " << name;
  }
  // This holds only while ALT is the last key and the values run from 1 without gaps; a named key
  // added after ALT makes the count one too high, and this line must then name the new last key.
  EXPECT_EQ(named, static_cast<int>(Key::ALT));  // every key but NONE has a name

  struct Case {
    const char* name;
    Key key;
  };
  // Lookup ignores case and takes aliases such as Return and Esc, but it wants the whole name:
  // Spacebar does not match through its Space prefix. Unknown and empty names give NONE.
  const Case cases[] = {
      {"Space", Key::SPACE}, {"space", Key::SPACE},     {"A", Key::A},
      {"e", Key::E},         {"7", Key::DIGIT_7},       {"F1", Key::F1},
      {"f12", Key::F12},     {"PageDown", Key::PAGE_DOWN}, {"Return", Key::ENTER},
      {"Esc", Key::ESCAPE},  {"Left", Key::LEFT},       {"", Key::NONE},
      {"Spacebar", Key::NONE}, {"F13", Key::NONE},
  };
  for (const Case& c : cases) EXPECT_EQ(key_from_name(c.name), c.key) << c.name;
  EXPECT_EQ(key_name(Key::PAGE_UP), "PageUp");
  EXPECT_EQ(key_name(Key::NONE), "");
}

}  // namespace
