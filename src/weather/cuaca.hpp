#pragma once
// Cuaca: the weather of a game day. Villagers, cutscenes, passers-by and the lighting ask it.
// Clear in the hot and the clear season and on village-event days; in the rainy season two
// rainy weekdays a week, drawn from a generator seeded by a stable hash of the week number,
// overcast on the others. No state is stored: the same week gives the same days before and
// after a reload, for every system that asks, so forecasts agree with the day itself.
#include <array>
#include <string>
#include <string_view>

namespace padaro {

class Cuaca {
 public:
  Cuaca() = delete;

  // The numbers are bit positions in the weather masks of other records.
  enum class Jenis { CERAH = 0, MENDUNG = 1, HUJAN = 2 };

  static constexpr std::array<const char*, 3> NAMA = {"Cerah", "Mendung", "Hujan"};
  static constexpr int HUJAN_PER_MINGGU = 2;
  static constexpr int MUSIM_HUJAN = 2;
  static constexpr std::array<const char*, 5> BEBAS_HUJAN = {"pak_yanto", "bu_lala", "kang_cecep",
                                                             "dani", "joko"};

  // The weather of a total day (counted from 1), past or future.
  static Jenis untuk_hari(int total_hari);
  // Today's weather: the forced one when set, else the rule for the calendar's day; clear
  // without a calendar.
  static Jenis sekarang();
  static bool hujan() { return sekarang() == Jenis::HUJAN; }
  // Not clear: overcast or rain.
  static bool gelap() { return sekarang() != Jenis::CERAH; }
  // The display name, untranslated.
  static std::string nama(Jenis jenis);
  // In rain every villager but the five who go out anyway stays at home.
  static bool npc_di_rumah(std::string_view npc_id);

  static void reset() { paksa_aktif = false; }

  // The developer panel forces a weather for today; untuk_hari still gives the rule.
  static inline bool paksa_aktif = false;
  static inline Jenis paksa = Jenis::CERAH;
};

}  // namespace padaro
