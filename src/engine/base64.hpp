#pragma once
// Base64 (the standard alphabet with "=" padding) for bytes that travel inside text, such as
// a snapshot's content in a service's JSON answer.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

std::string base64_encode(std::span<const uint8_t> bytes);
// The bytes, or nullopt for text that is not canonical Base64 or whose result would exceed
// max_bytes. Line breaks are skipped (some encoders wrap at 76 columns); any other character
// outside the alphabet, misplaced padding or stray bits in the last group refuse the text.
std::optional<std::vector<uint8_t>> base64_decode(std::string_view text,
                                                  size_t max_bytes = size_t{64} << 20);

}  // namespace eng
