// Arbitrary bytes as the counter's layout record: building the stage must never crash, and
// what reads the stage afterwards (its objects, the stall lesson's check of what it needs)
// works on whatever was built.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/log.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/padaro_tutorial.hpp"
#include "stall/shop_object.hpp"
#include "stall/tata_warung.hpp"

using padaro::TataWarung;

// Every input is full of problems; printing each message would only slow the run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::log::set_sink([](eng::log::Level, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) return 0;
  for (bool upgrade : {false, true}) {
    TataWarung::Hasil h = TataWarung::bangun(j, TataWarung::PATH, upgrade);
    if (!h.panggung) __builtin_trap();
    for (padaro::ShopObject* o : padaro::ShopObject::kumpulkan(*h.panggung)) (void)o->contains_point({640, 360});
    static const padaro::PadaroMenu kosong;
    (void)padaro::PadaroTutorial::kekurangan(kosong, *h.panggung);
  }
  return 0;
}
