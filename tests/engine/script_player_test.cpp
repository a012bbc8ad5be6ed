/*
 * Checks that input scripts are parsed with useful errors and played back at the right frames. A
 * script is parsed, then each loop feeds one frame's input with before_frame and steps the game,
 * while a node in the tree logs the events that reach it. Comparing that log, and its length after
 * each frame, fixes both the order and the timing. A separate table checks the size of the logical
 * screen for various windows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_window.hpp"
#include "engine/input.hpp"
#include "engine/script_player.hpp"
#include "support/test_game.hpp"

using namespace eng;

namespace {
// Logs the events it is routed, one short line each.
class EventLog : public Node {
 public:
  std::vector<std::string> lines;
  // Off by default, as a tap also moves the pointer and the extra lines would hide the events
  // under test.
  bool motion = false;  // log pointer motion too

 protected:
  // Tries each event type in turn. Only the x position is logged, cut to a whole number, so the
  // scripts vary x alone.
  void _input(const InputEvent& ev) override {
    // A key event with Key::NONE carries typed text instead of a key, and is logged as "text:"
    // with that text.
    if (auto* k = ev.as<KeyEvent>()) {
      lines.push_back(std::string(k->pressed ? "down " : "up ") +
                      (k->key == Key::NONE ? "text:" + k->text : std::string(key_name(k->key))));
    } else if (auto* m = ev.as<MouseButtonEvent>()) {
      lines.push_back(std::string(m->pressed ? "press " : "release ") +
                      std::to_string(static_cast<int>(m->position.x)));
    } else if (auto* mm = ev.as<MouseMotionEvent>(); mm && motion) {
      lines.push_back(std::string(mm->button_mask ? "drag " : "hover ") +
                      std::to_string(static_cast<int>(mm->position.x)));
    } else if (auto* t = ev.as<TouchEvent>()) {
      lines.push_back(std::string(t->pressed ? "touch" : "untouch") + (t->emulated ? " emulated" : ""));
    } else if (auto* a = ev.as<ActionEvent>()) {
      lines.push_back((a->pressed ? "action " : "unaction ") + a->action);
    }
  }
};

class ScriptTest : public padaro_test::TestGame {};
}  // namespace

TEST_F(ScriptTest, RefusesBadLinesWithTheirNumber) {
  struct Case {
    const char* script;
    const char* error_part;
  };
  for (const Case& c : std::vector<Case>{{"wait", "line 1"},
                                         {"# ok\nwait -3", "line 2"},
                                         {"press no_such_action", "unknown action"},
                                         {"key NotAKey", "unknown key"},
                                         {"tap 10", "tap needs X Y"},
                                         {"down 10", "down needs X Y"},
                                         {"move 1 2 3", "move needs X Y"},
                                         {"up x 2", "not a number"},
                                         {"drag 1 2 3 4", "drag needs"},
                                         {"drag 1 2 3 4 0", "1 or more frames"},
                                         {"type", "needs a text"},
                                         {"jump 3", "unknown command"}}) {
    std::string err;
    EXPECT_FALSE(ScriptPlayer::parse(c.script, &err)) << c.script;
    EXPECT_NE(err.find(c.error_part), std::string::npos) << c.script << " → " << err;
  }
}

TEST_F(ScriptTest, PlaysTimedInputsFrameByFrame) {
  std::string err;
  // The "#" after key E starts a comment, but the one inside the quotes of the type line belongs
  // to the text.
  auto sp = ScriptPlayer::parse(
      "key E        # press now, release next frame\n"
      "wait 2\n"
      "tap 100 50\n"
      "type \"Budi #1\"\n"
      "press interact\n"
      "wait 0.1s\n"
      "shot out.png\n",
      &err);
  ASSERT_TRUE(sp) << err;
  auto* log = root()->make_child<EventLog>();
  int frames = 0;
  // The limit of 60 frames turns a player that does not finish into a failed comparison instead of
  // an endless loop.
  while (!sp->finished() && frames < 60) {
    // Input goes in before the step, so that the same frame already routes it.
    sp->before_frame(tree());
    step();
    ++frames;
    if (!sp->take_shots().empty()) log->lines.push_back("shot at " + std::to_string(frames));
  }
  EXPECT_EQ(log->lines, (std::vector<std::string>{
                            "down E", "up E",                      // frames 1, 2
                            "touch emulated", "press 100",         // frame 4, after two waits
                            "untouch emulated", "release 100", "down text:Budi #1", "action interact",
                            "shot at 11"}));                       // 0.1 s later
  // A press line holds the action down, and the script has no line that lets go of it.
  EXPECT_TRUE(Input::is_action_pressed("interact"));
}

// The pointer lines move one step a frame; a move while the button is down is a drag, and a
// drag presses, moves over its frames and lets go where it ends.
TEST_F(ScriptTest, PointerLinesPressMoveAndReleaseFrameByFrame) {
  std::string err;
  auto sp = ScriptPlayer::parse("move 10 0\ndown 20 0\nmove 30 0\nup 30 0\ndrag 100 0 300 0 2\n", &err);
  ASSERT_TRUE(sp) << err;
  auto* log = root()->make_child<EventLog>();
  log->motion = true;
  // Holds the running total of log lines, so the difference between two entries is what one frame
  // produced.
  std::vector<size_t> per_frame;
  while (!sp->finished() && per_frame.size() < 20) {
    sp->before_frame(tree());
    step();
    per_frame.push_back(log->lines.size());
  }
  // The pointer moves before the button changes. So "down 20" logs a hover and then the press, and
  // "up 30" logs one more drag, because the button is still held during that move.
  EXPECT_EQ(log->lines, (std::vector<std::string>{
                            "hover 10",
                            "hover 20", "touch emulated", "press 20",
                            "drag 30",
                            "drag 30", "untouch emulated", "release 30",
                            "hover 100", "touch emulated", "press 100",
                            "drag 200", "drag 300",
                            "drag 300", "untouch emulated", "release 300"}));
  // The last four entries are the drag: the press at 100, two moves of (300 - 100) / 2 = 100 each,
  // and the release in a frame of its own, where it logs 3 lines.
  EXPECT_EQ(per_frame, (std::vector<size_t>{1, 4, 5, 8, 11, 12, 13, 16}));
}

TEST(GameWindow, LogicalScreenExpandsToTheWindowAspect) {
  struct Case {
    int w, h;
    Vector2 expect;
  };
  // The smaller of the two window scales is used, and the other side grows. For 2400x1080 the
  // scales are 1.875 and 1.5, so the width is 2400 / 1.5 = 1600; for 1024x768 the scale is 0.8 and
  // the height 768 / 0.8 = 960. An empty window gets the base size.
  for (const Case& c : std::vector<Case>{{1280, 720, {1280, 720}},
                                         {1920, 1080, {1280, 720}},
                                         {2400, 1080, {1600, 720}},  // wide phone: more to the sides
                                         {1024, 768, {1280, 960}},   // tablet: more above and below
                                         {0, 0, {1280, 720}}}) {
    EXPECT_EQ(GameWindow::expanded_size(c.w, c.h), c.expect) << c.w << "x" << c.h;
  }
}
