#pragma once
// KerupukMinigame: one round of the cracker-eating race at a village event.
// For now it never opens, so a round counts as lost.
#include "engine/node.hpp"
#include "engine/object.hpp"
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"
#include "engine/variant.hpp"

namespace padaro {

struct KerupukMinigame {
  // The running race, or null.
  static inline eng::NodeRef<eng::Node> instance;
  // {"menang", "gigitan"}; false and 0 when a race is already open.
  static eng::Task<eng::Dictionary> main(eng::SceneTree& tree) {
    (void)tree;
    eng::Dictionary d;
    d.set("menang", false);
    d.set("gigitan", 0);
    co_return d;
  }
};

}  // namespace padaro
