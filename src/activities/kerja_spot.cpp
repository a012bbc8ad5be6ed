/*
 * Links a chore spot on the map to its minigame, with job_id as the key for the offer, the marking
 * and the choice of chore.
 */
#include "activities/kerja_spot.hpp"

#include "activities/kerja_rt_minigame.hpp"
#include "activities/pekerjaan_rt.hpp"
#include "engine/map_build_context.hpp"
#include "engine/tiled_map.hpp"

namespace padaro {

void KerjaSpot::apply_settings(KerjaSpot& d, const eng::TiledObject& o, eng::MapBuildContext& ctx) {
  eng::TiledObject base = o;
  // The base gets a copy without job_id; the original keeps it for the read below.
  base.properties.erase(eng::Variant("job_id"));
  MapDoor::apply_settings(d, base, ctx);
  d.job_id = ctx.prop_string(o, "job_id", d.job_id);
}

bool KerjaSpot::tersedia_di_sini() const { return PekerjaanRT::tersedia(job_id); }

bool KerjaSpot::game_terbuka() const { return KerjaRTMinigame::is_open(); }

void KerjaSpot::_tandai() { PekerjaanRT::tandai(job_id); }

eng::Task<int64_t> KerjaSpot::_main(eng::SceneTree& tree) {
  // Any job_id other than "rumput" opens the sweeping chore.
  const auto mode = job_id == "rumput" ? KerjaRTMinigame::Mode::RUMPUT : KerjaRTMinigame::Mode::SAPU;
  co_return co_await KerjaRTMinigame::kerja(tree, mode);
}

}  // namespace padaro
