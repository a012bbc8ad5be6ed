#pragma once
// FishingSpot: the place at the water where the player fishes. It refuses when the player is
// too tired, has no rod or has run out of the bait in use; otherwise it turns the player toward
// the water and runs one outing of the fishing panel, which costs one action.
#include <optional>
#include <string>

#include "activities/spot_aktivitas.hpp"

namespace padaro {

class FishingSpot : public SpotAktivitas {
 public:
  static constexpr const char* TEKS_CAPEK = "Badan udah capek banget... istirahat dulu, besok lagi mancingnya.";
  static constexpr const char* TEKS_TANPA_PANCING =
      "Aku belum punya pancing... Kayaknya Pak Yanto, si tukang mancing, jualan pancing. Coba cari beliau.";
  static constexpr const char* TEKS_UMPAN_HABIS = "Umpannya habis. Beli lagi di Pak Yanto, ya.";

  FishingSpot() : SpotAktivitas("FishingSpot") { label = "Mancing"; }

  std::optional<std::string> alasan_tolak() const override;
  bool game_terbuka() const override;

 protected:
  void _siapkan_pemain(Player& player) override;
  eng::Task<> _jalankan(eng::SceneTree& tree) override;
};

}  // namespace padaro
