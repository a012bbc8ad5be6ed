#pragma once
// Relationship: the player's friendship with each villager: points 0-100 in ten levels, the
// once-a-day talk and gift days, and the tastes learned from gifts. Acquaintance is the flag
// "kenal_" + id in GameFlags. Saved under the slot key "relasi".
//
// So far this holds the state, its save form and the point and acquaintance rules; talks, gifts
// and tastes come with the villagers.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/variant.hpp"

namespace padaro {

class Relationship {
 public:
  Relationship() = delete;

  static constexpr int POIN_PER_LEVEL = 10;
  static constexpr int LEVEL_MAKS = 10;
  static constexpr int POIN_MAKS = POIN_PER_LEVEL * LEVEL_MAKS;

  static void reset();
  static eng::Dictionary to_dict();
  static void from_dict(const eng::Dictionary& d);

  static void kenalan(std::string_view npc_id);
  // Acquainted by the flag, or by having any points.
  static bool sudah_kenal(std::string_view npc_id);
  static int64_t get_poin(std::string_view npc_id);
  static int level(std::string_view npc_id);
  // Adds n (negative removes), kept within 0-100; the change really made goes to the day's
  // report.
  static void tambah(std::string_view npc_id, int64_t n);

  static inline std::map<std::string, int64_t, std::less<>> poin;
  static inline std::map<std::string, int64_t, std::less<>> hari_ngobrol;
  static inline std::map<std::string, int64_t, std::less<>> hari_hadiah;
  // Villager id -> (item id -> "suka" or "tidak_suka").
  static inline std::map<std::string, std::map<std::string, std::string>, std::less<>>
      selera_terungkap;
};

}  // namespace padaro
