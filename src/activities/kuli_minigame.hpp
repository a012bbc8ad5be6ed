#pragma once
// KuliMinigame: the labourer jobs (shovelling sand, lifting cement sacks, catching bricks).
// Until the jobs are built, an unpaid job reports that it did not run (TIDAK_JALAN), which a
// caller counts as no result, and a paid job pays nothing; nothing opens, so nothing joins the
// open-screens registry.
#include <cstdint>
#include <functional>

#include "engine/task.hpp"

namespace eng {
class SceneTree;
}

namespace padaro {

class KuliMinigame {
 public:
  enum class Mode { PASIR, KARUNG, BATA };
  // The answer of a job that did not run.
  static constexpr int TIDAK_JALAN = -1;

  // One unpaid job of that kind; its score against the target in percent (0–100), 0 at once
  // while another labourer job is open.
  [[nodiscard]] static eng::Task<int> kerja_quest(eng::SceneTree& tree, Mode mode);
  // One paid job of that kind; the wage it paid into the cash drawer as small change, 0 at once
  // while another labourer job is open.
  [[nodiscard]] static eng::Task<int64_t> kerja(eng::SceneTree& tree, Mode mode);
  static bool is_open() { return false; }

  // Tests stand in for the job's score (the mode it was asked for in, the percent it gives).
  static inline std::function<int(Mode)> pengganti_uji;
};

}  // namespace padaro
