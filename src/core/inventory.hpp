#pragma once
// Inventory: the player's bag, item id -> count in the order items were first added, with the
// active fishing rod and bait. Saved under the slot key "inventory".
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/variant.hpp"

namespace padaro {

class Inventory {
 public:
  Inventory() = delete;

  static constexpr const char* PANCING_AWAL = "bambu";
  static constexpr const char* UMPAN_AWAL = "cacing";

  // Adds n (at least 1) to the count, creating the entry.
  static void add(std::string_view id, int64_t n = 1);
  // False, changing nothing, when fewer than n are held; an entry at 0 is erased.
  static bool remove(std::string_view id, int64_t n = 1);
  static int64_t count(std::string_view id);
  static std::vector<std::string> ids();
  // Empty bag, the starting rod and bait.
  static void reset();

  // The bag as the save holds it, and back; entries that are not text -> positive count are
  // dropped on loading.
  static eng::Dictionary items_ke_dict();
  static void items_dari_dict(const eng::Variant& saved);

  static inline std::string pancing_aktif = PANCING_AWAL;
  static inline std::string umpan_aktif = UMPAN_AWAL;

 private:
  static std::vector<std::pair<std::string, int64_t>>::iterator _cari(std::string_view id);

  static inline std::vector<std::pair<std::string, int64_t>> _items;
};

}  // namespace padaro
