#pragma once
// PlayerProfile: who the player is: gender, the chosen name, the outfit worn by each gender and
// each gender's weekly outfit schedule, and how villagers address the player. The save service
// writes and reads its fields key by key.
// The forms of address are defined in villagers/player_profile_sapaan.cpp, beside the villager
// table they read; the outfit rules in items/player_profile_outfit.cpp, beside the outfit table.
#include <array>
#include <string>
#include <string_view>

#include "engine/variant.hpp"

namespace padaro {

class PlayerProfile {
 public:
  PlayerProfile() = delete;

  enum class Gender { COWOK, CEWEK };

  static constexpr size_t MAKS_NAMA = 12;
  static constexpr int HARI_SEMINGGU = 7;
  using Jadwal = std::array<std::string, HARI_SEMINGGU>;

  // Back to a new player: female, no name, default outfits, empty schedules.
  static void reset();

  // --- Address ---------------------------------------------------------------------------------
  // "Mas" or "Mbak", translated.
  static std::string sebutan_umum();
  // The chosen name once that villager knows the player; the generic address otherwise.
  static std::string panggilan_untuk(std::string_view npc_id);
  // Fills "{panggilan}" for the villager and applies the police rewrite. Every line shown to
  // the player from dialogue, bubbles and messages passes through here.
  static std::string format(std::string_view teks, std::string_view npc_id = {});
  // Trims, collapses runs of blanks into one space and keeps the first 12 characters.
  static std::string bersihkan_nama(std::string_view raw) { return rapikan_nama(raw, MAKS_NAMA); }
  // The same cleaning for any limit in code points (slot names keep 20).
  static std::string rapikan_nama(std::string_view raw, size_t maks);

  // --- Outfits ---------------------------------------------------------------------------------
  static std::string outfit_aktif();
  // Ignored for an unknown id; else worn by the gender the outfit belongs to.
  static void set_outfit(std::string_view id);
  static void reset_outfit();

  // --- Weekly schedule (0 = Monday) ------------------------------------------------------------
  static const Jadwal& jadwal();
  static std::string jadwal_hari(int day);
  static bool set_jadwal(int day, std::string_view id);
  // Puts on the outfit scheduled for the weekday; true when the player must be redressed.
  static bool terapkan_jadwal(int day);
  static void reset_jadwal();
  static eng::Dictionary jadwal_ke_dict();
  static void jadwal_dari_dict(const eng::Variant& value);

  // The worn outfit of a gender as the save stores it; an id that is not that gender's reads
  // as its default.
  static std::string outfit_tersimpan(const eng::Variant& v, Gender g);

  static inline Gender gender = Gender::CEWEK;
  static inline std::string panggilan_kustom;
  static inline std::string outfit_cowok = "cowo_biasa";
  static inline std::string outfit_cewek = "cewe_biasa";
  static inline Jadwal jadwal_cowok;
  static inline Jadwal jadwal_cewek;

 private:
  static std::string& _outfit(Gender g) {
    return g == Gender::COWOK ? outfit_cowok : outfit_cewek;
  }
  static Jadwal& _jadwal(Gender g) { return g == Gender::COWOK ? jadwal_cowok : jadwal_cewek; }
};

}  // namespace padaro
