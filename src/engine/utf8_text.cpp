/*
 * Checks, repairs, counts and cuts UTF-8 text. Counting and cutting use the unchecked iterators of
 * the utf8 library, which do not test their input, so both make sure that the text is valid first.
 */
#include "engine/utf8_text.hpp"

#include <utf8.h>

#include <iterator>

namespace eng {

bool utf8_is_valid(std::string_view text) { return utf8::is_valid(text.begin(), text.end()); }

std::string utf8_repair(std::string_view text) {
  if (utf8_is_valid(text)) return std::string(text);
  std::string out;
  // A replacement character takes three bytes, so repaired text can be longer than its source.
  out.reserve(text.size() + 8);
  try {
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(out));
  } catch (const utf8::exception&) {
    // Only a bad replacement character throws; fall back to dropping non-ASCII bytes.
    out.clear();
    for (char c : text) {
      if (static_cast<unsigned char>(c) < 0x80) out += c;
    }
  }
  return out;
}

size_t utf8_length(std::string_view text) {
  if (!utf8_is_valid(text)) {
    std::string fixed = utf8_repair(text);
    return static_cast<size_t>(utf8::unchecked::distance(fixed.begin(), fixed.end()));
  }
  return static_cast<size_t>(utf8::unchecked::distance(text.begin(), text.end()));
}

std::string utf8_truncate(std::string_view text, size_t max_code_points) {
  std::string s = utf8_repair(text);
  auto it = s.begin();
  // Stepping by whole code points keeps the cut on a character boundary. A limit of 0 gives an
  // empty string, and shorter text is kept whole.
  for (size_t i = 0; i < max_code_points && it != s.end(); ++i) utf8::unchecked::next(it);
  s.erase(it, s.end());
  return s;
}

std::string ascii_to_lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // The range tests leave bytes from 0x80 up alone, so UTF-8 sequences survive.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string ascii_to_upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace eng
