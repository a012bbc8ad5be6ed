// Arbitrary bytes as the furniture shop's list: the reader must never crash, every count and
// price it keeps is at least 0, and the ladder, caps and locks work on whatever it holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "shops/perabot_list.hpp"
#include "stall/padaro_state.hpp"
#include "masukan.hpp"

using padaro::PerabotItem;
using padaro::PerabotList;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  padaro_fuzz::diamkan_log();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<nlohmann::json> masukan = padaro_fuzz::json_dari(data, size);
  if (!masukan) return 0;
  const nlohmann::json& j = *masukan;
  const PerabotList list = PerabotList::from_json(j, "fuzz.json");
  padaro::PadaroState::reset();
  for (const PerabotItem& p : list.items) {
    if (p.jumlah_awal < 0 || p.maks < 0 || p.maks_tanpa_syarat < 0) std::abort();
    for (int32_t h : p.harga) {
      if (h < 0) std::abort();
    }
    for (int64_t punya : {int64_t(0), p.jumlah_awal, p.maks}) {
      const int64_t stok = p.stok(punya);
      if (stok < 0 || p.harga_berikut(punya) < 0) std::abort();
      if (p.total_harga(punya, stok < 3 ? stok : 3) < 0) std::abort();
      (void)p.terkunci(punya);
    }
    (void)p.terlihat();
    if (list.cari(p.id_alat) == nullptr) std::abort();
  }
  return 0;
}
