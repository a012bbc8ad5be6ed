#pragma once
// InteractButton: the HUD's touch button for what the player can act on. It shows only while
// the player has a target, names it, and acts on it; it sits on the side away from the joystick.
#include "engine/button.hpp"
#include "engine/node2d.hpp"
#include "engine/object.hpp"
#include "settings/kontrol_settings.hpp"

namespace padaro {

class Player;

class InteractButton : public eng::Button, public KontrolSisi {
 public:
  static constexpr float TEPI_DEKAT = 36.0f;
  static constexpr float TEPI_JAUH = 340.0f;
  // The target is searched for again every this many frames while it lasts.
  static constexpr int SELANG_CARI = 3;

  InteractButton();

  void terapkan_sisi() override;
  eng::Node2D* target() const { return _target.get(); }

 protected:
  void _enter_tree() override;
  void _process(double delta) override;

 private:
  eng::NodeRef<Player> _player;
  eng::NodeRef<eng::Node2D> _target;
  int _frame = 0;
};

}  // namespace padaro
