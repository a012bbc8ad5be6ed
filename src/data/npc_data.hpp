#pragma once
// NpcData: the constant table of the thirteen named villagers, keyed by villager id, in the
// fixed order every villager list follows. A row is a dictionary of named fields.
//
// So far each row holds the display name; the talk lines, tastes, birthdays and portraits come
// with the villagers.
#include <string_view>

#include "engine/variant.hpp"

namespace padaro {

class NpcData {
 public:
  NpcData() = delete;

  static const eng::Dictionary& DATA();
  // The table's own row, or an empty dictionary for an id not in the table.
  static const eng::Dictionary& get_npc(std::string_view id);
  static bool has(std::string_view id) { return !get_npc(id).empty(); }
};

}  // namespace padaro
