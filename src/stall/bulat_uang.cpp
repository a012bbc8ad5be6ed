/*
 * Works in 128-bit integers, so neither penyebut * langkah nor the doubled remainder can overflow
 * before the result is clamped.
 */
#include "stall/bulat_uang.hpp"

#include <limits>

namespace padaro {

int64_t bulat_uang(int64_t pembilang, int64_t penyebut, int64_t langkah) {
  const __int128 satuan = static_cast<__int128>(penyebut) * langkah;
  const __int128 n = pembilang;
  __int128 q = n / satuan;
  const __int128 r = n % satuan;
  // 1250 in steps of 500: q 2, r 250, 2 * 250 >= 500, so 1500.
  if (2 * (r < 0 ? -r : r) >= satuan) q += n < 0 ? -1 : 1;
  const __int128 hasil = q * langkah;
  if (hasil > std::numeric_limits<int64_t>::max()) return std::numeric_limits<int64_t>::max();
  if (hasil < std::numeric_limits<int64_t>::min()) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(hasil);
}

}  // namespace padaro
