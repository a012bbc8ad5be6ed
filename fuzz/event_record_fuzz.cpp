// Arbitrary bytes as a village event record: the reader must never crash, every value it keeps
// is within its range, and the rules that pick the day's event, its map and its guests work
// on whatever it holds.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/game_calendar.hpp"
#include "engine/scene_tree.hpp"
#include "story/event_kampung.hpp"
#include "masukan.hpp"

using padaro::EventKampung;
using padaro::GameCalendar;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  padaro_fuzz::diamkan_log();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static eng::SceneTree tree;
  static GameCalendar* cal = GameCalendar::pastikan(tree);
  const std::optional<nlohmann::json> masukan = padaro_fuzz::json_dari(data, size);
  if (!masukan) return 0;
  const nlohmann::json& j = *masukan;
  std::vector<std::string> warnings;
  std::optional<EventKampung> e = EventKampung::dari_json(j, "fuzz.json", warnings);
  if (!e) return 0;
  if (e->id.empty() || e->musim < 0 || e->musim > 2 || e->hari < 1 || e->hari > GameCalendar::DAYS_PER_SEASON) {
    __builtin_trap();
  }
  if (!(e->peluang_hadir >= 0.0 && e->peluang_hadir <= 1.0) || e->hadiah_juara < 0) __builtin_trap();
  EventKampung::set_records({*e});
  cal->pasang_tanggal({e->hari, static_cast<padaro::Season>(e->musim), 1, padaro::Phase::PAGI, 3});
  for (int fase = 0; fase < 3; ++fase) {
    cal->phase = static_cast<padaro::Phase>(fase);
    (void)EventKampung::hari_ini();
    (void)EventKampung::berlangsung();
    (void)EventKampung::pasca_acara();
    (void)EventKampung::wajib_tidur();
    (void)EventKampung::npc_di_acara("bu_lala");
    (void)EventKampung::cutscene_ditahan(e->map_asli);
    (void)EventKampung::map_untuk(e->map_asli);
    (void)e->hadir("bu_lala");
    (void)e->sudah_selesai();
  }
  EventKampung::reset();
  return 0;
}
