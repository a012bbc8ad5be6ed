/*
 * Holds the village's constant tables and the lookups that scan them by id. The shared ids tie the
 * tables together, so renaming a place means changing each table that uses it. A scene path
 * becomes an id through id_peta, and luar_dari turns an indoor id into its street before the other
 * lookups are asked.
 */
#include "world/peta_desa.hpp"

#include <algorithm>

namespace padaro {

namespace {

// Returns a pointer into the table itself, valid because the tables never change after they are
// built. They are filled at program start, so static initialisers in other source files must not
// rely on them.
template <class T, class F>
const T* cari(const std::vector<T>& rows, F&& match) {
  auto it = std::find_if(rows.begin(), rows.end(), match);
  return it == rows.end() ? nullptr : &*it;
}

}  // namespace

// Each id equals the file name at the end of its path. Apart from padaro's, each spawn names the
// neighbour one road closer to padaro.
const std::vector<PetaDesa::Tujuan> PetaDesa::TUJUAN = {
    {"padaro", "Padaro", "scenes/maps/padaro", "Awal"},
    {"jalan1", "Jalan 1 (Kafe)", "scenes/maps/jalan1", "DariPadaro"},
    {"sekolah", "Sekolah", "scenes/maps/sekolah", "DariJalan1"},
    {"jalan2", "Jalan 2 (Masjid & Papan Quest)", "scenes/maps/jalan2", "DariPadaro"},
    {"taman", "Taman", "scenes/maps/taman", "DariPadaro"},
    {"pasar", "Pasar", "scenes/maps/pasar", "DariJalan2"},
    {"dermaga", "Pantai (Dermaga)", "scenes/maps/dermaga", "DariPasar"},
    {"lapangan", "Lapangan", "scenes/maps/lapangan", "DariPasar"},
    {"jalan_serba_ada", "Jalan Serba Ada", "scenes/maps/jalan_serba_ada", "DariLapangan"},
};

// A new road needs an entry at both ends. As a tree it gives one route between two maps: sekolah
// to dermaga passes jalan1, padaro, jalan2 and pasar, five roads.
const std::vector<PetaDesa::Simpul> PetaDesa::TETANGGA = {
    {"sekolah", {"jalan1"}},
    {"jalan1", {"sekolah", "padaro"}},
    {"padaro", {"jalan1", "jalan2", "taman"}},
    {"jalan2", {"padaro", "pasar"}},
    {"taman", {"padaro"}},
    {"pasar", {"jalan2", "lapangan", "dermaga"}},
    {"dermaga", {"pasar"}},
    {"lapangan", {"pasar", "jalan_serba_ada"}},
    {"jalan_serba_ada", {"lapangan"}},
};

// luar_dari takes a single step, so the second id must be a street, not another indoor map.
const std::vector<PetaDesa::Induk> PetaDesa::INDUK = {
    {"kafe", "jalan1"},
    {"puskesmas", "lapangan"},
    {"toko_perabotan", "lapangan"},
    {"butik", "jalan_serba_ada"},
    {"toko_hadiah", "jalan_serba_ada"},
    {"toko_bangunan", "jalan_serba_ada"},
    {"kamar_mc", "jalan2"},
};

// gunung1 and gunung2 have cards but no ride, so tujuan and simpul return null for them.
const std::vector<PetaDesa::Lokasi> PetaDesa::LOKASI = {
    {"sekolah", "Sekolah", 0, "tengah", "jalan", {"Kelas Hiragana"}},
    {"jalan1", "Jalan 1", 1, "tengah", "jalan", {"Kafe Kopi Senja"}},
    {"padaro", "Padaro", 2, "tengah", "rumah", {"Padaro Sumber Rasa"}},
    {"jalan2", "Jalan 2", 3, "tengah", "jalan", {"Rumah Kamu", "Masjid", "Papan Quest", "Halte Angkot"}},
    {"pasar", "Pasar", 4, "tengah", "toko", {"Lapak Daging", "Warung Sembako", "ATM"}},
    {"lapangan", "Lapangan", 5, "tengah", "alam", {"Puskesmas", "Toko Perabotan"}},
    {"jalan_serba_ada", "Jalan Serba Ada", 6, "tengah", "toko",
     {"Butik", "Toko Hadiah", "Toko Bangunan", "Kerja Kuli"}},
    {"taman", "Taman", 2, "bawah", "alam", {"Potong Rumput"}},
    {"dermaga", "Pantai (Dermaga)", 4, "bawah", "laut", {"Tempat Mancing", "Toko Pancing"}},
    {"gunung1", "Kaki Gunung", 3, "atas", "gunung", {"Pos Pendakian"}},
    {"gunung2", "Puncak Gunung", 4, "atas", "gunung", {"Cari Serangga"}},
};

// Listed once per connection, unlike TETANGGA, and both ends must be ids of LOKASI.
const std::vector<PetaDesa::Jalan> PetaDesa::JALAN = {
    {"sekolah", "jalan1", "jalan"},   {"jalan1", "padaro", "jalan"},
    {"padaro", "jalan2", "jalan"},    {"jalan2", "pasar", "jalan"},
    {"pasar", "lapangan", "jalan"},   {"lapangan", "jalan_serba_ada", "jalan"},
    {"padaro", "taman", "setapak"},   {"pasar", "dermaga", "setapak"},
    {"jalan2", "gunung1", "angkot"},  {"gunung1", "gunung2", "setapak"},
};

std::string PetaDesa::id_peta(std::string_view path) {
  const size_t slash = path.find_last_of('/');
  std::string_view nama = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // Cuts at the first dot after the last slash, so dots in folder names do no harm, but
  // "kafe.v2.tmj" gives "kafe".
  if (const size_t dot = nama.find('.'); dot != std::string_view::npos) nama = nama.substr(0, dot);
  return std::string(nama);
}

std::string PetaDesa::luar_dari(std::string_view id) {
  const Induk* row = cari(INDUK, [&](const Induk& r) { return r.dalam == id; });
  return row ? row->luar : std::string(id);
}

const PetaDesa::Tujuan* PetaDesa::tujuan(std::string_view id) {
  return cari(TUJUAN, [&](const Tujuan& r) { return r.id == id; });
}

const PetaDesa::Simpul* PetaDesa::simpul(std::string_view map) {
  return cari(TETANGGA, [&](const Simpul& r) { return r.map == map; });
}

const PetaDesa::Lokasi* PetaDesa::lokasi(std::string_view id) {
  return cari(LOKASI, [&](const Lokasi& r) { return r.id == id; });
}

}  // namespace padaro
