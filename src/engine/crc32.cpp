/*
 * Computes CRC-32 a byte at a time from a 256-entry table built at compile time.
 */
#include "engine/crc32.hpp"

#include <array>

namespace eng {

namespace {
constexpr std::array<uint32_t, 256> make_table() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}
constexpr std::array<uint32_t, 256> TABLE = make_table();
}  // namespace

uint32_t crc32(std::span<const uint8_t> bytes, uint32_t crc) {
  // Undoes the final inversion of a previous result, which is what lets a checksum continue.
  crc = ~crc;
  for (uint8_t b : bytes) crc = TABLE[(crc ^ b) & 0xFFu] ^ (crc >> 8);
  return ~crc;
}

}  // namespace eng
