#include "items/penyimpanan.hpp"

#include "core/baca_simpanan.hpp"

namespace padaro {

eng::Dictionary Penyimpanan::to_dict() { return simpanan::dict_angka(isi); }

void Penyimpanan::from_dict(const eng::Dictionary& d) {
  reset();
  for (auto& [id, n] : simpanan::peta_angka(eng::Variant(d))) {
    if (n > 0) isi.emplace(id, simpanan::jumlah(n));
  }
}

}  // namespace padaro
