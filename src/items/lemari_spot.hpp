#pragma once
// LemariSpot: the spot that opens the wardrobe.
#include "items/lemari_panel.hpp"
#include "shops/kasir_spot.hpp"

namespace padaro {

class LemariSpot : public KasirSpot {
 public:
  LemariSpot() : KasirSpot("LemariSpot") {}

 protected:
  bool jendela_terbuka() const override { return LemariPanel::is_open(); }
  eng::Task<> buka_jendela(eng::SceneTree& tree) override { return LemariPanel::buka(tree); }
};

}  // namespace padaro
