#pragma once
// BangunanKasir: the spot that opens the building-supply shop.
#include "shops/bangunan_panel.hpp"
#include "shops/kasir_spot.hpp"

namespace padaro {

class BangunanKasir : public KasirSpot {
 public:
  BangunanKasir() : KasirSpot("BangunanKasir", "Toko Bangunan Jaya Abadi") {}

 protected:
  bool jendela_terbuka() const override { return BangunanPanel::is_open(); }
  eng::Task<> buka_jendela(eng::SceneTree& tree) override { return BangunanPanel::buka(tree, judul()); }
};

}  // namespace padaro
