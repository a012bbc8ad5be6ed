#pragma once
// TutorialDirector: once the opening story is over, waits until the world is idle and then runs
// the stall's scripted first shift, the action cards after it, and saves the game. It runs only in
// a game entered from the title; the flags that mark its progress are saved with the slot, so a
// game left before the stall tutorial finished runs it again next time.
#include "core/game_flags.hpp"
#include "engine/node.hpp"
#include "engine/task.hpp"

namespace padaro {

class TutorialDirector : public eng::Node {
 public:
  TutorialDirector() : eng::Node("TutorialDirector") {}

  // The opening is over and the stall tutorial has not been done yet, nor refused this run for
  // damaged stall content (the player then plays on; the lesson stays owed).
  static bool perlu();
  // Nothing holds the world: a map with the player and no map change, scene, dialogue, stall or
  // daily-login panel.
  static bool dunia_siap();

  bool jalan() const { return _jalan; }

 protected:
  void _ready() override;
  void _process(double delta) override;

 private:
  eng::Task<> _jalankan();

  bool _jalan = false;
};

}  // namespace padaro
