// Arbitrary bytes as a villager record: the reader must never crash, every row it returns has
// a name, and picking talk and gift reactions from the row never crashes either.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/game_flags.hpp"
#include "villagers/npc_data.hpp"
#include "masukan.hpp"

using padaro::NpcData;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  padaro_fuzz::diamkan_log();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  nlohmann::ordered_json j = nlohmann::ordered_json::parse(text, nullptr, false);
  if (j.is_discarded()) return 0;
  std::vector<std::string> warnings;
  std::optional<eng::Dictionary> row = NpcData::baca_baris(j, "fuzz.json", warnings);
  if (!row) return 0;
  if (row->get_string("nama").empty()) std::abort();
  for (int64_t poin : {int64_t{0}, int64_t{20}, int64_t{21}, int64_t{100}}) {
    for (const auto& [key, entri] : *row) (void)NpcData::pilih_obrolan(entri, poin);
    (void)NpcData::obrolan_untuk("fuzz", *row, poin, "pasar");
  }
  // A special line said sets its marker flag; the next input starts from none.
  padaro::GameFlags::reset();
  return 0;
}
