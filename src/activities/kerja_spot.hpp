#pragma once
// KerjaSpot: a neighbourhood chore, mowing the park ("rumput") or sweeping the field ("sapu"),
// set per spot by job_id. On offer on the week's chores days, once a day, sweeping not in the
// rain; the chore pays its own wage.
#include <string>

#include "activities/spot_pekerjaan.hpp"

namespace padaro {

class KerjaSpot : public SpotPekerjaan {
 public:
  static constexpr const char* TEKS_CAPEK = "Badan udah capek banget... istirahat dulu, besok lagi kerja bakti.";

  KerjaSpot() : SpotPekerjaan("KerjaSpot") { label = "Kerja Bakti"; }

  static void apply_settings(KerjaSpot& spot, const eng::TiledObject& object, eng::MapBuildContext& ctx);

  bool tersedia_di_sini() const override;
  bool game_terbuka() const override;
  const char* teks_capek() const override { return TEKS_CAPEK; }

  std::string job_id = "rumput";

 protected:
  void _tandai() override;
  eng::Task<int64_t> _main(eng::SceneTree& tree) override;
};

}  // namespace padaro
