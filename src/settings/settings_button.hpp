#pragma once
// SettingsButton: the HUD's gear button, 12 from the right and top edges, that opens the
// settings panel. The speed button and the money display place themselves left of it by SIZE.
// It never takes the keyboard focus; pressing it while the panel is open does nothing.
#include "engine/button.hpp"

namespace padaro {

class SettingsButton : public eng::Button {
 public:
  static constexpr float SIZE = 52.0f;    // width
  static constexpr float TINGGI = 36.0f;  // height
  static constexpr float TEPI = 12.0f;    // from the right and top edges

  SettingsButton();
  SettingsButton(const SettingsButton&) = delete;
  SettingsButton& operator=(const SettingsButton&) = delete;

 protected:
  void _draw(eng::Canvas& canvas) override;
};

}  // namespace padaro
