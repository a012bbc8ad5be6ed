#pragma once
// GameSpeed: the speed-up. `aktif` is the player's choice, saved with the slot under
// "kecepatan"; the node (`instance`, added by the game scene) sets the engine's time scale
// each frame: KALI while the choice is on and no minigame holds the world at normal speed,
// else 1. Dialogue, panels and cutscenes do not count: the world stays fast behind them.
#include <string>

#include "engine/node.hpp"
#include "engine/object.hpp"
#include "engine/signal.hpp"
#include "engine/variant.hpp"

namespace eng {
class SceneTree;
}

namespace padaro {

class GameSpeed : public eng::Node {
 public:
  static constexpr double KALI = 1.7;

  GameSpeed();
  GameSpeed(const GameSpeed&) = delete;
  GameSpeed& operator=(const GameSpeed&) = delete;

  static inline eng::NodeRef<GameSpeed> instance;
  static inline bool aktif = false;

  static void reset() { aktif = false; }
  static eng::Dictionary to_dict() { return eng::Dictionary{{"aktif", aktif}}; }
  static void from_dict(const eng::Dictionary& d) {
    reset();
    aktif = d.get_bool("aktif", false);
  }

  // True while a full-screen screen is open (LayarPenuh: the stall, a minigame, a ride …).
  static bool minigame_terbuka();
  // The speed-up is in force by choice (a minigame may still hold the scale at 1).
  static bool berhak() { return aktif; }
  // kali 1 or less: normal speed; 2 or more: the speed-up. Sends `pesan` on a change only.
  // Nothing without an instance.
  static void pilih(eng::SceneTree& tree, int kali);
  // The scale wanted right now.
  static double skala_diinginkan();

  // A short status message for the speed button.
  eng::Signal<std::string> pesan;

 protected:
  void _enter_tree() override;
  void _exit_tree() override;
  void _process(double delta) override;
};

}  // namespace padaro
