#pragma once
// PhoneButton: the HUD's phone button.
// For now the least that lets the game scene place it; its own issue fills it in.
#include "engine/control.hpp"

namespace padaro {

class PhoneButton : public eng::Control {
 public:
  PhoneButton() : eng::Control("PhoneButton") {}
};

}  // namespace padaro
