// Arbitrary bytes as the counter's layout record: building the stage must never crash, and
// what reads the stage afterwards (its objects, the stall lesson's check of what it needs)
// works on whatever was built.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "stall/padaro_menu.hpp"
#include "stall/padaro_tutorial.hpp"
#include "stall/shop_object.hpp"
#include "stall/tata_warung.hpp"
#include "masukan.hpp"

using padaro::TataWarung;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  padaro_fuzz::diamkan_log();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<nlohmann::json> masukan = padaro_fuzz::json_dari(data, size);
  if (!masukan) return 0;
  const nlohmann::json& j = *masukan;
  for (bool upgrade : {false, true}) {
    TataWarung::Hasil h = TataWarung::bangun(j, TataWarung::PATH, upgrade);
    if (!h.panggung) __builtin_trap();
    for (padaro::ShopObject* o : padaro::ShopObject::kumpulkan(*h.panggung)) (void)o->contains_point({640, 360});
    static const padaro::PadaroMenu kosong;
    (void)padaro::PadaroTutorial::kekurangan(kosong, *h.panggung);
  }
  return 0;
}
