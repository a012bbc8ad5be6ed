/*
 * Works out price advice from one base, the fair price that wajar gets from the list price and the
 * market multiplier. The suggestion and the two bounds round that base to steps for display, while
 * status compares with it unrounded.
 */
#include "stall/saran_harga.hpp"

#include <algorithm>
#include <cmath>

#include "core/baca_simpanan.hpp"
#include "stall/bulat_uang.hpp"
#include "stall/market_price.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/padaro_state.hpp"

namespace padaro {

namespace {

// The ratios as whole percents, so that bounds and the status come out exact.
constexpr int64_t PERSEN_MURAH = 85;
constexpr int64_t PERSEN_MAHAL = 125;

}  // namespace

bool SaranHarga::punya() { return PadaroState::punya(ID_ALAT); }

int64_t SaranHarga::wajar(const MenuItem& it) {
  const double x = std::round(static_cast<double>(it.harga) * MarketPrice::pengali(it.id));
  // The bound lies just under the int64_t limit, so the cast cannot overflow. Too large a value,
  // or NaN, gives 0.
  return std::abs(x) < 9.2e18 ? static_cast<int64_t>(x) : 0;
}

int64_t SaranHarga::saran(const MenuItem& it) {
  const int64_t modal = MarketPrice::harga(it.id, it.harga_modal);
  // The cost floor is not rounded: a portion costing 8200 gives at least 8700.
  return std::max(bulat_uang_min(wajar(it), 1, LANGKAH), simpanan::tambah_jenuh(modal, LANGKAH));
}

int64_t SaranHarga::batas_bawah(const MenuItem& it) {
  return bulat_uang_min(simpanan::kali_jenuh(wajar(it), PERSEN_MURAH), 100, LANGKAH);
}

int64_t SaranHarga::batas_atas(const MenuItem& it) {
  return bulat_uang_min(simpanan::kali_jenuh(wajar(it), PERSEN_MAHAL), 100, LANGKAH);
}

// Multiplies instead of dividing, so the edges are exact: at a fair price of 10000, 8499 is cheap,
// 8500 to 12500 fair and 12501 dear. The 128-bit products cannot overflow, and a fair price of 0
// counts as 1.
int SaranHarga::status(const MenuItem& it, int64_t harga_jual) {
  const __int128 w = std::max<int64_t>(wajar(it), 1);
  const __int128 h = static_cast<__int128>(harga_jual) * 100;
  if (h < w * PERSEN_MURAH) return -1;
  if (h > w * PERSEN_MAHAL) return 1;
  return 0;
}

}  // namespace padaro
