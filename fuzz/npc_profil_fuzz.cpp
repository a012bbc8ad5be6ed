// Arbitrary bytes as the villagers' profile record: the reader must never crash, keeps profiles
// only for villagers of the table, each with every field as a text, and the phone's contact
// page reads any of them.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "akar_data.hpp"
#include "villagers/npc_data.hpp"
#include "villagers/npc_profil.hpp"
#include "masukan.hpp"

using namespace padaro;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  padaro_fuzz::diamkan_log();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const padaro_fuzz::AkarData akar({"assets/data/npc"});
  akar.tulis(NpcProfil::PATH, std::span(data, size));
  NpcProfil::muat_ulang();
  for (const auto& [id, profil] : NpcProfil::DATA()) {
    if (!id.is_string() || !NpcData::has(id.as_string())) __builtin_trap();
    const eng::Dictionary p = NpcProfil::get_profil(id.as_string());
    for (const char* bidang : NpcProfil::BIDANG) {
      if (!p.get(bidang).is_string()) __builtin_trap();
    }
  }
  (void)NpcProfil::ada("dani");
  return 0;
}
