#pragma once
// HiraganaData and HiraganaMinigame: the Japanese-letter course Rani teaches on Thursdays.
// For now the lesson never opens and the course is never finished; they come with their own
// issue, which also has the lesson join the open-screens registry.
#include <string>

#include "engine/scene_tree.hpp"
#include "engine/task.hpp"

namespace padaro {

struct HiraganaData {
  // The saved level (flag "hiragana_tingkat") has reached the number of lessons.
  static bool tamat() { return false; }
};

struct HiraganaMinigame {
  // Whether the lesson was passed; false at once when a lesson screen is already open.
  [[nodiscard]] static eng::Task<bool> belajar_hiragana(eng::SceneTree& tree, std::string nama = "Rani") {
    (void)tree, (void)nama;
    co_return false;
  }
};

}  // namespace padaro
