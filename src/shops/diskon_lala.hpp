#pragma once
// DiskonLala: Bu Lala's regular-customer discount. Story content sets its flag; from then on
// her own stall and her online shop sell 10 % below the week's price.
#include <cstdint>

namespace padaro {

class DiskonLala {
 public:
  DiskonLala() = delete;

  static constexpr const char* FLAG = "lala_diskon";
  static constexpr const char* PEMILIK = "bu_lala";  // her villager id and her online shop's id
  static constexpr int64_t PERSEN = 10;

  static bool aktif();
  // harga less 10 %, on the nearest 100 (halves away from zero): 8,000 → 7,200, 1,500 → 1,400.
  static int64_t terapkan(int64_t harga);
};

}  // namespace padaro
