#pragma once
// DailyQuest: the quest board's daily quest, kept in GameFlags ("quest_aktif" the taken quest's
// record, "quest_hari" the total day one was last taken).
// So far this reads whether a quest can be taken; offers, taking and handing in come with the
// quest board.
#include <string>

#include "engine/variant.hpp"

namespace padaro {

class DailyQuest {
 public:
  static constexpr const char* KUNCI = "quest_aktif";
  static constexpr const char* KUNCI_HARI = "quest_hari";

  // No quest was taken today and none is running.
  static bool bisa_ambil();
  static bool sudah_ambil_hari_ini();
  // The running quest's record, or an empty one.
  static eng::Dictionary aktif();
  // The failure message of a quest that ran out, or empty.
  static std::string periksa_gagal() { return {}; }
};

}  // namespace padaro
