#pragma once
// Base of everything that owns signal connections or tasks: it carries a lifetime token, so
// that connections bound to it and tasks spawned on it are dropped when it is destroyed.
#include <memory>

namespace eng {

namespace detail {
struct OwnedTasks;
void destroy_owned_tasks(OwnedTasks* tasks);
}  // namespace detail

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { release_lifetime(); }

  // Weak view of this object's life; expires as the object is released or destroyed.
  std::weak_ptr<const void> lifetime() const { return _life; }
  bool is_released() const { return !_life; }

  // Ends the object's life early: weak references turn null, bound connections drop and the
  // tasks it owns are destroyed at their suspension points. Called before a node's destructor
  // runs, so that no task can observe a half-destroyed object.
  void release_lifetime() {
    _life.reset();
    if (_tasks) {
      detail::OwnedTasks* t = _tasks;
      _tasks = nullptr;
      detail::destroy_owned_tasks(t);
    }
  }

  detail::OwnedTasks*& _owned_tasks() { return _tasks; }

 private:
  std::shared_ptr<const int> _life = std::make_shared<const int>(0);
  detail::OwnedTasks* _tasks = nullptr;
};

// Weak handle to an Object: null once the object is released or destroyed.
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(std::nullptr_t) {}
  WeakRef(T* obj) : _ptr(obj), _life(obj ? obj->lifetime() : std::weak_ptr<const void>{}) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  WeakRef(const WeakRef<U>& o) : WeakRef(static_cast<T*>(o.get())) {}

  T* get() const { return _life.expired() ? nullptr : _ptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool is_valid() const { return get() != nullptr; }
  void reset() { *this = WeakRef(); }
  bool operator==(const WeakRef& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  T* _ptr = nullptr;
  std::weak_ptr<const void> _life;
};

template <class T>
using NodeRef = WeakRef<T>;

}  // namespace eng
