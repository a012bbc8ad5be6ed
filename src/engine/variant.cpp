/*
 * Implements a tagged value that can nest lists and maps, plus a parser for hex colours. Strings,
 * arrays and dictionaries live on the heap and belong to exactly one value, so copying is deep,
 * while moving hands over the pointer and leaves nil behind. A dictionary keeps its pairs in a
 * vector in insertion order and looks keys up by scanning it while it is short, or through a hash
 * index of positions once it is longer. Equality and hashing recurse through nested values and
 * have to agree, because that index relies on both.
 */
#include "engine/variant.hpp"

#include <cmath>
#include <cstdio>
#include <unordered_map>

namespace eng {

// --- Variant ---------------------------------------------------------------------------------

Variant::Variant(const char* v) : _type(Type::STRING) { _u.s = new std::string(v ? v : ""); }
Variant::Variant(std::string v) : _type(Type::STRING) { _u.s = new std::string(std::move(v)); }
Variant::Variant(std::string_view v) : _type(Type::STRING) { _u.s = new std::string(v); }
Variant::Variant(Array v) : _type(Type::ARRAY) { _u.a = new Array(std::move(v)); }
Variant::Variant(Dictionary v) : _type(Type::DICTIONARY) { _u.d = new Dictionary(std::move(v)); }

Variant::Variant(const Variant& o) { _copy_from(o); }

// The pointer is taken over as it is, so o has to become nil; otherwise both destructors would
// delete the same object.
Variant::Variant(Variant&& o) noexcept : _type(o._type), _u(o._u) {
  o._type = Type::NIL;
  o._u.i = 0;
}

Variant& Variant::operator=(const Variant& o) {
  if (this != &o) {
    Variant tmp(o);  // copy first: o may live inside this value
    *this = std::move(tmp);
  }
  return *this;
}

// The payload is lifted out of o, and o set to nil, before the old content is destroyed, because o
// may be an element of the container this value owns. If v holds [5], moving its element 0 into v
// leaves v as the int 5; destroying first would free the element before it was read.
Variant& Variant::operator=(Variant&& o) noexcept {
  if (this != &o) {
    Type t = o._type;
    U u = o._u;
    o._type = Type::NIL;
    o._u.i = 0;
    _destroy();
    _type = t;
    _u = u;
  }
  return *this;
}

Variant::~Variant() { _destroy(); }

// Ends as nil, so a second call frees nothing.
void Variant::_destroy() {
  switch (_type) {
    case Type::STRING: delete _u.s; break;
    case Type::ARRAY: delete _u.a; break;
    case Type::DICTIONARY: delete _u.d; break;
    default: break;
  }
  _type = Type::NIL;
  _u.i = 0;
}

// Overwrites type and payload without freeing anything, so it may run only on a value that owns
// nothing, as in the copy constructor.
void Variant::_copy_from(const Variant& o) {
  _type = o._type;
  switch (o._type) {
    case Type::STRING: _u.s = new std::string(*o._u.s); break;
    case Type::ARRAY: _u.a = new Array(*o._u.a); break;
    case Type::DICTIONARY: _u.d = new Dictionary(*o._u.d); break;
    default: _u = o._u; break;
  }
}

int64_t Variant::as_int(int64_t def) const {
  if (_type == Type::INT) return _u.i;
  // Converting NaN, an infinity or a float outside the int64 range is undefined in C++, so those
  // give def. The limit lies a little below 2^63, about 9.223e18. 3.7 gives 3 and -3.7 gives -3.
  if (_type == Type::FLOAT && std::isfinite(_u.f) && std::fabs(_u.f) < 9.2e18) {
    return static_cast<int64_t>(_u.f);
  }
  return def;
}

double Variant::as_float(double def) const {
  if (_type == Type::FLOAT) return _u.f;
  // Integers beyond 2^53 may be rounded, as a double has 53 significant bits.
  if (_type == Type::INT) return static_cast<double>(_u.i);
  return def;
}

std::string Variant::as_string(std::string_view def) const {
  return _type == Type::STRING ? *_u.s : std::string(def);
}

Array Variant::as_array() const { return _type == Type::ARRAY ? *_u.a : Array{}; }
Dictionary Variant::as_dictionary() const {
  return _type == Type::DICTIONARY ? *_u.d : Dictionary{};
}

bool Variant::truthy() const {
  switch (_type) {
    case Type::NIL: return false;
    case Type::BOOL: return _u.b;
    case Type::INT: return _u.i != 0;
    case Type::FLOAT: return _u.f != 0.0;
    case Type::STRING: return !_u.s->empty();
    case Type::VECTOR2: return _u.v2.x != 0.0f || _u.v2.y != 0.0f;
    // Opaque black is the one false colour; black with alpha 0 is true.
    case Type::COLOR: return !(_u.c == Color(0, 0, 0, 1));
    case Type::ARRAY: return !_u.a->empty();
    case Type::DICTIONARY: return !_u.d->empty();
  }
  return false;
}

bool Variant::operator==(const Variant& o) const {
  if (_type != o._type) return false;
  switch (_type) {
    case Type::NIL: return true;
    case Type::BOOL: return _u.b == o._u.b;
    case Type::INT: return _u.i == o._u.i;
    // NaN counts as equal to NaN here, so a copied NaN still matches its source. The components of
    // a Vector2 get no such treatment.
    case Type::FLOAT: return _u.f == o._u.f || (std::isnan(_u.f) && std::isnan(o._u.f));
    case Type::STRING: return *_u.s == *o._u.s;
    case Type::VECTOR2: return _u.v2 == o._u.v2;
    case Type::COLOR: return _u.c == o._u.c;
    case Type::ARRAY: return *_u.a == *o._u.a;
    case Type::DICTIONARY: return *_u.d == *o._u.d;
  }
  return false;
}

namespace {
// Shifting h makes the result depend on the order of calls, so [1, 2] and [2, 1] normally hash
// differently.
size_t mix(size_t h, size_t v) { return h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2)); }
}  // namespace

