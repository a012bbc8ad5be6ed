#pragma once
// Relationship: the player's friendship with each villager: points 0-100 in ten levels, the
// once-a-day talk and gift days, and the tastes learned from gifts. Acquaintance is the flag
// "kenal_" + id in GameFlags. Saved under the slot key "relasi".
// "Today" for the once-a-day rules is the calendar's total day, 1 without a calendar.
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
  static constexpr int POIN_NGOBROL = 1;
  // Gift points by taste where the villager's row names none.
  static constexpr int POIN_HADIAH_SUKA = 5;
  static constexpr int POIN_HADIAH_NORMAL = 3;
  static constexpr int POIN_HADIAH_TIDAK_SUKA = -2;
  static int POIN_HADIAH(std::string_view selera);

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

  // The first talk of a day gives POIN_NGOBROL and true; later ones false and nothing.
  static bool ngobrol(std::string_view npc_id);
  static bool sudah_dikasih_hadiah(std::string_view npc_id);
  // The gift's taste ("suka", "normal", "tidak_suka") after adding its points and learning the
  // tastes; "" and nothing changed when the villager already had a gift today.
  static std::string hadiah(std::string_view npc_id, std::string_view item_id);
  // The row's points for the taste, else the defaults; doubled on the birthday unless disliked.
  static int64_t poin_hadiah(std::string_view npc_id, std::string_view selera);
  // Learns the liked and disliked items of a gift (each dish of a packed rice); true when
  // something new was learned.
  static bool ungkap_selera(std::string_view npc_id, std::string_view item_id);
  static bool selera_diketahui(std::string_view npc_id, std::string_view item_id);

  static inline std::map<std::string, int64_t, std::less<>> poin;
  static inline std::map<std::string, int64_t, std::less<>> hari_ngobrol;
  static inline std::map<std::string, int64_t, std::less<>> hari_hadiah;
  // Villager id -> (item id -> "suka" or "tidak_suka").
  static inline std::map<std::string, std::map<std::string, std::string>, std::less<>>
      selera_terungkap;
};

}  // namespace padaro
