#pragma once
// Signal<Args...>: listeners run in connection order. A connection may be one-shot, deferred
// to the end of the frame, or bound to an owner (dropped once the owner is destroyed).
// Emitting walks a snapshot, so listeners may connect or disconnect while it runs; a listener
// disconnected during an emit is not called afterwards in that emit.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/deferred.hpp"
#include "engine/object.hpp"

namespace eng {

enum class ConnectFlags : unsigned { NONE = 0, ONE_SHOT = 1, DEFERRED = 2 };
constexpr ConnectFlags operator|(ConnectFlags a, ConnectFlags b) {
  return static_cast<ConnectFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool has_flag(ConnectFlags set, ConnectFlags f) {
  return (static_cast<unsigned>(set) & static_cast<unsigned>(f)) != 0;
}

// Handle of one connection; 0 is "no connection".
struct Connection {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

template <class... Args>
class Signal {
 public:
  using Fn = std::function<void(Args...)>;

  Signal() : _impl(std::make_shared<Impl>()) {}
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  Connection connect(Fn fn, ConnectFlags flags = ConnectFlags::NONE) {
    return _add(std::move(fn), flags, {}, false);
  }
  // Bound to owner: never called once the owner is destroyed.
  Connection connect(const Object& owner, Fn fn, ConnectFlags flags = ConnectFlags::NONE) {
    return _add(std::move(fn), flags, owner.lifetime(), true);
  }
  void disconnect(Connection c) { _impl->remove(c.id); }
  // Drops every connection bound to owner.
  void disconnect_owner(const Object& owner) {
    auto life = owner.lifetime().lock();
    for (auto& e : _impl->entries) {
      if (e->owned && e->owner.lock() == life) e->alive = false;
    }
    _impl->compact();
  }
  bool is_connected(Connection c) const {
    for (auto& e : _impl->entries) {
      if (e->id == c.id && e->alive) return true;
    }
    return false;
  }
  size_t connection_count() const {
    size_t n = 0;
    for (auto& e : _impl->entries) n += e->live() ? 1 : 0;
    return n;
  }

  void emit(Args... args) const {
    // Keep the listener list alive even if the signal's owner is freed by a listener.
    std::shared_ptr<Impl> impl = _impl;
    auto snapshot = impl->entries;
    for (auto& e : snapshot) {
      if (!e->live()) continue;
      if (has_flag(e->flags, ConnectFlags::ONE_SHOT)) {
        e->alive = false;
      }
      if (has_flag(e->flags, ConnectFlags::DEFERRED)) {
        // A one-shot connection is spent by this emit, so hold it strongly until the call.
        bool spent = has_flag(e->flags, ConnectFlags::ONE_SHOT);
        auto call = [e, spent, tup = std::make_tuple(args...)]() {
          if ((e->alive || spent) && !(e->owned && e->owner.expired())) std::apply(e->fn, tup);
        };
        call_deferred(std::move(call), e->owned ? e->owner : std::weak_ptr<const void>{});
      } else {
        e->fn(args...);
      }
    }
    impl->compact();
  }

  // Awaitable for Task: `auto [a, b] = co_await sig.wait();` (a single value for one argument,
  // nothing for none). If the task is destroyed while waiting, the connection goes with it.
  auto wait() { return Waiter(_impl); }

 private:
  struct Entry {
    uint64_t id;
    Fn fn;
    ConnectFlags flags;
    std::weak_ptr<const void> owner;
    bool owned;
    bool alive = true;
    bool live() const { return alive && !(owned && owner.expired()); }
  };
  struct Impl {
    std::vector<std::shared_ptr<Entry>> entries;
    uint64_t next_id = 1;
    void remove(uint64_t id) {
      for (auto& e : entries) {
        if (e->id == id) e->alive = false;
      }
      compact();
    }
    void compact() {
      std::erase_if(entries, [](const std::shared_ptr<Entry>& e) { return !e->live(); });
    }
  };

  Connection _add(Fn fn, ConnectFlags flags, std::weak_ptr<const void> owner, bool owned) {
    auto e = std::make_shared<Entry>();
    e->id = _impl->next_id++;
    e->fn = std::move(fn);
    e->flags = flags;
    e->owner = std::move(owner);
    e->owned = owned;
    _impl->entries.push_back(e);
    return {e->id};
  }

  using Result = std::conditional_t<
      sizeof...(Args) == 0, void,
      std::conditional_t<sizeof...(Args) == 1,
                         std::tuple_element_t<0, std::tuple<std::decay_t<Args>..., int>>,
                         std::tuple<std::decay_t<Args>...>>>;

  // The awaiter behind wait().
 public:
  class Waiter {
   public:
    explicit Waiter(std::weak_ptr<Impl> impl) : _impl(std::move(impl)) {}
    Waiter(Waiter&& o) noexcept : _impl(std::move(o._impl)), _conn(o._conn) { o._conn = 0; }
    Waiter(const Waiter&) = delete;
    ~Waiter() {
      if (auto impl = _impl.lock(); impl && _conn) impl->remove(_conn);
    }
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) {
      auto impl = _impl.lock();
      if (!impl) return;  // the signal is gone: it will never fire
      auto e = std::make_shared<Entry>();
      e->id = impl->next_id++;
      e->flags = ConnectFlags::ONE_SHOT;
      e->owned = false;
      e->fn = [this, h](Args... args) {
        _conn = 0;
        if constexpr (sizeof...(Args) == 1) {
          _value.emplace(args...);
        } else if constexpr (sizeof...(Args) > 1) {
          _value.emplace(args...);
        }
        h.resume();
      };
      _conn = e->id;
      impl->entries.push_back(std::move(e));
    }
    Result await_resume() {
      if constexpr (sizeof...(Args) > 0) return std::move(*_value);
    }

   private:
    using Stored = std::conditional_t<sizeof...(Args) == 0, int, Result>;
    std::weak_ptr<Impl> _impl;
    uint64_t _conn = 0;
    std::optional<Stored> _value;
  };

 private:
  std::shared_ptr<Impl> _impl;
};

}  // namespace eng
