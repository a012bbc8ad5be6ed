#pragma once
// SettingsButton: the HUD's settings (gear) button, 12 from the right and top edges; the speed button
// and the money display place themselves left of it.
// For now the least that lets the game scene place it; its own issue fills it in.
#include "engine/control.hpp"

namespace padaro {

class SettingsButton : public eng::Control {
 public:
  SettingsButton() : eng::Control("SettingsButton") {}

  static constexpr float SIZE = 52.0f;    // width
  static constexpr float TINGGI = 36.0f;  // height
};

}  // namespace padaro
