#pragma once
// KafeKasir: the spot that opens the café.
#include "shops/kafe_panel.hpp"
#include "shops/kasir_spot.hpp"

namespace padaro {

class KafeKasir : public KasirSpot {
 public:
  KafeKasir() : KasirSpot("KafeKasir", "Kafe Kopi Senja") {}

 protected:
  bool jendela_terbuka() const override { return KafePanel::is_open(); }
  eng::Task<> buka_jendela(eng::SceneTree& tree) override { return KafePanel::buka(tree, judul()); }
};

}  // namespace padaro
