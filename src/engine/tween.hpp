#pragma once
// Tween: timed steps on values (float, Vector2, Color) through getters and setters, with
// callbacks, intervals, parallel and chained steps, transitions, eases and loops. Created by
// SceneTree::create_tween(owner); it steps while its owner can process and dies with it.
// Killed or finished tweens are dropped by the tree at the end of the frame; hold them as
// WeakRef<Tween> when they must be reached later.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/color.hpp"
#include "engine/easing.hpp"
#include "engine/object.hpp"
#include "engine/signal.hpp"
#include "engine/vector2.hpp"

namespace eng {

class Node;
class SceneTree;

namespace detail {
inline double tween_lerp(double a, double b, double t) { return a + (b - a) * t; }
inline float tween_lerp(float a, float b, double t) { return a + (b - a) * static_cast<float>(t); }
inline Vector2 tween_lerp(Vector2 a, Vector2 b, double t) { return a.lerp(b, static_cast<float>(t)); }
inline Color tween_lerp(Color a, Color b, double t) { return a.lerp(b, static_cast<float>(t)); }
inline Color tween_add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
template <class V>
V tween_add(V a, V b) { return a + b; }
}  // namespace detail

class Tweener {
 public:
  virtual ~Tweener() = default;
  double total() const { return _delay + _duration; }
  // Called when the tweener's step begins.
  virtual void start() = 0;
  // Applies the tweener at time t since its step began (clamped by the caller to total()).
  virtual void apply(double t) = 0;
  // False once the target is gone: the tween stops.
  virtual bool target_alive() const { return true; }

 protected:
  double _delay = 0;
  double _duration = 0;
  Trans _trans = Trans::LINEAR;
  Ease _ease = Ease::IN_OUT;
  bool _trans_set = false, _ease_set = false;
  friend class Tween;
};

template <class V>
class PropertyTweener : public Tweener {
 public:
  PropertyTweener(std::function<V()> get, std::function<void(const V&)> set, V final, double dur,
                  std::weak_ptr<const void> target, bool has_target)
      : _get(std::move(get)), _set(std::move(set)), _final(final), _target(std::move(target)),
        _has_target(has_target) {
    _duration = dur;
  }
  PropertyTweener& from(V value) { _from = value; return *this; }
  PropertyTweener& from_current() { _from.reset(); return *this; }
  PropertyTweener& as_relative() { _relative = true; return *this; }
  PropertyTweener& set_trans(Trans t) { _trans = t; _trans_set = true; return *this; }
  PropertyTweener& set_ease(Ease e) { _ease = e; _ease_set = true; return *this; }
  PropertyTweener& set_delay(double d) { _delay = d; return *this; }

  void start() override {
    _start = _from ? *_from : _get();
    _end = _relative ? detail::tween_add(_start, _final) : _final;
    _started = false;
  }
  void apply(double t) override {
    if (t < _delay) return;
    if (!_started && _from) _set(_start);  // a from() value shows as the step reaches it
    _started = true;
    double k = _duration <= 0 ? 1.0 : ease_value(_trans, _ease, (t - _delay) / _duration);
    _set(detail::tween_lerp(_start, _end, k));
  }
  bool target_alive() const override { return !_has_target || !_target.expired(); }

 private:
  std::function<V()> _get;
  std::function<void(const V&)> _set;
  V _final;
  std::optional<V> _from;
  V _start{}, _end{};
  bool _relative = false;
  bool _started = false;
  std::weak_ptr<const void> _target;
  bool _has_target;
};

template <class V>
class MethodTweener : public Tweener {
 public:
  MethodTweener(std::function<void(const V&)> fn, V from, V to, double dur)
      : _fn(std::move(fn)), _from(from), _to(to) {
    _duration = dur;
  }
  MethodTweener& set_trans(Trans t) { _trans = t; _trans_set = true; return *this; }
  MethodTweener& set_ease(Ease e) { _ease = e; _ease_set = true; return *this; }
  MethodTweener& set_delay(double d) { _delay = d; return *this; }
  void start() override {}
  void apply(double t) override {
    if (t < _delay) return;
    double k = _duration <= 0 ? 1.0 : ease_value(_trans, _ease, (t - _delay) / _duration);
    _fn(detail::tween_lerp(_from, _to, k));
  }

 private:
  std::function<void(const V&)> _fn;
  V _from, _to;
};

class IntervalTweener : public Tweener {
 public:
  explicit IntervalTweener(double d) { _duration = d; }
  void start() override {}
  void apply(double) override {}
};

class CallbackTweener : public Tweener {
 public:
  explicit CallbackTweener(std::function<void()> fn) : _fn(std::move(fn)) {}
  CallbackTweener& set_delay(double d) { _delay = d; return *this; }
  void start() override { _done = false; }
  void apply(double t) override {
    if (!_done && t >= _delay) {
      _done = true;
      _fn();
    }
  }

