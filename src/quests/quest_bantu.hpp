#pragma once
// QuestBantu: the villagers' help jobs. So far the rule that turns a score into stars; the jobs
// themselves come with their own issue, and until then no job exists.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene_tree.hpp"
#include "engine/task.hpp"

namespace padaro {

class QuestBantu {
 public:
  // 3 stars from 80 %, 2 from 45 %, else 1.
  static int bintang_dari_persen(int64_t persen) { return persen >= 80 ? 3 : persen >= 45 ? 2 : 1; }

  static bool ada(std::string_view id) {
    (void)id;
    return false;
  }
  // The villager's request, untranslated.
  static std::string minta(std::string_view id) {
    (void)id;
    return {};
  }
  static int64_t upah_bintang(std::string_view id, int bintang) {
    (void)id, (void)bintang;
    return 0;
  }
  // Plays the job's rounds: 1-3 stars, 0 when a round ends without one or the job is unknown.
  static eng::Task<int> main(eng::SceneTree& tree, std::string id) {
    (void)tree, (void)id;
    co_return 0;
  }
  static std::string teks_sukses(std::string_view id, int bintang, int64_t upah) {
    (void)id, (void)bintang, (void)upah;
    return {};
  }
};

}  // namespace padaro
