/*
 * Works out whether a chore can be taken today by recomputing its two weekdays from the stored
 * seed, the week number and the id, so the schedule itself is not saved. tersedia combines that
 * with the day mark tandai writes and with the rain. Seed and marks live in GameFlags; the date
 * comes from GameCalendar.
 */
#include "activities/pekerjaan_rt.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/baca_simpanan.hpp"
#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/stable_hash.hpp"
#include "engine/variant.hpp"
#include "weather/cuaca.hpp"

namespace padaro {

const PekerjaanRT::Job* PekerjaanRT::job(std::string_view id) {
  for (const Job& j : JOB) {
    if (j.id == id) return &j;
  }
  return nullptr;
}

uint32_t PekerjaanRT::_seed() {
  const eng::Variant* v = GameFlags::flags.find(FLAG_SEED);
  if (v && v->is_int() && v->as_int() >= 0 && v->as_int() <= int64_t(UINT32_MAX)) return uint32_t(v->as_int());
  // None yet, or a damaged value from a slot: a fresh draw, kept from now on.
  const uint32_t s = eng::randi();
  GameFlags::set_flag(FLAG_SEED, int64_t(s));
  return s;
}

std::array<int, 2> PekerjaanRT::hari_kerja(const std::string& id, int minggu) {
  // The days depend on the order of these three values and of the two draws below; changing either
  // moves the days in running games.
  const eng::Variant kunci(eng::Array{int64_t(_seed()), int64_t(minggu), id});
  eng::RandomNumberGenerator rng(eng::stable_hash(kunci));
  const int d1 = int(rng.randi_range(0, 6));
  std::vector<int> calon;
  for (int d = 0; d <= 6; ++d) {
    // Leaves at least four days whatever d1 is (3 leaves 0, 1, 5 and 6), so the modulo below never
    // divides by zero.
    if (std::abs(d - d1) >= 2) calon.push_back(d);
  }
  const int d2 = calon[rng.randi() % calon.size()];
  return {std::min(d1, d2), std::max(d1, d2)};
}

bool PekerjaanRT::terjadwal(const std::string& id) {
  const GameCalendar* cal = GameCalendar::instance.get();
  if (!cal || !job(id)) return false;
  // Total days count from 1: day 7 falls in week 0, day 8 in week 1.
  const std::array<int, 2> hari = hari_kerja(id, (cal->get_total_day() - 1) / 7);
  const int hari_ini = cal->get_weekday();
  return hari[0] == hari_ini || hari[1] == hari_ini;
}

bool PekerjaanRT::sudah_hari_ini(const std::string& id) {
  const GameCalendar* cal = GameCalendar::instance.get();
  return cal && simpanan::angka_di(GameFlags::flags, "kerja_" + id, simpanan::Jenis::HARI) == cal->get_total_day();
}

bool PekerjaanRT::tersedia(const std::string& id) {
  const Job* j = job(id);
  // terjadwal goes first: it is false for an unknown id, so a null j is not read.
  return terjadwal(id) && !sudah_hari_ini(id) && !(j->hujan_batal && Cuaca::hujan());
}

void PekerjaanRT::tandai(const std::string& id) {
  const GameCalendar* cal = GameCalendar::instance.get();
  if (!cal) return;
  GameFlags::set_flag("kerja_" + id, int64_t(cal->get_total_day()));
}

}  // namespace padaro
