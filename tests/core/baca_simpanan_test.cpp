/*
 * Checks how stored values of any type are turned into integers that fit the range of their kind.
 * angka() converts one value, angka_di() reads a dictionary slot with a fallback, and peta_angka()
 * reads a whole dictionary of numbers.
 */
#include "core/baca_simpanan.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

using namespace padaro::simpanan;

namespace {
constexpr int64_t MAKS = std::numeric_limits<int64_t>::max();
constexpr int64_t MIN = std::numeric_limits<int64_t>::min();
}  // namespace

// Each kind of stored number comes back within its own range, whatever the slot held.
TEST(BacaSimpananTest, EveryKindOfNumberIsHeldToItsRange) {
  struct Kasus {
    Jenis jenis;
    eng::Variant tersimpan;
    std::optional<int64_t> dibaca;
  };
  // Integers beyond the range are clamped to its nearer end, and a whole double such as 3.0 is
  // accepted. NaN, 1e300 and text, even "5", give no value at all.
  const Kasus kasus[] = {
      {Jenis::UANG, MAKS, UANG_MAKS},
      {Jenis::UANG, MIN, -UANG_MAKS},
      {Jenis::UANG, -2500, -2500},
      {Jenis::JUMLAH, MAKS, JUMLAH_MAKS},
      {Jenis::JUMLAH, -1, 0},
      {Jenis::JUMLAH, 3.0, 3},
      {Jenis::HARI, MIN, -HARI_MAKS},
      {Jenis::HARI, MAKS, HARI_MAKS},
      {Jenis::HARI, -1, -1},
      {Jenis::POIN, MAKS, POIN_MAKS},
      {Jenis::POIN, -40, -40},
      {Jenis::POIN, 1e300, std::nullopt},
      {Jenis::POIN, std::nan(""), std::nullopt},
      {Jenis::HARI, "5", std::nullopt},
  };
  for (size_t i = 0; i < std::size(kasus); ++i) {
    const Kasus& k = kasus[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(angka(k.tersimpan, k.jenis), k.dibaca);
  }
  const eng::Dictionary d{{"hari", MIN}, {"teks", "x"}};
  // The fallback of 7 is for a missing or unusable slot; an integer out of range is clamped
  // instead.
  EXPECT_EQ(angka_di(d, "hari", Jenis::HARI, 7), -HARI_MAKS);
  EXPECT_EQ(angka_di(d, "teks", Jenis::HARI, 7), 7);
  EXPECT_EQ(angka_di(d, "tidak_ada", Jenis::HARI, -1), -1);
  EXPECT_EQ(peta_angka(eng::Dictionary{{"a", MAKS}, {"b", 2}}, Jenis::JUMLAH),
            (std::map<std::string, int64_t>{{"a", JUMLAH_MAKS}, {"b", 2}}));
  // Two amounts of any kind added or taken apart never run over.
  for (Jenis j : {Jenis::UANG, Jenis::JUMLAH, Jenis::HARI, Jenis::POIN}) {
    const Rentang r = rentang(j);
    // Below a quarter of the int64 limits, a sum or difference of two values stays within half of
    // them.
    EXPECT_LT(r.max, MAKS / 4);
    EXPECT_GT(r.min, MIN / 4);
  }
}
