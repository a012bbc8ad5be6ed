/*
 * Reads a script into a list of commands, then replays it as input events queued on a SceneTree.
 * Parsing is all or nothing: the first bad line ends it, so playback starts from commands already
 * checked. The caller runs before_frame ahead of each tree step; it sends the releases left by the
 * previous frame, carries on a drag or wait, and then runs commands until one takes up the frame.
 * Screenshots and quitting are only recorded here, for the caller to pick up.
 */
#include "engine/script_player.hpp"

#include <charconv>
#include <sstream>
#include <vector>

#include "engine/input_map.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"

namespace eng {

namespace {
// The result is a view into the same buffer. A carriage return is cut at the end only, which lets
// scripts with CRLF line ends parse.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The whole text must be a number: "30x" stops at the x and fails, and so does an empty string.
bool to_double(std::string_view s, double* out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
  return ec == std::errc() && p == s.data() + s.size();
}

// Strips one surrounding pair of quotes. A lone quote stays in the text, and there are no escapes.
std::string unquote(std::string_view s) {
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
  return std::string(s);
}
}  // namespace

// Action names are looked up in InputMap during parsing, so the actions a script uses must be
// registered before this call.
std::optional<ScriptPlayer> ScriptPlayer::parse(std::string_view script, std::string* error) {
  ScriptPlayer sp;
  int line_no = 0;
  // Captures line_no by reference, so the message names the line being read at the time of the
  // failure.
  auto fail = [&](const std::string& why) {
    if (error) *error = "line " + std::to_string(line_no) + ": " + why;
    return std::optional<ScriptPlayer>();
  };
  while (!script.empty()) {
    size_t nl = script.find('\n');
    std::string_view line = script.substr(0, nl);
    // The last line may lack a newline. Without the npos case, nl + 1 would wrap to 0 and the same
    // line would be read forever.
    script = nl == std::string_view::npos ? std::string_view{} : script.substr(nl + 1);
    // Counted before blank and comment lines are skipped, so the numbers match the script as an
    // editor shows it.
    ++line_no;
    // A "#" inside quoted text is text, not a comment.
    bool quoted = false;
    // For example, type "a #1" # note is cut to type "a #1". After an unclosed quote, a later "#"
    // counts as text.
    for (size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '"') quoted = !quoted;
      if (line[i] == '#' && !quoted) {
        line = line.substr(0, i);
        break;
      }
    }
    line = trim(line);
    if (line.empty()) continue;
    size_t sp_pos = line.find_first_of(" \t");
    std::string_view word = line.substr(0, sp_pos);
    std::string_view rest = sp_pos == std::string_view::npos ? "" : trim(line.substr(sp_pos));
    // QUIT is only a placeholder; each branch that succeeds sets its own op.
    Command c{Op::QUIT, {}, 0, {}, {}, line_no};
    if (word == "wait") {
      double v = 0;
      // "0.5s" loses its suffix and waits seconds, while "30" waits frames. A bare "s" leaves an
      // empty number and fails.
      bool secs = !rest.empty() && rest.back() == 's';
      if (!to_double(secs ? rest.substr(0, rest.size() - 1) : rest, &v) || v < 0) {
        return fail("wait needs a number of frames or seconds (30, 0.5s)");
      }
      c.op = secs ? Op::WAIT_SECONDS : Op::WAIT_FRAMES;
      c.number = v;
    } else if (word == "press" || word == "release") {
      if (rest.empty()) return fail(std::string(word) + " needs an action");
      if (!InputMap::has_action(rest)) return fail("unknown action '" + std::string(rest) + "'");
      c.op = word == "press" ? Op::PRESS : Op::RELEASE;
      c.text = rest;
    } else if (word == "key" || word == "keydown" || word == "keyup") {
      // Only the name is stored; playback looks the key up again, so Key::NONE has to be refused
      // here.
      if (key_from_name(rest) == Key::NONE) return fail("unknown key '" + std::string(rest) + "'");
      c.op = word == "key" ? Op::KEY : word == "keydown" ? Op::KEY_DOWN : Op::KEY_UP;
      c.text = rest;
    } else if (word == "tap") {
      size_t mid = rest.find_first_of(" \t");
      double x = 0, y = 0;
      // Y is everything after the first gap, so "tap 10 20 5" fails because "20 5" is not one
      // number.
      if (mid == std::string_view::npos || !to_double(rest.substr(0, mid), &x) ||
          !to_double(trim(rest.substr(mid)), &y)) {
        return fail("tap needs X Y");
      }
      c.op = Op::TAP;
      c.point = {static_cast<float>(x), static_cast<float>(y)};
    } else if (word == "down" || word == "move" || word == "up" || word == "drag") {
      std::vector<double> n;
      std::string_view left = rest;
      while (!left.empty()) {
        size_t end = left.find_first_of(" \t");
        double v = 0;
        if (!to_double(left.substr(0, end), &v)) return fail(std::string(word) + ": not a number");
        n.push_back(v);
        left = end == std::string_view::npos ? std::string_view{} : trim(left.substr(end));
      }
      const bool drag = word == "drag";
      // The exact count is checked before n is indexed below.
      if (n.size() != (drag ? 5u : 2u)) {
        return fail(drag ? "drag needs X1 Y1 X2 Y2 FRAMES" : std::string(word) + " needs X Y");
      }
      c.op = word == "down" ? Op::DOWN : word == "move" ? Op::MOVE : word == "up" ? Op::UP : Op::DRAG;
      c.point = {static_cast<float>(n[0]), static_cast<float>(n[1])};
      if (drag) {
        // _drag_step divides by the frame count, hence the lower bound. A fraction is cut on
        // playback: 2.7 gives 2 frames.
        if (n[4] < 1 || n[4] > 100000) return fail("drag needs 1 or more frames");
        c.point2 = {static_cast<float>(n[2]), static_cast<float>(n[3])};
        c.number = n[4];
      }
    } else if (word == "tap_text" || word == "type") {
      if (rest.empty()) return fail(std::string(word) + " needs a text");
      c.op = word == "type" ? Op::TYPE : Op::TAP_TEXT;
      c.text = unquote(rest);
    } else if (word == "shot") {
      if (rest.empty()) return fail("shot needs a file name");
      c.op = Op::SHOT;
      c.text = unquote(rest);
    } else if (word == "quit") {
      c.op = Op::QUIT;
    } else {
      return fail("unknown command '" + std::string(word) + "'");
    }
    sp._commands.push_back(std::move(c));
  }
  return sp;
}

