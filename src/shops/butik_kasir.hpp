#pragma once
// ButikKasir: the spot that opens the boutique.
#include "shops/butik_panel.hpp"
#include "shops/kasir_spot.hpp"

namespace padaro {

class ButikKasir : public KasirSpot {
 public:
  ButikKasir() : KasirSpot("ButikKasir", "Toko Butik Cantika") {}

 protected:
  bool jendela_terbuka() const override { return ButikPanel::is_open(); }
  eng::Task<> buka_jendela(eng::SceneTree& tree) override { return ButikPanel::buka(tree, judul()); }
};

}  // namespace padaro
