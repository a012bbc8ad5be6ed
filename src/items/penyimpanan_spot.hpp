#pragma once
// PenyimpananSpot: the storage cupboard in the bedroom. It is there for the player only once the stall
// owns the cupboard: hidden and out of reach before, shown in the same frame it is bought.
#include "items/penyimpanan_panel.hpp"
#include "shops/kasir_spot.hpp"
#include "stall/padaro_state.hpp"

namespace padaro {

class PenyimpananSpot : public KasirSpot {
 public:
  PenyimpananSpot() : KasirSpot("PenyimpananSpot") {}

  static bool dimiliki() { return PadaroState::punya("penyimpanan"); }

  bool can_interact(Player& player) override { return dimiliki() && KasirSpot::can_interact(player); }

 protected:
  void _process(double delta) override {
    set_visible(dimiliki());
    KasirSpot::_process(delta);
  }
  bool jendela_terbuka() const override { return PenyimpananPanel::is_open(); }
  eng::Task<> buka_jendela(eng::SceneTree& tree) override { return PenyimpananPanel::buka(tree); }
};

}  // namespace padaro
