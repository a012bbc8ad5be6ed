/*
 * Derives a time-limited price cut from the calendar's day count; without a calendar it counts as
 * running.
 */
#include "shops/diskon_perabot.hpp"

#include <algorithm>

#include "core/game_calendar.hpp"
#include "stall/bulat_uang.hpp"

namespace padaro {

int64_t DiskonPerabot::hari_ini() {
  return GameCalendar::instance ? GameCalendar::instance->get_total_day() : 1;
}

// Day 8 gives 10 - 8 + 1 = 3.
int64_t DiskonPerabot::sisa_hari() { return std::max<int64_t>(AKTIF_SAMPAI - hari_ini() + 1, 0); }

int64_t DiskonPerabot::terapkan(int64_t harga_normal) {
  if (!aktif()) return harga_normal;
  return bulat_uang(harga_normal * (100 - PERSEN), 100, 100);
}

}  // namespace padaro
