// Arbitrary JSON as the stored daily quest: whatever a slot holds under "quest_aktif", the board
// must read it without crashing, never pay for it twice, and never raise the stall's name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/game_flags.hpp"
#include "core/inventory.hpp"
#include "quests/daily_quest.hpp"
#include "stall/padaro_state.hpp"
#include "masukan.hpp"

namespace {

// Copies the JSON tree into a Variant by recursion, with dalam as the current depth. JSON null
// matches no branch and falls through to an empty Variant.
eng::Variant nilai(const nlohmann::json& j, int dalam) {
  // The root is depth 0, so values at depth 8 are still kept and anything at depth 9 becomes an
  // empty Variant.
  if (dalam > 8) return {};
  if (j.is_boolean()) return j.get<bool>();
  // The library counts unsigned numbers as integers too. One above INT64_MAX, such as
  // 9223372036854775808, doesn't fit int64_t and is taken as a double below.
  if (j.is_number_integer() && !(j.is_number_unsigned() && j.get<uint64_t>() > uint64_t{INT64_MAX})) {
    return j.get<int64_t>();
  }
  if (j.is_number()) return j.get<double>();
  if (j.is_string()) return j.get<std::string>();
  if (j.is_array()) {
    eng::Array a;
    for (const auto& e : j) a.push_back(nilai(e, dalam + 1));
    return a;
  }
  if (j.is_object()) {
    eng::Dictionary d;
    for (const auto& [k, v] : j.items()) d[k] = nilai(v, dalam + 1);
    return d;
  }
  return {};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  padaro_fuzz::diamkan_log();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<nlohmann::json> masukan = padaro_fuzz::json_dari(data, size);
  if (!masukan) return 0;
  const nlohmann::json& j = *masukan;
  padaro::GameFlags::reset();
  padaro::Inventory::reset();
  padaro::PadaroState::reset();
  // A nonzero start, compared again at the end, so a net change in either direction aborts.
  padaro::PadaroState::reputasi = -2;
  padaro::GameFlags::set_flag(padaro::DailyQuest::KUNCI, nilai(j, 0));

  using padaro::DailyQuest;
  const eng::Dictionary q = DailyQuest::aktif();
  if (!q.empty() && DailyQuest::sisa_hari() < 1) std::abort();
  (void)DailyQuest::judul(q);
  if (!DailyQuest::buruan("ikan").empty()) padaro::Inventory::add(DailyQuest::buruan("ikan"), 2);
  if (DailyQuest::punya_barang()) {
    const std::string npc = q.get_string("npc");
    // Evaluated left to right: the first call may pay, the second must return 0.
    if (DailyQuest::serahkan(npc) < 0 || DailyQuest::serahkan(npc) != 0) std::abort();
  }
  if (DailyQuest::bantu_selesai(q.get_string("npc"), 3) < 0) std::abort();
  (void)DailyQuest::periksa_gagal();
  // The call above may report a lapsed quest; a repeat must report nothing.
  if (!DailyQuest::periksa_gagal().empty() || padaro::PadaroState::reputasi != -2) std::abort();
  (void)DailyQuest::batalkan();
  return 0;
}
