/*
 * Converts bytes to Base64 text and back, three bytes to four characters of six bits each. Both
 * directions work from one alphabet string, the decoder through a reverse table built from it at
 * compile time, so the two cannot disagree.
 */
#include "engine/base64.hpp"

#include <array>

namespace eng {

namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Every byte outside the alphabet maps to -1, "=" included, so padding anywhere but at the very
// end is refused by the same test as a stray character.
constexpr std::array<int8_t, 256> make_table() {
  std::array<int8_t, 256> t{};
  for (auto& v : t) v = -1;
  for (int i = 0; i < 64; ++i) t[static_cast<uint8_t>(ALPHABET[i])] = static_cast<int8_t>(i);
  return t;
}
constexpr std::array<int8_t, 256> TABLE = make_table();

}  // namespace

std::string base64_encode(std::span<const uint8_t> bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t v = uint32_t{bytes[i]} << 16 | uint32_t{bytes[i + 1]} << 8 | bytes[i + 2];
    out += ALPHABET[v >> 18 & 63];
    out += ALPHABET[v >> 12 & 63];
    out += ALPHABET[v >> 6 & 63];
    out += ALPHABET[v & 63];
  }
  const size_t rest = bytes.size() - i;
  if (rest > 0) {
    // One byte left over gives two characters and "==", two give three and "=". The byte 0x4D
    // makes v 0x4D0000, whose top sextets are 19 and 16: "TQ==".
    uint32_t v = uint32_t{bytes[i]} << 16;
    if (rest == 2) v |= uint32_t{bytes[i + 1]} << 8;
    out += ALPHABET[v >> 18 & 63];
    out += ALPHABET[v >> 12 & 63];
    out += rest == 2 ? ALPHABET[v >> 6 & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<std::vector<uint8_t>> base64_decode(std::string_view text, size_t max_bytes) {
  std::string clean;
  clean.reserve(text.size());
  for (char c : text) {
    if (c != '\n' && c != '\r') clean += c;
  }
  if (clean.size() % 4 != 0) return std::nullopt;
  // Refuses oversized text before memory is reserved for the result. Padding can make this
  // estimate up to two bytes too high, hence the + 2; the exact check follows at the end.
  if (clean.size() / 4 * 3 > max_bytes + 2) return std::nullopt;
  std::vector<uint8_t> out;
  out.reserve(clean.size() / 4 * 3);
  for (size_t g = 0; g < clean.size(); g += 4) {
    const bool last = g + 4 == clean.size();
    int pad = 0;
    if (last && clean[g + 3] == '=') pad = clean[g + 2] == '=' ? 2 : 1;
    // "TQ==" yields 0x4D0000 and passes; "TR==" yields 0x4D1000 and is refused, so one byte string
    // has one accepted spelling.
    uint32_t v = 0;
    for (int k = 0; k < 4; ++k) {
      int8_t d = k >= 4 - pad ? 0 : TABLE[static_cast<uint8_t>(clean[g + k])];
      if (d < 0) return std::nullopt;
      v = v << 6 | static_cast<uint32_t>(d);
    }
    // Padding takes the place of the lowest bits, which must then be zero.
    if ((pad == 1 && (v & 0xFF)) || (pad == 2 && (v & 0xFFFF))) return std::nullopt;
    out.push_back(static_cast<uint8_t>(v >> 16));
    if (pad < 2) out.push_back(static_cast<uint8_t>(v >> 8 & 0xFF));
    if (pad < 1) out.push_back(static_cast<uint8_t>(v & 0xFF));
  }
  if (out.size() > max_bytes) return std::nullopt;
  return out;
}

}  // namespace eng
