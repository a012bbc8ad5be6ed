#pragma once
// InventoryButton: the HUD's bag button.
// For now the least that lets the game scene place it; its own issue fills it in.
#include "engine/control.hpp"

namespace padaro {

class InventoryButton : public eng::Control {
 public:
  InventoryButton() : eng::Control("InventoryButton") {}
};

}  // namespace padaro
