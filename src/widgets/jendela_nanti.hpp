#pragma once
// JendelaNanti: the opener of a window whose contents come with a later issue. It never opens,
// so the spot that calls it stays usable and the player keeps control.
#include <string>

#include "engine/scene_tree.hpp"
#include "engine/task.hpp"

namespace padaro {

struct JendelaNanti {
  static bool is_open() { return false; }
  // Shows the window on the overlay layer 15 until it is closed; nothing while it is open.
  static eng::Task<> buka(eng::SceneTree& tree, std::string judul = {}) {
    (void)tree;
    (void)judul;
    co_return;
  }
};

}  // namespace padaro
