#pragma once
// HiraganaMinigame: the Japanese-letter lesson Rani teaches on Thursdays.
// For now the lesson never opens.
#include <string>

#include "activities/hiragana_data.hpp"
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"

namespace padaro {

struct HiraganaMinigame {
  // Whether the lesson was passed; false at once when a lesson screen is already open.
  [[nodiscard]] static eng::Task<bool> belajar_hiragana(eng::SceneTree& tree, std::string nama = "Rani") {
    (void)tree, (void)nama;
    co_return false;
  }
};

}  // namespace padaro
