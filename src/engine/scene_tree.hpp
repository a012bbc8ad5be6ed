#pragma once
// SceneTree: the root node, groups, pause, input routing and the frame. One frame (step):
// input events → fixed physics steps (60 Hz) → process → timers and tweens → deferred calls →
// frees → draw. Tests and headless runs drive the game by calling step(dt) themselves.
#include <coroutine>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/input_event.hpp"
#include "engine/node.hpp"
#include "engine/signal.hpp"

namespace eng {

class Tween;

struct WaitOptions {
  bool real_time = false;      // ignore Engine::time_scale
  bool while_paused = false;   // keep counting while the tree is paused
};

class SceneTree : public Object {
 public:
  SceneTree();
  ~SceneTree() override;
  SceneTree(const SceneTree&) = delete;
  SceneTree& operator=(const SceneTree&) = delete;

  // The tree of this run (the latest one created that is still alive).
  static SceneTree* current();

  Node* root() const { return _root.get(); }
  Node* current_scene() const { return _current_scene.get(); }

  // Scenes by path through the registry. The switch happens at the end of the frame, as the
  // old scene may be the caller. False when no builder knows the path.
  bool change_scene(const std::string& path);
  // Puts an already built scene in place of the current one (at the end of the frame).
  void change_scene_to(std::unique_ptr<Node> scene, std::string path = {});
  bool reload_current_scene();
  const std::string& current_scene_path() const { return _current_path; }

  void quit(int exit_code = 0);
  bool is_quitting() const { return _quit; }
  int exit_code() const { return _exit_code; }

  void set_pause(bool paused);
  bool is_paused() const { return _paused; }

  // Nodes of a group in tree order.
  std::vector<Node*> get_nodes_in_group(std::string_view group) const;
  Node* get_first_node_in_group(std::string_view group) const;
  bool has_group(std::string_view group) const;

  // --- Frame -------------------------------------------------------------------------------
  // Runs one frame of dt real seconds.
  void step(double dt);
  // Runs frames of dt until seconds of real time have passed.
  void run_for(double seconds, double dt = 1.0 / 60.0);
  uint64_t frame() const { return _frame; }
  // Game time (scaled) and real time since the tree was created, in seconds.
  double game_time() const { return _game_time; }
  double real_time() const { return _real_time; }

  // --- Input ---------------------------------------------------------------------------------
  // Queues an event for the start of the next frame.
  void push_input(InputEvent event);
  // Routes an event now: _input (last child first) → UI stage → _unhandled_input.
  void dispatch_input(const InputEvent& event);
  void set_input_as_handled() { _input_handled = true; }
  bool is_input_handled() const { return _input_handled; }
  // The UI layer installs itself here; it returns true when a control took the event.
  std::function<bool(const InputEvent&)> ui_input_stage;
  // When set, nodes it refuses get no _input and no _unhandled_input (a modal panel holds the
  // input; the UI layer installs it).
  std::function<bool(const Node&)> input_gate;

  // --- Tweens and waits ----------------------------------------------------------------------
  // A tween bound to owner: it steps while owner can process and dies with it.
  Tween* create_tween(Node* owner);
  // A tween bound to no node (pauses with the tree unless set otherwise).
  Tween* create_tween();

  struct TimerEntry {
    double remaining = 0;
    WaitOptions options;
    std::coroutine_handle<> handle;  // null once the waiter is gone
  };
  std::shared_ptr<TimerEntry> _add_timer(double seconds, WaitOptions options,
                                         std::coroutine_handle<> h);
  void _add_frame_waiter(std::coroutine_handle<> h, std::shared_ptr<bool> alive);

  // --- Window notifications (sent by the window, or by tests) ------------------------------
  // The player asked to close the game; the tree quits afterwards unless auto_accept_quit is
  // off (the game then saves and quits itself).
  void notify_close_request();
  bool auto_accept_quit = true;
  Signal<> close_requested;
  Signal<bool> focus_changed;      // true when the window gains focus
  Signal<> app_paused;             // the system is about to suspend the game
  Signal<Vector2> screen_resized;  // the logical screen size changed

