#pragma once
// HadiahKasir: the spot that opens the gift shop.
#include "shops/hadiah_panel.hpp"
#include "shops/kasir_spot.hpp"

namespace padaro {

class HadiahKasir : public KasirSpot {
 public:
  HadiahKasir() : KasirSpot("HadiahKasir", "Toko Hadiah Pelangi") {}

 protected:
  bool jendela_terbuka() const override { return HadiahPanel::is_open(); }
  eng::Task<> buka_jendela(eng::SceneTree& tree) override { return HadiahPanel::buka(tree, judul()); }
};

}  // namespace padaro
