#include "drinks/bahan_minuman.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/baca_simpanan.hpp"
#include "stall/padaro_level2.hpp"
#include "stall/padaro_state.hpp"

namespace padaro {

bool BahanMinuman::adalah(std::string_view id) {
  return std::find(IDS.begin(), IDS.end(), id) != IDS.end();
}

int64_t BahanMinuman::isi(std::string_view id) {
  static constexpr std::array<int64_t, 7> ISI = {2000, 1500, 1200, 2000, 1500, 1000, 80};
  for (size_t i = 0; i < IDS.size(); ++i) {
    if (IDS[i] == id) return ISI[i];
  }
  return 0;
}

void BahanMinuman::tambah(std::string_view id, int64_t n) {
  if (!adalah(id)) return;
  int64_t& stok = PadaroState::stok[std::string(id)];
  stok = std::max<int64_t>(simpanan::tambah_jenuh(stok, n), 0);
}

void BahanMinuman::tambah_gelas(std::string_view id, int64_t n) {
  tambah(id, simpanan::kali_jenuh(n, id == ES ? KUBUS_PER_GELAS_LAMA : ML_PER_GELAS_LAMA));
}

bool BahanMinuman::punya_stall() { return PadaroLevel2::aktif(); }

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
