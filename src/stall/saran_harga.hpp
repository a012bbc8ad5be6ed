#pragma once
// SaranHarga: price advice for the stall's dishes, from the week's market multiplier: the fair
// price, a suggestion, the fair range and whether the player's price is cheap, fair or dear.
// Shown only to players who own the market notes; the sums themselves do not ask.
#include <cstdint>

namespace padaro {

struct MenuItem;

class SaranHarga {
 public:
  SaranHarga() = delete;

  static constexpr const char* ID_ALAT = "saran_harga";
  static constexpr double RASIO_MURAH = 0.85;
  static constexpr double RASIO_MAHAL = 1.25;
  static constexpr double RASIO_SARAN = 1.0;
  static constexpr int64_t LANGKAH = 500;

  static bool punya();
  // List price × this week's multiplier, to the whole rupiah.
  static int64_t wajar(const MenuItem& it);
  // The fair price on a whole 500, but never less than this week's cost of a portion + 500.
  static int64_t saran(const MenuItem& it);
  // The fair price × 0.85 and × 1.25, on a whole 500 (at least 500).
  static int64_t batas_bawah(const MenuItem& it);
  static int64_t batas_atas(const MenuItem& it);
  // -1 cheap, 0 fair, 1 dear, by the unrounded ratio to the fair price.
  static int status(const MenuItem& it, int64_t harga_jual);
};

}  // namespace padaro
