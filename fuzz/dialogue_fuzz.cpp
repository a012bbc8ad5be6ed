// Feeds arbitrary bytes to the dialogue parser, as a broken or hand-edited file would arrive,
// and checks that the record it returns is one the dialogue box can play safely.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dialogue/dialogue_parser.hpp"
#include "engine/utf8_text.hpp"
#include "masukan.hpp"

using padaro::DialogueParser;

namespace {

bool safe_text(const std::string& s) {
  return s.size() <= DialogueParser::MAX_LINE_BYTES && eng::utf8_is_valid(s);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  padaro_fuzz::diamkan_log();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  padaro::DialogueData d = DialogueParser::parse(text, "fuzz");

  if (DialogueParser::last_errors.size() > DialogueParser::MAX_ERRORS + 1) __builtin_trap();
  if (d.entries.size() > static_cast<size_t>(DialogueParser::MAX_LINES)) __builtin_trap();
  if (d.entries.empty()) {
    if (DialogueParser::last_errors.empty()) __builtin_trap();
    return 0;
  }
  if (d.entries.front().id != d.start_id || d.get_entry(d.start_id) == nullptr) __builtin_trap();
  for (const padaro::DialogueEntry& e : d.entries) {
    if (!safe_text(e.id) || !safe_text(e.speaker) || !safe_text(e.next_id)) __builtin_trap();
    for (const std::string& line : e.lines) {
      if (!safe_text(line)) __builtin_trap();
    }
    for (const padaro::DialogueChoice& c : e.choices) {
      if (!safe_text(c.text) || !safe_text(c.next_id)) __builtin_trap();
    }
    // An entry takes its speaker from its first line, never from anything else.
    if (!e.speaker.empty() && e.lines.empty()) __builtin_trap();
  }
  return 0;
}
