#pragma once
// QuestBantu: the villagers' help jobs. So far only the rule that turns a score into stars.
#include <cstdint>

namespace padaro {

class QuestBantu {
 public:
  // 3 stars from 80 %, 2 from 45 %, else 1.
  static int bintang_dari_persen(int64_t persen) { return persen >= 80 ? 3 : persen >= 45 ? 2 : 1; }
};

}  // namespace padaro
