#pragma once
// StokNotif: the stock notice in the HUD's left column, shown while the stall cannot serve a
// customer for lack of stock, once the stall tutorial is done ("tutor_warung") and no minigame
// is open. Checked on its first frame, then every half second of game time. Hidden at start.
#include "engine/panel_container.hpp"
#include "stall/padaro_state.hpp"

namespace padaro {

class StokNotif : public eng::PanelContainer {
 public:
  static constexpr const char* TEKS = "Stok habis! Belanja di Pasar untuk restock.";
  static constexpr double JEDA_CEK = 0.5;

  // The stall's stock test; a test may put its own here (null means the stall's).
  static inline bool (*stok_kurang)() = static_cast<bool (*)()>(&PadaroState::stok_kurang);

  StokNotif();

  // Whether the notice should show now.
  static bool perlu_tampil();

 protected:
  void _process(double delta) override;

 private:
  double _hitung_mundur = 0.0;
};

}  // namespace padaro
