#pragma once
// DiskonPerabot: every furniture price is 15 % lower during a game's first ten days.
#include <cstdint>

namespace padaro {

class DiskonPerabot {
 public:
  DiskonPerabot() = delete;

  static constexpr int64_t PERSEN = 15;
  static constexpr int64_t AKTIF_SAMPAI = 10;  // the discount's last total day

  // The calendar's total day; 1 without a calendar.
  static int64_t hari_ini();
  static bool aktif() { return hari_ini() <= AKTIF_SAMPAI; }
  // Days the discount still runs, today included: 1 on day 10, 0 afterwards.
  static int64_t sisa_hari();
  // The price while the discount runs, less 15 % on the nearest 100 (halves away from zero):
  // 100,000 → 85,000, 37,500 → 31,900; afterwards the price itself.
  static int64_t terapkan(int64_t harga_normal);
};

}  // namespace padaro
