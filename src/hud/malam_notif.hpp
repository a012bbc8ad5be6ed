#pragma once
// MalamNotif: the night notice in the HUD's left column, shown exactly while the calendar is in
// its night phase (polled every frame). Hidden until the first check.
#include "engine/panel_container.hpp"

namespace padaro {

class MalamNotif : public eng::PanelContainer {
 public:
  static constexpr const char* TEKS = "Sudah malam. Pulang ke kamar & tidur untuk lanjut besok.";

  MalamNotif();

 protected:
  void _process(double delta) override;
};

}  // namespace padaro
