#pragma once
// MinigameTest: a TestGame that opens help minigames through MeiMinigame::mainkan, with the
// game's own generator seeded, and plays them in window coordinates (the 860×540 space every
// minigame draws and takes input in), wherever the window sits on the screen.
#include <memory>
#include <optional>
#include <string>

#include "engine/variant.hpp"
#include "minigames/mei_minigame.hpp"
#include "support/test_game.hpp"

namespace padaro_test {

class MinigameTest : public TestGame {
 protected:
  void SetUp() override;

  // Opens the game and runs its first frame; the game, or null when nothing opened.
  padaro::MeiMinigame* buka(const std::string& kunci, eng::Dictionary opsi = {});
  // The same for a game made by the test (through mainkan_objek).
  padaro::MeiMinigame* buka(std::unique_ptr<padaro::MeiMinigame> game, eng::Dictionary opsi = {});
  template <class T>
  T* game() const {
    return dynamic_cast<T*>(padaro::MeiMinigame::instance.get());
  }

  eng::Vector2 layar(eng::Vector2 jendela) const;
  // Pointer steps at window points, one frame each. A press first waits out the guard of the
  // window that just opened; tests of the early tap push their events without it.
  void tekan(eng::Vector2 p) {
    wait_until_tappable(layar(p));
    pointer_down(layar(p));
  }
  void gerak(eng::Vector2 p) { pointer_move(layar(p)); }
  void lepas(eng::Vector2 p) { pointer_up(layar(p)); }
  void ketuk(eng::Vector2 p) {
    tekan(p);
    lepas(p);
  }
  // Presses the star card's "Lanjut"; false when no card shows it.
  bool lanjut();
  // Filled stars on the card showing, or -1 when no card shows.
  int bintang_kartu();

  // What mainkan returned, once it has; and whether a game was still open right then.
  std::optional<int> hasil;
  bool terbuka_saat_kembali = false;
};

}  // namespace padaro_test
