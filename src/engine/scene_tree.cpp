/*
 * Runs the node tree frame by frame. step() drains queued input, runs fixed physics steps, then
 * process callbacks, timers, tweens and deferred calls, and last applies queued frees and the
 * scene change. Nodes queued for freeing and scene swaps wait for that final stage so that
 * callbacks do not lose the nodes they are running in. Input, physics and process walks share one
 * cached depth-first node list, rebuilt when it is marked dirty.
 */
#include "engine/scene_tree.hpp"

#include <algorithm>

#include "engine/deferred.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/input_event.hpp"
#include "engine/log.hpp"
#include "engine/scene_registry.hpp"
#include "engine/tween.hpp"

namespace eng {

namespace {
SceneTree* g_current = nullptr;
constexpr double PHYSICS_STEP = 1.0 / Engine::PHYSICS_TICKS_PER_SECOND;
constexpr int MAX_PHYSICS_STEPS_PER_FRAME = 8;  // a long hitch must not snowball
}  // namespace

SceneTree* SceneTree::current() { return g_current; }

// Becomes the current tree before the root enters, so enter and ready callbacks already see it.
// The earlier current tree is remembered and restored by the destructor, so nested trees should
// end in reverse order of creation.
SceneTree::SceneTree() : _root(std::make_unique<Node>("root")) {
  _previous_current = g_current;
  g_current = this;
  _root->_update_effective_mode();
  _root->_propagate_enter(this);
  _root->_propagate_ready();
}

SceneTree::~SceneTree() {
  _tweens.clear();
  // Nodes exit and are destroyed while timers, waiters and the current-tree pointer still stand,
  // because their callbacks and destructors may use them.
  _root->_propagate_exit();
  _root.reset();
  _timers.clear();
  _frame_waiters.clear();
  if (g_current == this) g_current = _previous_current;
}

// --- Scenes ----------------------------------------------------------------------------------

bool SceneTree::change_scene(const std::string& path) {
  // The scene is built at once, so a bad path is reported to the caller, but it enters the tree
  // only at the end of a step.
  std::unique_ptr<Node> scene = SceneRegistry::build(path);
  if (!scene) {
    log::error("SceneTree", "no scene at '" + path + "'");
    return false;
  }
  change_scene_to(std::move(scene), path);
  return true;
}

// The last request wins: a scene still pending is destroyed without having entered the tree. A
// null scene just removes the current one.
void SceneTree::change_scene_to(std::unique_ptr<Node> scene, std::string path) {
  _pending_scene = std::move(scene);
  _pending_path = std::move(path);
  _pending_change = true;
}

bool SceneTree::reload_current_scene() {
  if (_current_path.empty()) return false;
  return change_scene(_current_path);
}

void SceneTree::_apply_scene_change() {
  if (!_pending_change) return;
  // Cleared before the callbacks below run, so a scene change they request sets it again and is
  // not lost.
  _pending_change = false;
  if (Node* old = _current_scene.get()) {
    old->release_lifetime();
    std::unique_ptr<Node> gone = _root->remove_child(old);
    // The old scene is destroyed before the new one is added, so the two are never in the tree
    // together.
    gone.reset();
  }
  _current_path = std::move(_pending_path);
  if (_pending_scene) {
    Node* added = _root->add_child(std::move(_pending_scene));
    _current_scene = added;
  }
}

void SceneTree::quit(int exit_code) {
  _quit = true;
  _exit_code = exit_code;
}

void SceneTree::notify_close_request() {
  // Emitted before the flag is read, so a handler can still clear auto_accept_quit and keep the
  // game running.
  close_requested.emit();
  if (auto_accept_quit) quit();
}

void SceneTree::set_pause(bool paused) { _paused = paused; }

// --- Groups ----------------------------------------------------------------------------------

void SceneTree::_register_group(const std::string& group, Node* node) {
  auto& v = _groups[group];
  if (std::find(v.begin(), v.end(), node) == v.end()) v.push_back(node);
}

// An emptied group keeps its map entry, which is why the lookups also test for an empty list.
void SceneTree::_unregister_group(const std::string& group, Node* node) {
  auto it = _groups.find(group);
  if (it == _groups.end()) return;
  std::erase(it->second, node);
}

// Returns a sorted copy, so callers may change the group while looping over it. Chains compare
// left to right: {0} comes before {0, 2}, which comes before {1}, so a parent precedes its
// descendants.
std::vector<Node*> SceneTree::get_nodes_in_group(std::string_view group) const {
  auto it = _groups.find(std::string(group));
  if (it == _groups.end() || it->second.empty()) return {};
  std::vector<Node*> out = it->second;
  if (out.size() > 1) {
    // Tree order: compare the index chains from the root.
    auto chain = [](const Node* n) {
      std::vector<int> c;
      for (; n->parent(); n = n->parent()) c.push_back(n->index_in_parent());
      std::reverse(c.begin(), c.end());
      return c;
    };
    std::vector<std::pair<std::vector<int>, Node*>> keyed;
    keyed.reserve(out.size());
    for (Node* n : out) keyed.emplace_back(chain(n), n);
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < out.size(); ++i) out[i] = keyed[i].second;
  }
  return out;
}

