/*
 * Works out price, cap and visibility of a piece from the number owned, which the caller passes
 * in, and from the tools PadaroState reports.
 */
#include "shops/perabot_item.hpp"

#include <algorithm>

#include "drinks/bahan_minuman.hpp"
#include "shops/diskon_perabot.hpp"
#include "stall/padaro_state.hpp"

namespace padaro {

int64_t PerabotItem::harga_normal_berikut(int64_t dimiliki) const {
  if (harga.empty()) return 0;
  // With jumlah_awal 2 and a ladder of 100, 200, owning 2 gives step 0 (100), owning 3 gives 200,
  // and owning 5 stays on 200.
  const int64_t i = std::clamp<int64_t>(dimiliki - jumlah_awal, 0, int64_t(harga.size()) - 1);
  return harga[size_t(i)];
}

int64_t PerabotItem::harga_berikut(int64_t dimiliki) const {
  return DiskonPerabot::terapkan(harga_normal_berikut(dimiliki));
}

bool PerabotItem::terlihat() const {
  if (muncul_setelah_alat == BahanMinuman::ALAT) return BahanMinuman::punya_stall();
  return muncul_setelah_alat.empty() || PadaroState::punya(muncul_setelah_alat);
}

int64_t PerabotItem::maks_efektif() const {
  if (!syarat_alat.empty() && maks_tanpa_syarat > 0 && !PadaroState::punya(syarat_alat)) {
    return std::min(maks_tanpa_syarat, maks);
  }
  return maks;
}

bool PerabotItem::terkunci(int64_t dimiliki) const {
  // With maks 4 and a cap of 2 while the tool is missing, owning 2 is locked; once the tool is
  // owned both caps are 4 and nothing is locked.
  return maks_efektif() < maks && dimiliki >= maks_efektif();
}

int64_t PerabotItem::stok(int64_t dimiliki) const { return std::max<int64_t>(maks_efektif() - dimiliki, 0); }

int64_t PerabotItem::total_harga(int64_t dimiliki, int64_t n) const {
  int64_t total = 0;
  for (int64_t i = 0; i < n; ++i) total += harga_berikut(dimiliki + i);
  return total;
}

}  // namespace padaro
