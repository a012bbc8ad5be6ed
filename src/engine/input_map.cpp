/*
 * Holds the process-wide table from action names to their deadzone, keys and mouse buttons, and
 * decides whether an event belongs to an action. The table fills itself with the defaults on first
 * use. The other functions look actions up through find, then change the entry or return copies
 * from it. Unknown names give false, an empty list or the default deadzone, and looking one up
 * never creates an entry.
 */
#include "engine/input_map.hpp"

#include <algorithm>
#include <map>

namespace eng {

namespace {

// The deadzone is only stored and handed out here; event_matches does not apply it.
struct Action {
  float deadzone = InputMap::DEFAULT_DEADZONE;
  std::vector<Key> keys = {};
  std::vector<MouseButton> mouse_buttons = {};
};

using ActionTable = std::map<std::string, Action, std::less<>>;

ActionTable default_actions() {
  auto keys = [](std::initializer_list<Key> k) { return Action{.keys = k}; };
  return {
      {"move_left", keys({Key::LEFT, Key::A})},
      {"move_right", keys({Key::RIGHT, Key::D})},
      {"move_up", keys({Key::UP, Key::W})},
      {"move_down", keys({Key::DOWN, Key::S})},
      {"interact", keys({Key::E, Key::SPACE})},
      {"ui_accept", keys({Key::ENTER, Key::SPACE})},
      {"ui_cancel", keys({Key::ESCAPE})},
      {"ui_left", keys({Key::LEFT})},
      {"ui_right", keys({Key::RIGHT})},
      {"ui_up", keys({Key::UP})},
      {"ui_down", keys({Key::DOWN})},
      {"ui_focus_next", keys({Key::TAB})},
  };
}

// Built on the first call, so it is ready even when used during the start-up of other static
// objects.
ActionTable& table() {
  static ActionTable actions = default_actions();
  return actions;
}

// The pointer leads into the map and survives other insertions, but not erasing this action,
// clear() or load_defaults().
Action* find(std::string_view action) {
  auto it = table().find(action);
  return it == table().end() ? nullptr : &it->second;
}

template <class T> void add_unique(std::vector<T>& list, T value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

}  // namespace

// Replaces the whole table, so added actions and changed bindings are lost.
void InputMap::load_defaults() { table() = default_actions(); }

void InputMap::clear() { table().clear(); }

bool InputMap::add_action(std::string_view action, float deadzone) {
  // An existing action keeps its deadzone and bindings; the new deadzone is ignored.
  if (find(action)) return false;
  table().emplace(std::string(action), Action{.deadzone = deadzone});
  return true;
}

bool InputMap::has_action(std::string_view action) { return find(action) != nullptr; }

void InputMap::erase_action(std::string_view action) {
  if (auto it = table().find(action); it != table().end()) table().erase(it);
}

// Names come sorted, and as copies, so a caller may change the table while looping over them.
std::vector<std::string> InputMap::get_actions() {
  std::vector<std::string> names;
  names.reserve(table().size());
  for (const auto& [name, _] : table()) names.push_back(name);
  return names;
}

float InputMap::action_get_deadzone(std::string_view action) {
  const Action* a = find(action);
  return a ? a->deadzone : DEFAULT_DEADZONE;
}

bool InputMap::action_add_key(std::string_view action, Key key) {
  Action* a = find(action);
  if (!a || key == Key::NONE) return false;
  // A key already bound is not added twice, yet the call still returns true.
  add_unique(a->keys, key);
  return true;
}

bool InputMap::action_add_mouse_button(std::string_view action, MouseButton button) {
  Action* a = find(action);
  if (!a || button == MouseButton::NONE) return false;
  add_unique(a->mouse_buttons, button);
  return true;
}

// The action itself and its deadzone stay, so has_action remains true.
void InputMap::action_erase_events(std::string_view action) {
  if (Action* a = find(action)) {
    a->keys.clear();
    a->mouse_buttons.clear();
  }
}

std::vector<Key> InputMap::action_get_keys(std::string_view action) {
  const Action* a = find(action);
  return a ? a->keys : std::vector<Key>{};
}

std::vector<MouseButton> InputMap::action_get_mouse_buttons(std::string_view action) {
  const Action* a = find(action);
  return a ? a->mouse_buttons : std::vector<MouseButton>{};
}

// The out parameters are optional and are written only on a match. Motion, touches and drags match
// no action.
bool InputMap::event_matches(const InputEvent& event, std::string_view action, bool* pressed,
                             float* strength) {
  const Action* a = find(action);
  if (!a) return false;
  bool matched = false;
  float value = 0.0f;
  if (const auto* k = event.as<KeyEvent>()) {
    matched = k->key != Key::NONE &&
              std::find(a->keys.begin(), a->keys.end(), k->key) != a->keys.end();
    value = k->pressed ? 1.0f : 0.0f;
  } else if (const auto* b = event.as<MouseButtonEvent>()) {
    matched = std::find(a->mouse_buttons.begin(), a->mouse_buttons.end(), b->button) !=
              a->mouse_buttons.end();
    value = b->pressed ? 1.0f : 0.0f;
  } else if (const auto* e = event.as<ActionEvent>()) {
    matched = e->action == action;
    // An action event keeps its own strength, unclamped here, while keys and buttons give only 0
    // or 1; a release gives 0 in each case.
    value = e->pressed ? e->strength : 0.0f;
  }
  if (!matched) return false;
  if (pressed) *pressed = event.is_pressed();
  if (strength) *strength = value;
  return true;
}

}  // namespace eng
