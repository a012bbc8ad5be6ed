#pragma once
// KolomKiriSembunyi: hides its parent (the HUD's left column) while a minigame is open.
// For now a plain node; the hiding comes with its own issue.
#include "engine/node.hpp"

namespace padaro {

class KolomKiriSembunyi : public eng::Node {
 public:
  KolomKiriSembunyi() : eng::Node("KolomKiriSembunyi") {}
};

}  // namespace padaro