  // --- Signals -------------------------------------------------------------------------------
  Signal<> process_frame;   // at the start of process in each frame
  Signal<> physics_frame;   // before each physics step
  Signal<Node*> node_added;
  Signal<Node*> node_removed;
  // After frees: the window draws here.
  Signal<> frame_drawn;

  // Used by Node.
  void _register_group(const std::string& group, Node* node);
  void _unregister_group(const std::string& group, Node* node);
  void _queue_free(Node* node);
  void _structure_changed() { _list_dirty = true; }
  void _node_destroyed(Node* node);

 private:
  void _rebuild_lists();
  void _run_physics(double delta);
  void _run_process(double delta);
  void _run_timers(double game_dt, double real_dt);
  void _run_tweens(double game_dt, double real_dt);
  void _run_frees();
  void _apply_scene_change();
  bool _skip(Node* n) const;

  std::unique_ptr<Node> _root;
  NodeRef<Node> _current_scene;
  std::string _current_path;
  bool _pending_change = false;
  std::unique_ptr<Node> _pending_scene;
  std::string _pending_path;

  bool _paused = false;
  bool _quit = false;
  int _exit_code = 0;
  bool _input_handled = false;
  uint64_t _frame = 0;
  double _game_time = 0;
  double _real_time = 0;
  double _physics_accum = 0;

  std::unordered_map<std::string, std::vector<Node*>> _groups;
  std::vector<Node*> _process_list;  // every node in tree order; rebuilt on change
  bool _list_dirty = true;
  bool _walking = false;
  std::unordered_set<Node*> _destroyed_during_walk;
  std::vector<NodeRef<Node>> _free_queue;
  std::deque<InputEvent> _input_queue;

  std::vector<std::shared_ptr<TimerEntry>> _timers;
  struct FrameWaiter {
    uint64_t frame;
    std::coroutine_handle<> handle;
    std::weak_ptr<bool> alive;
  };
  std::vector<FrameWaiter> _frame_waiters;
  std::vector<std::unique_ptr<Tween>> _tweens;

  SceneTree* _previous_current = nullptr;
};

// --- Awaitables ------------------------------------------------------------------------------

// Waits seconds of game time (scaled by Engine::time_scale) in the current tree. Zero waits
// until the next frame's timers.
class WaitSeconds {
 public:
  WaitSeconds(double seconds, WaitOptions options) : _seconds(seconds), _options(options) {}
  WaitSeconds(WaitSeconds&&) = default;
  ~WaitSeconds() {
    if (_entry) _entry->handle = nullptr;
  }
  bool await_ready() const noexcept { return SceneTree::current() == nullptr; }
  void await_suspend(std::coroutine_handle<> h) {
    _entry = SceneTree::current()->_add_timer(_seconds, _options, h);
  }
  void await_resume() noexcept { _entry.reset(); }

 private:
  double _seconds;
  WaitOptions _options;
  std::shared_ptr<SceneTree::TimerEntry> _entry;
};

inline WaitSeconds wait_seconds(double seconds, WaitOptions options = {}) {
  return WaitSeconds(seconds, options);
}
inline WaitSeconds wait_real_seconds(double seconds) {
  return WaitSeconds(seconds, WaitOptions{.real_time = true, .while_paused = false});
}

// Resumes during the next frame (after process, with the timers).
class NextFrame {
 public:
  NextFrame() = default;
  NextFrame(NextFrame&&) = default;
  bool await_ready() const noexcept { return SceneTree::current() == nullptr; }
  void await_suspend(std::coroutine_handle<> h) {
    _alive = std::make_shared<bool>(true);
    SceneTree::current()->_add_frame_waiter(h, _alive);
  }
  void await_resume() noexcept { _alive.reset(); }

 private:
  std::shared_ptr<bool> _alive;  // expires with the waiting frame
};

inline NextFrame next_frame() { return {}; }

}  // namespace eng
