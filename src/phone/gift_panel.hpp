#pragma once
// GiftPanel: choosing an item from the bag to give a villager.
// For now it never opens; the window comes with its own issue.
#include <string>

#include "engine/scene_tree.hpp"
#include "engine/task.hpp"

namespace padaro {

struct GiftPanel {
  static bool is_open() { return false; }
  // The chosen item id, or "" when the window is closed or was already open. Takes nothing.
  static eng::Task<std::string> pilih(eng::SceneTree& tree, std::string nama) {
    (void)tree, (void)nama;
    co_return std::string();
  }
};

}  // namespace padaro
