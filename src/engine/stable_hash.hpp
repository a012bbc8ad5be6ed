#pragma once
// Hashes that survive reloads, builds and platforms (std::hash promises none of that):
// FNV-1a 64 over UTF-8 bytes, and a type-tagged hash of plain values.
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class Variant;

uint64_t stable_hash(std::string_view text);
// Text is text, not a Variant holding it.
inline uint64_t stable_hash(const char* text) { return stable_hash(std::string_view(text)); }
inline uint64_t stable_hash(const std::string& text) {
  return stable_hash(std::string_view(text));
}
// Order-dependent: combining a then b differs from b then a.
uint64_t stable_hash_combine(uint64_t seed, uint64_t value);
// Type-tagged, so "1", 1, 1.0 and true all differ. Values that compare equal hash equal:
// arrays in order, dictionaries regardless of order, -0.0 as 0.0, every NaN alike.
uint64_t stable_hash(const Variant& value);

}  // namespace eng
