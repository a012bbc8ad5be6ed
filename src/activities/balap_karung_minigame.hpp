#pragma once
// BalapKarungMinigame: one sack race at a village event.
// For now it never opens, so the player comes last of three.
#include "engine/node.hpp"
#include "engine/object.hpp"
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"
#include "engine/variant.hpp"

namespace padaro {

struct BalapKarungMinigame {
  // The running race, or null.
  static inline eng::NodeRef<eng::Node> instance;
  // {"peringkat" 1 to 3, "waktu"}; rank 3 and 0 when a race is already open.
  static eng::Task<eng::Dictionary> main(eng::SceneTree& tree) {
    (void)tree;
    eng::Dictionary d;
    d.set("peringkat", 3);
    d.set("waktu", 0.0);
    co_return d;
  }
};

}  // namespace padaro
