#pragma once
// AtmSpot: the spot that opens the ATM.
#include "phone/atm_panel.hpp"
#include "shops/kasir_spot.hpp"

namespace padaro {

class AtmSpot : public KasirSpot {
 public:
  AtmSpot() : KasirSpot("AtmSpot") {}

 protected:
  bool jendela_terbuka() const override { return AtmPanel::is_open(); }
  eng::Task<> buka_jendela(eng::SceneTree& tree) override { return AtmPanel::buka(tree); }
};

}  // namespace padaro
