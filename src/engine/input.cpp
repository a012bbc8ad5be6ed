/*
 * Keeps one process-wide record of held keys, mouse buttons and actions, and answers polling
 * queries from it. Events enter through parse_input_event, which updates the raw key or button
 * state and then calls feed_bound to turn a press into holds on the matching actions and a release
 * into letting go. Code enters through action_press and action_release, which use the same hold
 * and let_go under a source of their own. The first holder to arrive and the last to leave stamp
 * frame numbers, which the "just" queries compare with the engine's counters.
 */
#include "engine/input.hpp"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <string>

#include "engine/engine.hpp"
#include "engine/input_map.hpp"

namespace eng {

namespace {

// Who holds an action: code, action events, or one bound key or mouse button.
struct Source {
  // The kind is part of the identity because codes overlap: Key::A and MouseButton::LEFT are both
  // 1.
  enum Kind { CODE, EVENT, KEY, MOUSE } kind = CODE;
  int code = 0;
  auto operator<=>(const Source&) const = default;
};

// Marks a press or release that has not happened; starting from 0 instead would look like a change
// in frame 0.
constexpr uint64_t NEVER = std::numeric_limits<uint64_t>::max();

struct ActionState {
  // The action is pressed while this map is not empty, so a holder with strength 0 still counts as
  // holding it.
  std::map<Source, float> holders;  // source → strength
  uint64_t pressed_process_frame = NEVER;
  uint64_t pressed_physics_frame = NEVER;
  uint64_t released_process_frame = NEVER;
  uint64_t released_physics_frame = NEVER;
};

struct State {
  // std::less<> lets find take a string_view without building a string.
  std::map<std::string, ActionState, std::less<>> actions;
  std::set<Key> keys;
  uint32_t mouse_mask = 0;
  Vector2 mouse_position;
};

State& state() {
  static State s;
  return s;
}

// The physics step that will see a change made now: the one running, else the next.
uint64_t physics_frame_for_change() {
  // Between steps with the counter at 41 the stamp is 42, so the query matches in the step that
  // runs with the counter at 42.
  return Engine::is_in_physics_frame() ? Engine::physics_frames() : Engine::physics_frames() + 1;
}

void hold(std::string_view action, Source source, float strength) {
  auto& actions = state().actions;
  auto it = actions.find(action);
  if (it == actions.end()) it = actions.emplace(std::string(action), ActionState{}).first;
  ActionState& a = it->second;
  // Tested before the source is added: only the change from no holder to one is a press. A second
  // key or a new strength leaves the stamps alone.
  if (a.holders.empty()) {
    a.pressed_process_frame = Engine::process_frames();
    a.pressed_physics_frame = physics_frame_for_change();
  }
  a.holders[source] = strength;
}

void let_go(ActionState& a, Source source) {
  // erase returns 0 for a source that was not holding, so a stray release stamps nothing.
  if (a.holders.erase(source) && a.holders.empty()) {
    a.released_process_frame = Engine::process_frames();
    a.released_physics_frame = physics_frame_for_change();
  }
}

void let_go(std::string_view action, Source source) {
  auto& actions = state().actions;
  if (auto it = actions.find(action); it != actions.end()) let_go(it->second, source);
}

// A key or button going up releases every action it holds, even one it is no longer bound to.
void let_go_everywhere(Source source) {
  for (auto& [_, a] : state().actions) let_go(a, source);
}

void feed_bound(const InputEvent& event, Source source) {
  bool pressed = event.is_pressed();
  if (!pressed) {
    let_go_everywhere(source);
    return;
  }
  for (const std::string& action : InputMap::get_actions()) {
    float strength = 0.0f;
    // One key can hold several actions: in the default map Space holds both interact and
    // ui_accept.
    if (InputMap::event_matches(event, action, nullptr, &strength)) hold(action, source, strength);
  }
}

const ActionState* find(std::string_view action) {
  auto it = state().actions.find(action);
  return it == state().actions.end() ? nullptr : &it->second;
}

// Physics code and frame code each compare against their own clock, so both can see the same press
// once.
bool in_this_frame(uint64_t process_frame, uint64_t physics_frame) {
  return Engine::is_in_physics_frame() ? physics_frame == Engine::physics_frames()
                                       : process_frame == Engine::process_frames();
}

}  // namespace

void Input::parse_input_event(const InputEvent& event) {
  // Without this, a repeat of a key still down after reset() would count as a fresh press.
  if (event.is_echo()) return;
  State& s = state();
  if (const auto* k = event.as<KeyEvent>()) {
    if (k->key == Key::NONE) return;
    if (k->pressed) s.keys.insert(k->key);
    else s.keys.erase(k->key);
    feed_bound(event, Source{Source::KEY, static_cast<int>(k->key)});
  } else if (const auto* b = event.as<MouseButtonEvent>()) {
    if (b->pressed) s.mouse_mask |= eng::mouse_button_mask(b->button);
    else s.mouse_mask &= ~eng::mouse_button_mask(b->button);
    s.mouse_position = b->position;
    feed_bound(event, Source{Source::MOUSE, static_cast<int>(b->button)});
  } else if (const auto* m = event.as<MouseMotionEvent>()) {
    s.mouse_position = m->position;
  } else if (const auto* e = event.as<ActionEvent>()) {
    // Keeps hold from creating an entry for a name the InputMap does not have. All action events
    // share one source, so a single release undoes any number of presses.
    if (!InputMap::has_action(e->action)) return;
    if (e->pressed) hold(e->action, Source{Source::EVENT}, std::clamp(e->strength, 0.0f, 1.0f));
    else let_go(e->action, Source{Source::EVENT});
  }
}

bool Input::action_press(std::string_view action, float strength) {
  if (!InputMap::has_action(action)) return false;
  hold(action, Source{Source::CODE}, std::clamp(strength, 0.0f, 1.0f));
  return true;
}

// Needs no has_action check: letting go of an unknown or unheld action does nothing, and a hold
// can still be dropped after its action was erased from the InputMap.
void Input::action_release(std::string_view action) { let_go(action, Source{Source::CODE}); }

bool Input::is_action_pressed(std::string_view action) {
  const ActionState* a = find(action);
  return a && !a->holders.empty();
}

// A press and release within one frame still counts as both: a quick tap must not be lost.
bool Input::is_action_just_pressed(std::string_view action) {
  const ActionState* a = find(action);
  return a && in_this_frame(a->pressed_process_frame, a->pressed_physics_frame);
}

bool Input::is_action_just_released(std::string_view action) {
  const ActionState* a = find(action);
  return a && in_this_frame(a->released_process_frame, a->released_physics_frame);
}

float Input::get_action_strength(std::string_view action) {
  const ActionState* a = find(action);
  if (!a) return 0.0f;
  float strongest = 0.0f;
  // Takes the maximum, not the sum: a key at 1.0 and code at 0.4 give 1.0, then 0.4 once the key
  // goes up.
  for (const auto& [_, strength] : a->holders) strongest = std::max(strongest, strength);
  return strongest;
}

float Input::get_axis(std::string_view negative, std::string_view positive) {
  return get_action_strength(positive) - get_action_strength(negative);
}

Vector2 Input::get_vector(std::string_view negative_x, std::string_view positive_x,
                          std::string_view negative_y, std::string_view positive_y,
                          std::optional<float> deadzone) {
  Vector2 v{get_axis(negative_x, positive_x), get_axis(negative_y, positive_y)};
  float dz = deadzone.value_or(
      (InputMap::action_get_deadzone(negative_x) + InputMap::action_get_deadzone(positive_x) +
       InputMap::action_get_deadzone(negative_y) + InputMap::action_get_deadzone(positive_y)) /
      4.0f);
  float length = v.length();
  if (length <= dz) return {};
  // Two full axes, (1, 1), have length 1.41 and are cut to about (0.71, 0.71), so diagonals are no
  // faster.
  if (length >= 1.0f) return v / length;
  // With dz = 0.2, a vector of length 0.6 gets the new length (0.6 - 0.2) / 0.8 = 0.5; the last
  // division by length removes the old one.
  return v * ((length - dz) / (1.0f - dz) / length);
}

bool Input::is_key_pressed(Key key) { return state().keys.count(key) > 0; }

bool Input::is_mouse_button_pressed(MouseButton button) {
  uint32_t bit = eng::mouse_button_mask(button);
  return bit != 0 && (state().mouse_mask & bit) != 0;
}

uint32_t Input::mouse_button_mask() { return state().mouse_mask; }

Vector2 Input::mouse_position() { return state().mouse_position; }

// A key still physically down counts as up afterwards, until its next press that is not an echo.
void Input::reset() { state() = State{}; }

}  // namespace eng
