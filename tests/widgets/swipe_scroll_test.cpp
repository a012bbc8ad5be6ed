#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/canvas_layer.hpp"
#include "support/test_game.hpp"
#include "widgets/swipe_scroll.hpp"

using namespace eng;
using padaro::SwipeScroll;
using padaro_test::TestGame;

namespace {

// A vertical list of 40 buttons, 50 px each, in a 300 × 200 area at (100, 100).
class SwipeScrollTest : public TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    area = root()->make_child<SwipeScroll>();
    area->set_position({100, 100});
    area->set_size({300, 200});
    area->set_horizontal_scroll_mode(ScrollMode::DISABLED);
    auto* list = area->make_child<VBoxContainer>();
    list->add_theme_constant_override("separation", 0);
    for (int i = 0; i < 40; ++i) {
      auto* b = list->make_child<Button>();
      b->set_text("B" + std::to_string(i));
      b->set_custom_minimum_size({0, 50});
      b->pressed.connect([this, i] { pressed.push_back(i); });
      buttons.push_back(b);
    }
    step();
  }

  // As the window sends mouse events: each with the touch made from it, one frame each.
  void mouse(InputEvent event) {
    for (InputEvent& e : emulate_touch_from_mouse(event)) push(std::move(e));
    step();
  }
  void press(Vector2 at) { mouse(MouseButtonEvent{.position = at, .pressed = true}); }
  void release(Vector2 at) { mouse(MouseButtonEvent{.position = at, .pressed = false}); }
  void move(Vector2 at, int frames_between = 0) {
    if (frames_between > 0) step(frames_between);
    mouse(MouseMotionEvent{.position = at, .button_mask = mouse_button_mask(MouseButton::LEFT)});
  }
  // Press at from, move up by dy in steps, release; the finger goes up (content scrolls down).
  void drag_up(Vector2 from, int steps, float dy, int frames_between = 0) {
    press(from);
    Vector2 at = from;
    for (int i = 0; i < steps; ++i) {
      at.y -= dy;
      move(at, frames_between);
    }
    release(at);
  }

  SwipeScroll* area = nullptr;
  std::vector<Button*> buttons;
  std::vector<int> pressed;
};

TEST_F(SwipeScrollTest, TapBelowThresholdPressesTheButton) {
  press({150, 125});
  move({150, 119});  // 6 px: still a tap
  EXPECT_EQ(buttons[0]->get_draw_mode(), Button::DrawMode::PRESSED);
  release({150, 119});
  EXPECT_EQ(pressed, std::vector<int>{0});
  EXPECT_EQ(area->get_v_scroll(), 0);
}

TEST_F(SwipeScrollTest, DragFromAButtonScrollsAndChoosesNothing) {
  press({150, 275});
  move({150, 263});  // 12 px: the drag begins and cancels the button's press
  EXPECT_TRUE(area->is_dragging());
  EXPECT_TRUE(buttons[3]->is_disabled());
  EXPECT_NE(buttons[3]->get_draw_mode(), Button::DrawMode::PRESSED);
  for (int i = 0; i < 4; ++i) move({150, 263.0f - 12.0f * float(i + 1)}, 10);
  release({150, 215});
  // The content followed the finger: 60 px of travel after the press, nothing lost to the
  // threshold's first step and nothing counted twice for the touch made from the mouse.
  EXPECT_EQ(area->get_v_scroll(), 60);
  EXPECT_TRUE(pressed.empty());
  step();
  EXPECT_FALSE(buttons[3]->is_disabled());
  // The swallowed release leaves no pointer capture behind: the next tap works.
  press({150, 125});
  release({150, 125});
  EXPECT_EQ(pressed, std::vector<int>{1});  // 60 px down, the first row is B1
}

TEST_F(SwipeScrollTest, SlowDragStopsDeadAndFlickGlides) {
  drag_up({150, 280}, 5, 12.0f, 20);  // about 36 px/s
  const int after_slow = area->get_v_scroll();
  EXPECT_FALSE(area->is_gliding());
  run_seconds(1.0);
  EXPECT_EQ(area->get_v_scroll(), after_slow);

  drag_up({150, 290}, 6, 30.0f);  // 30 px a frame: a flick
  ASSERT_TRUE(area->is_gliding());
  const float v0 = area->kecepatan().length();
  const int at_release = area->get_v_scroll();
  step(60);  // one second
  const float v1 = area->kecepatan().length();
  EXPECT_NEAR(v1 / v0, std::exp(-4.5f), 1e-3f);
  EXPECT_GT(area->get_v_scroll(), at_release + 300);
  run_seconds(2.0);
  EXPECT_FALSE(area->is_gliding());
  EXPECT_FALSE(area->is_processing());
  // The glide's distance is speed over decay (give or take the first frame's step); whole-pixel
  // offsets do not eat the slow end.
  EXPECT_NEAR(area->get_v_scroll() - at_release, (v0 - SwipeScroll::KECEPATAN_BERHENTI) / 4.5f,
              v0 * float(FRAME));
}

TEST_F(SwipeScrollTest, LostReleaseDoesNotLeaveButtonsDisabled) {
  press({150, 275});
  move({150, 250});
  ASSERT_TRUE(buttons[3]->is_disabled());
  // The mouse moves on with its button up: the release went elsewhere.
  mouse(MouseMotionEvent{.position = {150, 240}});
  step();
  EXPECT_FALSE(area->is_dragging());
  EXPECT_FALSE(buttons[3]->is_disabled());
}

