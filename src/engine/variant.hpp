#pragma once
// Plain values for the boundaries of the game: save dictionaries, records, flag values and
// dialogue actions. Game state itself lives in typed members; a Variant is copied by value.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/color.hpp"
#include "engine/vector2.hpp"

namespace eng {

class Array;
class Dictionary;

class Variant {
 public:
  enum class Type { NIL, BOOL, INT, FLOAT, STRING, VECTOR2, COLOR, ARRAY, DICTIONARY };

  Variant() = default;
  Variant(std::nullptr_t) {}
  Variant(bool v) : _type(Type::BOOL) { _u.b = v; }
  Variant(int v) : _type(Type::INT) { _u.i = v; }
  Variant(long v) : _type(Type::INT) { _u.i = v; }
  Variant(long long v) : _type(Type::INT) { _u.i = v; }
  Variant(unsigned v) : _type(Type::INT) { _u.i = v; }
  Variant(float v) : _type(Type::FLOAT) { _u.f = v; }
  Variant(double v) : _type(Type::FLOAT) { _u.f = v; }
  Variant(const char* v);
  Variant(std::string v);
  Variant(std::string_view v);
  Variant(Vector2 v) : _type(Type::VECTOR2) { _u.v2 = v; }
  Variant(Color v) : _type(Type::COLOR) { _u.c = v; }
  Variant(Array v);
  Variant(Dictionary v);

  Variant(const Variant& o);
  Variant(Variant&& o) noexcept;
  Variant& operator=(const Variant& o);
  Variant& operator=(Variant&& o) noexcept;
  ~Variant();

  Type type() const { return _type; }
  bool is_nil() const { return _type == Type::NIL; }
  bool is_bool() const { return _type == Type::BOOL; }
  bool is_int() const { return _type == Type::INT; }
  bool is_float() const { return _type == Type::FLOAT; }
  bool is_number() const { return _type == Type::INT || _type == Type::FLOAT; }
  bool is_string() const { return _type == Type::STRING; }
  bool is_vector2() const { return _type == Type::VECTOR2; }
  bool is_color() const { return _type == Type::COLOR; }
  bool is_array() const { return _type == Type::ARRAY; }
  bool is_dictionary() const { return _type == Type::DICTIONARY; }

  // Typed reads: the default when the value has another type. A number reads as int or float
  // (a float read as int truncates toward zero, as saved counts written by hand may be 3.0).
  bool as_bool(bool def = false) const { return _type == Type::BOOL ? _u.b : def; }
  int64_t as_int(int64_t def = 0) const;
  double as_float(double def = 0.0) const;
  std::string as_string(std::string_view def = {}) const;
  Vector2 as_vector2(Vector2 def = {}) const { return _type == Type::VECTOR2 ? _u.v2 : def; }
  Color as_color(Color def = {}) const { return _type == Type::COLOR ? _u.c : def; }
  // Copies of the container; an empty one for other types.
  Array as_array() const;
  Dictionary as_dictionary() const;

  // Borrowed views without copying; nullptr for other types.
  const std::string* string_ptr() const { return _type == Type::STRING ? _u.s : nullptr; }
  const Array* array_ptr() const { return _type == Type::ARRAY ? _u.a : nullptr; }
  Array* array_ptr() { return _type == Type::ARRAY ? _u.a : nullptr; }
  const Dictionary* dictionary_ptr() const { return _type == Type::DICTIONARY ? _u.d : nullptr; }
  Dictionary* dictionary_ptr() { return _type == Type::DICTIONARY ? _u.d : nullptr; }

  // Godot-like truthiness for conditions over flag values: nil, false, 0, 0.0, "" and empty
  // containers are false.
  bool truthy() const;

  // Deep, typed equality: 1 and 1.0 differ, as they do as dictionary keys.
  bool operator==(const Variant& o) const;
  bool operator!=(const Variant& o) const { return !(*this == o); }

  size_t hash() const;
  // Readable form for logs and tests, e.g. {"a": 1, 2: [true, 1.5]}.
  std::string to_debug_string() const;

  static const char* type_name(Type t);

 private:
  void _destroy();
  void _copy_from(const Variant& o);

  Type _type = Type::NIL;
  union U {
    bool b;
    int64_t i;
    double f;
    std::string* s;
    Vector2 v2;
    Color c;
    Array* a;
    Dictionary* d;
    U() : i(0) {}
  } _u;
};

// Ordered list of values.
class Array {
 public:
  Array() = default;
  Array(std::initializer_list<Variant> items) : _items(items) {}

  size_t size() const { return _items.size(); }
  bool empty() const { return _items.empty(); }
  void push_back(Variant v) { _items.push_back(std::move(v)); }
  void append(Variant v) { _items.push_back(std::move(v)); }
  void clear() { _items.clear(); }
  void erase_at(size_t i);
  void insert(size_t i, Variant v);
  bool has(const Variant& v) const;
  int64_t find(const Variant& v) const;  // index or -1
  void resize(size_t n) { _items.resize(n); }

  Variant& operator[](size_t i) { return _items[i]; }
  const Variant& operator[](size_t i) const { return _items[i]; }
  // The element, or nil when out of range.
  const Variant& at_or_nil(int64_t i) const;

  auto begin() { return _items.begin(); }
  auto end() { return _items.end(); }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }

  bool operator==(const Array& o) const { return _items == o._items; }

 private:
  std::vector<Variant> _items;
};

// Key-value map that keeps insertion order and typed keys (an int key stays an int).
class Dictionary {
 public:
  using Entry = std::pair<Variant, Variant>;

  Dictionary();
  Dictionary(std::initializer_list<Entry> entries);
  Dictionary(const Dictionary& o);
  Dictionary(Dictionary&& o) noexcept;
  Dictionary& operator=(const Dictionary& o);
  Dictionary& operator=(Dictionary&& o) noexcept;
  ~Dictionary();

  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  bool has(const Variant& key) const { return _find(key) >= 0; }
  void set(const Variant& key, Variant value);
  bool erase(const Variant& key);
  void clear();

  // Inserts nil when missing, like a map.
  Variant& operator[](const Variant& key);
  // nullptr when missing.
  const Variant* find(const Variant& key) const;
  Variant* find(const Variant& key);
  // A copy of the value, or def when missing.
  Variant get(const Variant& key, const Variant& def = {}) const;

  // Typed getters: the default when the key is missing or holds another type.
  bool get_bool(const Variant& key, bool def = false) const;
  int64_t get_int(const Variant& key, int64_t def = 0) const;
  double get_float(const Variant& key, double def = 0.0) const;
  std::string get_string(const Variant& key, std::string_view def = {}) const;
  Vector2 get_vector2(const Variant& key, Vector2 def = {}) const;
  Color get_color(const Variant& key, Color def = {}) const;
  Array get_array(const Variant& key) const;
  Dictionary get_dictionary(const Variant& key) const;

  std::vector<Variant> keys() const;
  std::vector<Variant> values() const;
  const std::vector<Entry>& entries() const { return _entries; }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

  // Same keys with equal values; order does not matter.
  bool operator==(const Dictionary& o) const;

 private:
  int64_t _find(const Variant& key) const;
  void _reindex();

  std::vector<Entry> _entries;
  struct Index;
  std::unique_ptr<Index> _index;  // built once the dictionary grows past a few entries
};

}  // namespace eng
