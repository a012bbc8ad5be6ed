#pragma once
// IqroMinigame: the Arabic-letter lessons with the Ustad.
// For now the lesson never opens; it comes with its own issue.
#include <string>

#include "activities/iqro_data.hpp"
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"

namespace padaro {

struct IqroMinigame {
  static bool is_open() { return false; }
  // Whether the player passed; false at once when a lesson is already open.
  static eng::Task<bool> belajar(eng::SceneTree& tree, std::string guru) {
    (void)tree, (void)guru;
    co_return false;
  }
};

}  // namespace padaro
