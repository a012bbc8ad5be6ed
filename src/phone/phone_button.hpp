#pragma once
// PhoneButton: the HUD's phone button, below the gear button at the top right. It draws a
// small phone with a red badge counting the unread text messages, and opens the phone when
// pressed or on a fresh press of the P key. The game scene's root adds one to the HUD at
// start; it stays for the whole run. It never takes the keyboard focus.
#include <cstdint>

#include "engine/button.hpp"
#include "engine/scene_tree.hpp"

namespace padaro {

class PhoneButton : public eng::Button {
 public:
  static constexpr float SIZE = 72.0f;
  static constexpr float TEPI = 12.0f;   // from the right edge
  static constexpr float ATAS = 56.0f;   // from the top edge, under the gear button
  static constexpr float BADGE_R = 13.0f;
  static constexpr float BADGE_TEPI = 10.0f;  // the badge's centre in from the top right corner

  PhoneButton();
  PhoneButton(const PhoneButton&) = delete;
  PhoneButton& operator=(const PhoneButton&) = delete;

  // The phone may open now: no dialogue up, not open already, and the player (if any) has
  // control.
  static bool boleh_buka(eng::SceneTree& tree);
  // Opens the phone unless that is refused; the button does not wait for it to close.
  void _open();

  // The unread count drawn last; -1 before the first frame.
  int64_t unread_digambar() const { return _unread_digambar; }

 protected:
  void _process(double delta) override;
  void _unhandled_input(const eng::InputEvent& event) override;
  void _draw(eng::Canvas& canvas) override;

 private:
  int64_t _unread_digambar = -1;
};

}  // namespace padaro
