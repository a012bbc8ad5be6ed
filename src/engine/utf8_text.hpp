#pragma once
// UTF-8 helpers for names and labels: code-point counts and limits, and repair of text from
// untrusted sources so that the font code only ever sees valid UTF-8.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

bool utf8_is_valid(std::string_view text);
// Each invalid byte sequence becomes U+FFFD; valid text comes back unchanged.
std::string utf8_repair(std::string_view text);
// Code points; invalid sequences count as the replacement characters utf8_repair makes.
size_t utf8_length(std::string_view text);
// At most max_code_points code points, never cutting one in half (repairs invalid text first).
std::string utf8_truncate(std::string_view text, size_t max_code_points);
// ASCII letters only; other bytes, including multi-byte sequences, stay as they are.
std::string ascii_to_lower(std::string_view text);
std::string ascii_to_upper(std::string_view text);

}  // namespace eng
