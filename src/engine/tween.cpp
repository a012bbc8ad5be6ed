#include "engine/tween.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/scene_tree.hpp"

namespace eng {

Tween::Tween(SceneTree* tree, Node* bound) : _tree(tree), _bound(bound), _has_bound(bound) {}
Tween::~Tween() = default;

void Tween::kill() { _dead = true; }

void Tween::_start_step() {
  for (auto& tw : _steps[_step]) {
    if (!tw->_trans_set) tw->_trans = _trans;
    if (!tw->_ease_set) tw->_ease = _ease;
    tw->start();
  }
  _step_time = 0;
  _step_started = true;
}

void Tween::_finish() {
  _dead = true;
  finished.emit();
}

void Tween::_advance(double game_dt, double real_dt) {
  if (_dead || _paused) return;
  if (_has_bound) {
    Node* b = _bound.get();
    if (!b || b->is_queued_for_deletion()) {
      _dead = true;  // dies with its owner, silently
      return;
    }
    if (!_always && !b->can_process()) return;
  } else if (!_always && _tree && _tree->is_paused()) {
    return;
  }
  if (_steps.empty()) {
    log::warn("Tween", "a tween with nothing to do finishes at once");
    _finish();
    return;
  }
  double dt = (_real_time ? real_dt : game_dt) * _speed;
  // A loop that takes no time could spin forever: allow at most one pass per frame.
  int zero_time_guard = 0;
  while (!_dead) {
    if (!_step_started) _start_step();
    auto& step = _steps[_step];
    double length = 0;
    for (auto& tw : step) length = std::max(length, tw->total());
    _step_time += dt;
    double t = std::min(_step_time, length);
    for (auto& tw : step) {
      if (!tw->target_alive()) {
        _dead = true;
        return;
      }
      tw->apply(std::min(t, tw->total()));
      if (_dead) return;  // a callback killed it
    }
    if (_step_time + 1e-9 < length) return;
    // What is left of the frame goes to the next step; a step that ended a hair early by
    // rounding must not hand it a negative time, or a callback there would be passed over.
    dt = std::max(0.0, _step_time - length);
    _step_started = false;
    step_finished.emit(static_cast<int>(_step));
    if (++_step < _steps.size()) continue;
    _step = 0;
    ++_loops_done;
    loop_finished.emit(_loops_done);
    if (_loops > 0 && _loops_done >= _loops) {
      _finish();
      return;
    }
    bool took_no_time = true;
    for (auto& s : _steps) {
      for (auto& tw : s) took_no_time = took_no_time && tw->total() <= 0;
    }
    if (took_no_time && ++zero_time_guard > 0) return;
  }
}

}  // namespace eng
