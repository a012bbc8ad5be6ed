#pragma once
// Penyimpanan: the home storage box, item id -> count, saved under the slot key "penyimpanan".
//
// So far this holds the box and its save form; moving items to and from the bag comes with the
// storage window.
#include <cstdint>
#include <map>
#include <string>

#include "engine/variant.hpp"

namespace padaro {

class Penyimpanan {
 public:
  Penyimpanan() = delete;

  static void reset() { isi.clear(); }
  static eng::Dictionary to_dict();
  // Keeps every entry whose count is above 0.
  static void from_dict(const eng::Dictionary& d);

  static inline std::map<std::string, int64_t> isi;
};

}  // namespace padaro