Node* SceneTree::get_first_node_in_group(std::string_view group) const {
  auto nodes = get_nodes_in_group(group);
  return nodes.empty() ? nullptr : nodes.front();
}

bool SceneTree::has_group(std::string_view group) const {
  auto it = _groups.find(std::string(group));
  return it != _groups.end() && !it->second.empty();
}

// --- Freeing ---------------------------------------------------------------------------------

void SceneTree::_queue_free(Node* node) { _free_queue.emplace_back(node); }

// The walks hold raw pointers, so a node that dies during one is recorded by address for _skip()
// to find.
void SceneTree::_node_destroyed(Node* node) {
  if (_walking) _destroyed_during_walk.insert(node);
  _list_dirty = true;
}

void SceneTree::_run_frees() {
  // Frees queued while freeing (by exit callbacks) run in the same pass.
  while (!_free_queue.empty()) {
    std::vector<NodeRef<Node>> batch;
    batch.swap(_free_queue);
    for (auto& ref : batch) {
      Node* n = ref.get();
      if (!n) continue;
      // A queued descendant of a node freed earlier in this batch is already gone (ref null).
      n->release_lifetime();
      if (Node* p = n->parent()) {
        std::unique_ptr<Node> gone = p->remove_child(n);
        gone.reset();
      } else if (n == _root.get()) {
        log::error("SceneTree", "the root cannot be freed");
      } else {
        delete n;  // a queued node outside any tree owns itself
      }
    }
  }
}

// --- Frame -----------------------------------------------------------------------------------

void SceneTree::_rebuild_lists() {
  _process_list.clear();
  std::vector<Node*> stack{_root.get()};
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    _process_list.push_back(n);
    // Children are pushed last first so that the first is popped next: a root with A (child A1)
    // and B gives root, A, A1, B.
    for (size_t i = n->_children.size(); i-- > 0;) stack.push_back(n->_children[i].get());
  }
  _list_dirty = false;
}

bool SceneTree::_skip(Node* n) const {
  // The destroyed set must be tested first: n may point to freed memory, and only a miss there
  // allows its fields to be read.
  return (!_destroyed_during_walk.empty() && _destroyed_during_walk.count(n)) ||
         n->_tree != this || n->_queued_free;
}

void SceneTree::_run_physics(double delta) {
  if (_list_dirty) _rebuild_lists();
  _walking = true;
  // Copied for the same reason as in _run_process(): callbacks may change the tree during the
  // walk.
  std::vector<Node*> list = _process_list;
  for (Node* n : list) {
    if (_skip(n)) continue;
    if (n->_physics_on && n->can_process()) n->_physics_process(delta);
  }
  _walking = false;
  _destroyed_during_walk.clear();
}

void SceneTree::_run_process(double delta) {
  if (_list_dirty) _rebuild_lists();
  _walking = true;
  // Walk a copy: callbacks may add or remove nodes, which rebuilds the list for next frame.
  std::vector<Node*> list = _process_list;
  for (Node* n : list) {
    if (_skip(n)) continue;
    if (n->_process_on && n->can_process()) n->_process(delta);
  }
  _walking = false;
  _destroyed_during_walk.clear();
}

// The caller shares the entry and cancels the wait by clearing its handle; _run_timers() then
// drops it.
std::shared_ptr<SceneTree::TimerEntry> SceneTree::_add_timer(double seconds, WaitOptions options,
                                                             std::coroutine_handle<> h) {
  auto e = std::make_shared<TimerEntry>();
  e->remaining = seconds;
  e->options = options;
  e->handle = h;
  _timers.push_back(e);
  return e;
}

void SceneTree::_add_frame_waiter(std::coroutine_handle<> h, std::shared_ptr<bool> alive) {
  // The waiter keeps only a weak reference to alive, so when the task lets go of it the waiter is
  // dropped without being resumed.
  _frame_waiters.push_back({_frame, h, alive});
}

void SceneTree::_run_timers(double game_dt, double real_dt) {
  // Timers added by resumed tasks start counting next frame.
  std::vector<std::shared_ptr<TimerEntry>> due;
  std::vector<std::shared_ptr<TimerEntry>> keep;
  keep.reserve(_timers.size());
  for (auto& e : _timers) {
    if (!e->handle) continue;
    if (!(_paused && !e->options.while_paused)) {
      // Real-time timers use the unscaled delta, others follow time_scale. A paused tree freezes
      // timers that lack while_paused.
      e->remaining -= e->options.real_time ? real_dt : game_dt;
    }
    (e->remaining <= 1e-9 && !(_paused && !e->options.while_paused) ? due : keep).push_back(e);
  }
  // Swapped in before resuming, so a timer added by a resumed task joins the kept list and is not
  // lost.
  _timers.swap(keep);
  for (auto& e : due) {
    // A waiter destroyed by an earlier resume in this batch has cleared its handle.
    if (auto h = e->handle) {
      e->handle = nullptr;
      h.resume();
    }
  }

  std::vector<FrameWaiter> ready;
  std::erase_if(_frame_waiters, [&](const FrameWaiter& w) {
    if (w.alive.expired()) return true;
    // A waiter added during frame 5 is resumed in frame 6, never in the frame that added it.
    if (w.frame < _frame) {
      ready.push_back(w);
      return true;
    }
    return false;
  });
  for (auto& w : ready) {
    // Checked again because an earlier resume in this loop may have destroyed this task.
    if (!w.alive.expired()) w.handle.resume();
  }
}

