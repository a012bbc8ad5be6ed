#pragma once
// The input with its save header's size and CRC fields recomputed, so that random mutations
// reach the decoder instead of stopping at the checksum. Empty when too short for a header.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/crc32.hpp"
#include "engine/serializer.hpp"

namespace padaro_fuzz {

inline std::optional<std::vector<uint8_t>> with_repaired_header(std::span<const uint8_t> in) {
  if (in.size() < eng::Serializer::HEADER_SIZE) return std::nullopt;
  std::vector<uint8_t> fixed(in.begin(), in.end());
  auto put_le32 = [](uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
  };
  std::span<const uint8_t> payload = std::span<const uint8_t>(fixed).subspan(eng::Serializer::HEADER_SIZE);
  put_le32(fixed.data() + 8, static_cast<uint32_t>(payload.size()));
  put_le32(fixed.data() + 12, eng::crc32(payload));
  return fixed;
}

}  // namespace padaro_fuzz
