#pragma once
// GameSpeed: the speed-up. `aktif` is the player's choice, saved with the slot under
// "kecepatan"; the node (`instance`) applies it to the engine's time scale while nothing
// blocks it.
//
// So far this holds the saved choice and the node's registration; the rule that applies the
// time scale comes with the speed button.
#include "engine/node.hpp"
#include "engine/object.hpp"
#include "engine/variant.hpp"

namespace padaro {

class GameSpeed : public eng::Node {
 public:
  GameSpeed() : eng::Node("GameSpeed") {}

  static inline eng::NodeRef<GameSpeed> instance;
  static inline bool aktif = false;

  static void reset() { aktif = false; }
  static eng::Dictionary to_dict() { return eng::Dictionary{{"aktif", aktif}}; }
  static void from_dict(const eng::Dictionary& d) {
    reset();
    aktif = d.get_bool("aktif", false);
  }

 protected:
  void _enter_tree() override { instance = this; }
  void _exit_tree() override {
    if (instance.get() == this) instance.reset();
  }
};

}  // namespace padaro
