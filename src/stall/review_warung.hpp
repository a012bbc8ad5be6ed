#pragma once
// ReviewWarung: the newest customer reviews of the stall (at most 15, newest first), saved under
// the slot key "review". Texts stay in their Indonesian source form and are translated when
// shown. A review's text goes by the customer's reason when they had one (slow, wrong order,
// price, a QR payment they did not want, leaving the queue, a delivery that never came), else
// by the stars.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/variant.hpp"

namespace eng {
class RandomNumberGenerator;
}

namespace padaro {

class ReviewWarung {
 public:
  ReviewWarung() = delete;

  static constexpr size_t MAKS = 15;

  struct Review {
    int64_t bintang = 1;
    std::string teks;
  };

  struct Konteks {
    std::string_view alasan;
    std::vector<std::string_view> teks;
  };
  // Texts by stars, index 0 for one star.
  static const std::array<std::vector<std::string_view>, 5>& UMUM();
  static const std::vector<Konteks>& KONTEKS();

  static void reset() { daftar.clear(); }
  // Newest first; stars clamped to 1..5; the oldest go beyond MAKS.
  static void tambah(int64_t bintang, std::string teks);
  // A text of the reason when it is a known one, else one of the (clamped) stars. rng defaults
  // to the game's global generator.
  static std::string komentar(int64_t bintang, std::string_view konteks = {},
                              eng::RandomNumberGenerator* rng = nullptr);
  // Writes a review with chance peluang.
  static void dari_pelanggan(int64_t bintang, std::string_view konteks = {}, double peluang = 0.5,
                             eng::RandomNumberGenerator* rng = nullptr);
  static eng::Dictionary to_dict();
  // Keeps, in saved order, every record holding both stars and a text.
  static void from_dict(const eng::Dictionary& d);

  static inline std::vector<Review> daftar;
};

}  // namespace padaro