// Values that compare equal have to hash equal, or an indexed dictionary would miss keys; change
// this together with operator==. The type seeds the hash, so int 1 and float 1.0 start apart, as
// they do in equality.
size_t Variant::hash() const {
  size_t h = static_cast<size_t>(_type) * 0x100000001b3ull;
  switch (_type) {
    case Type::NIL: return h;
    case Type::BOOL: return mix(h, _u.b);
    case Type::INT: return mix(h, std::hash<int64_t>{}(_u.i));
    case Type::FLOAT: return mix(h, std::hash<double>{}(_u.f));
    case Type::STRING: return mix(h, std::hash<std::string>{}(*_u.s));
    case Type::VECTOR2:
      return mix(mix(h, std::hash<float>{}(_u.v2.x)), std::hash<float>{}(_u.v2.y));
    case Type::COLOR:
      return mix(mix(mix(mix(h, std::hash<float>{}(_u.c.r)), std::hash<float>{}(_u.c.g)),
                     std::hash<float>{}(_u.c.b)),
                 std::hash<float>{}(_u.c.a));
    case Type::ARRAY:
      for (const Variant& v : *_u.a) h = mix(h, v.hash());
      return h;
    case Type::DICTIONARY: {
      // Order-independent, matching equality.
      size_t acc = 0;
      // Mixing each pair before adding ties a value to its key; adding all the hashes singly would
      // make {1: 2, 3: 4} and {1: 4, 3: 2} collide.
      for (const auto& [k, v] : *_u.d) acc += mix(k.hash(), v.hash());
      return mix(h, acc);
    }
  }
  return h;
}

const char* Variant::type_name(Type t) {
  switch (t) {
    case Type::NIL: return "nil";
    case Type::BOOL: return "bool";
    case Type::INT: return "int";
    case Type::FLOAT: return "float";
    case Type::STRING: return "string";
    case Type::VECTOR2: return "Vector2";
    case Type::COLOR: return "Color";
    case Type::ARRAY: return "Array";
    case Type::DICTIONARY: return "Dictionary";
  }
  return "?";
}

namespace {
std::string quote(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    // A newline matches neither character here, so it gets its backslash from the next line alone.
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') { out += "\\n"; continue; }
    out += c;
  }
  return out + "\"";
}
std::string num(double d) {
  char buf[64];
  // 17 significant digits are enough to read the same double back, at the price of output such as
  // 0.10000000000000001 for 0.1.
  std::snprintf(buf, sizeof buf, "%.17g", d);
  std::string s = buf;
  // A whole float such as 3 prints as "3" and gets ".0", which tells it from an int. The "n" in
  // the set leaves "nan" and "inf" as they are.
  if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
  return s;
}
}  // namespace

std::string Variant::to_debug_string() const {
  switch (_type) {
    case Type::NIL: return "null";
    case Type::BOOL: return _u.b ? "true" : "false";
    case Type::INT: return std::to_string(_u.i);
    case Type::FLOAT: return num(_u.f);
    case Type::STRING: return quote(*_u.s);
    case Type::VECTOR2: return "(" + num(_u.v2.x) + ", " + num(_u.v2.y) + ")";
    case Type::COLOR:
      return "Color(" + num(_u.c.r) + ", " + num(_u.c.g) + ", " + num(_u.c.b) + ", " +
             num(_u.c.a) + ")";
    case Type::ARRAY: {
      std::string s = "[";
      bool first = true;
      for (const Variant& v : *_u.a) {
        if (!first) s += ", ";
        first = false;
        s += v.to_debug_string();
      }
      return s + "]";
    }
    case Type::DICTIONARY: {
      std::string s = "{";
      bool first = true;
      for (const auto& [k, v] : *_u.d) {
        if (!first) s += ", ";
        first = false;
        s += k.to_debug_string() + ": " + v.to_debug_string();
      }
      return s + "}";
    }
  }
  return "?";
}

