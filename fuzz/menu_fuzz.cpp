// Arbitrary bytes as the stall's menu record: the reader must never crash, every list price it
// keeps ends on a whole hundred, and the rules that read the menu work on whatever it holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "stall/nasi_bungkus.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/padaro_state.hpp"
#include "masukan.hpp"

using padaro::MenuItem;
using padaro::PadaroMenu;
using padaro::PadaroState;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  padaro_fuzz::diamkan_log();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<nlohmann::json> masukan = padaro_fuzz::json_dari(data, size);
  if (!masukan) return 0;
  const nlohmann::json& j = *masukan;
  const PadaroMenu menu = PadaroMenu::from_json(j, "fuzz.json");
  PadaroState::reset();
  PadaroState::siapkan_stok(menu);
  for (const MenuItem& it : menu.items) {
    if (it.harga % 100 != 0 || !(it.peluang_dipesan >= 0.0 && it.peluang_dipesan <= 1.0)) std::abort();
    if (PadaroState::stok[it.id] < 0) std::abort();
    PadaroState::harga[it.id] = it.harga_modal;
    if (menu.harga(it.id) % 500 != 0) std::abort();
    (void)menu.sebutan(it.id);
    (void)padaro::NasiBungkus::nama_isian(&menu, it.id);
  }
  (void)PadaroState::stok_kurang(menu);
  return 0;
}
