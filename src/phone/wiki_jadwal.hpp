#pragma once
// WikiJadwal: the opening hours the wiki's schedule tab lists — the player's stall, every shop
// door of the maps in PETA_TOKO (read as stored data, no map is built) and the villagers who
// sell from their own spots by their weekly schedule. Built once per run at the first call.
//
// A phase set is three bits: 1 morning, 2 midday, 4 night (the doors' opening settings).
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace padaro {

class WikiJadwal {
 public:
  WikiJadwal() = delete;

  static constexpr std::array<const char*, 7> HARI = {"Senin", "Selasa", "Rabu", "Kamis",
                                                      "Jumat", "Sabtu",  "Minggu"};
  static constexpr std::array<const char*, 3> FASE = {"Pagi", "Siang", "Malam"};
  static constexpr std::array<const char*, 3> PETA_TOKO = {"lapangan", "jalan1", "jalan_serba_ada"};
  struct KataIkon {
    const char* kata;
    const char* ikon;
  };
  static constexpr std::array<KataIkon, 6> IKON_TOKO = {{{"Kafe", "kafe"},
                                                         {"Toko Hadiah", "hadiah"},
                                                         {"Toko Perabotan", "perabot"},
                                                         {"Puskesmas", "vitamin"},
                                                         {"Butik", "belanja"},
                                                         {"Toko Bangunan", "belanja"}}};
  struct Penjual {
    const char* npc;
    const char* judul;
    const char* ikon;
    const char* filter;  // words of the place name, "|" between them; empty for anywhere
  };
  static constexpr std::array<Penjual, 5> PENJUAL = {{
      {"kang_cecep", "Lapak Daging · Kang Cecep", "daging", ""},
      {"bu_lala", "Warung Sembako · Bu Lala", "belanja", ""},
      {"pak_yanto", "Toko Pancing · Pak Yanto", "pancing", ""},
      {"tirto", "Vitamin · Dokter Tirto", "vitamin", "Puskesmas"},
      {"joko", "Renovasi Padaro · Pak Joko", "belanja", "Toko Bangunan|Jalan Serba Ada"},
  }};

  using Minggu = std::array<int, 7>;  // phase sets, Monday first
  struct Baris {
    std::string nama;
    std::string lokasi;  // empty for none
    std::string ikon;
    Minggu hari{};
    std::string catatan;  // empty for none
    bool segera = false;
  };
  // Where a villager stands by the schedule on weekday hari in phase fase; empty for nowhere.
  using Lokasi = std::function<std::string(std::string_view npc, int hari, int fase)>;

  static const std::vector<Baris>& daftar();
  // The rows anew, with the given locator (daftar() uses NpcLocator::lokasi_jadwal).
  static std::vector<Baris> susun(const Lokasi& lokasi);
  static void reset();

  // "Pagi saja", "Pagi & Siang", "Pagi, Siang & Malam"; empty for none. Translated.
  static std::string nama_fase(int flag);
  // One "days: phases" line per distinct set, in the order the sets first occur.
  static std::vector<std::string> ringkas(const Minggu& hari);
  // The icon of a door's name: the last key of IKON_TOKO it contains, else "segera".
  static std::string ikon_untuk(std::string_view nama);
};

}  // namespace padaro
