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
  // How often a catch or a netting turns up the wanted quest item while one is named.
  static constexpr double PELUANG_BURUAN = 0.8;

  // No quest was taken today and none is running.
  static bool bisa_ambil();
  static bool sudah_ambil_hari_ini();
  // The running quest's record, or an empty one.
  static eng::Dictionary aktif();
  // The failure message of a quest that ran out, or empty.
  static std::string periksa_gagal() { return {}; }
  // The item id of the given kind ("ikan", "serangga") the running quest still wants, or empty.
  // Nothing is wanted until quests ask for catches.
  static std::string buruan(const std::string& /*jenis*/) { return {}; }
};

}  // namespace padaro
