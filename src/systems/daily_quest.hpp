#pragma once
// DailyQuest: the quest board's daily quest.
// For now there is never a quest, so nothing can fail; the board comes with its own issue.
#include <string>

namespace padaro {

class DailyQuest {
 public:
  // The failure message of a quest that ran out, or empty.
  static std::string periksa_gagal() { return {}; }
};

}  // namespace padaro