TEST_F(SwipeScrollTest, NewPressStopsTheGlide) {
  drag_up({150, 290}, 6, 30.0f);
  ASSERT_TRUE(area->is_gliding());
  press({150, 200});
  EXPECT_FALSE(area->is_gliding());
  const int held = area->get_v_scroll();
  step(30);
  EXPECT_EQ(area->get_v_scroll(), held);
  release({150, 200});
}

TEST_F(SwipeScrollTest, OffsetIsKeptAndClamped) {
  area->set_v_scroll(500);
  step(5);
  area->update_layout();
  EXPECT_EQ(area->get_v_scroll(), 500);
  // Past the end of the content: held at the last row.
  for (int i = 0; i < 12; ++i) drag_up({150, 290}, 6, 30.0f);
  run_seconds(3.0);
  EXPECT_EQ(area->get_v_scroll(), area->get_v_scroll_max());
  EXPECT_EQ(area->get_v_scroll_max(), 40 * 50 - 200);
  // Past the top.
  area->set_v_scroll(20);
  press({150, 120});
  for (int i = 1; i <= 8; ++i) move({150, 120.0f + 20.0f * float(i)}, 10);
  release({150, 280});
  EXPECT_EQ(area->get_v_scroll(), 0);
}

TEST_F(SwipeScrollTest, WheelScrollsByItsStep) {
  mouse(MouseButtonEvent{.button = MouseButton::WHEEL_DOWN, .position = {150, 150}, .pressed = true});
  mouse(MouseButtonEvent{.button = MouseButton::WHEEL_DOWN, .position = {150, 150}, .pressed = false});
  EXPECT_EQ(area->get_v_scroll(), ScrollContainer::WHEEL_STEP);
  mouse(MouseButtonEvent{.button = MouseButton::WHEEL_UP, .position = {150, 150}, .pressed = true});
  mouse(MouseButtonEvent{.button = MouseButton::WHEEL_UP, .position = {150, 150}, .pressed = true});
  EXPECT_EQ(area->get_v_scroll(), 0);
}

TEST_F(SwipeScrollTest, PressOutsideOrWhileHiddenIsIgnored) {
  drag_up({50, 290}, 6, 30.0f);  // left of the area
  EXPECT_EQ(area->get_v_scroll(), 0);
  area->hide();
  step();
  drag_up({150, 290}, 6, 30.0f);
  area->show();
  step();
  EXPECT_EQ(area->get_v_scroll(), 0);
  EXPECT_FALSE(area->is_gliding());
}

TEST_F(SwipeScrollTest, OverlayAboveTheAreaKeepsItsDrags) {
  auto* layer = root()->make_child<CanvasLayer>();
  layer->set_layer(28);
  auto* card = layer->make_child<Button>();
  card->set_position({120, 150});
  card->set_size({200, 120});
  int card_taps = 0;
  card->pressed.connect([&card_taps] { ++card_taps; });
  step();
  drag_up({200, 260}, 5, 20.0f);
  EXPECT_EQ(area->get_v_scroll(), 0);
  press({200, 200});
  release({200, 200});
  EXPECT_EQ(card_taps, 2);  // the drag's release was inside the card as well
  EXPECT_TRUE(pressed.empty());
}

TEST_F(SwipeScrollTest, RealTouchDragsAndTaps) {
  push(TouchEvent{.finger = 0, .position = {150, 280}, .pressed = true});
  step();
  for (int i = 1; i <= 4; ++i) {
    step(10);  // slowly: no glide afterwards
    push(DragEvent{.finger = 0, .position = {150, 280.0f - 15.0f * float(i)}, .relative = {0, -15}});
    step();
  }
  push(TouchEvent{.finger = 0, .position = {150, 220}, .pressed = false});
  step(2);
  EXPECT_EQ(area->get_v_scroll(), 60);
  EXPECT_TRUE(pressed.empty());
  push(TouchEvent{.finger = 0, .position = {150, 130}, .pressed = true});
  step();
  push(TouchEvent{.finger = 0, .position = {150, 130}, .pressed = false});
  step();
  EXPECT_EQ(pressed, std::vector<int>{1});
}

TEST_F(SwipeScrollTest, DragIsMeasuredInTheAreasOwnScale) {
  area->set_scale({2, 2});  // drawn twice as large: 60 screen px are 30 of the area's own
  step();
  press({150, 290});
  for (int i = 1; i <= 5; ++i) move({150, 290.0f - 12.0f * float(i)}, 10);
  release({150, 230});
  EXPECT_EQ(area->get_v_scroll(), 30);
}

// Per axis: a diagonal drag scrolls only the axes that scroll.
TEST_F(SwipeScrollTest, DiagonalDragFollowsTheEnabledAxes) {
  struct Case {
    ScrollMode h, v;
    bool moves_h, moves_v;
  };
  const Case cases[] = {
      {ScrollMode::AUTO, ScrollMode::AUTO, true, true},
      {ScrollMode::DISABLED, ScrollMode::AUTO, false, true},
      {ScrollMode::SHOW_NEVER, ScrollMode::DISABLED, true, false},
  };
  area->hide();
  for (const Case& c : cases) {
    auto* map = root()->make_child<SwipeScroll>();
    map->set_size({200, 200});
    map->set_horizontal_scroll_mode(c.h);
    map->set_vertical_scroll_mode(c.v);
    map->make_child<Control>()->set_custom_minimum_size({1000, 1000});
    step();
    press({150, 150});
    for (int i = 1; i <= 5; ++i) move({150.0f - 12.0f * float(i), 150.0f - 12.0f * float(i)}, 10);
    release({90, 90});
    EXPECT_EQ(map->get_h_scroll(), c.moves_h ? 60 : 0);
    EXPECT_EQ(map->get_v_scroll(), c.moves_v ? 60 : 0);
    map->queue_free();
    step();
  }
}

}  // namespace
