#pragma once
// SimpanNotif: the HUD's notice that an autosave failed (a full disk, a folder that cannot be
// written), above the fold of the left column so it never folds away. It shows each notice the
// save service raises (at most one a phase) for LAMA seconds of time on screen: while the stall
// or a minigame hides the column, the notice waits for the player to see it.
#include <string>

#include "engine/panel_container.hpp"

namespace eng {
class Label;
}

namespace padaro {

class SimpanNotif : public eng::PanelContainer {
 public:
  static constexpr double LAMA = 8.0;

  SimpanNotif();

  // The notice's text as shown, empty while hidden.
  std::string teks() const;

 protected:
  void _process(double delta) override;

 private:
  int _dilihat_ke = 0;
  double _sisa = 0.0;
  eng::Label* _teks = nullptr;
};

}  // namespace padaro
