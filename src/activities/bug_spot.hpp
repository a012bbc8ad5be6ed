#pragma once
// BugSpot: the meadow on the mountain top where the player nets insects. Closed while a village
// event runs (its arrow hidden too); a tired player is told to rest; otherwise one netting
// outing, which costs one action.
#include <optional>
#include <string>

#include "activities/spot_aktivitas.hpp"

namespace padaro {

class BugSpot : public SpotAktivitas {
 public:
  static constexpr const char* TEKS_CAPEK = "Badan udah capek banget... istirahat dulu, nanti lagi cari seranggannya.";

  BugSpot() : SpotAktivitas("BugSpot") { label = "Cari Serangga"; }

  std::optional<std::string> alasan_tolak() const override;
  bool game_terbuka() const override;
  // Not while a village event runs.
  bool tersedia_di_sini() const override;

 protected:
  void _process(double delta) override;
  eng::Task<> _jalankan(eng::SceneTree& tree) override;
};

}  // namespace padaro
