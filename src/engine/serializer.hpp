#pragma once
// Turns one Variant into save-file bytes and back.
//
// A file is a 16-byte header followed by a MessagePack payload:
//   "PDRS" | format (u32 LE) | payload size (u32 LE) | CRC-32 of the payload (u32 LE)
// The payload holds plain values only: nil, bool, int64, double (always written as float64, so
// it comes back bit-exact), UTF-8 strings, arrays, maps (in insertion order; keys are bool, int,
// float or string and keep their type), and Vector2 and Color as ext types 1 and 2 (float32s,
// big-endian). Decoding treats the bytes as hostile: the header, size and CRC are checked before
// parsing, and depth, lengths and the number of values are bounded, so no input can make it
// crash, throw or allocate more than a small multiple of the input size.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/variant.hpp"

namespace eng {

class Serializer {
 public:
  static constexpr uint32_t FORMAT = 1;
  static constexpr size_t HEADER_SIZE = 16;
  static constexpr int8_t EXT_VECTOR2 = 1;
  static constexpr int8_t EXT_COLOR = 2;

  // Bounds applied on both sides, so that whatever encodes also decodes.
  struct Limits {
    size_t max_bytes = size_t{64} << 20;    // whole file
    uint32_t max_depth = 64;                // nested arrays and dictionaries
    uint32_t max_elements = 1u << 20;       // entries of one array or dictionary
    uint32_t max_string = 16u << 20;        // bytes of one string
    uint64_t max_values = 1u << 20;         // values in the whole tree, keys included
  };

  Serializer() = default;
  explicit Serializer(Limits limits) : _limits(limits) {}

  // The file bytes, or nullopt when the value holds something a save cannot carry (a key that
  // is not a plain value, a string that is not UTF-8, a NaN key, or a limit exceeded).
  std::optional<std::vector<uint8_t>> encode(const Variant& value);
  // The value, or nullopt for anything but a well-formed file within the limits.
  std::optional<Variant> decode(std::span<const uint8_t> bytes);

  // Why the last encode or decode failed; empty after a success.
  const std::string& last_error() const { return _error; }
  const Limits& limits() const { return _limits; }

 private:
  Limits _limits;
  std::string _error;
};

}  // namespace eng
