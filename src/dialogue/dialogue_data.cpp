/*
 * Finds an entry by scanning the list in order; the mutable overload reuses that search, and its
 * cast is valid because the object is non-const.
 */
#include "dialogue/dialogue_data.hpp"

#include <algorithm>
#include <utility>

namespace padaro {

const DialogueEntry* DialogueData::get_entry(std::string_view id) const {
  auto it = std::find_if(entries.begin(), entries.end(),
                         [id](const DialogueEntry& e) { return e.id == id; });
  return it == entries.end() ? nullptr : &*it;
}

DialogueEntry* DialogueData::get_entry(std::string_view id) {
  return const_cast<DialogueEntry*>(std::as_const(*this).get_entry(id));
}

}  // namespace padaro
