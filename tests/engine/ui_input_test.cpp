/*
 * Sends mouse, touch and key events through the running game and checks who receives them, in what
 * order and in whose coordinates. Probes, buttons and a world node write lines to one log owned by
 * the fixture, and each check empties that log, so an expectation covers just what happened since
 * the last one. Pushed events are delivered by a step, which the mouse helpers do themselves while
 * the touch tests call it by hand. A mouse event is sent together with the touch emulated from it,
 * so the tests also cover how the two are kept from acting twice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/button.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/gui.hpp"
#include "engine/label.hpp"
#include "engine/panel.hpp"
#include "support/test_game.hpp"

using namespace eng;
using padaro_test::TestGame;

namespace {

// A control that notes the pointer events it gets (in its own coordinates) and may accept them.
class Probe : public Control {
 public:
  // The log is borrowed: the fixture owns it and must outlive the control. With accepts left false
  // the probe only listens, and its mouse filter decides how far an event travels.
  Probe(std::string name, std::vector<std::string>* log, Rect2 rect, bool accepts = false)
      : Control(std::move(name)), _log(log), _accepts(accepts) {
    set_position(rect.position);
    set_size(rect.size);
  }

 protected:
  void _gui_input(const InputEvent& event) override {
    std::string what = event.is<MouseButtonEvent>()   ? "button"
                       : event.is<MouseMotionEvent>() ? "motion"
                       : event.is<TouchEvent>()       ? "touch"
                       : event.is<DragEvent>()        ? "drag"
                                                      : "key";
    // Key events carry no position, so their line ends after the kind. Coordinates are cut to
    // whole numbers, and the tests use whole positions.
    if (auto p = event.position()) {
      what += " " + std::to_string(int(p->x)) + "," + std::to_string(int(p->y));
    }
    // Only touches carry the emulated mark in the log; a drag made from a mouse motion would read
    // like a real one.
    if (const auto* t = event.as<TouchEvent>(); t && t->emulated) what += " emulated";
    _log->push_back(name() + ": " + what);
    if (_accepts) accept_event();
  }

 private:
  std::vector<std::string>* _log;
  bool _accepts;
};

// The world behind the UI: notes what reaches _unhandled_input.
class World : public Node {
 public:
  // Named "World" so that a test can look it up again with find_child.
  explicit World(std::vector<std::string>* log) : Node("World"), _log(log) {}

 protected:
  // Motion and drag events are not logged here, so a test cannot tell from the log whether they
  // got this far.
  void _unhandled_input(const InputEvent& event) override {
    if (event.is<MouseButtonEvent>()) _log->push_back("world: button");
    if (event.is<TouchEvent>()) _log->push_back("world: touch");
    if (event.is<KeyEvent>()) _log->push_back("world: key");
  }

 private:
  std::vector<std::string>* _log;
};

class UiInputTest : public TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    // The world is there before any control a test adds, so each expected log also proves what did
    // not fall through the UI.
    root()->make_child<World>(&log);
  }
  // As the window sends a mouse event: with the touch made from it.
  void mouse(InputEvent event) {
    // One mouse event becomes several pushed events, all delivered in the same step. The touch
    // comes ahead of the button, which is why the logs read "world: touch" before "world: button".
    for (InputEvent& e : emulate_touch_from_mouse(event)) push(std::move(e));
    step();
  }
  void press(Vector2 at) { mouse(MouseButtonEvent{.position = at, .pressed = true}); }
  void release(Vector2 at) { mouse(MouseButtonEvent{.position = at, .pressed = false}); }
  void move(Vector2 at, bool held = false) {
    // The button mask is what tells a drag from plain hovering: held sets the left button's bit,
    // otherwise no button is down.
    mouse(MouseMotionEvent{.position = at,
                           .button_mask = held ? mouse_button_mask(MouseButton::LEFT) : 0u});
  }
  void click(Vector2 at) {
    press(at);
    release(at);
  }
  // The text is captured by value, so the handler does not depend on the caller's string. Handlers
  // a test connects to the same button write to the same log.
  Button* button(Node* parent, const std::string& text, Rect2 rect) {
    auto* b = parent->make_child<Button>();
    b->set_text(text);
    b->set_position(rect.position);
    b->set_size(rect.size);
    b->pressed.connect([this, text] { log.push_back(text + " pressed"); });
    return b;
  }
  std::vector<std::string> take_log() {
    std::vector<std::string> out;
    // The swap leaves the member empty, so the next check starts from nothing.
    out.swap(log);
    return out;
  }

  // Probes and the world keep its address, so it has to stay a member and cannot be replaced by a
  // local of a test.
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// One press at a point in screen coordinates against two nested probes. The inner one starts at
// (50, 50), so a press at (60, 60) reads 10,10 there and 60,60 in the outer one.
struct FilterCase {
  const char* name;
  MouseFilter outer, inner;
  bool inner_accepts;
  Vector2 at;
  Log expected;
};

// The emulated touch follows the mouse's verdict: where some probe stops or accepts the press, the
// world gets no touch either, and where none does it gets both.
TEST_F(UiInputTest, MouseFiltersStopPassAndIgnore) {
  const std::vector<FilterCase> cases = {
      {"pass goes up to a stopping parent", MouseFilter::STOP, MouseFilter::PASS, false, {60, 60},
       {"Inner: button 10,10", "Outer: button 60,60"}},
      {"accepting keeps it from the parent", MouseFilter::STOP, MouseFilter::PASS, true, {60, 60},
       {"Inner: button 10,10"}},
      {"stop keeps it from the parent", MouseFilter::STOP, MouseFilter::STOP, false, {60, 60},
       {"Inner: button 10,10"}},
      {"ignore is transparent", MouseFilter::STOP, MouseFilter::IGNORE, false, {60, 60},
       {"Outer: button 60,60"}},
      {"nothing stops: the world sees it", MouseFilter::PASS, MouseFilter::PASS, false, {60, 60},
       {"world: touch", "Inner: button 10,10", "Outer: button 60,60", "world: button"}},
      {"outside every control", MouseFilter::STOP, MouseFilter::STOP, false, {500, 500},
       {"world: touch", "world: button"}},
  };
  for (const FilterCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    auto* outer = root()->make_child<Probe>("Outer", &log, Rect2{0, 0, 200, 200});
    outer->set_mouse_filter(tc.outer);
    auto* inner = outer->make_child<Probe>("Inner", &log, Rect2{50, 50, 50, 50}, tc.inner_accepts);
    inner->set_mouse_filter(tc.inner);
    // A label over everything ignores the mouse, as labels do.
    outer->make_child<Label>()->set_anchors_preset(LayoutPreset::FULL_RECT);
    step();
    // Only the press is sent, so the expected logs hold no line for a release.
    press(tc.at);
    EXPECT_EQ(take_log(), tc.expected);
    outer->queue_free();
    // queue_free takes effect in a step. Without it the old probes would still lie under the next
    // case's press, and the emptied log keeps anything written meanwhile out of that case.
    step();
    take_log();
  }
}

// The press binds the pointer to A. Although (250, 50) lies over B, the motion and the release
// still go to A, and its coordinates run past its own width of 100.
TEST_F(UiInputTest, APressCapturesTheDragUntilRelease) {
  root()->make_child<Probe>("A", &log, Rect2{0, 0, 100, 100});
  auto* b = root()->make_child<Probe>("B", &log, Rect2{200, 0, 100, 100});
  step();
  press({50, 50});
  move({250, 50}, true);
  release({250, 50});
  // Everything went to A, in A's coordinates; the emulated touches reached no one.
  EXPECT_EQ(take_log(), (Log{"A: button 50,50", "A: motion 250,50", "A: button 250,50"}));
  // With the button up again the same point belongs to B, which starts at x = 200 and so reads
  // 50,50.
  move({250, 50});
  EXPECT_EQ(take_log(), (Log{"B: motion 50,50"}));
  EXPECT_EQ(Gui::of(tree()).hovered(), b);
}

// Each click delivers a mouse event and an emulated touch for both press and release. Acting on
// both would log the text twice.
TEST_F(UiInputTest, AClickWithItsEmulatedTouchPressesAButtonOnce) {
  auto* b = button(root(), "Mulai!", {100, 100, 120, 40});
  step();
  click({150, 120});
  EXPECT_EQ(take_log(), (Log{"Mulai! pressed"}));
  EXPECT_FALSE(b->is_pressed());

  // A real touch presses it too, and the finger's release is what counts.
  push(TouchEvent{.finger = 0, .position = {150, 120}, .pressed = true});
  // The press has to be delivered before the held state can be read; the button logs nothing until
  // the finger lifts.
  step();
  EXPECT_TRUE(b->is_pressed());
  push(TouchEvent{.finger = 0, .position = {150, 120}, .pressed = false});
  step();
  EXPECT_EQ(take_log(), (Log{"Mulai! pressed"}));
}

// Follows one button through its modes. The settings are changed on the same button, so the order
// of the blocks matters.
TEST_F(UiInputTest, ButtonPressesOnReleaseInsideOnly) {
  auto* b = button(root(), "Ya", {0, 0, 100, 50});
  b->button_down.connect([this] { log.push_back("down"); });
  b->button_up.connect([this] { log.push_back("up"); });
  step();

  press({10, 10});
  EXPECT_EQ(b->get_draw_mode(), Button::DrawMode::PRESSED);
  // Dragging out shows the button as normal but does not end the press: coming back inside and
  // releasing there still counts, as the next block checks.
  move({300, 300}, true);
  EXPECT_EQ(b->get_draw_mode(), Button::DrawMode::NORMAL);
  release({300, 300});
  // button_up fires wherever the release lands; the missing "Ya pressed" is what marks a cancelled
  // press.
  EXPECT_EQ(take_log(), (Log{"down", "up"}));

  press({10, 10});
  move({300, 300}, true);
  move({20, 20}, true);  // back inside before letting go
  release({20, 20});
  EXPECT_EQ(take_log(), (Log{"down", "up", "Ya pressed"}));

  b->set_keep_pressed_outside(true);
  press({10, 10});
  // The same release outside now counts as a press, because the button keeps its pressed state
  // there.
  release({300, 300});
  EXPECT_EQ(take_log(), (Log{"down", "up", "Ya pressed"}));

  b->set_disabled(true);
  click({10, 10});
  EXPECT_EQ(take_log(), Log{});
  EXPECT_EQ(b->get_draw_mode(), Button::DrawMode::DISABLED);

  b->set_disabled(false);
  b->set_toggle_mode(true);
  // Connected only now, so the earlier expectations hold no "on" or "off". In a toggling click the
  // new state is announced before the press itself.
  b->toggled.connect([this](bool on) { log.push_back(on ? "on" : "off"); });
  click({10, 10});
  click({10, 10});
  EXPECT_EQ(take_log(), (Log{"down", "up", "on", "Ya pressed", "down", "up", "off", "Ya pressed"}));
}

// Presses are tracked per finger. All events up to finger 1's release are delivered in a single
// step, so the bookkeeping must not depend on a frame passing between them.
TEST_F(UiInputTest, EachFingerPressesTheButtonUnderIt) {
  button(root(), "Kiri", {0, 0, 100, 100});
  button(root(), "Kanan", {200, 0, 100, 100});
  step();
  push(TouchEvent{.finger = 0, .position = {50, 50}, .pressed = true});
  push(TouchEvent{.finger = 1, .position = {250, 50}, .pressed = true});
  push(DragEvent{.finger = 1, .position = {260, 60}, .relative = {10, 10}});
  // Finger 1 lifting first does not press the button finger 0 holds.
  push(TouchEvent{.finger = 1, .position = {260, 60}, .pressed = false});
  step();
  EXPECT_EQ(take_log(), (Log{"Kanan pressed"}));
  push(TouchEvent{.finger = 0, .position = {50, 50}, .pressed = false});
  step();
  EXPECT_EQ(take_log(), (Log{"Kiri pressed"}));
}

// A panel under a press guard takes no press in its first moment after appearing (neither
// the mouse nor a finger, nor their releases, nor the world below), then works as usual; shown
// again, it guards again.
TEST_F(UiInputTest, AFreshlyShownPanelSwallowsEarlyPressesWithTheirReleases) {
  auto* panel = root()->make_child<Control>("Panel");
  panel->set_size({300, 300});
  // The guard is set on the panel but covers its children too: the button and the probe inside it
  // are what the presses below aim at.
  panel->set_press_guard(0.3);
  auto* probe = panel->make_child<Probe>("Probe", &log, Rect2{200, 0, 100, 100}, true);
  button(panel, "Ya", {0, 0, 100, 100});
  step();
  click({50, 50});
  push(TouchEvent{.finger = 1, .position = {50, 50}, .pressed = true});
  push(TouchEvent{.finger = 1, .position = {50, 50}, .pressed = false});
  // Finger 2 lands on the probe, which spans 200 to 300, and stays down while the guard runs out.
  push(TouchEvent{.finger = 2, .position = {250, 50}, .pressed = true});
  step();
  // A press that was swallowed keeps its drag and release away after the guard ran out.
  run_seconds(0.3);
  push(DragEvent{.finger = 2, .position = {260, 60}, .relative = {10, 10}});
  push(TouchEvent{.finger = 2, .position = {260, 60}, .pressed = false});
  step();
  EXPECT_EQ(take_log(), Log{});
  EXPECT_FALSE(panel->is_press_guarded());
  click({50, 50});
  EXPECT_EQ(take_log(), (Log{"Ya pressed"}));

  panel->hide();
  step();
  panel->show();
  // Read before any step, so showing the panel has to start the guard at once; the child reports
  // its parent's guard.
  EXPECT_TRUE(probe->is_press_guarded());
  click({50, 50});
  EXPECT_EQ(take_log(), Log{});
  run_seconds(0.3);
  click({50, 50});
  EXPECT_EQ(take_log(), (Log{"Ya pressed"}));
}

// A modal control holds the keys while it shows: the world and lower layers hear nothing, a
// focused control below it neither; its own layer still does. Hidden, it lets go.
TEST_F(UiInputTest, AModalPanelKeepsKeysFromEverythingBelowIt) {
  auto* bawah = root()->make_child<CanvasLayer>("Bawah");
  bawah->set_layer(5);
  auto* field = bawah->make_child<Probe>("Field", &log, Rect2{0, 0, 100, 100}, true);
  field->set_focus_mode(FocusMode::CLICK);
  auto* atas = root()->make_child<CanvasLayer>("Atas");
  atas->set_layer(10);
  auto* modal = atas->make_child<Control>("Modal");
  // The modal control lies away from the field's corner, so it blocks keys by being modal and not
  // by covering anything.
  modal->set_position({500, 500});
  modal->set_size({100, 100});
  modal->set_modal(true);
  auto* world = root()->find_child("World");
  step();
  click({50, 50});
  // What the click did is not part of this test; its lines are dropped before the keys are
  // checked.
  take_log();
  field->grab_focus();
  // The field really holds the focus here, so the silence that follows comes from the modal
  // control alone.
  ASSERT_TRUE(field->has_focus());

  tap_key(Key::A);
  EXPECT_EQ(take_log(), Log{});
  Gui& gui = Gui::of(tree());
  EXPECT_EQ(gui.modal(), modal);
  EXPECT_FALSE(gui.allows_input(*world));
  EXPECT_FALSE(gui.allows_input(*field));
  // The test goes by layer: the modal's own layer still gets input, while the lower layer's field
  // and the world do not.
  EXPECT_TRUE(gui.allows_input(*atas));

  modal->hide();
  tap_key(Key::A);
  // One tap is a press and a release, hence two lines. The field accepts both, so the world hears
  // neither until the focus is released.
  EXPECT_EQ(take_log(), (Log{"Field: key", "Field: key"}));
  field->release_focus();
  tap_key(Key::A);
  EXPECT_EQ(take_log(), (Log{"world: key", "world: key"}));
}

TEST_F(UiInputTest, TouchOnlyControlsSeeTouchesButNotTheMouse) {
  auto* stick = root()->make_child<Probe>("Stick", &log, Rect2{0, 0, 400, 400});
  // Without this the probe would log the mouse, as in the tests above. The world hears no button
  // either, so the click ends at the stick.
  stick->set_pointer_input(PointerInput::TOUCH);
  step();
  click({100, 100});
  // It sees the emulated touch (and may ignore it by its flag), never the mouse itself.
  EXPECT_EQ(take_log(), (Log{"Stick: touch 100,100 emulated", "Stick: touch 100,100 emulated"}));
  push(TouchEvent{.finger = 2, .position = {10, 20}, .pressed = true});
  // The finger moves to x = 500, outside the 400 wide stick, and the drag still arrives because
  // the touch began there.
  push(DragEvent{.finger = 2, .position = {500, 20}, .relative = {490, 0}});
  step();
  EXPECT_EQ(take_log(), (Log{"Stick: touch 10,20", "Stick: drag 500,20"}));
}

// Three orders decide who is on top: the layer number first, then z within a layer, then the later
// sibling.
TEST_F(UiInputTest, HigherLayersAndLaterSiblingsAreOnTop) {
  auto* hud = root()->make_child<CanvasLayer>("Hud");
  hud->set_layer(5);
  auto* modal = root()->make_child<CanvasLayer>("Modal");
  modal->set_layer(10);
  auto* behind = button(hud, "Hud", {0, 0, 200, 200});
  auto* dim = modal->make_child<Panel>("Dim");
  dim->set_anchors_preset(LayoutPreset::FULL_RECT);
  // Added after the dim panel that fills the same layer, so it lies above it and can be pressed.
  button(modal, "Ok", {0, 0, 50, 50});
  step();
  click({25, 25});
  click({150, 150});  // taken by the dim, which stops it
  EXPECT_EQ(take_log(), (Log{"Ok pressed"}));

  // Swapping the layer numbers puts the HUD on top; z raises within a layer.
  hud->set_layer(20);
  click({150, 150});
  EXPECT_EQ(take_log(), (Log{"Hud pressed"}));
  auto* over = button(hud, "Over", {100, 100, 100, 100});
  // "Over" comes later and covers (150, 150) too, but z outranks sibling order until it gets the
  // higher z itself.
  behind->set_z_index(1);
  step();
  click({150, 150});
  EXPECT_EQ(take_log(), (Log{"Hud pressed"}));
  over->set_z_index(2);
  click({150, 150});
  EXPECT_EQ(take_log(), (Log{"Over pressed"}));

  // Hidden layers and hidden controls take nothing.
  hud->hide();
  modal->hide();
  click({25, 25});
  EXPECT_EQ(take_log(), (Log{"world: touch", "world: button", "world: touch", "world: button"}));
}

TEST_F(UiInputTest, ClippingHidesChildrenOutsideFromThePointer) {
  auto* frame = root()->make_child<Control>();
  frame->set_size({100, 100});
  // The frame must not stop the pointer itself, or a press missing the button would end there and
  // not reach the world.
  frame->set_mouse_filter(MouseFilter::IGNORE);
  button(frame, "Sticks out", {50, 0, 100, 50});
  step();
  // The button spans 50 to 150 and the frame ends at 100, so 120 is on the part sticking out and
  // 60 on the part inside both.
  click({120, 10});
  EXPECT_EQ(take_log(), (Log{"Sticks out pressed"}));
  frame->set_clip_contents(true);
  click({120, 10});
  EXPECT_EQ(take_log(), (Log{"world: touch", "world: button", "world: touch", "world: button"}));
  click({60, 10});
  EXPECT_EQ(take_log(), (Log{"Sticks out pressed"}));
}

TEST_F(UiInputTest, HoverFollowsTheMouse) {
  auto* a = root()->make_child<Probe>("A", &log, Rect2{0, 0, 100, 100});
  a->mouse_entered.connect([this] { log.push_back("entered"); });
  a->mouse_exited.connect([this] { log.push_back("exited"); });
  step();
  move({10, 10});
  move({20, 20});
  move({300, 300});
  // Entering is reported before the motion that caused it, and the second motion inside reports no
  // new entry.
  EXPECT_EQ(take_log(), (Log{"entered", "A: motion 10,10", "A: motion 20,20", "exited"}));
  move({10, 10});
  // Hiding the control under a still mouse must report the exit too, without waiting for the next
  // motion.
  a->hide();
  step();
  EXPECT_EQ(take_log(), (Log{"entered", "A: motion 10,10", "exited"}));
}

TEST_F(UiInputTest, KeysGoToTheFocusedControlOnly) {
  auto* b = button(root(), "Fokus", {0, 0, 100, 50});
  step();
  tap_key(Key::ENTER);
  EXPECT_EQ(take_log(), (Log{"world: key", "world: key"}));

  EXPECT_FALSE(b->grab_focus());  // buttons take no focus unless asked
  b->set_focus_mode(FocusMode::CLICK);
  click({10, 10});
  EXPECT_TRUE(b->has_focus());
  take_log();
  // The button fires when Enter goes down, not when it comes up. The key is used up by it, as the
  // world logs nothing.
  press_key(Key::ENTER);
  step();
  EXPECT_EQ(take_log(), (Log{"Fokus pressed"}));
  release_key(Key::ENTER);
  step();
  take_log();

  // A press elsewhere takes the focus away.
  click({500, 500});
  EXPECT_FALSE(b->has_focus());
}

TEST_F(UiInputTest, TapHelperFindsTheTopMostControlShowingAText) {
  auto* low = root()->make_child<CanvasLayer>();
  low->set_layer(1);
  auto* high = root()->make_child<CanvasLayer>();
  high->set_layer(2);
  button(high, "Batal", {0, 0, 100, 50});
  // The extra handler tells the two equal texts apart: a tap reaching the lower button would also
  // log "low".
  button(low, "Batal", {0, 0, 100, 50})->pressed.connect([this] { log.push_back("low"); });
  auto* hidden = button(low, "Tersembunyi", {0, 100, 100, 50});
  hidden->hide();
  auto* caption = low->make_child<Label>();
  caption->set_text("Judul");
  step();
  // Texts are listed from the bottom layer up, so the last "Batal" is the one on top, though it
  // was created first. The hidden button is left out.
  EXPECT_EQ(screen_texts(), (Log{"Batal", "Judul", "Batal"}));
  EXPECT_TRUE(tap_control_with_text("Batal"));
  EXPECT_FALSE(tap_control_with_text("Tersembunyi"));
  EXPECT_EQ(take_log(), (Log{"Batal pressed"}));
}

}  // namespace
