#pragma once
// SceneDirector: plays the special scenes (cutscenes). Its `playing` is the game's story lock:
// saving, automatic panels, barks and loading in place wait while it is set.
//
// So far this holds the node's registration and the lock; choosing and playing scenes comes
// with the cutscenes.
#include "engine/node.hpp"
#include "engine/object.hpp"

namespace padaro {

class SceneDirector : public eng::Node {
 public:
  SceneDirector() : eng::Node("SceneDirector") {}

  static inline eng::NodeRef<SceneDirector> instance;
  bool playing = false;

  // Whether the opening scene ("intro_warisan") can be played; until the special scenes are
  // read there is none.
  bool punya_pembuka() const { return false; }

 protected:
  void _enter_tree() override { instance = this; }
};

}  // namespace padaro
