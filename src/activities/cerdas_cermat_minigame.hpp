#pragma once
// CerdasCermatMinigame: the neighbourhood quiz knockout at a village event.
// For now it never opens, so the player wins no round.
#include "engine/node.hpp"
#include "engine/object.hpp"
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"
#include "engine/variant.hpp"

namespace padaro {

struct CerdasCermatMinigame {
  // The running quiz, or null.
  static inline eng::NodeRef<eng::Node> instance;
  // {"juara", "menang" (rounds won), "lawan" (the opponents' ids)}; false, 0 and none when a
  // quiz is already open.
  static eng::Task<eng::Dictionary> main(eng::SceneTree& tree) {
    (void)tree;
    eng::Dictionary d;
    d.set("juara", false);
    d.set("menang", 0);
    d.set("lawan", eng::Array());
    co_return d;
  }
};

}  // namespace padaro
