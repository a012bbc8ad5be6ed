#pragma once
// Penyimpanan: the home storage box. Items move between it and the bag; rods and bait always
// stay in the bag. The box keeps the order in which ids entered it (an id emptied out goes, and
// comes back at the end), has no limit, and is saved under the slot key "penyimpanan".
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/variant.hpp"

namespace padaro {

class Penyimpanan {
 public:
  Penyimpanan() = delete;

  static bool bisa_disimpan(std::string_view id);
  static int64_t count(std::string_view id);
  static std::vector<std::string> ids();
  // Saturates rather than overflowing.
  static int64_t total();
  // n from the bag into the box; false, changing nothing, for n below 1, gear, or a bag short of n.
  static bool simpan(std::string_view id, int64_t n = 1);
  // n from the box into the bag; false, changing nothing, for n below 1 or a box short of n.
  static bool ambil(std::string_view id, int64_t n = 1);

  static void reset() { _items.clear(); }
  static eng::Dictionary to_dict();
  // Keeps, in the saved order, every entry with a text id and a whole count above 0.
  static void from_dict(const eng::Dictionary& d);

 private:
  static inline std::vector<std::pair<std::string, int64_t>> _items;
};

}  // namespace padaro
