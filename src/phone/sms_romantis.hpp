#pragma once
// SmsRomantis: the courtable villagers' chats, on one or two fixed days of every week once the
// player knows them. Their texts grow warmer in three tiers of points, each tier sent in its
// own fixed shuffled order that starts over once used up. Nothing here depends on the save's
// seed: the days and the orders are the same in every game.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace padaro {

class SmsRomantis {
 public:
  SmsRomantis() = delete;

  static constexpr int POIN_SEDANG = 20;
  static constexpr int POIN_BALAS = 40;
  static constexpr int MAKS_PER_MINGGU = 2;

  // The day's chats for today's total day; run by the inbox's check.
  static void harian(int hari_ini);
  // Courtable by the player and acquainted, in table order.
  static std::vector<std::string> penerima();
  // The one or two total days of the week on which the villager chats.
  static std::vector<int> hari_kirim(std::string_view id, int minggu);
  static const char* tingkat(int64_t poin);
  // The next text at the villager's tier (advances that tier's counter); "" outside the table.
  static std::string pesan_berikut(std::string_view id);
  static void kirim(std::string_view id);
  static bool punya_data(std::string_view id);
  // The fixed order in which a list of that size is sent.
  static std::vector<size_t> urutan(std::string_view kunci, size_t ukuran);
};

}  // namespace padaro
