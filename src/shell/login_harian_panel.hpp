#pragma once
// LoginHarianPanel: the daily-login reward panel.
// For now nothing is ever due; the rewards come with their own issue.
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"

namespace padaro {

class LoginHarianPanel {
 public:
  static eng::Task<> tampilkan_jika_perlu(eng::SceneTree& tree) {
    (void)tree;
    co_return;
  }
};

}  // namespace padaro
