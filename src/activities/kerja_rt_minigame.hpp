#pragma once
// KerjaRTMinigame: the chores' screen (mowing, sweeping), which pays its wage into the cash
// drawer itself, and its unpaid form for the help quests. For now nothing opens: the paid chore
// pays nothing and the unpaid one reports that it did not run (TIDAK_JALAN), which a caller
// counts as no result. It comes with its own issue, which also has the screen join the
// open-screens registry.
#include <cstdint>
#include <functional>

#include "engine/scene_tree.hpp"
#include "engine/task.hpp"

namespace padaro {

struct KerjaRTMinigame {
  enum class Mode { RUMPUT, SAPU };
  // The answer of a chore that did not run.
  static constexpr int TIDAK_JALAN = -1;

  static bool is_open() { return false; }
  // The wage paid; 0 at once while a chores screen is already open.
  [[nodiscard]] static eng::Task<int64_t> kerja(eng::SceneTree& tree, Mode mode) {
    (void)tree, (void)mode;
    co_return 0;
  }
  // One unpaid chore with a time limit in seconds (0: the chore's own); the share of the work
  // done in percent (0–100), 0 at once while another chore is open.
  [[nodiscard]] static eng::Task<int> kerja_quest(eng::SceneTree& tree, Mode mode, double waktu = 0.0);

  // Tests stand in for the chore's score (the mode and time limit asked for, the percent given).
  static inline std::function<int(Mode, double)> pengganti_uji;
};

}  // namespace padaro
