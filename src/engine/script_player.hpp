#pragma once
// ScriptPlayer: plays a list of timed inputs into a tree, for headless screenshots and
// scripted play (`padaro --headless --script FILE`). One command per line; "#" starts a
// comment:
//
//   wait 30            wait 30 frames
//   wait 0.5s          wait half a second of real time
//   press ACTION       press an input action (release ACTION lets go)
//   key NAME           press and release a key (keydown NAME / keyup NAME for one side)
//   tap X Y            left click at logical screen point X,Y (press, a frame, release)
//   tap_text TEXT      click the centre of the visible control showing TEXT
//   down X Y           press the left button at X,Y (up X Y releases it there)
//   move X Y           move the pointer to X,Y (a hover, or a drag while the button is down)
//   drag X1 Y1 X2 Y2 N press at X1,Y1, move to X2,Y2 over N frames, release there
//   type TEXT          type text into the focused field
//   shot FILE.png      save the screen after this frame is drawn
//   quit               stop the game
//
// TEXT runs to the end of the line; it may be written in double quotes.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input_event.hpp"
#include "engine/vector2.hpp"

namespace eng {

class SceneTree;

class ScriptPlayer {
 public:
  enum class Op {
    WAIT_FRAMES, WAIT_SECONDS, PRESS, RELEASE, KEY, KEY_DOWN, KEY_UP, TAP, TAP_TEXT,
    DOWN, MOVE, UP, DRAG, TYPE, SHOT, QUIT
  };
  struct Command {
    Op op;
    std::string text;  // action, key name, text or file
    double number = 0;
    Vector2 point;
    Vector2 point2;  // where a drag ends
    int line = 0;
  };

  // Empty, with error naming the line, when the script does not parse.
  static std::optional<ScriptPlayer> parse(std::string_view script, std::string* error);

  // Runs the commands due before the tree's next frame.
  void before_frame(SceneTree& tree);
  bool finished() const {
    return _next >= _commands.size() && !_release_key && !_release_tap && !_drag;
  }
  bool wants_quit() const { return _quit; }
  // Screenshot files asked for this frame; cleared by the call.
  std::vector<std::string> take_shots();
  // Finds the centre of the visible control showing a text (installed by the UI layer).
  std::function<std::optional<Vector2>(SceneTree&, const std::string&)> find_text;

  const std::vector<Command>& commands() const { return _commands; }

 private:
  void _push_mouse(SceneTree& tree, const InputEvent& ev);
  void _pointer(SceneTree& tree, Op op, Vector2 at);
  // One frame of a drag under way; false once it has ended.
  bool _drag_step(SceneTree& tree);

  struct Drag {
    Vector2 from, to;
    int frames = 1;
    int done = 0;  // frames of motion sent
  };

  std::vector<Command> _commands;
  size_t _next = 0;
  int _wait_frames = 0;
  double _wait_until = -1;
  // Releases of a key or a tap, sent at the next frame.
  std::optional<Key> _release_key;
  std::optional<Vector2> _release_tap;
  std::optional<Drag> _drag;
  Vector2 _pointer_at;
  bool _button_held = false;
  std::vector<std::string> _shots;
  bool _quit = false;
};

}  // namespace eng
