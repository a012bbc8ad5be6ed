/*
 * Builds an index from villager id to placements by reading stored map objects, then answers
 * location queries by taking the first placement whose rules hold. Placements keep the order of
 * MAPS and, within a map, of its objects, so that order decides between two that fit the same
 * moment. The live query weighs events, weather, work and the calendar, while the weekly query
 * uses the two bit masks and leaves out work placements.
 */
#include "villagers/npc_locator.hpp"

#include <algorithm>
#include <cctype>
#include <map>

#include "core/game_calendar.hpp"
#include "core/teks.hpp"
#include "engine/text_format.hpp"
#include "engine/tiled_map.hpp"
#include "stall/padaro_level2.hpp"
#include "story/event_kampung.hpp"
#include "villagers/npc_data.hpp"
#include "weather/cuaca.hpp"

namespace padaro {

namespace {

bool siap = false;
std::map<std::string, std::vector<NpcLocator::Entri>, std::less<>> indeks;

void bangun_indeks() {
  // Set before the maps are read, so a map that fails to load is skipped and not tried again until
  // reset().
  siap = true;
  indeks.clear();
  for (const char* nama_map : NpcLocator::MAPS) {
    const eng::TiledMapData data = eng::TiledMap::read_map(std::string("scenes/maps/") + nama_map);
    if (!data.loaded) continue;
    const std::string tampil = data.properties.get_string("display_name", NpcLocator::nama_dari_map(nama_map));
    const bool dalam = data.properties.get_int("suasana", 0) == 1;
    for (const eng::TiledObject& o : data.objects) {
      if (o.class_name != "NPC" || (o.layer != "NPC" && !o.layer.starts_with("NPC/"))) continue;
      const std::string id = o.properties.get_string("npc_id");
      if (id.empty()) continue;
      NpcLocator::Entri e;
      e.map = nama_map;
      e.nama = tampil;
      e.detail = o.properties.get_string("lokasi_detail");
      // A bit mask with one bit per phase: the default 7 is binary 111, present in all three,
      // while 5 would mean phases 0 and 2.
      e.hadir = static_cast<int>(o.properties.get_int("hadir_saat", NpcLocator::DEFAULT_HADIR));
      // A bit mask with one bit per weekday from Monday: 96 sets bits 5 and 6, so Saturday and
      // Sunday are off.
      e.libur = static_cast<int>(o.properties.get_int("libur_hari", 0));
      e.mulai = static_cast<int>(o.properties.get_int("mulai_hari", NpcLocator::DEFAULT_MULAI));
      e.dalam = dalam;
      e.bangun = o.properties.get_bool("hanya_saat_bangun", false);
      indeks[id].push_back(std::move(e));
    }
  }
}

// Translated part by part: "Pasar (Warung Sembako)" as a whole has no entry of its own.
std::string nama_tampil(const NpcLocator::Entri& e) {
  const std::string tempat = tr(e.nama);
  return e.detail.empty() ? tempat : tempat + " (" + tr(e.detail) + ")";
}

}  // namespace

std::string NpcLocator::nama_dari_map(std::string_view map) {
  std::string out;
  bool awal = true;
  for (char ch : map) {
    if (ch == '_') {
      out += ' ';
      awal = true;
      continue;
    }
    out += awal ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
    awal = false;
  }
  return out;
}

// The returned list lives in the shared index, so a reference to it must not be kept across
// reset().
const std::vector<NpcLocator::Entri>& NpcLocator::entri(std::string_view npc_id) {
  static const std::vector<Entri> kosong;
  if (!siap) bangun_indeks();
  auto it = indeks.find(npc_id);
  return it == indeks.end() ? kosong : it->second;
}

void NpcLocator::reset() {
  siap = false;
  indeks.clear();
}

eng::Dictionary NpcLocator::lokasi_info(std::string_view npc_id) {
  const GameCalendar* cal = GameCalendar::instance.get();
  if (!cal || !NpcData::tersedia(npc_id)) return {};
  const std::vector<Entri>& daftar = entri(npc_id);
  // An event the villager attends goes before weather and schedule, but only for a villager who
  // has at least one placement.
  if (const EventKampung* ev = EventKampung::aktif(); ev && ev->hadir(npc_id) && !daftar.empty()) {
    std::string asli = ev->map_asli;
    // Keeps what follows the last slash, so "a/b/lapangan" becomes "lapangan"; a path without a
    // slash stays whole.
    if (const size_t slash = asli.rfind('/'); slash != std::string::npos) asli = asli.substr(slash + 1);
    return eng::Dictionary{{"map", asli}, {"nama", trf("%s (Acara %s)", tr(nama_dari_map(asli)),
                                                          tr(ev->nama))}};
  }
  const bool kerja = npc_id == "joko" && PadaroLevel2::joko_bekerja();
  const bool di_rumah = Cuaca::npc_di_rumah(npc_id);
  const int fase = static_cast<int>(cal->phase);
  for (const Entri& e : daftar) {
    // joko's placements split in two sets: work ones count only while he is building, ordinary
    // ones only while he is not. For anyone else kerja is false, so the next line drops their work
    // placements.
    if (npc_id == "joko" && e.bangun != kerja) continue;
    if (e.bangun && !kerja) continue;
    if (!e.dalam && di_rumah) continue;
    if (((e.hadir >> fase) & 1) && !((e.libur >> cal->get_weekday()) & 1) && cal->get_total_day() >= e.mulai) {
      return eng::Dictionary{{"map", e.map}, {"nama", nama_tampil(e)}};
    }
  }
  return {};
}

std::string NpcLocator::lokasi_jadwal(std::string_view npc_id, int hari, int fase) {
  // The bounds also keep the shifts below within the masks' seven weekday bits and three phase
  // bits.
  if (!NpcData::tersedia(npc_id) || hari < 0 || hari > 6 || fase < 0 || fase > 2) return {};
  for (const Entri& e : entri(npc_id)) {
    if (!e.bangun && ((e.hadir >> fase) & 1) && !((e.libur >> hari) & 1)) return nama_tampil(e);
  }
  return {};
}

std::string NpcLocator::lokasi_sekarang(std::string_view npc_id) {
  return lokasi_info(npc_id).get_string("nama");
}

}  // namespace padaro
