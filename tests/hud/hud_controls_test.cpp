/*
 * Runs the HUD's controls in a live scene tree and checks what they pass on to the game and what
 * they show of its state. Touch and drag events are pushed through the fixture, and the joystick's
 * effect is read back from the global Input actions. The other widgets are driven by changing the
 * calendar, the cash drawer or the player's surroundings and then stepping frames. Several of
 * these are static state shared between tests, so whatever a test changes there has to be put
 * back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/game_calendar.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/control.hpp"
#include "engine/input.hpp"
#include "engine/node2d.hpp"
#include "hud/interact_button.hpp"
#include "hud/money_hud.hpp"
#include "hud/status_hud.hpp"
#include "hud/touch_joystick.hpp"
#include "settings/kontrol_settings.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"
#include "world/interactable.hpp"
#include "world/player.hpp"

using namespace padaro;
using eng::DragEvent;
using eng::Input;
using eng::TouchEvent;
using eng::Vector2;

namespace {

class HudControlsTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    hud = root()->make_child<eng::CanvasLayer>("HUD");
    hud->set_layer(5);
  }
  // sembunyi is static: left true by the contest case, it would hide the joystick in the tests
  // that follow.
  void TearDown() override {
    TouchJoystick::sembunyi = false;
    TestGame::TearDown();
  }
  // Steps one frame before returning, so callers read size and resting place after the joystick
  // has been through a frame in the tree.
  TouchJoystick* joystick() {
    auto* j = hud->make_child<TouchJoystick>();
    step();
    return j;
  }
  // Screen point of a point in the joystick's own coordinates.
  static Vector2 at(TouchJoystick* j, Vector2 local) { return j->get_screen_rect().position + local; }
  // Uses finger 0, as drag does, so a press, its drags and its release form one contact.
  void touch(Vector2 p, bool pressed, bool emulated = false) {
    push(TouchEvent{.finger = 0, .position = p, .pressed = pressed, .emulated = emulated});
    step();
  }
  void drag(Vector2 p) {
    push(DragEvent{.finger = 0, .position = p});
    step();
  }
  // The order is right, left, down, up, matching the fields of the drag cases. Opposite directions
  // are separate actions, so a stray value on the unused side is caught too.
  static void expect_strengths(float r, float l, float d, float u) {
    EXPECT_NEAR(Input::get_action_strength("move_right"), r, 0.01);
    EXPECT_NEAR(Input::get_action_strength("move_left"), l, 0.01);
    EXPECT_NEAR(Input::get_action_strength("move_down"), d, 0.01);
    EXPECT_NEAR(Input::get_action_strength("move_up"), u, 0.01);
  }
  eng::CanvasLayer* hud = nullptr;
};

TEST_F(HudControlsTest, JoystickDragGivesDeadZonedClampedStrengths) {
  TouchJoystick* j = joystick();
  const float r = j->effective_radius();
  ASSERT_FLOAT_EQ(r, 110.0f);
  const Vector2 base = j->resting_base();
  // Strength is the drag divided by the radius, split by component. With r = 110, a drag of 17.6
  // px gives 0.16, while 15.4 px falls in the dead zone and gives 0. The diagonal (r, -r) is 1.414
  // r long; clamped to length 1 it leaves 0.7071 on each axis, and its negative y counts as up.
  struct Case {
    Vector2 drag;
    float right, left, down, up;
  } cases[] = {
      {{0.14f * r, 0}, 0, 0, 0, 0},             // inside the dead zone
      {{0.16f * r, 0}, 0.16f, 0, 0, 0},         // just outside: not rescaled from zero
      {{-3 * r, 0}, 0, 1, 0, 0},                // far beyond the ring: clamped to 1
      {{r, -r}, 0.7071f, 0, 0, 0.7071f},        // diagonal: two actions by component
      {{0, 0.5f * r}, 0, 0, 0.5f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.drag.x << "," << c.drag.y);
    // Pressing exactly on the resting base keeps the floating ring where it is, so the drag offset
    // is the whole deflection.
    touch(at(j, base), true);
    ASSERT_TRUE(j->is_held());
    drag(at(j, base + c.drag));
    expect_strengths(c.right, c.left, c.down, c.up);
    EXPECT_LE(j->knob().distance_to(base), r + 0.01f);
    touch(at(j, base + c.drag), false);
    EXPECT_FALSE(j->is_held());
    expect_strengths(0, 0, 0, 0);
  }
}

TEST_F(HudControlsTest, JoystickFloatsToTheThumbAndPlacesBySideAndSize) {
  TouchJoystick* j = joystick();
  const Vector2 s = j->size();
  EXPECT_NEAR(j->get_screen_rect().size.x, 1280 * 0.45f, 1);
  // The radius of 110 plus a margin of 70 puts the resting centre 180 px from the left and bottom
  // edges.
  EXPECT_EQ(j->resting_base(), (Vector2{110 + 70, s.y - 180}));
  // Nearer the corner than the resting place: the ring still centres on the thumb without being
  // pushed inwards, so the output starts at zero.
  const Vector2 p{60, s.y - 60};
  touch(at(j, p), true);
  EXPECT_EQ(j->base(), p);
  EXPECT_TRUE(j->output() == Vector2{});

  // Changing the side lets go of the thumb; at the largest size the ring keeps 70 from the edges.
  KontrolSettings::set_kanan(true);
  // Size 1.6 makes the radius 110 * 1.6 = 176, and with the 70 px margin the centre lies 246 px
  // from the right and bottom edges.
  KontrolSettings::set_ukuran(1.6);
  step();
  EXPECT_FALSE(j->is_held());
  EXPECT_NEAR(j->get_screen_rect().position.x, 1280 * 0.55f, 1);
  EXPECT_NEAR(j->effective_radius(), 176.0f, 0.01);
  EXPECT_NEAR(j->size().x - j->resting_base().x, 246.0f, 0.01);
  EXPECT_NEAR(j->size().y - j->resting_base().y, 246.0f, 0.01);
  // The settings are static too, so the defaults are restored for later tests.
  KontrolSettings::reset();
}

TEST_F(HudControlsTest, JoystickIgnoresMouseEmulatedAndCoveredTouches) {
  TouchJoystick* j = joystick();
  const Vector2 base = at(j, j->resting_base());
  // The mouse and touches made from it never steer.
  push(eng::MouseButtonEvent{.button = eng::MouseButton::LEFT, .position = base, .pressed = true});
  touch(base, true, /*emulated=*/true);
  push(DragEvent{.finger = 0, .position = base + Vector2{100, 0}, .emulated = true});
  step();
  EXPECT_FALSE(j->is_held());
  expect_strengths(0, 0, 0, 0);

  // A button on the HUD's own layer does not shield it; a panel on a higher layer does.
  auto* own = hud->make_child<eng::Control>("Tombol");
  own->set_position(base - Vector2{20, 20});
  own->set_size({40, 40});
  EXPECT_FALSE(j->tertutup_panel(base));
  auto* modal_layer = root()->make_child<eng::CanvasLayer>("Modal");
  // Layer 10 lies above the HUD's 5, and the panel spans the whole 1280x720 screen, so it covers
  // the joystick's base.
  modal_layer->set_layer(10);
  auto* panel = modal_layer->make_child<eng::Control>("Panel");
  panel->set_position({0, 0});
  panel->set_size({1280, 720});
  step();
  EXPECT_TRUE(j->tertutup_panel(base));
  touch(base, true);
  EXPECT_FALSE(j->is_held());
  touch(base, false);
  // Hidden, the panel shields nothing; nor does one that lets the pointer through.
  modal_layer->hide();
  EXPECT_FALSE(j->tertutup_panel(base));
  modal_layer->show();
  panel->set_mouse_filter(eng::MouseFilter::IGNORE);
  EXPECT_FALSE(j->tertutup_panel(base));

  // A full-screen scene hides the HUD: the thumb lets go, and touches reach the scene instead.
  touch(base, true);
  ASSERT_TRUE(j->is_held());
  // No release event is sent here. The joystick has to let go by itself, or the move actions would
  // stay pressed while the HUD is hidden.
  hud->hide();
  step();
  EXPECT_FALSE(j->is_held());
  expect_strengths(0, 0, 0, 0);
  auto* scene_tap = root()->make_child<eng::Node>("Adegan");
  struct Hitung : eng::Node {
    Hitung() : eng::Node("Hitung") { set_process_unhandled_input(true); }
    // Counts touches that arrive as unhandled input, adding 1 for a TouchEvent and 0 for other
    // events. The press and the release below make 2, which shows the hidden joystick consumed
    // neither.
    void _unhandled_input(const eng::InputEvent& e) override { sampai += e.as<TouchEvent>() != nullptr; }
    int sampai = 0;
  };
  auto* hitung = scene_tap->add_child(std::make_unique<Hitung>());
  touch(base, true);
  touch(base, false);
  EXPECT_FALSE(j->is_held());
  EXPECT_EQ(hitung->sampai, 2);
  hud->show();
  step();
  EXPECT_TRUE(j->is_visible_in_tree());

  // Hidden for a contest: a held thumb lets go and the joystick disappears.
  touch(base, true);
  ASSERT_TRUE(j->is_held());
  TouchJoystick::sembunyi = true;
  step();
  EXPECT_FALSE(j->is_held());
  EXPECT_FALSE(j->is_visible());
}

