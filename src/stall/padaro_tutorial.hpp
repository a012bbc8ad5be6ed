#pragma once
// PadaroTutorial: the overlay that leads the player through the first practice shift, laid
// over the stall's screen. For now it is an empty overlay that lets every press through; the
// steps come later. Where touches may go and where the card sits are worked out here already.
// TutorialMinumanWarung is the drinks corner's variant.
#include <vector>

#include "engine/control.hpp"
#include "engine/object.hpp"
#include "engine/rect2.hpp"

namespace padaro {

class PadaroShop;

class PadaroTutorial : public eng::Control {
 public:
  PadaroTutorial();

  eng::NodeRef<PadaroShop> shop;

  // Where touches may go: the whole screen, nowhere, or one rectangle.
  struct Jendela {
    bool penuh = false;
    eng::Rect2 r;  // empty: nowhere
  };
  // The blocking strips around the window, cut to the screen; strips thinner than half a unit
  // are left out, so a window touching an edge gives fewer than four.
  static std::vector<eng::Rect2> strip_untuk(const Jendela& j, eng::Vector2 layar);
  // The card's corner: the first free candidate place, else the one overlapping the obstacles
  // least, so the card never covers the highlighted thing when it can avoid it.
  static eng::Vector2 posisi_kartu(eng::Vector2 ukuran, eng::Vector2 layar, const std::vector<eng::Rect2>& halangan);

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
