#pragma once
// Tagihan: the stall's electricity and water bills, one each per season (a season stands for a
// month). Each season's amounts are drawn from the season alone; a week before the season ends a
// reminder comes by text message, and on day 1 of the next season both bills are paid from the
// bank first, then from the cash drawer. What cannot be paid is carried into the next bill. All
// state lives in game flags, so it is saved with them.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/variant.hpp"

namespace padaro {

class Tagihan {
 public:
  Tagihan() = delete;

  static constexpr int HARI_NOTIF = 22;
  static constexpr const char* PENGIRIM_LISTRIK = "Tagihan Listrik";
  static constexpr const char* PENGIRIM_AIR = "Tagihan Air";
  static constexpr const char* PENGIRIM_NOTIF = "Tagihan Bulanan";
  static constexpr std::array<std::string_view, 2> JENIS = {"listrik", "air"};

  // Seasons since the start of the game; 0 without a calendar.
  static int64_t periode();
  // {"listrik", "air"} of period p, the same on every call.
  static eng::Dictionary besar(int64_t p);
  // The carried arrears of a kind; anything but a whole number of 0 or more reads 0.
  static int64_t tunggakan(std::string_view jenis);
  static int64_t total_jenis(int64_t p, std::string_view jenis);
  // The daily job, at every day change: the reminder on day 22, the payment on day 1, each once
  // per period.
  static void harian();

  // The two steps of the job, for the period given.
  static void kirim_pengingat(int64_t p);
  static void bayar(int64_t q);
};

}  // namespace padaro