// A door for the player to target: it joins the interactables' group, and dipakai counts how often
// it was used.
class Pintu : public eng::Node2D, public Interactable {
 public:
  Pintu() : eng::Node2D("Pintu") { add_to_group(GROUP); }
  bool can_interact(Player&) override { return terbuka; }
  void interact(Player&) override { ++dipakai; }
  std::string get_interact_label() const override { return "Masuk"; }
  bool terbuka = true;
  int dipakai = 0;
};

TEST_F(HudControlsTest, InteractButtonNamesAndActsOnThePlayersTarget) {
  auto* button = hud->make_child<InteractButton>();
  step();
  EXPECT_FALSE(button->is_visible());  // no player yet

  auto* player = root()->make_child<Player>();
  // Guarantees membership of the group whether or not Player joins it on its own, without adding
  // it twice.
  if (!player->is_in_group("player")) player->add_to_group("player");
  auto* pintu = root()->make_child<Pintu>();
  step();
  EXPECT_TRUE(button->is_visible());
  EXPECT_EQ(button->text(), "Masuk");
  button->pressed.emit();
  EXPECT_EQ(pintu->dipakai, 1);

  pintu->queue_free();
  // The door is freed at the end of the first frame, so the second one runs with no target left.
  step(2);
  EXPECT_FALSE(button->is_visible());
}

