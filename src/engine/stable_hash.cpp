/*
 * Computes 64-bit hashes of text and of Variant values from bytes taken in a fixed order. A
 * Variant starts from the hash of its type tag, then its content is folded in; arrays and
 * dictionaries recurse into their items. The numbers behind Variant::Type go into the result, so
 * renumbering that enum changes the hashes.
 */
#include "engine/stable_hash.hpp"

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/variant.hpp"

namespace eng {

namespace {

constexpr uint64_t FNV_OFFSET = 0xcbf29ce484222325ull;
constexpr uint64_t FNV_PRIME = 0x100000001b3ull;

// h is the running state, so calls chain: hashing two pieces in turn gives the same result as
// hashing them joined.
uint64_t fnv_bytes(uint64_t h, const unsigned char* p, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    h ^= p[i];
    h *= FNV_PRIME;
  }
  return h;
}

// Little-endian byte order whatever the machine's.
uint64_t fnv_u64(uint64_t h, uint64_t v) {
  unsigned char bytes[8];
  // Shifting works on the value, not on memory: 0x0102 gives the bytes 2, 1 and then six zeros.
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(v >> (8 * i));
  return fnv_bytes(h, bytes, 8);
}

uint64_t fnv_double(uint64_t h, double d) {
  if (d == 0.0) d = 0.0;  // -0.0 equals 0.0
  if (std::isnan(d)) d = std::numeric_limits<double>::quiet_NaN();  // NaN equals NaN
  uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  return fnv_u64(h, bits);
}

uint64_t tagged(Variant::Type type) {
  unsigned char tag = static_cast<unsigned char>(type);
  return fnv_bytes(FNV_OFFSET, &tag, 1);
}

}  // namespace

uint64_t stable_hash(std::string_view text) {
  return fnv_bytes(FNV_OFFSET, reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

uint64_t stable_hash_combine(uint64_t seed, uint64_t value) { return fnv_u64(seed, value); }

uint64_t stable_hash(const Variant& value) {
  // BOOL true and INT 1 fold in the same eight bytes below; only the tag tells them apart.
  uint64_t h = tagged(value.type());
  switch (value.type()) {
    case Variant::Type::NIL: return h;
    case Variant::Type::BOOL: return fnv_u64(h, value.as_bool() ? 1 : 0);
    case Variant::Type::INT: return fnv_u64(h, static_cast<uint64_t>(value.as_int()));
    case Variant::Type::FLOAT: return fnv_double(h, value.as_float());
    case Variant::Type::STRING: {
      const std::string& s = *value.string_ptr();
      return fnv_bytes(h, reinterpret_cast<const unsigned char*>(s.data()), s.size());
    }
    case Variant::Type::VECTOR2: {
      Vector2 v = value.as_vector2();
      return fnv_double(fnv_double(h, v.x), v.y);
    }
    case Variant::Type::COLOR: {
      Color c = value.as_color();
      return fnv_double(fnv_double(fnv_double(fnv_double(h, c.r), c.g), c.b), c.a);
    }
    case Variant::Type::ARRAY: {
      const Array& a = *value.array_ptr();
      h = fnv_u64(h, a.size());  // [[1], 2] and [[1, 2]] differ
      for (const Variant& item : a) h = stable_hash_combine(h, stable_hash(item));
      return h;
    }
    case Variant::Type::DICTIONARY: {
      // Entry hashes are added, with unsigned wraparound, because a sum does not depend on
      // iteration order. Within an entry the order still counts, so swapping key and value changes
      // its hash.
      uint64_t sum = 0;
      for (const auto& [k, v] : *value.dictionary_ptr()) {
        sum += stable_hash_combine(stable_hash(k), stable_hash(v));
      }
      return fnv_u64(fnv_u64(h, value.dictionary_ptr()->size()), sum);
    }
  }
  return h;
}

}  // namespace eng
