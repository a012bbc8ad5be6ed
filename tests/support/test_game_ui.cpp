// TestGame's UI helpers: what a player sees and taps.
#include "engine/button.hpp"
#include "engine/gui.hpp"
#include "engine/label.hpp"
#include "engine/rich_text_label.hpp"
#include "phone/phone_ui.hpp"
#include "support/test_game.hpp"

namespace padaro_test {
namespace {

// Queues whatever emulate_touch_from_mouse makes of a mouse event, so the helpers here send that
// set and not the bare event. The events wait in the tree, which is why the callers step
// afterwards.
void push_mouse(eng::SceneTree& tree, eng::InputEvent event) {
  for (eng::InputEvent& e : eng::emulate_touch_from_mouse(event)) tree.push_input(std::move(e));
}

}  // namespace

// A failed ASSERT returns from this helper alone; the calling test runs on unless it checks for a
// fatal failure itself.
void TestGame::buka_aplikasi_ponsel(const std::string& app) {
  tap_key(eng::Key::P);
  run_seconds(0.4);
  ASSERT_TRUE(padaro::PhoneUI::is_open());
  ASSERT_TRUE(tap_control_with_text(app)) << app;
}

bool TestGame::tap_control_with_text(const std::string& text) {
  eng::Control* target = eng::Gui::of(tree()).find_control_showing(text);
  if (!target) return false;
  // The wait runs frames, and a frame may free the control, so the weak reference is checked
  // before target is used again.
  eng::WeakRef<eng::Control> ref(target);
  wait_until_tappable(target);
  if (!ref) return false;
  // Read after the wait, so a control that moved meanwhile is tapped where it now stands.
  eng::Vector2 at = target->get_screen_rect().center();
  push_mouse(tree(), eng::MouseMotionEvent{.position = at});
  push_mouse(tree(), eng::MouseButtonEvent{.button = eng::MouseButton::LEFT, .position = at, .pressed = true});
  // The frame between press and release keeps the two from being handled together.
  step();
  push_mouse(tree(), eng::MouseButtonEvent{.button = eng::MouseButton::LEFT, .position = at, .pressed = false});
  step();
  return true;
}

void TestGame::pointer_down(eng::Vector2 at) {
  _pointer_held = true;
  push_mouse(tree(), eng::MouseMotionEvent{.position = at});
  push_mouse(tree(), eng::MouseButtonEvent{.button = eng::MouseButton::LEFT, .position = at, .pressed = true});
  step();
}

void TestGame::pointer_move(eng::Vector2 at) {
  // A move between pointer_down and pointer_up carries the left button's mask and so counts as a
  // drag; otherwise the mask is 0 and it is a hover.
  const uint32_t mask = _pointer_held ? eng::mouse_button_mask(eng::MouseButton::LEFT) : 0u;
  push_mouse(tree(), eng::MouseMotionEvent{.position = at, .button_mask = mask});
  step();
}

void TestGame::pointer_up(eng::Vector2 at) {
  _pointer_held = false;
  push_mouse(tree(), eng::MouseButtonEvent{.button = eng::MouseButton::LEFT, .position = at, .pressed = false});
  step();
}

void TestGame::wait_until_tappable(eng::Control* control) {
  eng::WeakRef<eng::Control> ref(control);
  // Gives up after 120 frames without reporting it, and stops early if the control is freed.
  for (int i = 0; i < 120 && ref && ref->is_press_guarded(); ++i) step();
}

void TestGame::wait_until_tappable(eng::Vector2 at) {
  wait_until_tappable(eng::Gui::of(tree()).control_at(at));
}

void TestGame::double_tap(eng::Vector2 at) {
  constexpr int JARAK = 9;  // frames between the presses
  for (int i = 0; i < 2; ++i) {
    push_mouse(tree(), eng::MouseButtonEvent{.button = eng::MouseButton::LEFT, .position = at, .pressed = true});
    step();
    push_mouse(tree(), eng::MouseButtonEvent{.button = eng::MouseButton::LEFT, .position = at, .pressed = false});
    // One frame after the first press plus 8 after its release puts the second press 9 frames
    // after the first. The second release needs a single frame.
    step(i == 0 ? JARAK - 1 : 1);
  }
}

std::vector<std::string> TestGame::screen_texts() {
  std::vector<std::string> out;
  for (eng::Control* c : root()->find_descendants<eng::Control>()) {
    if (!c->is_visible_in_tree()) continue;
    const std::string* text = nullptr;
    if (auto* l = dynamic_cast<eng::Label*>(c)) text = &l->displayed_text();
    if (auto* b = dynamic_cast<eng::Button*>(c)) text = &b->displayed_text();
    if (auto* r = dynamic_cast<eng::RichTextLabel*>(c)) {
      // The parsed text is a local value, so it is pushed here; text may point only at strings the
      // controls themselves keep.
      std::string parsed = r->get_parsed_text();
      if (!parsed.empty()) out.push_back(std::move(parsed));
    }
    if (text && !text->empty()) out.push_back(*text);
  }
  return out;
}

}  // namespace padaro_test
