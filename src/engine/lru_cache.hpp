#pragma once
// Bounded map that forgets the least recently used entry first. Used for laid-out text lines
// and rendered text runs, which are asked for again every frame. Each entry costs 1 unless put
// says otherwise (bytes of a picture, say); the capacity bounds the sum.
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
    return &it->second->value;
  }

  // Inserts or replaces; evicts the oldest entries past capacity (never the new one). The
  // reference stays valid until that entry is evicted or the cache cleared.
  Value& put(const Key& key, Value value, size_t cost = 1) {
    auto it = _index.find(key);
    if (it != _index.end()) {
      _cost -= it->second->cost;
      _order.erase(it->second);
      _index.erase(it);
    }
    _order.push_front(Entry{key, std::move(value), cost});
    _index.emplace(key, _order.begin());
    _cost += cost;
    while (_cost > _capacity && _order.size() > 1) {
      _cost -= _order.back().cost;
      _index.erase(_order.back().key);
      _order.pop_back();
    }
    return _order.front().value;
  }

  void clear() {
    _index.clear();
    _order.clear();
    _cost = 0;
  }
  size_t size() const { return _order.size(); }
  size_t capacity() const { return _capacity; }
  size_t hits() const { return _hits; }
  size_t misses() const { return _misses; }

 private:
  struct Entry {
    Key key;
    Value value;
    size_t cost;
  };
  size_t _capacity;
  size_t _cost = 0;
  std::list<Entry> _order;
  std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> _index;
  size_t _hits = 0;
  size_t _misses = 0;
};

}  // namespace eng
