#pragma once
// TutorialMinumanWarung: the drinks corner's practice shift, run by the stall tutorial's own
// runner (PadaroTutorial) over a stall opened in drinks-tutorial mode. Only the steps are its
// own: one scripted customer orders rice and an Es Kopi Americano, the rice is put on the plate
// for the player, and the player makes the drink in the drink panel under its lesson overlay
// (TutorMinuman), serves, is paid exactly and closes the stall.
#include "stall/padaro_shop.hpp"
#include "stall/padaro_tutorial.hpp"

namespace padaro {

class TutorialMinumanWarung : public PadaroTutorial {
 public:
  TutorialMinumanWarung() { set_name("TutorialMinumanWarung"); }

  // The one customer of the practice: a plate of rice to eat here and the Es Kopi Americano
  // the lesson teaches, paid with the exact amount in cash.
  static PadaroShop::SkripPelanggan pelanggan();

 protected:
  void _susun_langkah() override;
};

}  // namespace padaro
