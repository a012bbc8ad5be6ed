/*
 * Offers the job while a calendar exists, it is not night and this phase's flag is unset, then
 * hands the work to KuliMinigame.
 */
#include "activities/kuli_spot.hpp"

#include "activities/kuli_minigame.hpp"
#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "engine/random_number_generator.hpp"

namespace padaro {

bool KuliSpot::tersedia() { return GameCalendar::instance && !malam() && !selesai_fase_ini(FLAG); }

bool KuliSpot::game_terbuka() const { return KuliMinigame::is_open(); }

void KuliSpot::_tandai() { GameFlags::set_flag(FLAG, kunci_fase()); }

eng::Task<int64_t> KuliSpot::_main(eng::SceneTree& tree) {
  // The drawn 0 to 2 must match the values of Mode, PASIR to BATA.
  const auto mode = static_cast<KuliMinigame::Mode>(eng::randi_range(0, 2));
  co_return co_await KuliMinigame::kerja(tree, mode);
}

}  // namespace padaro
