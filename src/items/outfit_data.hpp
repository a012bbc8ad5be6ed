#pragma once
// OutfitData: the constant table of the player character's outfits and who owns them. Each
// gender has a default outfit, two standard ones bought in the boutique (owned once the flag
// "outfit_beli_" + id is set) and special ones every player owns. Outfit ids are part of the
// save format (the worn outfits and the weekly schedule store them).
//
// So far this holds the ids, genders, kinds and sprite paths the player profile needs; prices,
// names and the purchase come with the wardrobe.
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
  };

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
  // The sprite-frame record of the outfit, "" for an unknown id.
  static std::string frames_path(std::string_view id);
};

}  // namespace padaro
