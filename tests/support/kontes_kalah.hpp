#pragma once
// KontesKalah: a node that plays every open village-event contest as a player who only watches:
// it starts the contest at its banner and lets the villagers win at once, so a director's test
// runs through its rounds in a few frames with every round lost.
#include "activities/balap_karung_minigame.hpp"
#include "activities/cerdas_cermat_minigame.hpp"
#include "activities/kerupuk_minigame.hpp"
#include "activities/layangan_minigame.hpp"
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
    // The quiz: every answer wrong, the opponent right at once, until the knock-out card.
    if (padaro::CerdasCermatMinigame* m = padaro::CerdasCermatMinigame::instance.get()) {
      using CC = padaro::CerdasCermatMinigame;
      if (m->fase() == CC::Fase::KARTU) m->tekan_mulai();
      if (m->fase() == CC::Fase::MENJAWAB) {
        m->set_jawaban_lawan(true, 0.0);
        m->jawab((int(m->soal().get_int("benar", 0)) + 1) % 4);
      }
    }
    // The kite fight: the player's line cut as each round takes off.
    if (padaro::LayanganMinigame* m = padaro::LayanganMinigame::instance.get()) {
      m->tekan_mulai();
      m->putuskan(0);
    }
    // The sack race ends only at the player's finish: hop home once both opponents are there.
    if (padaro::BalapKarungMinigame* m = padaro::BalapKarungMinigame::instance.get()) {
      using BK = padaro::BalapKarungMinigame;
      m->tekan_mulai();
      for (int j = 0; j < 2; ++j) m->set_timer_lawan(j, 0.0);
      if (m->urutan_finis().size() == 2) {
        for (int i = 0; i < BK::LOMPATAN; ++i) m->ketuk(i % 2 ? BK::Sisi::KANAN : BK::Sisi::KIRI);
      }
    }
  }
};

}  // namespace padaro_test
