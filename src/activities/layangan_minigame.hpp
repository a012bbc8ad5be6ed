#pragma once
// LayanganMinigame: the kite fight at a village event.
// For now it never opens, so the player's kite counts as the first cut.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene_tree.hpp"
#include "engine/task.hpp"
#include "engine/variant.hpp"

namespace padaro {

struct LayanganMinigame {
  // Rupiah per cut-off kite caught, paid by the caller.
  static constexpr int64_t UANG_BONUS = 2000;
  static bool is_open() { return false; }
  // {"peringkat" 1 to 4, "bonus" (kites caught)} against the named opponents; rank 4 and 0
  // when a kite fight is already open.
  static eng::Task<eng::Dictionary> main(eng::SceneTree& tree, std::vector<std::string> lawan) {
    (void)tree, (void)lawan;
    eng::Dictionary d;
    d.set("peringkat", 4);
    d.set("bonus", 0);
    co_return d;
  }
};

}  // namespace padaro
