#pragma once
// PadaroTutorial: the overlay that leads the player through the first practice shift, laid
// over the stall's screen. For now it is an empty overlay that lets every press through; the
// steps come later. TutorialMinumanWarung is the drinks corner's variant.
#include "engine/control.hpp"
#include "engine/object.hpp"

namespace padaro {

class PadaroShop;

class PadaroTutorial : public eng::Control {
 public:
  PadaroTutorial();

  eng::NodeRef<PadaroShop> shop;

 protected:
  // The steps of the practice shift; none yet.
  virtual void _susun_langkah() {}
  void _ready() override { _susun_langkah(); }
};

class TutorialMinumanWarung : public PadaroTutorial {
 public:
  TutorialMinumanWarung() { set_name("TutorialMinumanWarung"); }
};

}  // namespace padaro
