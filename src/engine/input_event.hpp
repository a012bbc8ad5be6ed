#pragma once
// One input event as the tree delivers it: a key, a mouse button, mouse motion, a screen touch,
// a screen drag, or an action pressed from code. A plain value: copied freely, built with
// designated initialisers (`InputEvent ev = KeyEvent{.key = Key::E, .pressed = true};`) and read
// back with `as<T>()`. Whether an event was handled is tracked by the tree, not here.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/vector2.hpp"

namespace eng {

// Keys by meaning, independent of the window backend (the window code translates).
enum class Key {
  NONE,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  DIGIT_0, DIGIT_1, DIGIT_2, DIGIT_3, DIGIT_4, DIGIT_5, DIGIT_6, DIGIT_7, DIGIT_8, DIGIT_9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  LEFT, RIGHT, UP, DOWN,
  SPACE, ENTER, ESCAPE, TAB, BACKSPACE, DELETE, INSERT,
  HOME, END, PAGE_UP, PAGE_DOWN,
  SHIFT, CTRL, ALT,
};

// The name used in settings files ("Space", "A", "7", "PageUp"); empty for NONE.
std::string_view key_name(Key key);
// Inverse of key_name, ignoring case; NONE when the name is unknown.
Key key_from_name(std::string_view name);

enum class MouseButton { NONE, LEFT, RIGHT, MIDDLE, WHEEL_UP, WHEEL_DOWN };

// Bit of a button in MouseMotionEvent::button_mask.
constexpr uint32_t mouse_button_mask(MouseButton button) {
  return button == MouseButton::NONE ? 0u : 1u << (static_cast<int>(button) - 1);
}

struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool operator==(const KeyModifiers&) const = default;
};

struct KeyEvent {
  Key key = Key::NONE;
  bool pressed = false;
  bool echo = false;  // an automatic repeat while the key is held
  KeyModifiers modifiers = {};
  std::string text = {};  // UTF-8 typed by this press, empty when none
};

struct MouseButtonEvent {
  MouseButton button = MouseButton::LEFT;
  Vector2 position = {};
  bool pressed = false;
  bool double_click = false;
};

struct MouseMotionEvent {
  Vector2 position = {};
  Vector2 relative = {};
  uint32_t button_mask = 0;
};

struct TouchEvent {
  int finger = 0;
  Vector2 position = {};
  bool pressed = false;
  bool emulated = false;  // made from a left mouse button press or release
};

struct DragEvent {
  int finger = 0;
  Vector2 position = {};
  Vector2 relative = {};
  bool emulated = false;  // made from mouse motion with the left button held
};

struct ActionEvent {
  std::string action = {};
  bool pressed = false;
  float strength = 1.0f;
};

// Whether an automatic key repeat counts as a press.
enum class Echo { EXCLUDE, INCLUDE };

class InputEvent {
 public:
  using Data = std::variant<KeyEvent, MouseButtonEvent, MouseMotionEvent, TouchEvent, DragEvent,
                            ActionEvent>;

  // Implicit on purpose: an event is written as the struct of its kind.
  InputEvent(KeyEvent e) : _data(std::move(e)) {}
  InputEvent(MouseButtonEvent e) : _data(e) {}
  InputEvent(MouseMotionEvent e) : _data(e) {}
  InputEvent(TouchEvent e) : _data(e) {}
  InputEvent(DragEvent e) : _data(e) {}
  InputEvent(ActionEvent e) : _data(std::move(e)) {}

  template <class T> bool is() const { return std::holds_alternative<T>(_data); }
  template <class T> const T* as() const { return std::get_if<T>(&_data); }
  const Data& data() const { return _data; }

  // Key, mouse button, touch or action held down by this event; motion and drags never are.
  bool is_pressed() const;
  bool is_echo() const;
  // Pointer and touch events have a position; keys and actions have none.
  std::optional<Vector2> position() const;

  // A copy with position mapped to position * scale + offset and relative motion scaled.
  InputEvent xformed_by(Vector2 scale, Vector2 offset) const;
  // A copy with position mapped through an affine to_local (relative motion follows it).
  InputEvent mapped(const std::function<Vector2(Vector2)>& to_local) const;

  // Through the InputMap: the event is bound to the action (pressed or released).
  bool is_action(std::string_view action) const;
  bool is_action_pressed(std::string_view action, Echo echo = Echo::EXCLUDE) const;
  bool is_action_released(std::string_view action) const;

 private:
  Data _data;
};

// The events a mouse event becomes on a desktop, in delivery order, so that touch-only
// controls work with a mouse: a left-button press or release, or motion with the left button
// held, comes after the matching touch or drag of finger 0 marked emulated. Handlers that read
// the mouse skip emulated touches, so one click is taken once. Any other event comes alone.
std::vector<InputEvent> emulate_touch_from_mouse(const InputEvent& event);

}  // namespace eng
