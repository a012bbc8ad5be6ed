#pragma once
// SellPanel: selling fish and insects from the bag to a buyer.
// For now it never opens; the window comes with its own issue.
#include <string>

#include "engine/scene_tree.hpp"
#include "engine/task.hpp"

namespace padaro {

struct SellPanel {
  static bool is_open() { return false; }
  static eng::Task<> open_sell(eng::SceneTree& tree, std::string judul) {
    (void)tree, (void)judul;
    co_return;
  }
};

}  // namespace padaro
