#pragma once
// The named input actions ("move_left", "interact", "ui_accept", …) and the keys and mouse
// buttons bound to each. One process-wide map, holding the game's defaults from the start;
// load_defaults() puts them back (between tests, or after a test rebinds something).
#include <string>
#include <string_view>
#include <vector>

#include "engine/input_event.hpp"

namespace eng {

class InputMap {
 public:
  InputMap() = delete;

  static constexpr float DEFAULT_DEADZONE = 0.2f;

  // Replaces every action with the game's default set.
  static void load_defaults();
  // Removes every action.
  static void clear();

  // False when the action exists already (it is left as it is).
  static bool add_action(std::string_view action, float deadzone = DEFAULT_DEADZONE);
  static bool has_action(std::string_view action);
  static void erase_action(std::string_view action);
  // Names of all actions, sorted.
  static std::vector<std::string> get_actions();
  // Deadzone of the action; the default for an unknown one.
  static float action_get_deadzone(std::string_view action);

  // False when the action is unknown or the key is NONE; binding a key twice is harmless.
  static bool action_add_key(std::string_view action, Key key);
  static bool action_add_mouse_button(std::string_view action, MouseButton button);
  // Unbinds every key and button of the action, keeping the action.
  static void action_erase_events(std::string_view action);
  static std::vector<Key> action_get_keys(std::string_view action);
  static std::vector<MouseButton> action_get_mouse_buttons(std::string_view action);

  // True when the event is bound to the action: a key or mouse button bound to it (modifiers
  // are not compared), or an action event of that name. Fills pressed and strength (0 when
  // released) where given. Motion, touches and drags match nothing.
  static bool event_matches(const InputEvent& event, std::string_view action,
                            bool* pressed = nullptr, float* strength = nullptr);
};

}  // namespace eng
