#pragma once
// DialogueData: one conversation as plain values, as the dialogue box plays it. Entries are
// played from start_id; each shows its lines under its speaker, then either asks its choices or
// goes on to next_id. A target is an entry id, an action (text beginning with "@", on which the
// dialogue stops and whose word the caller acts on) or empty for the end. DialogueParser builds
// these from dialogue text; code may also build them by hand (a one-line notice is one entry
// "start" with a single line). Whoever holds a record owns it; it has no links to anything.
#include <string>
#include <string_view>
#include <vector>

namespace padaro {

struct DialogueChoice {
  std::string text;
  std::string next_id;  // same meaning as DialogueEntry::next_id
};

struct DialogueEntry {
  std::string id = "start";
  // Shown for every line of the entry; empty means the default speaker the caller passes.
  // "Kamu" is the player, "Narasi" narration; any other name is looked up among the villagers.
  std::string speaker;
  std::vector<std::string> lines;  // kept as written: tags and placeholders are the box's
  std::vector<DialogueChoice> choices;  // asked after the last line
  std::string next_id;  // used only when there are no choices
};

class DialogueData {
 public:
  // The first entry in list order with that id (a repeated id reaches only the first), or null.
  // The pointer is valid until entries changes.
  const DialogueEntry* get_entry(std::string_view id) const;
  DialogueEntry* get_entry(std::string_view id);

  std::string start_id = "start";
  std::vector<DialogueEntry> entries;
};

}  // namespace padaro