// --- Array -----------------------------------------------------------------------------------

void Array::erase_at(size_t i) {
  // An index past the end is ignored.
  if (i < _items.size()) _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(i));
}

void Array::insert(size_t i, Variant v) {
  // An index past the end appends.
  if (i > _items.size()) i = _items.size();
  _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(i), std::move(v));
}

bool Array::has(const Variant& v) const { return find(v) >= 0; }

int64_t Array::find(const Variant& v) const {
  for (size_t i = 0; i < _items.size(); ++i) {
    if (_items[i] == v) return static_cast<int64_t>(i);
  }
  return -1;
}

// The signed index lets the -1 of a failed find be passed straight in, giving nil. That nil is one
// shared constant; a reference to a real element lasts only until the array is resized or changed.
const Variant& Array::at_or_nil(int64_t i) const {
  static const Variant nil;
  if (i < 0 || static_cast<size_t>(i) >= _items.size()) return nil;
  return _items[static_cast<size_t>(i)];
}

// --- Dictionary ------------------------------------------------------------------------------

namespace {
struct VariantHash {
  size_t operator()(const Variant& v) const { return v.hash(); }
};
constexpr size_t INDEX_THRESHOLD = 8;  // linear search is faster below this
}  // namespace

// Maps a copy of each key to its position in _entries.
struct Dictionary::Index {
  std::unordered_map<Variant, size_t, VariantHash> map;
};

Dictionary::Dictionary(std::initializer_list<Entry> entries) {
  // Going through set means a repeated key keeps its first position and takes its last value.
  for (const auto& [k, v] : entries) set(k, v);
}

Dictionary::Dictionary(const Dictionary& o) : _entries(o._entries) { _reindex(); }

Dictionary& Dictionary::operator=(const Dictionary& o) {
  if (this != &o) {
    std::vector<Entry> copy = o._entries;  // o may live inside this dictionary
    _entries = std::move(copy);
    _reindex();
  }
  return *this;
}

// These are defaulted here rather than in the header because destroying the unique_ptr needs the
// complete Index type.
Dictionary::Dictionary() = default;
Dictionary::~Dictionary() = default;
Dictionary::Dictionary(Dictionary&&) noexcept = default;
Dictionary& Dictionary::operator=(Dictionary&&) noexcept = default;

// Keeps the rule that an index exists exactly when there are at least INDEX_THRESHOLD entries: 7
// entries are scanned, and the eighth builds the map. It has to run after any change that shifts
// positions.
void Dictionary::_reindex() {
  if (_entries.size() < INDEX_THRESHOLD) {
    _index.reset();
    return;
  }
  if (!_index) _index = std::make_unique<Index>();
  _index->map.clear();
  _index->map.reserve(_entries.size());
  for (size_t i = 0; i < _entries.size(); ++i) _index->map.emplace(_entries[i].first, i);
}

int64_t Dictionary::_find(const Variant& key) const {
  if (_index) {
    auto it = _index->map.find(key);
    return it == _index->map.end() ? -1 : static_cast<int64_t>(it->second);
  }
  for (size_t i = 0; i < _entries.size(); ++i) {
    if (_entries[i].first == key) return static_cast<int64_t>(i);
  }
  return -1;
}

// Replacing a value leaves the key and its place in the order untouched. A new key goes to the
// end, so an existing index needs just one more position.
void Dictionary::set(const Variant& key, Variant value) {
  int64_t i = _find(key);
  if (i >= 0) {
    _entries[static_cast<size_t>(i)].second = std::move(value);
    return;
  }
  _entries.emplace_back(key, std::move(value));
  if (_index) {
    _index->map.emplace(key, _entries.size() - 1);
  } else if (_entries.size() >= INDEX_THRESHOLD) {
    _reindex();
  }
}

bool Dictionary::erase(const Variant& key) {
  int64_t i = _find(key);
  if (i < 0) return false;
  _entries.erase(_entries.begin() + i);
  // Entries behind the erased one have moved down by one, so their stored positions are stale.
  // This makes each erase linear in the size.
  _reindex();
  return true;
}