TEST_F(HudControlsTest, StatusFollowsTheCalendar) {
  GameCalendar* cal = GameCalendar::pastikan(tree());
  auto* status = hud->make_child<StatusHud>();
  step();
  struct Case {
    int left;
    int green;
  } cases[] = {{3, 3}, {1, 1}, {0, 0}};
  for (const Case& c : cases) {
    cal->actions_left = c.left;
    cal->actions_changed.emit(c.left);
    // Gives the bar colours time to settle on their final value before they are compared.
    run_seconds(0.4);
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(status->bar_tampil(i));
      // Bars fill from index 0: with 1 action left, bar 0 has the available colour and bars 1 and
      // 2 the spent one.
      const eng::Color want = i < c.green ? StatusHud::WARNA_ACTION_ADA : StatusHud::WARNA_ACTION_HABIS;
      const eng::Color got = status->warna_bar(i);
      EXPECT_TRUE(std::abs(got.r - want.r) + std::abs(got.g - want.g) + std::abs(got.b - want.b) +
                      std::abs(got.a - want.a) < 0.01f)
          << "left " << c.left << " bar " << i;
    }
  }
  cal->phase = Phase::SIANG;
  cal->phase_changed.emit(Phase::SIANG);
  step();
  const auto texts = screen_texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), cal->get_phase_text()), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), cal->get_date_text()), texts.end());
  // No skipping the night.
  cal->phase = Phase::MALAM;
  // phase_changed is not emitted this time, so the button has to follow the calendar's phase field
  // within one frame.
  step();
  EXPECT_FALSE(status->tombol_lewati()->is_visible());
}

TEST_F(HudControlsTest, SkipWithAPausedShiftOnlySendsThePlayerToTheStall) {
  GameCalendar* cal = GameCalendar::pastikan(tree());
  auto* status = hud->make_child<StatusHud>();
  auto* jeda = root()->make_child<PadaroShop>();
  // Marks the paused shift as belonging to the current phase.
  jeda->kunci_jeda = PadaroState::kunci_fase();
  PadaroShop::sedang_jeda = jeda;
  step();
  // No router here, so skipping itself is not allowed; the button still answers.
  EXPECT_FALSE(status->tombol_lewati()->is_disabled());
  // Pressed twice before a frame runs. Afterwards a notice can be dismissed with "Mengerti", and
  // the phase is still PAGI.
  status->tombol_lewati()->pressed.emit();
  status->tombol_lewati()->pressed.emit();
  step();
  EXPECT_TRUE(tap_control_with_text("Mengerti"));
  step();
  EXPECT_EQ(cal->phase, Phase::PAGI);
  // A static reference: it is cleared so the paused shift does not carry over into another test.
  PadaroShop::sedang_jeda.reset();
}

TEST_F(HudControlsTest, MoneyFollowsTheDrawerAndFlashes) {
  // The drawer maps a denomination to its count, so one 50000 note reads Rp 50.000 and two 1000
  // notes added later make Rp 52.000. No signal is sent; the label picks the change up within a
  // frame.
  PadaroState::kas = {{50000, 1}};
  auto* money = hud->make_child<MoneyHud>();
  step();
  EXPECT_EQ(money->label()->text(), "Rp 50.000");
  EXPECT_EQ(money->label()->modulate(), (eng::Color{1, 1, 1, 1}));  // first amount: no flash
  PadaroState::kas[1000] = 2;
  step();
  EXPECT_EQ(money->label()->text(), "Rp 52.000");
  // One frame into the flash, so the channels are compared with a margin instead of against an
  // exact tint.
  EXPECT_GT(money->label()->modulate().g, money->label()->modulate().r + 0.05f);  // green
  run_seconds(0.7);
  EXPECT_EQ(money->label()->modulate(), (eng::Color{1, 1, 1, 1}));
  PadaroState::kas.erase(50000);
  step();
  EXPECT_EQ(money->label()->text(), "Rp 2.000");
  EXPECT_GT(money->label()->modulate().r, money->label()->modulate().g + 0.05f);  // red
}

}  // namespace
