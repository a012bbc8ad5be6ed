#pragma once
// HadiahData: the twenty gifts of the village's gift shop, each with its price and the two
// colours its icon is drawn in. A gift is an ordinary bag item; it does nothing but please the
// villager who gets it. Static only.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/color.hpp"

namespace padaro {

struct Hadiah {
  std::string_view id;
  std::string_view nama;
  int64_t harga = 0;
  eng::Color warna;   // main colour of the icon
  eng::Color warna2;  // accent colour
};

class HadiahData {
 public:
  HadiahData() = delete;

  static constexpr std::string_view AWALAN = "hadiah_";
  static constexpr const char* KETERANGAN = "Barang ini bisa diberikan sebagai hadiah untuk para warga.";

  // The shop's order.
  static constexpr std::array<Hadiah, 20> ITEM = {{
      {"hadiah_boneka_beruang", "Boneka Beruang", 35000, {0.7f, 0.45f, 0.25f}, {0.9f, 0.2f, 0.25f}},
      {"hadiah_buket_bunga", "Buket Bunga Kain", 25000, {0.95f, 0.5f, 0.65f}, {0.3f, 0.65f, 0.3f}},
      {"hadiah_buku_catatan", "Buku Catatan Cantik", 15000, {0.3f, 0.5f, 0.75f}, {0.95f, 0.95f, 0.9f}},
      {"hadiah_pulpen_mewah", "Pulpen Mewah", 30000, {0.15f, 0.15f, 0.2f}, {0.9f, 0.75f, 0.3f}},
      {"hadiah_jam_meja", "Jam Meja Kecil", 60000, {0.85f, 0.35f, 0.3f}, {1.0f, 1.0f, 0.95f}},
      {"hadiah_topi_rajut", "Topi Rajut", 40000, {0.75f, 0.25f, 0.3f}, {0.95f, 0.9f, 0.85f}},
      {"hadiah_syal", "Syal Hangat", 45000, {0.25f, 0.5f, 0.6f}, {0.95f, 0.8f, 0.3f}},
      {"hadiah_payung", "Payung Lipat", 35000, {0.3f, 0.45f, 0.8f}, {0.3f, 0.2f, 0.15f}},
      {"hadiah_lilin_aroma", "Lilin Aromaterapi", 40000, {0.85f, 0.75f, 0.9f}, {1.0f, 0.8f, 0.3f}},
      {"hadiah_kotak_musik", "Kotak Musik", 80000, {0.6f, 0.38f, 0.2f}, {0.95f, 0.8f, 0.4f}},
      {"hadiah_bingkai_foto", "Bingkai Foto", 30000, {0.75f, 0.55f, 0.3f}, {0.6f, 0.8f, 0.9f}},
      {"hadiah_gantungan_kunci", "Gantungan Kunci Lucu", 10000, {0.75f, 0.75f, 0.8f}, {0.95f, 0.6f, 0.2f}},
      {"hadiah_kacamata_hitam", "Kacamata Hitam", 55000, {0.1f, 0.1f, 0.12f}, {0.8f, 0.6f, 0.2f}},
      {"hadiah_bola_mini", "Bola Sepak Mini", 50000, {0.97f, 0.97f, 0.97f}, {0.1f, 0.1f, 0.1f}},
      {"hadiah_tasbih", "Tasbih Kayu", 35000, {0.5f, 0.32f, 0.18f}, {0.9f, 0.8f, 0.5f}},
      {"hadiah_peci", "Peci Bordir", 45000, {0.1f, 0.1f, 0.12f}, {0.9f, 0.75f, 0.3f}},
      {"hadiah_pot_tanaman", "Pot Tanaman Hias", 30000, {0.8f, 0.45f, 0.3f}, {0.3f, 0.65f, 0.3f}},
      {"hadiah_kalung_manik", "Kalung Manik-manik", 70000, {0.9f, 0.5f, 0.7f}, {0.5f, 0.7f, 0.95f}},
      {"hadiah_termos", "Termos Stainless", 75000, {0.75f, 0.78f, 0.82f}, {0.2f, 0.45f, 0.7f}},
      {"hadiah_puzzle", "Puzzle Kayu", 50000, {0.95f, 0.75f, 0.25f}, {0.35f, 0.6f, 0.85f}},
  }};

  static bool adalah(std::string_view id) { return data(id) != nullptr; }
  // The gift's row, or null.
  static const Hadiah* data(std::string_view id);
  // The gift's name (untranslated), or the id itself.
  static std::string nama(std::string_view id);
};

}  // namespace padaro
