/*
 * Works out the weather from the day number alone: untuk_hari splits it into season, week and
 * weekday, returns clear for event days and for seasons other than the rainy one, then draws the
 * week's rainy days. Questions about today go through sekarang, where a forced weather wins over
 * the calendar.
 */
#include "weather/cuaca.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_calendar.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/stable_hash.hpp"
#include "story/event_kampung.hpp"

namespace padaro {

Cuaca::Jenis Cuaca::untuk_hari(int total_hari) {
  // Day numbers below 1 count as day 1. With 28-day seasons, day 60 gives t 59: season 2, day 4 of
  // it, week 8, weekday 3.
  const int t = std::max(total_hari, 1) - 1;
  const int musim = (t / GameCalendar::DAYS_PER_SEASON) % GameCalendar::SEASON_COUNT;
  const int hari_musim = t % GameCalendar::DAYS_PER_SEASON + 1;
  if (EventKampung::cari(musim, hari_musim) != nullptr) return Jenis::CERAH;
  if (musim != MUSIM_HUJAN) return Jenis::CERAH;

  const int minggu = t / 7;
  const int hari = t % 7;  // 0 is Monday: a season is four whole weeks
  eng::RandomNumberGenerator rng(eng::stable_hash("hujan-" + std::to_string(minggu)));
  // Drawn weekdays are taken out of the list, so the two draws of a week cannot land on the same
  // day.
  std::vector<int> sisa = {0, 1, 2, 3, 4, 5, 6};
  for (int i = 0; i < HUJAN_PER_MINGGU; ++i) {
    const size_t k = rng.randi() % sisa.size();
    if (sisa[k] == hari) return Jenis::HUJAN;
    sisa.erase(sisa.begin() + static_cast<std::ptrdiff_t>(k));
  }
  return Jenis::MENDUNG;
}

Cuaca::Jenis Cuaca::sekarang() {
  if (paksa_aktif) return paksa;
  GameCalendar* cal = GameCalendar::instance.get();
  return cal != nullptr ? untuk_hari(cal->get_total_day()) : Jenis::CERAH;
}

std::string Cuaca::nama(Jenis jenis) {
  // A value outside the enum, such as one cast from a bad number, gives an empty name instead of
  // reading past the table.
  const auto i = static_cast<size_t>(jenis);
  return i < NAMA.size() ? NAMA[i] : std::string();
}

bool Cuaca::npc_di_rumah(std::string_view npc_id) {
  if (!hujan()) return false;
  return std::find(BEBAS_HUJAN.begin(), BEBAS_HUJAN.end(), npc_id) == BEBAS_HUJAN.end();
}

}  // namespace padaro
