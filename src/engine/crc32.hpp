#pragma once
// CRC-32 (the IEEE polynomial used by zip and PNG) for checking save files.
#include <cstdint>
#include <span>

namespace eng {

// Checksum of bytes; pass a previous result as `crc` to continue over more bytes.
uint32_t crc32(std::span<const uint8_t> bytes, uint32_t crc = 0);

}  // namespace eng
