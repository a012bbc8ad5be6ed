#pragma once
// BuffMakanan: the café's eight foods and drinks and the one-time boost each gives an
// activity once eaten from the bag. `aktif` holds, per activity, the café item whose boost
// waits for that activity's next start, which takes it (ambil) whatever the outcome; at most
// one per activity. Saved under the slot key "buff". Static only.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/color.hpp"
#include "engine/variant.hpp"

namespace padaro {

struct MenuKafe {
  std::string_view id;
  std::string_view nama;
  int64_t harga = 0;
  std::string_view target;  // the activity boosted
  bool minum = false;       // a drink, else a food
  eng::Color warna;         // the icon's colour
  std::string_view efek;
  std::string_view ket;
};

class BuffMakanan {
 public:
  BuffMakanan() = delete;

  static constexpr std::string_view AWALAN = "kafe_";

  static constexpr std::array<MenuKafe, 8> ITEM = {{
      {"kafe_teh_manis", "Es Teh Manis", 7000, "mancing", true, {0.8f, 0.45f, 0.15f},
       "Mancing: ikan lebih cepat menyambar (waktu tunggu -40%)",
       "Teh dingin manis. Bikin sabar nunggu umpan disambar!"},
      {"kafe_jus_jeruk", "Jus Jeruk", 10000, "mancing", true, {1.0f, 0.65f, 0.1f},
       "Mancing: kotak penjaga ikan 25% lebih besar", "Segar! Tangan jadi lebih mantap menarik ikan."},
      {"kafe_kopi_susu", "Kopi Susu", 12000, "serangga", true, {0.55f, 0.38f, 0.25f},
       "Tangkap Serangga: jaring 35% lebih lebar", "Mata melek, ayunan jaring jadi lebih luas."},
      {"kafe_es_campur", "Es Campur", 11000, "serangga", true, {0.95f, 0.5f, 0.65f},
       "Tangkap Serangga: waktu +10 detik", "Dingin dan manis, semangat berburu serangga lebih lama."},
      {"kafe_roti_bakar", "Roti Bakar", 12000, "rumput", false, {0.85f, 0.6f, 0.25f},
       "Potong Rumput: upah dari Pak RT +30%", "Isi cokelat keju. Tenaga penuh buat kerja bakti!"},
      {"kafe_pisang_goreng", "Pisang Goreng", 6000, "sapu", false, {0.9f, 0.7f, 0.2f},
       "Sapu Lapangan: waktu +10 detik", "Renyah dan hangat. Cukup buat menyapu lebih lama."},
      {"kafe_susu_jahe", "Susu Jahe", 9000, "iqro", true, {0.95f, 0.88f, 0.7f},
       "Belajar Iqro: 1 kesalahan di kuis dimaafkan", "Hangat di tenggorokan, bikin tenang saat dites."},
      {"kafe_mie_goreng", "Mie Goreng Spesial", 15000, "warung", false, {0.85f, 0.5f, 0.15f},
       "Buka Warung: pelanggan 30% lebih sabar (sekali buka)", "Kenyang dan semangat melayani pelanggan."},
  }};

  // Activity -> its display name.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> NAMA_TARGET = {{
      {"mancing", "Mancing"},
      {"serangga", "Tangkap Serangga"},
      {"rumput", "Potong Rumput"},
      {"sapu", "Sapu Lapangan"},
      {"iqro", "Belajar Iqro"},
      {"warung", "Buka Warung"},
  }};

  static bool adalah(std::string_view id) { return data(id) != nullptr; }
  // The café row, or null.
  static const MenuKafe* data(std::string_view id);
  // Untranslated; the id itself for anything else.
  static std::string nama(std::string_view id);
  static std::string nama_target(std::string_view target);

  // Eats one from the bag: its boost now waits for its activity, replacing any there (that one
  // is lost). False, changing nothing, when the id is no café item or the bag holds none.
  static bool konsumsi(std::string_view id);
  // The boost waiting for the activity, removed; "" when none.
  static std::string ambil(std::string_view target);
  // The same, left waiting.
  static std::string intip(std::string_view target);

  static void reset() { aktif.clear(); }
  static eng::Dictionary to_dict();
  // Keeps the pairs whose value is a café item id.
  static void from_dict(const eng::Dictionary& d);

  // Activity -> café item id.
  static inline std::map<std::string, std::string> aktif;
};

}  // namespace padaro
