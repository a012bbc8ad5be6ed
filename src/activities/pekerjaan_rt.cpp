#include "activities/pekerjaan_rt.hpp"

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"

namespace padaro {

bool PekerjaanRT::tersedia(const std::string& /*id*/) { return false; }

void PekerjaanRT::tandai(const std::string& id) {
  const GameCalendar* cal = GameCalendar::instance.get();
  if (!cal) return;
  GameFlags::set_flag("kerja_" + id, int64_t(cal->get_total_day()));
}

}  // namespace padaro
