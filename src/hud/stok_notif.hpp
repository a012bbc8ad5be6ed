#pragma once
// StokNotif: the stock notice in the HUD's left column, shown while the stall cannot serve a
// customer for lack of stock, once the stall tutorial is done ("tutor_warung") and no minigame
// is open. Checked on its first frame, then every half second of game time. Hidden at start.
#include "engine/panel_container.hpp"

namespace padaro {

class StokNotif : public eng::PanelContainer {
 public:
  static constexpr const char* TEKS = "Stok habis! Belanja di Pasar untuk restock.";
  static constexpr double JEDA_CEK = 0.5;

  // The stall's stock test. Which dishes are fried and which are sides is the stall menu's to
  // say; until the stall puts its own test here, a set-up stock without rice counts as short.
  static inline bool (*stok_kurang)() = nullptr;
  static bool stok_kurang_dasar();

  StokNotif();

  // Whether the notice should show now.
  static bool perlu_tampil();

 protected:
  void _process(double delta) override;

 private:
  double _hitung_mundur = 0.0;
};

}  // namespace padaro
