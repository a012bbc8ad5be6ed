/*
 * Translates between keys and their names, and implements the queries, coordinate transforms and
 * action tests of InputEvent. Queries and transforms visit the stored variant with a set of
 * lambdas, one per special case plus a generic one for the rest. The transforms change and return
 * a copy, so the event being delivered to others stays as it was. Action tests go to
 * InputMap::event_matches, which reports both the match and whether it is a press.
 * emulate_touch_from_mouse expands one mouse event into the list to deliver.
 */
#include "engine/input_event.hpp"

#include <cctype>
#include <utility>

#include "engine/input_map.hpp"

namespace eng {

namespace {

// Merges lambdas into one callable by inheriting each call operator. Overload resolution then
// prefers the lambda naming the exact type over the one taking auto.
template <class... Fs> struct Overloaded : Fs... { using Fs::operator()...; };
template <class... Fs> Overloaded(Fs...) -> Overloaded<Fs...>;

// Searched from the top in both directions, so a key's first spelling must be the one to write
// out: ENTER gives "Enter", while "return" is still read as ENTER.
constexpr std::pair<Key, std::string_view> KEY_NAMES[] = {
    {Key::A, "A"}, {Key::B, "B"}, {Key::C, "C"}, {Key::D, "D"}, {Key::E, "E"}, {Key::F, "F"},
    {Key::G, "G"}, {Key::H, "H"}, {Key::I, "I"}, {Key::J, "J"}, {Key::K, "K"}, {Key::L, "L"},
    {Key::M, "M"}, {Key::N, "N"}, {Key::O, "O"}, {Key::P, "P"}, {Key::Q, "Q"}, {Key::R, "R"},
    {Key::S, "S"}, {Key::T, "T"}, {Key::U, "U"}, {Key::V, "V"}, {Key::W, "W"}, {Key::X, "X"},
    {Key::Y, "Y"}, {Key::Z, "Z"},
    {Key::DIGIT_0, "0"}, {Key::DIGIT_1, "1"}, {Key::DIGIT_2, "2"}, {Key::DIGIT_3, "3"},
    {Key::DIGIT_4, "4"}, {Key::DIGIT_5, "5"}, {Key::DIGIT_6, "6"}, {Key::DIGIT_7, "7"},
    {Key::DIGIT_8, "8"}, {Key::DIGIT_9, "9"},
    {Key::F1, "F1"}, {Key::F2, "F2"}, {Key::F3, "F3"}, {Key::F4, "F4"}, {Key::F5, "F5"},
    {Key::F6, "F6"}, {Key::F7, "F7"}, {Key::F8, "F8"}, {Key::F9, "F9"}, {Key::F10, "F10"},
    {Key::F11, "F11"}, {Key::F12, "F12"},
    {Key::LEFT, "Left"}, {Key::RIGHT, "Right"}, {Key::UP, "Up"}, {Key::DOWN, "Down"},
    {Key::SPACE, "Space"}, {Key::ENTER, "Enter"}, {Key::ESCAPE, "Escape"}, {Key::TAB, "Tab"},
    {Key::BACKSPACE, "Backspace"}, {Key::DELETE, "Delete"}, {Key::INSERT, "Insert"},
    {Key::HOME, "Home"}, {Key::END, "End"}, {Key::PAGE_UP, "PageUp"},
    {Key::PAGE_DOWN, "PageDown"},
    {Key::SHIFT, "Shift"}, {Key::CTRL, "Ctrl"}, {Key::ALT, "Alt"},
    // Spellings people write by hand; key_name never returns these.
    {Key::ENTER, "Return"}, {Key::ESCAPE, "Esc"}, {Key::CTRL, "Control"}, {Key::DELETE, "Del"},
    {Key::PAGE_UP, "PgUp"}, {Key::PAGE_DOWN, "PgDown"},
};

bool same_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // The cast matters: std::tolower is undefined for negative values, which a plain char can hold
    // for non-ASCII bytes.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

}  // namespace

std::string_view key_name(Key key) {
  for (const auto& [k, name] : KEY_NAMES) {
    if (k == key) return name;
  }
  // Reached for Key::NONE, which has no row in the table.
  return {};
}

Key key_from_name(std::string_view name) {
  for (const auto& [k, n] : KEY_NAMES) {
    if (same_ignoring_case(n, name)) return k;
  }
  return Key::NONE;
}

// The generic lambda answers for motion and drags, which have no pressed field.
bool InputEvent::is_pressed() const {
  return std::visit(Overloaded{
                        [](const KeyEvent& e) { return e.pressed; },
                        [](const MouseButtonEvent& e) { return e.pressed; },
                        [](const TouchEvent& e) { return e.pressed; },
                        [](const ActionEvent& e) { return e.pressed; },
                        [](const auto&) { return false; },
                    },
                    _data);
}

bool InputEvent::is_echo() const {
  const KeyEvent* k = as<KeyEvent>();
  return k && k->echo;
}

// The generic lambda expects a position field, so a new event kind without one needs its own
// lambda here to compile.
std::optional<Vector2> InputEvent::position() const {
  return std::visit(Overloaded{
                        [](const KeyEvent&) -> std::optional<Vector2> { return std::nullopt; },
                        [](const ActionEvent&) -> std::optional<Vector2> { return std::nullopt; },
                        [](const auto& e) -> std::optional<Vector2> { return e.position; },
                    },
                    _data);
}

// Motion is a difference of two positions, so the offset cancels out. With scale 2 and offset 10
// along x, position 5 becomes 20 and motion 3 becomes 6.
InputEvent InputEvent::xformed_by(Vector2 scale, Vector2 offset) const {
  InputEvent out = *this;
  std::visit(Overloaded{
                 [](KeyEvent&) {},
                 [](ActionEvent&) {},
                 [&](MouseMotionEvent& e) {
                   e.position = e.position * scale + offset;
                   e.relative = e.relative * scale;
                 },
                 [&](DragEvent& e) {
                   e.position = e.position * scale + offset;
                   e.relative = e.relative * scale;
                 },
                 [&](auto& e) { e.position = e.position * scale + offset; },
             },
             out._data);
  return out;
}

InputEvent InputEvent::mapped(const std::function<Vector2(Vector2)>& to_local) const {
  InputEvent out = *this;
  // For an affine map the image of a motion is the difference of the images of its ends.
  auto map_motion = [&](auto& e) {
    // Must run before position is overwritten, as it needs the old one. With x mapped to 2x + 1,
    // position 7 and motion 2 give from = 11, position 15 and motion 4.
    Vector2 from = to_local(e.position - e.relative);
    e.position = to_local(e.position);
    e.relative = e.position - from;
  };
  std::visit(Overloaded{
                 [](KeyEvent&) {},
                 [](ActionEvent&) {},
                 [&](MouseMotionEvent& e) { map_motion(e); },
                 [&](DragEvent& e) { map_motion(e); },
                 [&](auto& e) { e.position = to_local(e.position); },
             },
             out._data);
  return out;
}

bool InputEvent::is_action(std::string_view action) const {
  return InputMap::event_matches(*this, action);
}

bool InputEvent::is_action_pressed(std::string_view action, Echo echo) const {
  bool pressed = false;
  if (!InputMap::event_matches(*this, action, &pressed)) return false;
  // A held key repeats with pressed still true, so by default only its first event counts;
  // Echo::INCLUDE lets repeats through, as for moving step by step through a list.
  return pressed && (echo == Echo::INCLUDE || !is_echo());
}

bool InputEvent::is_action_released(std::string_view action) const {
  bool pressed = false;
  // The order of the operands matters: pressed is written only on a match, so an unrelated event
  // must fail first rather than pass as a release.
  return InputMap::event_matches(*this, action, &pressed) && !pressed;
}

// The touch goes in front of the mouse event, and both carry the same position. Other buttons, the
// wheel included, pass through alone.
std::vector<InputEvent> emulate_touch_from_mouse(const InputEvent& event) {
  if (const auto* b = event.as<MouseButtonEvent>(); b && b->button == MouseButton::LEFT) {
    return {TouchEvent{.finger = 0, .position = b->position, .pressed = b->pressed,
                       .emulated = true},
            event};
  }
  // Motion names no button, so the held ones are read from its mask: LEFT is bit 1 and RIGHT is 2,
  // so a drag with only the right button stays plain motion.
  if (const auto* m = event.as<MouseMotionEvent>();
      m && (m->button_mask & mouse_button_mask(MouseButton::LEFT))) {
    return {DragEvent{.finger = 0, .position = m->position, .relative = m->relative,
                      .emulated = true},
            event};
  }
  return {event};
}

}  // namespace eng
