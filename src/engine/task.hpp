#pragma once
// Task<T>: the coroutine type of everything the game awaits (dialogue, cards, panels, timers,
// tweens, signals). A task starts when it is awaited or handed to spawn(owner, task); a task
// awaiting another owns it. A spawned task belongs to its owner: when the owner is released
// (a freed node), the coroutine is destroyed at its suspension point and never resumes.
//
// g++ 12 rules: never pass a lambda with by-value captures as a temporary inside a co_await
// expression (name it first), and never make a coroutine out of a capturing lambda (pass the
// state as coroutine parameters instead).
#include <coroutine>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "engine/object.hpp"

namespace eng {

namespace detail {

struct PromiseBase;

// The detached tasks of one owner. Removal swaps with the last entry, so that thousands of
// tasks ending one after another stay cheap.
struct OwnedTasks {
  struct Root {
    std::coroutine_handle<> handle;
    PromiseBase* promise;
  };
  std::vector<Root> roots;
  void add(std::coroutine_handle<> h, PromiseBase* p);
  void remove(PromiseBase* p);
};

void report_task_exception(std::exception_ptr e);
size_t live_detached_tasks();
void note_detached_started();
void note_detached_ended();

struct PromiseBase {
  std::coroutine_handle<> continuation;
  std::exception_ptr error;
  OwnedTasks* detached_in = nullptr;  // set while the task runs detached under an owner
  size_t detached_index = 0;

  std::suspend_always initial_suspend() noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }
};

template <class P>
struct FinalAwaiter {
  bool await_ready() noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
    P& p = h.promise();
    if (p.detached_in) {
      // A detached task ends here: unlist it and free its frame.
      p.detached_in->remove(&p);
      if (p.error) report_task_exception(p.error);
      h.destroy();
      note_detached_ended();
      return std::noop_coroutine();
    }
    if (p.continuation) return p.continuation;
    return std::noop_coroutine();
  }
  void await_resume() noexcept {}
};

}  // namespace detail

template <class T = void>
class Task;

namespace detail {

template <class T>
struct Promise : PromiseBase {
  std::optional<T> value;
  Task<T> get_return_object();
  FinalAwaiter<Promise> final_suspend() noexcept { return {}; }
  template <class U>
  void return_value(U&& v) { value.emplace(std::forward<U>(v)); }
};

template <>
struct Promise<void> : PromiseBase {
  Task<void> get_return_object();
  FinalAwaiter<Promise> final_suspend() noexcept { return {}; }
  void return_void() {}
};

// Ownership of the coroutine frame and the awaiting plumbing shared by every Task<T>.
template <class T>
class TaskHandle {
 public:
  using Handle = std::coroutine_handle<Promise<T>>;

  TaskHandle() = default;
  explicit TaskHandle(Handle h) : _h(h) {}
  TaskHandle(TaskHandle&& o) noexcept : _h(std::exchange(o._h, {})) {}
  TaskHandle& operator=(TaskHandle&& o) noexcept {
    if (this != &o) {
      if (_h) _h.destroy();
      _h = std::exchange(o._h, {});
    }
    return *this;
  }
  TaskHandle(const TaskHandle&) = delete;
  TaskHandle& operator=(const TaskHandle&) = delete;
  ~TaskHandle() {
    if (_h) _h.destroy();
  }

  bool valid() const { return static_cast<bool>(_h); }
  bool done() const { return !_h || _h.done(); }

  bool await_ready() const noexcept { return !_h || _h.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> cont) noexcept {
    _h.promise().continuation = cont;
    return _h;
  }

  Handle release() { return std::exchange(_h, {}); }

 protected:
  void rethrow_if_failed() {
    if (_h.promise().error) std::rethrow_exception(_h.promise().error);
  }
  Handle _h;
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task : public detail::TaskHandle<T> {
 public:
  using promise_type = detail::Promise<T>;
  using detail::TaskHandle<T>::TaskHandle;

  T await_resume() {
    this->rethrow_if_failed();
    return std::move(*this->_h.promise().value);
  }
};

template <>
class [[nodiscard]] Task<void> : public detail::TaskHandle<void> {
 public:
  using promise_type = detail::Promise<void>;
  using detail::TaskHandle<void>::TaskHandle;

  void await_resume() { rethrow_if_failed(); }
};

namespace detail {
template <class T>
Task<T> Promise<T>::get_return_object() {
  return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() {
  return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
}  // namespace detail

// Starts task detached, owned by owner. Runs it up to its first suspension right away. If the
// owner is already released, the task is dropped without running.
template <class T>
void spawn(Object& owner, Task<T> task) {
  if (owner.is_released() || !task.valid()) return;
  auto h = task.release();
  detail::OwnedTasks*& list = owner._owned_tasks();
  if (!list) list = new detail::OwnedTasks();
  list->add(h, &h.promise());
  detail::note_detached_started();
  h.resume();
}

// Detached tasks alive across the program (for leak checks in tests).
inline size_t live_task_count() { return detail::live_detached_tasks(); }

}  // namespace eng
