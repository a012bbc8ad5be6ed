#pragma once
// StatusHud: the HUD's status display (date, phase, actions and money).
// For now the least that lets the game scene place it; its own issue fills it in.
#include "engine/control.hpp"

namespace padaro {

class StatusHud : public eng::Control {
 public:
  StatusHud() : eng::Control("StatusHud") {}
};

}  // namespace padaro
