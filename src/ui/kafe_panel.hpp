#pragma once
// KafePanel: the café.
// For now it never opens; the window comes with its own issue.
#include <string>

#include "engine/scene_tree.hpp"
#include "engine/task.hpp"

namespace padaro {

class KafePanel {
 public:
  static bool is_open() { return false; }
  // Shows the window on the overlay layer 15 until it is closed; nothing while it is open.
  static eng::Task<> buka(eng::SceneTree& tree, std::string judul = {}) {
    (void)tree;
    (void)judul;
    co_return;
  }
};

}  // namespace padaro
