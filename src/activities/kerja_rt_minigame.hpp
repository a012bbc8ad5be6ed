#pragma once
// KerjaRTMinigame: the chores' screen (mowing, sweeping), which pays its wage into the cash
// drawer itself. For now nothing opens and nothing is paid; it comes with its own issue, which
// also has the screen join the open-screens registry.
#include <cstdint>

#include "engine/scene_tree.hpp"
#include "engine/task.hpp"

namespace padaro {

struct KerjaRTMinigame {
  enum class Mode { RUMPUT, SAPU };

  static bool is_open() { return false; }
  // The wage paid; 0 at once while a chores screen is already open.
  [[nodiscard]] static eng::Task<int64_t> kerja(eng::SceneTree& tree, Mode mode) {
    (void)tree, (void)mode;
    co_return 0;
  }
};

}  // namespace padaro