void ScriptPlayer::_push_mouse(SceneTree& tree, const InputEvent& ev) {
  for (InputEvent& e : emulate_touch_from_mouse(ev)) tree.push_input(std::move(e));
}

// Handles DOWN, MOVE and UP only; in the button part below, any op but DOWN counts as a release.
void ScriptPlayer::_pointer(SceneTree& tree, Op op, Vector2 at) {
  _pointer_at = at;
  if (op == Op::MOVE) {
    const uint32_t mask = _button_held ? mouse_button_mask(MouseButton::LEFT) : 0u;
    _push_mouse(tree, MouseMotionEvent{.position = at, .button_mask = mask});
    return;
  }
  // This motion brings the pointer to the spot before the button changes. It must carry the old
  // button state, so _button_held is updated only after it: a release is preceded by a motion with
  // the button still held.
  tree.push_input(MouseMotionEvent{
      .position = at, .button_mask = _button_held ? mouse_button_mask(MouseButton::LEFT) : 0u});
  _button_held = op == Op::DOWN;
  _push_mouse(tree, MouseButtonEvent{.button = MouseButton::LEFT, .position = at, .pressed = _button_held});
}

// Dragging from x 0 to 100 over 4 frames sends moves to 25, 50, 75 and 100 on four calls, and the
// fifth call releases. With the press, a drag of N frames takes N + 2.
bool ScriptPlayer::_drag_step(SceneTree& tree) {
  Drag& d = *_drag;
  if (d.done < d.frames) {
    // Counting first makes the last k exactly 1, so the final move lands on the end point.
    ++d.done;
    const float k = static_cast<float>(d.done) / static_cast<float>(d.frames);
    _pointer(tree, Op::MOVE, d.from + (d.to - d.from) * k);
    return true;
  }
  _pointer(tree, Op::UP, d.to);
  // d refers into _drag, so the release above has to read d.to before this reset.
  _drag.reset();
  return false;
}

