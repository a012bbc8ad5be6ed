#pragma once
// InventoryButton: the HUD's bag button in the top-left corner. A tap, or a fresh press of the
// I key while the HUD shows, opens the bag unless a dialogue is up, the bag is already open or
// the player is held by a scene. A small bag is drawn at its left. It keeps no state.
#include "engine/button.hpp"

namespace eng {
class SceneTree;
}

namespace padaro {

class InventoryButton : public eng::Button {
 public:
  static constexpr float TEPI = 12.0f;
  static constexpr float TINGGI = 44.0f;
  static constexpr float KIRI_DALAM = 44.0f;  // room for the bag drawn at the left

  InventoryButton();

  static bool boleh_buka(eng::SceneTree& tree);
  void _open();

 protected:
  void _unhandled_input(const eng::InputEvent& event) override;
  void _draw(eng::Canvas& canvas) override;
};

}  // namespace padaro
