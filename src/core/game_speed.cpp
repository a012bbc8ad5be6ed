#include "core/game_speed.hpp"

#include <cmath>

#include "core/layar_penuh.hpp"
#include "engine/engine.hpp"

namespace padaro {

GameSpeed::GameSpeed() : eng::Node("GameSpeed") {
  // Runs while the tree is paused too: the open stall pauses the world and must see scale 1.
  set_process_mode(eng::ProcessMode::ALWAYS);
}

bool GameSpeed::minigame_terbuka() { return LayarPenuh::ada(); }

double GameSpeed::skala_diinginkan() { return aktif && !minigame_terbuka() ? KALI : 1.0; }

void GameSpeed::pilih(eng::SceneTree& /*tree*/, int kali) {
  GameSpeed* gs = instance.get();
  if (gs == nullptr) return;
  if (kali <= 1) {
    if (!aktif) return;
    aktif = false;
    gs->pesan.emit("Kecepatan normal (x1).");
  } else {
    if (aktif) return;
    aktif = true;
    gs->pesan.emit("Kecepatan x2 AKTIF.");
  }
}

void GameSpeed::_enter_tree() { instance = this; }

void GameSpeed::_exit_tree() {
  if (instance.get() == this) instance.reset();
  eng::Engine::time_scale = 1.0;
}

void GameSpeed::_process(double /*delta*/) {
  const double mau = skala_diinginkan();
  if (std::abs(eng::Engine::time_scale - mau) > 1e-6) eng::Engine::time_scale = mau;
}

}  // namespace padaro