void ScriptPlayer::before_frame(SceneTree& tree) {
  // Releases go out ahead of any wait, so a key or tap is held for one frame whatever command
  // follows it.
  if (_release_key) tree.push_input(KeyEvent{.key = *_release_key, .pressed = false});
  if (_release_tap) {
    _push_mouse(tree, MouseButtonEvent{.button = MouseButton::LEFT, .position = *_release_tap, .pressed = false});
  }
  // Cleared before the command loop, which may set a new release for the next frame.
  _release_key.reset();
  _release_tap.reset();
  // A drag takes one frame per step and holds the script until it is let go.
  if (_drag) {
    _drag_step(tree);
    return;
  }
  // "wait 3" returns on the frame that reads it and leaves 2; two more frames count that down, and
  // the fourth runs the next command.
  if (_wait_frames > 0) {
    --_wait_frames;
    return;
  }
  if (_wait_until >= 0) {
    // The small tolerance absorbs rounding in the summed frame times, which could otherwise cost
    // an extra frame. A negative _wait_until means no wait is set.
    if (tree.real_time() + 1e-9 < _wait_until) return;
    _wait_until = -1;
  }
  // Commands that break share this frame with the next one; those that return end it.
  while (_next < _commands.size()) {
    const Command& c = _commands[_next++];
    switch (c.op) {
      case Op::WAIT_FRAMES:
        _wait_frames = static_cast<int>(c.number) - 1;
        // "wait 0" gives -1 and goes on within the same frame.
        if (_wait_frames >= 0) return;
        _wait_frames = 0;
        break;
      case Op::WAIT_SECONDS:
        _wait_until = tree.real_time() + c.number;
        return;
      case Op::PRESS:
      case Op::RELEASE:
        tree.push_input(ActionEvent{.action = c.text, .pressed = c.op == Op::PRESS});
        break;
      case Op::KEY:
        tree.push_input(KeyEvent{.key = key_from_name(c.text), .pressed = true});
        _release_key = key_from_name(c.text);
        return;  // the release goes out next frame
      case Op::KEY_DOWN:
      case Op::KEY_UP:
        tree.push_input(KeyEvent{.key = key_from_name(c.text), .pressed = c.op == Op::KEY_DOWN});
        break;
      case Op::TAP:
      case Op::TAP_TEXT: {
        Vector2 at = c.point;
        if (c.op == Op::TAP_TEXT) {
          // The text is looked up at playback, when the controls exist. With no finder installed
          // or no match, the script warns and carries on in the same frame.
          auto found = find_text ? find_text(tree, c.text) : std::nullopt;
          if (!found) {
            log::warn("Script", "line " + std::to_string(c.line) + ": no control shows '" +
                                    c.text + "'");
            break;
          }
          at = *found;
        }
        tree.push_input(MouseMotionEvent{.position = at});
        _push_mouse(tree, MouseButtonEvent{.button = MouseButton::LEFT, .position = at, .pressed = true});
        // The release goes to the point pressed, even if the control found by its text has moved
        // by then.
        _release_tap = at;
        return;
      }
      case Op::DOWN:
      case Op::MOVE:
      case Op::UP:
        _pointer(tree, c.op, c.point);
        return;  // one pointer step per frame, as a hand moves
      case Op::DRAG:
        // This frame only presses; the motion starts on the next one.
        _pointer(tree, Op::DOWN, c.point);
        _drag = Drag{c.point, c.point2, static_cast<int>(c.number), 0};
        return;
      case Op::TYPE:
        // The whole text travels in a single event that names no key.
        tree.push_input(KeyEvent{.key = Key::NONE, .pressed = true, .text = c.text});
        break;
      case Op::SHOT:
        _shots.push_back(c.text);
        // Ending the frame here keeps later commands out of the picture.
        return;
      case Op::QUIT:
        _quit = true;
        return;
    }
  }
}

std::vector<std::string> ScriptPlayer::take_shots() {
  std::vector<std::string> out;
  // The swap empties _shots, so each name is handed out once.
  out.swap(_shots);
  return out;
}

}  // namespace eng