void Dictionary::clear() {
  _entries.clear();
  _index.reset();
}

Variant& Dictionary::operator[](const Variant& key) {
  int64_t i = _find(key);
  if (i < 0) {
    set(key, Variant());
    // set appends a missing key, so the new entry is the last one.
    i = static_cast<int64_t>(_entries.size()) - 1;
  }
  return _entries[static_cast<size_t>(i)].second;
}

// The pointer goes into the entry vector, so adding or erasing a key may leave it dangling.
const Variant* Dictionary::find(const Variant& key) const {
  int64_t i = _find(key);
  return i < 0 ? nullptr : &_entries[static_cast<size_t>(i)].second;
}

Variant* Dictionary::find(const Variant& key) {
  int64_t i = _find(key);
  return i < 0 ? nullptr : &_entries[static_cast<size_t>(i)].second;
}

// A stored nil is returned as nil; def stands in only for a missing key. The typed getters below
// give def in both cases.
Variant Dictionary::get(const Variant& key, const Variant& def) const {
  const Variant* v = find(key);
  return v ? *v : def;
}

bool Dictionary::get_bool(const Variant& key, bool def) const {
  const Variant* v = find(key);
  return v ? v->as_bool(def) : def;
}
int64_t Dictionary::get_int(const Variant& key, int64_t def) const {
  const Variant* v = find(key);
  // as_int does the conversion, so a stored 3.7 reads as 3.
  return v ? v->as_int(def) : def;
}
double Dictionary::get_float(const Variant& key, double def) const {
  const Variant* v = find(key);
  return v ? v->as_float(def) : def;
}
std::string Dictionary::get_string(const Variant& key, std::string_view def) const {
  const Variant* v = find(key);
  return v ? v->as_string(def) : std::string(def);
}
Vector2 Dictionary::get_vector2(const Variant& key, Vector2 def) const {
  const Variant* v = find(key);
  return v ? v->as_vector2(def) : def;
}
Color Dictionary::get_color(const Variant& key, Color def) const {
  const Variant* v = find(key);
  return v ? v->as_color(def) : def;
}
Array Dictionary::get_array(const Variant& key) const {
  const Variant* v = find(key);
  return v ? v->as_array() : Array{};
}
Dictionary Dictionary::get_dictionary(const Variant& key) const {
  const Variant* v = find(key);
  return v ? v->as_dictionary() : Dictionary{};
}

std::vector<Variant> Dictionary::keys() const {
  std::vector<Variant> out;
  out.reserve(_entries.size());
  for (const auto& e : _entries) out.push_back(e.first);
  return out;
}

std::vector<Variant> Dictionary::values() const {
  std::vector<Variant> out;
  out.reserve(_entries.size());
  for (const auto& e : _entries) out.push_back(e.second);
  return out;
}

// Keys are unique within a dictionary, so with equal sizes it is enough to look up each key of one
// side in the other.
bool Dictionary::operator==(const Dictionary& o) const {
  if (_entries.size() != o._entries.size()) return false;
  for (const auto& [k, v] : _entries) {
    const Variant* ov = o.find(k);
    if (!ov || !(*ov == v)) return false;
  }
  return true;
}

// --- Color -----------------------------------------------------------------------------------

Color Color::html(std::string_view hex) {
  if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
  auto nib = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  int vals[8];
  // Stopping at 8 keeps the writes inside vals; longer input ends in the default case of the
  // switch below.
  for (size_t i = 0; i < hex.size() && i < 8; ++i) {
    vals[i] = nib(hex[i]);
    // One bad digit turns the whole colour into the fallback, with all four channels at 1.
    if (vals[i] < 0) return {1, 1, 1, 1};
  }
  switch (hex.size()) {
    case 3:
    case 4: {
      uint8_t c[4] = {255, 255, 255, 255};
      // Multiplying by 17 doubles the digit: f is 15 * 17 = 255, the same as ff, and 8 gives 136,
      // the same as 88. Without a fourth digit the last channel stays 255.
      for (size_t i = 0; i < hex.size(); ++i) c[i] = static_cast<uint8_t>(vals[i] * 17);
      return from_rgba8(c[0], c[1], c[2], c[3]);
    }
    case 6:
    case 8: {
      uint8_t c[4] = {255, 255, 255, 255};
      for (size_t i = 0; i < hex.size() / 2; ++i) {
        // Two digits form one byte, high digit first: "80" gives 8 * 16 + 0 = 128.
        c[i] = static_cast<uint8_t>(vals[2 * i] * 16 + vals[2 * i + 1]);
      }
      return from_rgba8(c[0], c[1], c[2], c[3]);
    }
    default: return {1, 1, 1, 1};
  }
}

}  // namespace eng
