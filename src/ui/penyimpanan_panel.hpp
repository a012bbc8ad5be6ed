#pragma once
// PenyimpananPanel: the stall's storage cupboard.
// For now it never opens; the window comes with its own issue.
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"

namespace padaro {

class PenyimpananPanel {
 public:
  static bool is_open() { return false; }
  // Shows the window on the overlay layer 15 until it is closed; nothing while it is open.
  static eng::Task<> buka(eng::SceneTree& tree) {
    (void)tree;
    co_return;
  }
};

}  // namespace padaro