 private:
  std::function<void()> _fn;
  bool _done = false;
};

class Tween : public Object {
 public:
  Tween(SceneTree* tree, Node* bound);
  ~Tween() override;

  // A step on a value through a getter and a setter.
  template <class V>
  PropertyTweener<V>& tween_property(std::function<V()> get, std::function<void(const V&)> set,
                                     V final, double duration) {
    return _add(std::make_unique<PropertyTweener<V>>(std::move(get), std::move(set), final,
                                                     duration, std::weak_ptr<const void>{}, false));
  }
  // The same on an object's member functions; the tween stops if the object goes.
  template <class O, class V, class SetArg>
  PropertyTweener<V>& tween_property(O* obj, V (O::*get)() const, void (O::*set)(SetArg),
                                     std::type_identity_t<V> final, double duration) {
    auto g = [obj, get]() { return (obj->*get)(); };
    auto s = [obj, set](const V& v) { (obj->*set)(v); };
    std::weak_ptr<const void> life;
    if constexpr (std::is_base_of_v<Object, O>) life = obj->lifetime();
    return _add(std::make_unique<PropertyTweener<V>>(g, s, final, duration, life,
                                                     std::is_base_of_v<Object, O>));
  }
  template <class V>
  MethodTweener<V>& tween_method(std::function<void(const V&)> fn, V from, V to, double duration) {
    return _add(std::make_unique<MethodTweener<V>>(std::move(fn), from, to, duration));
  }
  IntervalTweener& tween_interval(double seconds) {
    return _add(std::make_unique<IntervalTweener>(seconds));
  }
  CallbackTweener& tween_callback(std::function<void()> fn) {
    return _add(std::make_unique<CallbackTweener>(std::move(fn)));
  }

  // Every later tweener runs alongside the one before (true), or one after another (false).
  Tween& set_parallel(bool parallel = true) { _parallel_all = parallel; return *this; }
  // The next tweener runs alongside the previous one.
  Tween& parallel() { _next_parallel = true; return *this; }
  // The next tweener starts a new step even in parallel mode.
  Tween& chain() { _next_chain = true; return *this; }
  // 0 loops forever.
  Tween& set_loops(int loops = 0) { _loops = loops; return *this; }
  Tween& set_trans(Trans t) { _trans = t; return *this; }
  Tween& set_ease(Ease e) { _ease = e; return *this; }
  Tween& set_speed_scale(double s) { _speed = s; return *this; }
  Tween& set_ignore_time_scale(bool on = true) { _real_time = on; return *this; }
  // Keeps stepping while the tree is paused.
  Tween& set_process_always(bool on = true) { _always = on; return *this; }

  void kill();
  void pause() { _paused = true; }
  void play() { _paused = false; }
  bool is_running() const { return !_dead && !_paused; }
  bool is_valid() const { return !_dead; }
  int loops_done() const { return _loops_done; }

  Signal<> finished;
  Signal<int> loop_finished;
  Signal<int> step_finished;

  // co_await tween->wait(): resumes when the tween finishes (at once if it already has).
  struct Wait {
    Signal<>::Waiter inner;
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<> h) { inner.await_suspend(h); }
    void await_resume() {}
  };
  Wait wait() { return Wait{finished.wait(), _dead}; }

  // Used by SceneTree.
  void _advance(double game_dt, double real_dt);
  bool _is_dead() const { return _dead; }

 private:
  template <class T>
  T& _add(std::unique_ptr<T> tweener) {
    T& ref = *tweener;
    bool join = !_steps.empty() && !_next_chain && (_next_parallel || _parallel_all);
    if (!join) _steps.emplace_back();
    _steps.back().push_back(std::move(tweener));
    _next_parallel = _next_chain = false;
    return ref;
  }
  void _start_step();
  void _finish();

  SceneTree* _tree;
  WeakRef<Node> _bound;
  bool _has_bound;
  std::vector<std::vector<std::unique_ptr<Tweener>>> _steps;
  size_t _step = 0;
  double _step_time = 0;
  bool _step_started = false;
  int _loops = 1;
  int _loops_done = 0;
  Trans _trans = Trans::LINEAR;
  Ease _ease = Ease::IN_OUT;
  double _speed = 1.0;
  bool _real_time = false;
  bool _always = false;
  bool _parallel_all = false;
  bool _next_parallel = false;
  bool _next_chain = false;
  bool _paused = false;
  bool _dead = false;
};

}  // namespace eng
