#pragma once
// BuffMakanan: the café items and the one-time boost each gives an activity. `aktif` holds, per
// activity, the café item whose boost waits for its next use; saved under the slot key "buff".
//
// So far this holds the item ids and the waiting boosts with their save form; the café table's
// names, prices and effects come with the café.
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/variant.hpp"

namespace padaro {

class BuffMakanan {
 public:
  BuffMakanan() = delete;

  static constexpr std::string_view AWALAN = "kafe_";
  static constexpr std::array<std::string_view, 8> ITEM_IDS = {
      "kafe_teh_manis",   "kafe_jus_jeruk",     "kafe_kopi_susu",  "kafe_es_campur",
      "kafe_roti_bakar",  "kafe_pisang_goreng", "kafe_susu_jahe",  "kafe_mie_goreng"};

  static bool adalah_item(std::string_view id);

  static void reset() { aktif.clear(); }
  static eng::Dictionary to_dict();
  // Keeps the pairs whose value is a café item id.
  static void from_dict(const eng::Dictionary& d);

  // Activity -> café item id.
  static inline std::map<std::string, std::string> aktif;
};

}  // namespace padaro
