#pragma once
// NpcLocator: where a villager is now, and where by the weekly schedule, without loading the
// villager's map. The placements are read once per run from the stored maps of MAPS (their
// data only, no map is built) and the presence rules are applied to that index: schedule,
// days off, first day, rain, village events, the builder's work and availability.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/variant.hpp"

namespace padaro {

class NpcLocator {
 public:
  NpcLocator() = delete;

  static constexpr std::array<const char*, 18> MAPS = {
      "padaro",  "taman",   "jalan1",  "sekolah",         "jalan2",        "kamar_mc",
      "pasar",   "lapangan", "dermaga", "gunung1",        "gunung2",       "jalan_serba_ada",
      "toko_bangunan", "toko_hadiah", "butik", "puskesmas", "toko_perabotan", "kafe"};
  static constexpr int DEFAULT_HADIR = 7;
  static constexpr int DEFAULT_MULAI = 1;

  struct Entri {
    std::string map;
    std::string nama;    // the map's name
    std::string detail;  // the spot on it ("Warung Sembako"), or empty
    int hadir = DEFAULT_HADIR;
    int libur = 0;
    int mulai = DEFAULT_MULAI;
    bool dalam = false;
    bool bangun = false;
  };

  // {"map", "nama"} where the villager is now; empty when nowhere. Names are in the player's
  // language, as the phone and the quest board show them.
  static eng::Dictionary lokasi_info(std::string_view npc_id);
  // The place name on weekday hari (0 Monday) in phase fase (0 morning) by the schedule; empty.
  static std::string lokasi_jadwal(std::string_view npc_id, int hari, int fase);
  static std::string lokasi_sekarang(std::string_view npc_id);

  // The index of a villager, built on first use.
  static const std::vector<Entri>& entri(std::string_view npc_id);
  // Forgets the index (tests, another data root).
  static void reset();
  // "jalan_serba_ada" -> "Jalan Serba Ada".
  static std::string nama_dari_map(std::string_view map);
};

}  // namespace padaro
