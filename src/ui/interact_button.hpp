#pragma once
// InteractButton: the HUD's touch button for the "interact" action.
// For now the least that lets the game scene place it; its own issue fills it in.
#include "engine/control.hpp"

namespace padaro {

class InteractButton : public eng::Control {
 public:
  InteractButton() : eng::Control("InteractButton") {}
};

}  // namespace padaro
