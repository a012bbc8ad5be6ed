#pragma once
// Rounding of money to whole steps (100 for market prices, 500 for the stall's prices), done in
// integers so that a half step always goes up, never down through a floating-point error.
#include <cstdint>

namespace padaro {

// The multiple of `langkah` nearest to pembilang / penyebut, halves away from zero; saturates
// instead of overflowing. penyebut and langkah must be above 0.
int64_t bulat_uang(int64_t pembilang, int64_t penyebut, int64_t langkah);
inline int64_t bulat_uang(int64_t n, int64_t langkah) { return bulat_uang(n, 1, langkah); }
// The same, but never below one step.
inline int64_t bulat_uang_min(int64_t pembilang, int64_t penyebut, int64_t langkah) {
  const int64_t n = bulat_uang(pembilang, penyebut, langkah);
  return n < langkah ? langkah : n;
}

}  // namespace padaro
