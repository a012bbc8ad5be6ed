/*
 * Loads the village events from JSON and answers which one counts at the moment. The records are
 * read once on first use, and lookups hand out pointers into that list. State is not stored in a
 * record but worked out from the calendar and GameFlags: an event runs in its phases until its
 * finished key is set, then may live on at night as a gathering, and the duty to sleep ends both.
 * Maps, cutscenes, transport and attendance are decided by these same queries.
 */
#include "story/event_kampung.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "engine/log.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/resources.hpp"
#include "engine/stable_hash.hpp"
#include "engine/text_format.hpp"
#include "story/pembaca_rekaman.hpp"

namespace padaro {

namespace {

using nlohmann::json;

constexpr std::string_view AREA = "EventKampung";
constexpr const char* MUSIM_NAMA[] = {"Panas", "Cerah", "Hujan"};

// A season by index or by name ("Panas", "Cerah", "Hujan").
void baca_musim(PembacaRekaman& r, const char* key, int& out) {
  // A name has to match exactly; an unknown one is reported and leaves the default in place.
  // Anything that is not a string goes to the numeric reader with the range 0 to 2.
  const json* v = r.find(key);
  if (v && v->is_string()) {
    for (int i = 0; i < 3; ++i) {
      if (v->get_ref<const std::string&>() == MUSIM_NAMA[i]) {
        out = i;
        return;
      }
    }
    r.warn(key, "is not a season (Panas, Cerah, Hujan)");
    return;
  }
  r.bilangan(key, out, 0, 2);
}

// The optional tells "not loaded yet" from "loaded and empty", so a folder without events is not
// read again on every query.
std::optional<std::vector<EventKampung>>& daftar_dimuat() {
  static std::optional<std::vector<EventKampung>> records;
  return records;
}

int indeks_fase() {
  const GameCalendar* cal = GameCalendar::instance.get();
  return cal ? static_cast<int>(cal->phase) : 0;
}

}  // namespace

// Only a missing id rejects a record; other complaints are collected in warnings and the record is
// still returned.
std::optional<EventKampung> EventKampung::dari_json(const json& j, std::string_view sumber,
                                                    std::vector<std::string>& warnings) {
  if (!PembacaRekaman::punya_id(j)) return std::nullopt;

  EventKampung e;
  PembacaRekaman r(j, sumber, warnings);
  r.teks("id", e.id);
  r.teks("nama", e.nama);
  r.teks("deskripsi", e.deskripsi);
  baca_musim(r, "musim", e.musim);
  r.bilangan("hari", e.hari, 1, GameCalendar::DAYS_PER_SEASON);
  // A bit mask, one bit per phase, tested in berlangsung(); an event may cover several phases.
  r.bilangan("fase", e.fase, 0, FASE_PAGI | FASE_SIANG | FASE_MALAM);
  r.jalur("map_asli", e.map_asli);
  r.jalur("map_event", e.map_event);
  r.daftar("npc_tetap", e.npc_tetap, false);
  r.teks("pembawa_acara", e.pembawa_acara);
  r.pecahan("peluang_hadir", e.peluang_hadir, 0.0, 1.0);
  r.teks("sms_sehari_sebelum", e.sms_sehari_sebelum);
  r.teks("sms_hari_h", e.sms_hari_h);
  r.jalur("musik", e.musik);
  r.jalur("dialog_pembuka", e.dialog_pembuka);
  r.jalur("dialog_juara", e.dialog_juara);
  r.jalur("dialog_biasa", e.dialog_biasa);
  r.jalur("dialog_kelelahan", e.dialog_kelelahan);
  r.jalur("dialog_pembawa_selesai", e.dialog_pembawa_selesai);
  r.jalur("dialog_npc_selesai", e.dialog_npc_selesai);
  r.jalur("dialog_lewatkan", e.dialog_lewatkan);
  r.daftar("tahan_cutscene_peta", e.tahan_cutscene_peta, true);
  r.benar("angkot_langsung", e.angkot_langsung);
  r.jalur("angkot_dari", e.angkot_dari);
  r.jalur("angkot_tujuan_biasa", e.angkot_tujuan_biasa);
  r.teks("angkot_spawn", e.angkot_spawn);
  r.daftar("minigame", e.minigame, false);
  r.bilangan("skor_juara", e.skor_juara, 0, 1000);
  r.bilangan("hadiah_juara", e.hadiah_juara, 0, int64_t{1} << 40);
  r.bilangan("hadiah_peserta", e.hadiah_peserta, 0, int64_t{1} << 40);
  r.bilangan("poin_relasi", e.poin_relasi, 0, 1000);
  // Without its map, its opening or its games the event never starts: say so rather than skip.
  for (const char* k : {"map_event", "dialog_pembuka", "minigame"}) r.wajib(k, "the event never happens");
  r.unknown_keys();
  return e;
}

std::vector<EventKampung> EventKampung::muat_folder(std::string_view folder) {
  std::string dir(folder);
  while (!dir.empty() && dir.back() == '/') dir.pop_back();
  std::vector<EventKampung> out;
  for (const std::string& name : eng::Resources::list_dir(dir)) {
    if (!name.ends_with(".json")) continue;
    const std::string path = dir + "/" + name;
    std::optional<json> j = eng::Resources::load_json(path);
    if (!j) continue;  // the loader has logged why
    std::vector<std::string> warnings;
    std::optional<EventKampung> e = dari_json(*j, path, warnings);
    for (const std::string& w : warnings) eng::log::warn(AREA, w);
    if (!e) {
      eng::log::warn(AREA, path + ": not an event record (no \"id\"); skipped");
      continue;
    }
    out.push_back(std::move(*e));
  }
  return out;
}

// Pointers returned by the lookups stay valid until set_records() or reset() replaces the list, so
// code that waits has to copy the record.
const std::vector<EventKampung>& EventKampung::semua() {
  auto& records = daftar_dimuat();
  if (!records) records = muat_folder(FOLDER);
  return *records;
}

void EventKampung::set_records(std::vector<EventKampung> records) { daftar_dimuat() = std::move(records); }

void EventKampung::reset() { daftar_dimuat().reset(); }

int EventKampung::_tahun() {
  const GameCalendar* cal = GameCalendar::instance.get();
  return cal ? cal->year : 1;
}

// The year is part of the key: "panen" gives "event_panen_t2" in year 2 and a fresh key in year 3,
// so the event can take place again without clearing flags.
std::string EventKampung::kunci_selesai() const { return eng::formatv("event_%s_t%d", id, _tahun()); }

bool EventKampung::sudah_selesai() const { return GameFlags::has(kunci_selesai()); }

bool EventKampung::hadir(std::string_view npc_id) const {
  // Villagers listed here stay at their usual place; this comes first and so wins even over the
  // host's role and a chance of 1.
  if (std::find(npc_tetap.begin(), npc_tetap.end(), npc_id) != npc_tetap.end()) return false;
  if (npc_id == pembawa_acara || peluang_hadir >= 1.0) return true;
  // The seed comes from event, year and villager, as in "panen_2_mei", so repeated questions get
  // the same answer within a year. With a chance of 0.6, a draw of 0.45 attends and 0.7 does not.
  const std::string key = eng::formatv("%s_%d_%s", id, _tahun(), std::string(npc_id));
  eng::RandomNumberGenerator rng(eng::stable_hash(key));
  return rng.randf() < peluang_hadir;
}

const EventKampung* EventKampung::cari_id(std::string_view event_id) {
  for (const EventKampung& e : semua()) {
    if (e.id == event_id) return &e;
  }
  return nullptr;
}

const EventKampung* EventKampung::cari(int musim_ke, int hari_ke) {
  for (const EventKampung& e : semua()) {
    // If two records share a date, the first in the list wins and the other is not found by date.
    if (e.musim == musim_ke && e.hari == hari_ke) return &e;
  }
  return nullptr;
}

const EventKampung* EventKampung::hari_ini() {
  const GameCalendar* cal = GameCalendar::instance.get();
  return cal ? cari(static_cast<int>(cal->season), cal->day) : nullptr;
}

bool EventKampung::wajib_tidur() { return GameFlags::has(FLAG_WAJIB_TIDUR); }

const EventKampung* EventKampung::berlangsung() {
  const EventKampung* e = hari_ini();
  // The phase index selects one bit: index 1 tests 1 << 1 = 2, so a mask of 3 runs and a mask of 1
  // does not.
  if (!e || !(e->fase & (1 << indeks_fase())) || e->sudah_selesai() || wajib_tidur()) return nullptr;
  return e;
}

const EventKampung* EventKampung::pasca_acara() {
  const EventKampung* e = hari_ini();
  if (!e || wajib_tidur() || indeks_fase() != static_cast<int>(Phase::MALAM)) return nullptr;
  // The flag has to hold this event's id as text; a plain true or the id of another event does not
  // count as its gathering.
  const eng::Variant* pasca = GameFlags::flags.find(FLAG_PASCA);
  if (!pasca || !pasca->string_ptr() || *pasca->string_ptr() != e->id) return nullptr;
  return e;
}

const EventKampung* EventKampung::aktif() {
  // The event itself comes first; the gathering is asked for only when nothing is running, so
  // callers treat both as one stretch of attendance.
  if (const EventKampung* e = berlangsung()) return e;
  return pasca_acara();
}

bool EventKampung::npc_di_acara(std::string_view npc_id) {
  const EventKampung* e = aktif();
  return e && e->hadir(npc_id);
}

bool EventKampung::cutscene_ditahan(std::string_view path) {
  // Goes by the date alone, so cutscenes on these maps are held back the whole day, also outside
  // the event's phases and after it has finished.
  const EventKampung* e = hari_ini();
  if (!e) return false;
  if (!e->map_event.empty() && path == e->map_event) return true;
  return std::find(e->tahan_cutscene_peta.begin(), e->tahan_cutscene_peta.end(), path) !=
         e->tahan_cutscene_peta.end();
}

eng::Dictionary EventKampung::tujuan_angkot(std::string_view target, std::string_view dari) {
  const EventKampung* e = berlangsung();
  // Origin and target must both match, and the event must be running; otherwise the empty
  // dictionary means that the usual trip applies.
  if (!e || !e->angkot_langsung || target != e->angkot_tujuan_biasa || dari != e->angkot_dari) return {};
  // Names the original map, which map_untuk() turns into the event map while the event is active.
  return eng::Dictionary{{"map", e->map_asli}, {"spawn", e->angkot_spawn}};
}

std::string EventKampung::map_untuk(std::string_view path) {
  const EventKampung* e = aktif();
  // Swaps only the exact original path. Once the event is over and the gathering has ended, the
  // same question returns the path unchanged.
  if (e && !e->map_event.empty() && path == e->map_asli) return e->map_event;
  return std::string(path);
}

}  // namespace padaro
