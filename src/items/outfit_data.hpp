#pragma once
// OutfitData: the constant table of the player character's outfits and who owns them. Each
// gender has a default outfit, two standard ones bought in the boutique (owned once the flag
// "outfit_beli_" + id is set) and special ones every player owns. Outfit ids are part of the
// save format (the worn outfits and the weekly schedule store them).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/player_profile.hpp"

namespace padaro {

class OutfitData {
 public:
  OutfitData() = delete;

  enum class Jenis { BAWAAN, STANDAR, SPESIAL };

  struct Outfit {
    std::string_view id;
    std::string_view gender;  // "cowok" or "cewek"
    Jenis jenis;
    std::string_view nama;       // translated when shown
    int64_t harga = 0;           // standard outfits only
    std::string_view deskripsi;  // may be empty
  };

  static constexpr const char* DISKON_FLAG = "laras_diskon";
  static constexpr int DISKON_PERSEN = 10;

  // In table order: the wardrobe and schedule list a gender's outfits this way.
  static const std::vector<Outfit>& DAFTAR();
  // nullptr for an id not in the table.
  static const Outfit* get(std::string_view id);

  // The default outfit of a gender name ("cowok" -> "cowo_biasa", else "cewe_biasa").
  static std::string bawaan(std::string_view gender);
  static std::string bawaan(PlayerProfile::Gender g) { return bawaan(nama_gender(g)); }
  static std::string nama_gender(PlayerProfile::Gender g);
  static std::vector<std::string> untuk_gender(PlayerProfile::Gender g);
  // BAWAAN for an id not in the table.
  static Jenis jenis(std::string_view id);
  static std::string flag_beli(std::string_view id);
  // Owned: never for an unknown id; a standard outfit once bought; the rest always.
  static bool terbuka(std::string_view id);
  // The untranslated display name, "" for an unknown id.
  static std::string nama(std::string_view id);
  static int64_t harga(std::string_view id);
  static bool diskon_aktif();
  // What a purchase costs now: a standard outfit's price less DISKON_PERSEN while the
  // discount flag is set.
  static int64_t harga_bayar(std::string_view id);
  static std::string deskripsi(std::string_view id);
  // What the boutique lists for a gender: the standard outfits, then the special ones.
  static std::vector<std::string> dijual(PlayerProfile::Gender g);
  // Buys a standard outfit not yet owned, cash from the drawer or "qris" from the bank, and
  // books it under "barang"; false with nothing changed when refused.
  static bool beli_standar(std::string_view id, std::string_view metode);
  // The sprite-frame record of the outfit, "" for an unknown id.
  static std::string frames_path(std::string_view id);
  // The preview image's path when it exists, else "".
  static std::string preview(std::string_view id);
};

}  // namespace padaro
