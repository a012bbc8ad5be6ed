/*
 * Moves the game's date along and tells listeners about it. Spending the last action by day,
 * sleeping and the optional timer all lead to set_phase, which refills the actions and signals;
 * when a day ends, _next_day runs first. Loading a slot takes another path: normalkan brings the
 * saved values into range, pasang_tanggal writes them silently and siarkan_tanggal then announces
 * them. Records keep untranslated dates, which tampil_tanggal puts into the current language.
 */
#include "core/game_calendar.hpp"

#include <algorithm>
#include <memory>

#include "core/teks.hpp"
#include "engine/input_event.hpp"
#include "engine/platform.hpp"
#include "engine/scene_tree.hpp"
#include "engine/text_format.hpp"

namespace padaro {

namespace {

int indeks(Phase p) { return static_cast<int>(p); }
int indeks(Season s) { return static_cast<int>(s); }

// Clamps while the value is still 64 bits wide; narrowing first could turn 2^32 + 1 into a
// plausible 1.
int batasi(int64_t v, int lo, int hi) {
  return static_cast<int>(std::clamp<int64_t>(v, lo, hi));
}

}  // namespace

GameCalendar::GameCalendar() : eng::Node("GameCalendar") { _terapkan_awal(); }

GameCalendar::~GameCalendar() = default;

GameCalendar* GameCalendar::pastikan(eng::SceneTree& tree) {
  // A calendar living in another tree is not reused; the one added below becomes instance when it
  // enters this tree.
  if (GameCalendar* cal = instance.get(); cal && cal->tree() == &tree) return cal;
  return tree.root()->add_child(std::make_unique<GameCalendar>());
}

void GameCalendar::_terapkan_awal() {
  phase = start_phase;
  day = std::clamp(start_day, 1, DAYS_PER_SEASON);
  season = start_season;
}

void GameCalendar::_enter_tree() {
  instance = this;
  // Applied again after the constructor, so that start settings changed before the node entered
  // the tree take effect.
  _terapkan_awal();
}

void GameCalendar::reset() {
  _terapkan_awal();
  year = 1;
  actions_left = jatah_action();
  _timer = 0.0;
}

void GameCalendar::advance_phase() {
  _timer = 0.0;
  if (phase == Phase::MALAM) {
    // The date moves before the phase, so phase_changed listeners see the new day, while
    // day_changed listeners still read MALAM.
    _next_day();
    set_phase(Phase::PAGI);
  } else {
    set_phase(static_cast<Phase>(indeks(phase) + 1));
  }
}

void GameCalendar::sleep() {
  _timer = 0.0;
  _next_day();
  set_phase(Phase::PAGI);
}

void GameCalendar::set_phase(Phase p) {
  phase = p;
  // Refilled before either signal goes out, so a phase_changed listener already reads the new
  // allowance.
  actions_left = jatah_action();
  phase_changed.emit(phase);
  actions_changed.emit(actions_left);
}

bool GameCalendar::use_action(int n) {
  // A negative n is refused because subtracting it would add actions; a refusal changes nothing
  // and emits nothing.
  if (n < 0 || actions_left < n) return false;
  actions_left -= n;
  actions_changed.emit(actions_left);
  // Only sleeping ends the night.
  if (actions_left == 0 && phase != Phase::MALAM) advance_phase();
  return true;
}

void GameCalendar::pakai_tanpa_ganti(int n) {
  // The inner max stops a negative n from adding actions, the outer one stops at 0: with 1 left,
  // spending 2 leaves 0.
  actions_left = std::max(0, actions_left - std::max(0, n));
  actions_changed.emit(actions_left);
}

void GameCalendar::use_all_actions() {
  actions_left = 0;
  actions_changed.emit(actions_left);
}

void GameCalendar::_next_day() {
  // The report is filed under the day that ends, before the date moves.
  if (saat_tutup_hari) saat_tutup_hari(get_date_text_id());
  ++day;
  // Day 28 of HUJAN in year 1 becomes day 1 of PANAS in year 2. Day, season and year are all final
  // before the first signal, and the signals go from year to season to day.
  if (day > DAYS_PER_SEASON) {
    day = 1;
    if (season == Season::HUJAN) {
      season = Season::PANAS;
      year = std::min(year + 1, MAKS_TAHUN);
      if (saat_tahun_baru) saat_tahun_baru();
      year_changed.emit(year);
    } else {
      season = static_cast<Season>(indeks(season) + 1);
    }
    season_changed.emit(season);
  }
  day_changed.emit(day);
}

int GameCalendar::get_total_day() const {
  // Days count from 1, so the first day of the game is 1; year 2, CERAH, day 5 is 84 + 28 + 5 =
  // 117.
  return (year - 1) * DAYS_PER_YEAR + indeks(season) * DAYS_PER_SEASON + day;
}

int GameCalendar::day_of_year() const { return indeks(season) * DAYS_PER_SEASON + day; }

// A season is exactly four weeks, so each one starts on Senin and the day alone gives the weekday:
// day 10 gives 2, Rabu. The added 7 keeps the index within DAY_NAMES even for a day below 1.
int GameCalendar::get_weekday() const { return ((day - 1) % 7 + 7) % 7; }

std::string GameCalendar::get_phase_text() const {
  return tr(PHASE_NAMES[indeks(phase)]);
}

std::string GameCalendar::get_season_text() const { return nama_musim(indeks(season)); }

std::string GameCalendar::get_date_text() const {
  return trf("Tgl %d, %s", day, nama_hari(get_weekday()));
}

std::string GameCalendar::get_date_text_id(bool dengan_fase) const {
  std::string out = eng::formatv("Tgl %d, %s", day, DAY_NAMES[get_weekday()]);
  if (dengan_fase) out += std::string(", ") + PHASE_NAMES[indeks(phase)];
  return out;
}

std::string GameCalendar::tampil_tanggal(std::string_view simpan) {
  // "<word> <day>, <weekday>[, <phase>]": the weekday follows from the day, the phase is the
  // Indonesian name or, from an older record, whatever language it was written in.
  const size_t angka = simpan.find_first_of("0123456789");
  const size_t koma = simpan.find(", ");
  if (angka == std::string_view::npos || koma == std::string_view::npos || koma < angka) return tr(simpan);
  int tgl = 0;
  for (size_t i = angka; i < koma; ++i) {
    // The limit on tgl ends a long run of digits well before the int could overflow.
    if (simpan[i] < '0' || simpan[i] > '9' || tgl > 1000) return tr(simpan);
    tgl = tgl * 10 + (simpan[i] - '0');
  }
  if (tgl < 1) return tr(simpan);
  // The stored weekday word is ignored and worked out again, so its language doesn't matter: day 9
  // gives (9 − 1) % 7 = 1, Selasa.
  std::string out = trf("Tgl %d, %s", tgl, nama_hari((tgl - 1) % 7));
  const size_t koma2 = simpan.find(", ", koma + 2);
  if (koma2 != std::string_view::npos) out += ", " + tr(simpan.substr(koma2 + 2));
  return out;
}

std::string GameCalendar::nama_hari(int i) {
  if (i < 0 || i >= static_cast<int>(DAY_NAMES.size())) return {};
  return tr(DAY_NAMES[i]);
}

std::string GameCalendar::nama_musim(int i) {
  if (i < 0 || i >= SEASON_COUNT) return {};
  return tr(SEASON_NAMES[i]);
}

eng::Dictionary GameCalendar::to_dict() const {
  return eng::Dictionary{{"phase", indeks(phase)},
                         {"day", day},
                         {"season", indeks(season)},
                         {"year", year},
                         {"actions_left", actions_left}};
}

GameCalendar::Tanggal GameCalendar::tanggal() const {
  return {day, season, year, phase, actions_left};
}

GameCalendar::Tanggal GameCalendar::normalkan(const eng::Dictionary& d) {
  Tanggal t;
  // A day past the season's end would never show a real weekday; the save only ever holds 1-28.
  t.day = batasi(d.get_int("day", 1), 1, DAYS_PER_SEASON);
  t.season = static_cast<Season>(batasi(d.get_int("season", 0), 0, SEASON_COUNT - 1));
  t.year = batasi(d.get_int("year", 1), 1, MAKS_TAHUN);
  t.phase = static_cast<Phase>(batasi(d.get_int("phase", 0), 0, PHASE_COUNT - 1));
  t.actions_left = batasi(d.get_int("actions_left", jatah_action()), 0, jatah_action());
  return t;
}

// Takes the values unchecked, so they should come from normalkan or tanggal.
void GameCalendar::pasang_tanggal(const Tanggal& t) {
  day = t.day;
  season = t.season;
  year = t.year;
  phase = t.phase;
  actions_left = t.actions_left;
}

void GameCalendar::siarkan_tanggal() {
  // Restoring the earlier value instead of false keeps the mark up for an outer call when a
  // listener announces again.
  const bool lama = _memulihkan;
  _memulihkan = true;
  actions_changed.emit(actions_left);
  day_changed.emit(day);
  phase_changed.emit(phase);
  _memulihkan = lama;
}

void GameCalendar::_process(double delta) {
  if (auto_advance_seconds <= 0.0) return;
  _timer += delta;
  if (_timer >= auto_advance_seconds) advance_phase();  // restarts the timer
}

void GameCalendar::_unhandled_input(const eng::InputEvent& event) {
  if (!eng::Platform::is_debug_build()) return;
  const eng::KeyEvent* key = event.as<eng::KeyEvent>();
  // Key repeats are ignored, so holding N down advances a single phase.
  if (!key || key->key != eng::Key::N || !key->pressed || key->echo) return;
  advance_phase();
  if (tree()) tree()->set_input_as_handled();
}

}  // namespace padaro
