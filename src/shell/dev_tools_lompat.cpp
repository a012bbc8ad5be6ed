// DevTools: the calendar, the jumps to a village event or a cutscene, teleporting and the
// stall's level 2.
#include <algorithm>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/teks.hpp"
#include "engine/task.hpp"
#include "shell/dev_tools.hpp"
#include "shell/login_harian.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_level2.hpp"
#include "stall/padaro_state.hpp"
#include "story/event_kampung.hpp"
#include "story/scene_director.hpp"
#include "story/special_scene.hpp"
#include "villagers/relationship.hpp"
#include "weather/cuaca.hpp"
#include "world/game_map.hpp"
#include "world/scene_router.hpp"

namespace padaro {

namespace {

constexpr int HARI_MUSIM = GameCalendar::DAYS_PER_SEASON;
constexpr int HARI_TAHUN = GameCalendar::DAYS_PER_YEAR;
// How far ahead a scene without a last day is searched for a fitting date.
constexpr int CARI_HARI = 400;

// Bit 0 stands for the first weekday, season, weather or phase. An empty set contains nothing
// here, so callers for whom 0 means "no limit" must test for 0 first.
bool ada_bit(int set, int bit) { return (set >> bit & 1) != 0; }

// The first total day from the scene's first day on whose weekday, season and weather the
// scene allows and that is dry; 0 when none is.
int hari_cocok(const SpecialScene& sc) {
  // Total days count from 1, so a first day of 0 or less starts the search at 1. If hari_max lies
  // before the start, the loop does not run and the result is 0.
  const int awal = std::max(sc.hari_min, 1);
  const int akhir = sc.hari_max > 0 ? sc.hari_max : awal + CARI_HARI;
  for (int t = awal; t <= akhir; ++t) {
    // One is taken off before dividing because days count from 1: t = 1 is day 1 of season 0, and
    // t = HARI_MUSIM + 1 is day 1 of season 1. Without it the last day of a season would fall into
    // the next one as day 0.
    const int hari = (t - 1) % HARI_MUSIM + 1;
    const int musim = (t - 1) / HARI_MUSIM % GameCalendar::SEASON_COUNT;
    // The weekday restarts with each season: days 1, 8 and 15 are weekday 0.
    const int hari_minggu = (hari - 1) % 7;
    const int cuaca = static_cast<int>(Cuaca::untuk_hari(t));
    if (sc.hari_minggu != 0 && !ada_bit(sc.hari_minggu, hari_minggu)) continue;
    if (cuaca == static_cast<int>(Cuaca::Jenis::HUJAN)) continue;
    if (sc.musim != 0 && !ada_bit(sc.musim, musim)) continue;
    if (sc.cuaca != 0 && !ada_bit(sc.cuaca, cuaca)) continue;
    return t;
  }
  // No real day has the number 0, so lompat_adegan can read it as "keep the current date".
  return 0;
}

// The scene's villager at the points it needs, never lowered.
void siapkan_relasi(const SpecialScene& sc) {
  if (sc.relasi_npc.empty()) return;
  Relationship::kenalan(sc.relasi_npc);
  // A scene may ask for points, for a level or for both; the larger demand counts. Level 2 with 30
  // points needs the greater of 30 and 2 * POIN_PER_LEVEL.
  const int64_t perlu = std::max<int64_t>(sc.relasi_poin_min, int64_t{sc.relasi_level_min} * Relationship::POIN_PER_LEVEL);
  if (Relationship::get_poin(sc.relasi_npc) < perlu) {
    Relationship::poin[sc.relasi_npc] = std::clamp<int64_t>(perlu, 0, Relationship::POIN_MAKS);
  }
}

// Arranges the flag conditions: the required flag is set and its companion day entry dropped, the
// forbidden flag is removed, and the scene's own key is erased so that nothing stored under it
// stands against playing the scene again.
void siapkan_flag(const SpecialScene& sc) {
  if (!sc.butuh_flag.empty()) {
    GameFlags::set_flag(sc.butuh_flag, true);
    GameFlags::flags.erase(sc.butuh_flag + SpecialScene::AKHIRAN_HARI);
  }
  if (!sc.tanpa_flag.empty()) GameFlags::flags.erase(sc.tanpa_flag);
  GameFlags::flags.erase(sc.kunci());
}

}  // namespace

void DevTools::isi_action() {
  GameCalendar* cal = GameCalendar::instance.get();
  if (!cal) return;
  cal->actions_left = GameCalendar::jatah_action();
  // Sent after the assignment, so a listener that reads actions_left sees the refilled value.
  cal->actions_changed.emit(cal->actions_left);
}

void DevTools::lompat_hari(int n) {
  GameCalendar* cal = GameCalendar::instance.get();
  if (!cal) return;
  // The old value is put back at the end instead of false, so a caller that had already silenced
  // the report keeps it silent.
  const bool senyap_lama = DailyReport::senyap;
  DailyReport::senyap = true;
  // Stops one day short, because sleep() below closes the last one. From day 3 with n = 7 the loop
  // reaches day 6 and sleep() leads into day 7; on day 7 or later the loop does nothing and only
  // sleep() runs.
  while (cal->get_total_day() < n - 1) {
    const int sebelum = cal->get_total_day();
    cal->_next_day();
    // The last year stops counting; beyond it the day would never be reached.
    if (cal->get_total_day() <= sebelum) break;
  }
  cal->sleep();
  DailyReport::senyap = senyap_lama;
}

std::string DevTools::lompat_event(const std::string& event_id) {
  const EventKampung* ev = EventKampung::cari_id(event_id);
  GameCalendar* cal = GameCalendar::instance.get();
  SceneRouter* router = SceneRouter::instance.get();
  // Checked before the first write, so a failure leaves flags and date alone. Any missing piece
  // gives the same text, not just an unknown event.
  if (!ev || !cal || !router || !router->current_map()) return tr(GAGAL_EVENT);
  GameFlags::flags.erase(ev->kunci_selesai());
  GameFlags::flags.erase(EventKampung::FLAG_WAJIB_TIDUR);
  // Season and day are in place before set_phase and day_changed, so whatever reacts to them reads
  // the complete new date. The year stays as it is.
  cal->season = static_cast<Season>(ev->musim);
  cal->day = ev->hari;
  cal->set_phase(Phase::PAGI);
  cal->day_changed.emit(cal->day);
  // While the event runs the router puts its own map in place of the home map.
  router->load_map(ev->map_asli);
  return {};
}

std::string DevTools::lompat_adegan(const SpecialScene* sc) {
  GameCalendar* cal = GameCalendar::instance.get();
  SceneRouter* router = SceneRouter::instance.get();
  SceneDirector* director = SceneDirector::instance.get();
  if (!sc || !cal || !router || !director) return tr(GAGAL_BELUM_SIAP);
  // The last exit that leaves the game untouched: from here on relationship, flags, reputation and
  // date are changed, and the later failures do not roll them back.
  if (router->busy || director->playing) return tr(GAGAL_SIBUK);

  siapkan_relasi(*sc);
  siapkan_flag(*sc);
  if (sc->reputasi_min > 0 && PadaroState::reputasi < sc->reputasi_min) PadaroState::reputasi = sc->reputasi_min;

  if (const int t = hari_cocok(*sc); t > 0) {
    // t = HARI_TAHUN + 1 gives year 2, season 0, day 1. When hari_cocok found nothing, the date
    // stays and cocok below decides.
    cal->year = std::min((t - 1) / HARI_TAHUN + 1, GameCalendar::MAKS_TAHUN);
    cal->season = static_cast<Season>((t - 1) / HARI_MUSIM % GameCalendar::SEASON_COUNT);
    cal->day = (t - 1) % HARI_MUSIM + 1;
  }
  Phase fase = cal->phase;
  // Takes the earliest phase the scene allows: a set with bits 1 and 2 gives phase 1. An empty set
  // keeps the current phase.
  for (int i = 0; i < GameCalendar::PHASE_COUNT; ++i) {
    if (ada_bit(sc->fase, i)) {
      fase = static_cast<Phase>(i);
      break;
    }
  }
  cal->set_phase(fase);
  cal->day_changed.emit(cal->day);

  const GameMap* peta = router->current_map();
  // A scene without a map of its own is played on the current one, which is then loaded again.
  const std::string map = !sc->map.empty() ? sc->map : peta ? peta->scene_path() : std::string();
  // Asked last, when everything that can be arranged has been; it catches what cannot be, such as
  // a scene whose last day leaves no fitting date.
  if (!sc->cocok(map)) return tr(GAGAL_SYARAT);
  // Must come before load_map, since the director looks for a due scene right after the map
  // change.
  director->lepas_tahan();
  // The director's check after the map change plays the first due scene.
  if (!router->load_map(map)) return tr(GAGAL_PETA);
  return {};
}

void DevTools::login_besok() { LoginHarian::hari_paksa = LoginHarian::hari_ini() + 1; }

void DevTools::padaro_level(bool naik) {
  // Cleared in both directions, so switching on starts from the same state each time.
  // "tutor_minuman" is not set again below and so stays cleared even at level 2.
  for (const char* f : {PadaroLevel2::FLAG_BELI, PadaroLevel2::FLAG_SELESAI, PadaroLevel2::FLAG_PAKET, "tutor_minuman"}) {
    GameFlags::flags.erase(f);
  }
  const std::string hari_beli = std::string(PadaroLevel2::FLAG_BELI) + SpecialScene::AKHIRAN_HARI;
  GameFlags::flags.erase(hari_beli);
  if (naik) {
    PadaroState::peralatan[PadaroLevel2::ALAT] = 1;
    GameFlags::set_flag(PadaroLevel2::FLAG_BELI, true);
    GameFlags::set_flag(hari_beli, int64_t{1});
    GameFlags::set_flag(PadaroLevel2::FLAG_SELESAI, true);
    GameFlags::set_flag(PadaroLevel2::FLAG_PAKET, true);
  } else {
    PadaroState::peralatan.erase(PadaroLevel2::ALAT);
  }
  // Comes last, once the flags and the tool entry agree on the new level.
  PadaroLevel2::segarkan_map();
}

void DevTools::teleport(int index) {
  SceneRouter* router = SceneRouter::instance.get();
  if (!router || router->busy || index < 0 || index >= static_cast<int>(MAP_TELEPORT.size())) return;
  const Tujuan& t = MAP_TELEPORT[static_cast<size_t>(index)];
  // Runs as a task on the router: this call returns before the player has arrived.
  eng::spawn(*router, router->transfer(t.map, t.spawn, {}, true));
}

}  // namespace padaro
