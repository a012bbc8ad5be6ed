#pragma once
// ReviewWarung: the newest customer reviews of the stall (at most 15, newest first), saved under
// the slot key "review". Texts stay in their Indonesian source form and are translated when
// shown.
//
// So far this holds the list and its save form; choosing the review texts comes with the stall.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/variant.hpp"

namespace padaro {

class ReviewWarung {
 public:
  ReviewWarung() = delete;

  static constexpr size_t MAKS = 15;

  struct Review {
    int64_t bintang = 1;
    std::string teks;
  };

  static void reset() { daftar.clear(); }
  static eng::Dictionary to_dict();
  // Keeps, in saved order, every record holding both stars and a text.
  static void from_dict(const eng::Dictionary& d);

  static inline std::vector<Review> daftar;
};

}  // namespace padaro
