#include "drinks/bahan_minuman.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "stall/padaro_state.hpp"

namespace padaro {

bool BahanMinuman::adalah(std::string_view id) {
  return std::find(IDS.begin(), IDS.end(), id) != IDS.end();
}

void BahanMinuman::migrasi_gelas_ke_ml() {
  for (std::string_view id : IDS) {
    auto it = PadaroState::stok.find(std::string(id));
    if (it == PadaroState::stok.end()) continue;
    const int64_t kali = id == ES ? KUBUS_PER_GELAS_LAMA : ML_PER_GELAS_LAMA;
    int64_t ml = 0;
    // A tampered count must not overflow into a negative stock.
    if (__builtin_mul_overflow(it->second, kali, &ml)) {
      ml = it->second > 0 ? std::numeric_limits<int64_t>::max() : 0;
    }
    it->second = std::max<int64_t>(ml, 0);
  }
}

}  // namespace padaro
