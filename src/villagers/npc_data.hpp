#pragma once
// NpcData: the constant table of the thirteen named villagers, keyed by villager id, in the
// fixed order every villager list follows. A row is a dictionary of named fields.
//
// So far each row holds the display name; the talk lines, tastes, birthdays and portraits come
// with the villagers.
#include <string>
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

  // A row's name matches a given name that equals it or ends with a space and it, exactly
  // ("Bu Rani" is rani; "rani" and "Joko" for "Pak Joko" are nobody).
  static bool cocok_nama(std::string_view nama_baris, std::string_view nama);
  // The id of the first row whose name matches, or "".
  static std::string id_dari_nama(std::string_view nama);
  // The portrait path of the first matching row when the picture exists, else "". Only single
  // paths so far; the uniform variants come with the villager table.
  static std::string bustup_untuk_nama(std::string_view nama);
};

}  // namespace padaro
