#pragma once
// KolomKiriSembunyi: hides its parent (the HUD's left column) while the stall, a minigame or a
// ride is on screen, and shows it again after. It acts on whatever parent it has, so it must be
// a child of the column it hides. Polls every third frame; draws nothing.
#include "engine/node.hpp"

namespace padaro {

class KolomKiriSembunyi : public eng::Node {
 public:
  // Runs while the tree is paused too: an overlay that pauses the world still hides the column.
  KolomKiriSembunyi() : eng::Node("KolomKiriSembunyi") { set_process_mode(eng::ProcessMode::ALWAYS); }

 protected:
  void _process(double delta) override;

 private:
  int _frame = 0;
};

}  // namespace padaro
