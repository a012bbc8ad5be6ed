#pragma once
// SettingsPanel: the modal settings window, from the title and from the HUD's gear button.
// For now the least body; its own issue fills it in.
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"

namespace padaro {

class SettingsPanel {
 public:
  [[nodiscard]] static eng::Task<> buka(eng::SceneTree&) { co_return; }
  static bool is_open() { return false; }
};

}  // namespace padaro
