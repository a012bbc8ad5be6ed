#pragma once
// Polled input state: the keys and mouse buttons held, the mouse position, and for every
// action whether it is held, how strongly, and in which frames it was last pressed and
// released. The scene tree passes each event to parse_input_event before routing it; code (the
// touch joystick) presses actions directly.
//
// An action can be held by several sources at once (each bound key or button, code, action
// events); it is pressed while any holds it, its strength is the strongest, and it is released
// when the last source lets go. "Just pressed" and "just released" hold for the process frame
// in which the change happened and for exactly one physics step: the step running at the time,
// or else the next one to start.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/input_event.hpp"
#include "engine/vector2.hpp"

namespace eng {

class Input {
 public:
  Input() = delete;

  // Updates keys, buttons, the mouse position and the actions the event is bound to. Echo
  // events change nothing; touches and drags are left to the controls.
  static void parse_input_event(const InputEvent& event);

  // Holds the action from code with a strength (clamped to 0–1); pressing again while held
  // only changes the strength. False for an unknown action.
  static bool action_press(std::string_view action, float strength = 1.0f);
  // Lets go of the code's hold; keys still held keep the action pressed.
  static void action_release(std::string_view action);

  static bool is_action_pressed(std::string_view action);
  static bool is_action_just_pressed(std::string_view action);
  static bool is_action_just_released(std::string_view action);
  static float get_action_strength(std::string_view action);
  // Strength of positive minus strength of negative.
  static float get_axis(std::string_view negative, std::string_view positive);
  // The four actions as a vector of length at most 1. Below the deadzone it is zero; above, its
  // length is rescaled so that it grows from 0 at the deadzone to 1 at full strength. Without a
  // deadzone given, the mean of the four actions' deadzones is used.
  static Vector2 get_vector(std::string_view negative_x, std::string_view positive_x,
                            std::string_view negative_y, std::string_view positive_y,
                            std::optional<float> deadzone = std::nullopt);

  static bool is_key_pressed(Key key);
  static bool is_mouse_button_pressed(MouseButton button);
  static uint32_t mouse_button_mask();
  static Vector2 mouse_position();

  // Forgets everything held and every press and release (between tests).
  static void reset();
};

}  // namespace eng
