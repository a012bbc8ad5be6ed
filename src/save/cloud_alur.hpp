#pragma once
// CloudAlur: the player's backup and restore flows over CloudSave. The flows are not built yet,
// so even where a backend exists (debug builds) backup and restore report that nothing changed.
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"

namespace padaro {

class CloudAlur {
 public:
  // True when at least one slot was restored from the cloud.
  [[nodiscard]] static eng::Task<bool> sinkron(eng::SceneTree&, int kecuali = 0) {
    (void)kecuali;
    co_return false;
  }
  [[nodiscard]] static eng::Task<bool> backup(eng::SceneTree&) { co_return false; }
};

}  // namespace padaro
