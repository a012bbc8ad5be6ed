// Arbitrary bytes as the fishing and insect catalogues: the readers must never crash, every
// number they keep is in range (prices, weights, sizes), and the rules a cast or a net uses on
// one entry work on whatever they hold.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "activities/fish_db.hpp"
#include "activities/serangga_db.hpp"
#include "masukan.hpp"

using namespace padaro;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  padaro_fuzz::diamkan_log();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<nlohmann::json> masukan = padaro_fuzz::json_dari(data, size);
  if (!masukan) return 0;
  const nlohmann::json& j = *masukan;
  std::vector<std::string> warnings;
  const FishList ikan = FishDB::dari_json(j, warnings);
  for (const FishItem& f : ikan.ikan) {
    if (f.harga_jual < 0 || !(f.bobot >= 0.0) || !std::isfinite(f.kali_favorit)) __builtin_trap();
    for (int w = -1; w < 4; ++w) {
      (void)f.bisa_muncul(w, w, w, 3);
      if (!std::isfinite(f.kali_kondisi(w, w, w))) __builtin_trap();
    }
  }
  for (const FishingRod& p : ikan.pancingan) (void)p.id_barang();
  for (const FishingBait& u : ikan.umpan) (void)u.id_barang();
  for (int level = 0; level < 4; ++level) {
    if (!std::isfinite(FishDB::kali_harga_pancing(20000, level))) __builtin_trap();
  }
  const SeranggaList serangga = SeranggaDB::dari_json(j, warnings);
  for (const SeranggaItem& s : serangga.serangga) {
    if (s.harga_jual < 0 || !(s.bobot >= 0.0) || !(s.ukuran > 0.0)) __builtin_trap();
    for (int f = -1; f < 4; ++f) (void)(s.muncul_di(f) || s.muncul_di_musim(f));
  }
  return 0;
}
