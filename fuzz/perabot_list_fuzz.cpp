// Arbitrary bytes as the furniture shop's list: the reader must never crash, every count and
// price it keeps is at least 0, and the ladder, caps and locks work on whatever it holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/log.hpp"
#include "shops/perabot_list.hpp"
#include "stall/padaro_state.hpp"

using padaro::PerabotItem;
using padaro::PerabotList;

// Every input is full of problems; printing each message would only slow the run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::log::set_sink([](eng::log::Level, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) return 0;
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