// The tree owns the tween; the returned pointer is valid until the tween is dead and _run_tweens()
// erases it.
Tween* SceneTree::create_tween(Node* owner) {
  _tweens.push_back(std::make_unique<Tween>(this, owner));
  return _tweens.back().get();
}

Tween* SceneTree::create_tween() { return create_tween(nullptr); }

void SceneTree::_run_tweens(double game_dt, double real_dt) {
  // Tweens made by callbacks of this pass start next frame.
  size_t n = _tweens.size();
  // Goes by index because a callback that creates a tween can reallocate the vector and invalidate
  // iterators.
  for (size_t i = 0; i < n && i < _tweens.size(); ++i) {
    Tween* t = _tweens[i].get();
    if (t) t->_advance(game_dt, real_dt);
  }
  std::erase_if(_tweens, [](const std::unique_ptr<Tween>& t) { return t->_is_dead(); });
}

void SceneTree::push_input(InputEvent event) { _input_queue.push_back(std::move(event)); }

// Updates the Input state first, then offers the event to _input(), the UI stage and
// _unhandled_input() in turn, stopping as soon as it is handled.
void SceneTree::dispatch_input(const InputEvent& event) {
  Input::parse_input_event(event);
  _input_handled = false;
  if (_list_dirty) _rebuild_lists();
  // Weak references, since a handler may destroy nodes that come later in the order.
  std::vector<NodeRef<Node>> order;
  order.reserve(_process_list.size());
  for (auto it = _process_list.rbegin(); it != _process_list.rend(); ++it) order.emplace_back(*it);
  // Nodes that receive input are visited last child first, so overlays on top see it first.
  for (auto& ref : order) {
    Node* n = ref.get();
    if (!n || n->_tree != this || !n->_input_on || !n->can_process()) continue;
    if (input_gate && !input_gate(*n)) continue;
    n->_input(event);
    if (_input_handled) return;
  }
  if (ui_input_stage && ui_input_stage(event)) {
    _input_handled = true;
    return;
  }
  for (auto& ref : order) {
    Node* n = ref.get();
    if (!n || n->_tree != this || !n->_unhandled_on || !n->can_process()) continue;
    if (input_gate && !input_gate(*n)) continue;
    n->_unhandled_input(event);
    if (_input_handled) return;
  }
}

void SceneTree::step(double dt) {
  if (dt < 0) dt = 0;
  ++_frame;
  Engine::_begin_process_frame();
  double game_dt = dt * Engine::time_scale;
  _real_time += dt;
  _game_time += game_dt;

  // Events pushed by handlers are dispatched in this same frame, as the loop runs until the queue
  // is empty.
  while (!_input_queue.empty()) {
    InputEvent ev = std::move(_input_queue.front());
    _input_queue.pop_front();
    dispatch_input(ev);
  }

  // Accumulates unscaled time, so time_scale changes the delta of each physics step and not their
  // number. Time worth 2.5 steps runs two and carries half a step over.
  _physics_accum += dt;
  int steps = 0;
  while (_physics_accum + 1e-9 >= PHYSICS_STEP && steps < MAX_PHYSICS_STEPS_PER_FRAME) {
    _physics_accum -= PHYSICS_STEP;
    ++steps;
    Engine::_begin_physics_frame();
    physics_frame.emit();
    _run_physics(PHYSICS_STEP * Engine::time_scale);
    Engine::_end_physics_frame();
  }
  // Reaching the limit drops the backlog: time worth 12 steps runs 8 and forgets the other 4.
  if (steps == MAX_PHYSICS_STEPS_PER_FRAME) _physics_accum = 0;

  process_frame.emit();
  _run_process(game_dt);
  _run_timers(game_dt, dt);
  _run_tweens(game_dt, dt);
  // Deferred calls go before the frees, so a node they queue for freeing is gone within this
  // frame.
  flush_deferred();
  _run_frees();
  _apply_scene_change();
  // Handles a change requested by callbacks of the first one; a further request waits for the next
  // step.
  if (_pending_change) _apply_scene_change();
  frame_drawn.emit();
}

void SceneTree::run_for(double seconds, double dt) {
  // The tolerance absorbs rounding: ten additions of 0.1 fall just short of 1.0 and would
  // otherwise cause an eleventh step. dt must be above zero for the loop to end.
  for (double t = 0; t + 1e-9 < seconds; t += dt) step(dt);
}

}  // namespace eng
