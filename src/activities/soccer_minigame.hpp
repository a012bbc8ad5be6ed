#pragma once
// SoccerMinigame: the penalty shoot-out against Jamal.
// For now it never opens; the match comes with its own issue.
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"
#include "engine/variant.hpp"

namespace padaro {

struct SoccerMinigame {
  static bool is_open() { return false; }
  // {"gol", "gol_jamal", "tembakan", "main", "tuntas", "hasil"}; zeros with "main" and "tuntas"
  // false when the match is already open.
  static eng::Task<eng::Dictionary> main(eng::SceneTree& tree) {
    (void)tree;
    eng::Dictionary d;
    d.set("gol", 0);
    d.set("gol_jamal", 0);
    d.set("tembakan", 0);
    d.set("main", false);
    d.set("tuntas", false);
    d.set("hasil", 0);
    co_return d;
  }
};

}  // namespace padaro
