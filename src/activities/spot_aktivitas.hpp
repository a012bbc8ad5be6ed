#pragma once
// SpotAktivitas: the map spot of an outing that costs one action (the fishing jetty, the insect
// meadow). It needs no target map: in reach and with no outing of its kind open, the player may
// use it. Using it first asks the spot whether it refuses (tired, no gear) and says why in a
// one-line dialogue; otherwise it takes the player's control, runs the outing to its end, gives
// control back and spends the action, which may move the clock to the next phase.
#include <optional>
#include <string>

#include "activities/spot_pakai.hpp"
#include "engine/task.hpp"

namespace padaro {

class SpotAktivitas : public SpotPakai {
 public:
  explicit SpotAktivitas(std::string name) : SpotPakai(std::move(name)) {}
  SpotAktivitas(const SpotAktivitas&) = delete;
  SpotAktivitas& operator=(const SpotAktivitas&) = delete;

  static void apply_settings(MapDoor& door, const eng::TiledObject& object, eng::MapBuildContext& ctx) {
    MapDoor::apply_settings(door, object, ctx);
  }

  [[nodiscard]] eng::Task<> pakai(Player* player) override;
  // Why the spot refuses now, checked in order; nothing when the outing may start.
  virtual std::optional<std::string> alasan_tolak() const = 0;
  bool tersedia_di_sini() const override { return true; }

 protected:
  virtual void _siapkan_pemain(Player& /*player*/) {}
  [[nodiscard]] virtual eng::Task<> _jalankan(eng::SceneTree& tree) = 0;
};

}  // namespace padaro
