#pragma once
// TutorialDirector: starts the stall tutorial once the opening is over.
// For now it only answers whether the tutorial is due; running it comes with its own issue.
#include "core/game_flags.hpp"
#include "engine/node.hpp"

namespace padaro {

class TutorialDirector : public eng::Node {
 public:
  TutorialDirector() : eng::Node("TutorialDirector") {}

  // The opening is over and the stall tutorial has not been done yet.
  static bool perlu() { return GameFlags::has("intro_selesai") && !GameFlags::has("tutor_warung"); }
};

}  // namespace padaro
