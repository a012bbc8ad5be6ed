#pragma once
// Bounded map that forgets the least recently used entry first. Used for laid-out text lines
// and rendered text runs, which are asked for again every frame.
#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace eng {

template <typename Key, typename Value, typename Hash = std::hash<Key>>
class LruCache {
 public:
  explicit LruCache(size_t capacity) : _capacity(capacity ? capacity : 1) {}
  LruCache(const LruCache&) = delete;
  LruCache& operator=(const LruCache&) = delete;

  // The entry for key, now the most recent; null when absent.
  Value* find(const Key& key) {
    auto it = _index.find(key);
    if (it == _index.end()) {
      ++_misses;
      return nullptr;
    }
    ++_hits;
    _order.splice(_order.begin(), _order, it->second);
    return &it->second->second;
  }

  // Inserts or replaces; evicts the oldest entry past capacity. The reference stays valid
  // until that entry is evicted or the cache cleared.
  Value& put(const Key& key, Value value) {
    auto it = _index.find(key);
    if (it != _index.end()) {
      it->second->second = std::move(value);
      _order.splice(_order.begin(), _order, it->second);
      return it->second->second;
    }
    _order.emplace_front(key, std::move(value));
    _index.emplace(key, _order.begin());
    if (_order.size() > _capacity) {
      _index.erase(_order.back().first);
      _order.pop_back();
    }
    return _order.front().second;
  }

  void clear() {
    _index.clear();
    _order.clear();
  }
  size_t size() const { return _order.size(); }
  size_t capacity() const { return _capacity; }
  size_t hits() const { return _hits; }
  size_t misses() const { return _misses; }

 private:
  using Entry = std::pair<Key, Value>;
  size_t _capacity;
  std::list<Entry> _order;
  std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> _index;
  size_t _hits = 0;
  size_t _misses = 0;
};

}  // namespace eng
