#pragma once
// DialogueParser: reads the line-based dialogue text of assets/dialogue/*.dlg files and of the
// snippets code writes at run time into a DialogueData.
//
//   [block]                 opens an entry with that id (the first block is the start)
//   Pak Damar: a line       a speaker line: 1 to 3 capitalised words before the first colon
//   a line                  a line with no speaker (the caller's default speaker)
//   - choice text -> target a choice; without "->" the choice ends the dialogue
//   -> target               where the entry goes after its last line
//   // comment
//
// A line whose speaker differs from the entry's opens a continuation entry "block#1",
// "block#2", ... chained by next_id, so choices and jumps land on the last speaker's entry.
// Targets END and SELESAI (any case) or nothing end the dialogue; "@word" ends it on an action.
//
// Files are untrusted (they ship broken and players edit them): every problem becomes a message
// "source:line — message" in last_errors and the error log, the parse goes on, and the result
// is a possibly partial record. Input is capped in size and line count so that a hostile file
// costs bounded time and memory. Jumps are only checked, never followed, so cycles are fine.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/dialogue_data.hpp"

namespace padaro {

class DialogueParser {
 public:
  DialogueParser() = delete;

  // Targets that mean the end, compared in upper case.
  static constexpr std::array<std::string_view, 3> END_WORDS = {"", "END", "SELESAI"};

  // Far above any real dialogue; past these the rest of the text is skipped with a message.
  static constexpr size_t MAX_TEXT_BYTES = 1 << 20;
  static constexpr int MAX_LINES = 20000;
  static constexpr size_t MAX_LINE_BYTES = 4000;  // a longer line is dropped
  // Messages kept per parse; a broken file must not flood the log.
  static constexpr size_t MAX_ERRORS = 100;

  // Always returns a record, possibly without entries. source names the text in messages:
  // the file path for files, a short tag (villager id, spot name) for snippets.
  static DialogueData parse(std::string_view text, std::string_view source = "dialog");

  // A data path such as "assets/dialogue/demo_warung.dlg". A missing (or refused) file logs
  // "Dialog: file tidak ditemukan: <path>", returns nothing and leaves last_errors alone.
  static std::optional<DialogueData> load_file(std::string_view path);

  // Messages of the most recent parse, emptied when the next one begins.
  static inline std::vector<std::string> last_errors;
};

}  // namespace padaro
