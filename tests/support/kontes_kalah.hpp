#pragma once
// KontesKalah: a node that plays every open village-event contest as a player who only watches:
// it starts the contest at its banner and lets the villager win at once, so a director's test
// runs through its rounds in a few frames with every round lost.
#include "activities/kerupuk_minigame.hpp"
#include "engine/node.hpp"

namespace padaro_test {

class KontesKalah : public eng::Node {
 public:
  KontesKalah() : eng::Node("KontesKalah") {}

 protected:
  void _process(double) override {
    if (padaro::KerupukMinigame* m = padaro::KerupukMinigame::instance.get()) {
      m->tekan_mulai();
      m->set_timer_jamal(0.0);
    }
  }
};

}  // namespace padaro_test
