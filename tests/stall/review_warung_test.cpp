// The stall's reviews: the newest fifteen kept, stars held to 1..5, the text chosen by the
// customer's reason before the stars, and the chance that a customer writes one at all.
#include "stall/review_warung.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/random_number_generator.hpp"

namespace {

using padaro::ReviewWarung;

// Compares contents, so a std::string matches a string_view from the tables. An empty list gives
// false.
bool di(const std::vector<std::string_view>& daftar, const std::string& t) {
  return std::find(daftar.begin(), daftar.end(), t) != daftar.end();
}

// Returns a reference into the table, or to the static empty list when the reason has no entry.
// That list is static so the reference outlives the call, and since di finds nothing in it, a
// misspelt reason fails the test instead of passing.
const std::vector<std::string_view>& teks_alasan(std::string_view alasan) {
  for (const auto& k : ReviewWarung::KONTEKS()) {
    if (k.alasan == alasan) return k.teks;
  }
  static const std::vector<std::string_view> kosong;
  return kosong;
}

// The review list is static. Clearing it on both sides keeps these tests apart and leaves nothing
// for other suites in the same program.
class ReviewWarungTest : public ::testing::Test {
 protected:
  void SetUp() override { ReviewWarung::reset(); }
  void TearDown() override { ReviewWarung::reset(); }
};

TEST_F(ReviewWarungTest, TheSixteenthPushesOutTheOldestAndStarsAreClamped) {
  // New reviews go to the front. After r1 to r16 the list runs from r16 down to r2, and r1 has
  // dropped off the back.
  for (int i = 1; i <= 16; ++i) ReviewWarung::tambah(3, "r" + std::to_string(i));
  ASSERT_EQ(ReviewWarung::daftar.size(), ReviewWarung::MAKS);
  EXPECT_EQ(ReviewWarung::daftar.front().teks, "r16");
  EXPECT_EQ(ReviewWarung::daftar.back().teks, "r2");

  // Each call pushes the earlier ones back one place, so the 9 ends at index 2, the 0 at index 1
  // and the -4 at index 0. They are stored as 5, 1 and 1.
  ReviewWarung::tambah(9, "a");
  ReviewWarung::tambah(0, "b");
  ReviewWarung::tambah(-4, "c");
  EXPECT_EQ(ReviewWarung::daftar[2].bintang, 5);
  EXPECT_EQ(ReviewWarung::daftar[1].bintang, 1);
  EXPECT_EQ(ReviewWarung::daftar[0].bintang, 1);
}

TEST_F(ReviewWarungTest, TheTablesHoldEveryText) {
  size_t umum = 0, konteks = 0;
  for (const auto& t : ReviewWarung::UMUM()) umum += t.size();
  for (const auto& k : ReviewWarung::KONTEKS()) konteks += k.teks.size();
  EXPECT_EQ(umum, 25u);
  EXPECT_EQ(konteks, 19u);
  EXPECT_EQ(ReviewWarung::KONTEKS().size(), 7u);
}

// UMUM is indexed by stars minus one: 4 stars read row 3, 12 is held to 5 and reads row 4, and -1
// is held to 1 and reads row 0. A known reason ignores the stars, so "mahal" keeps its own texts
// even with 5. "berisik" has no entry in KONTEKS and falls back to the row for 4 stars.
TEST_F(ReviewWarungTest, AReasonBeatsTheStarsAndAnUnknownOneFallsBackToThem) {
  eng::RandomNumberGenerator rng(7);
  for (int i = 0; i < 30; ++i) {
    EXPECT_TRUE(di(teks_alasan("mahal"), ReviewWarung::komentar(5, "mahal", &rng)));
    EXPECT_TRUE(di(teks_alasan("delivery"), ReviewWarung::komentar(1, "delivery", &rng)));
    EXPECT_TRUE(di(ReviewWarung::UMUM()[3], ReviewWarung::komentar(4, "berisik", &rng)));
    EXPECT_TRUE(di(ReviewWarung::UMUM()[3], ReviewWarung::komentar(4, "", &rng)));
    EXPECT_TRUE(di(ReviewWarung::UMUM()[4], ReviewWarung::komentar(12, "", &rng)));
    EXPECT_TRUE(di(ReviewWarung::UMUM()[0], ReviewWarung::komentar(-1, "", &rng)));
  }
}

TEST_F(ReviewWarungTest, ACustomerWritesWithTheGivenChance) {
  eng::RandomNumberGenerator rng(20261231);
  int ditulis = 0;
  for (int i = 0; i < 1000; ++i) {
    // Emptying the list on each pass makes a non-empty list mean that this very call wrote a
    // review.
    ReviewWarung::reset();
    ReviewWarung::dari_pelanggan(2, "lambat", 0.45, &rng);
    if (!ReviewWarung::daftar.empty()) {
      ++ditulis;
      EXPECT_TRUE(di(teks_alasan("lambat"), ReviewWarung::daftar[0].teks));
    }
  }
  // A chance of 0.45 over 1000 tries gives about 450 reviews with a standard deviation near 16, so
  // the bounds lie roughly three deviations out on either side.
  EXPECT_GT(ditulis, 400);
  EXPECT_LT(ditulis, 500);

  ReviewWarung::reset();
  for (int i = 0; i < 20; ++i) ReviewWarung::dari_pelanggan(4, "", 1.0, &rng);
  EXPECT_EQ(ReviewWarung::daftar.size(), ReviewWarung::MAKS);
  for (int i = 0; i < 20; ++i) ReviewWarung::dari_pelanggan(4, "", 0.0, &rng);
  EXPECT_EQ(ReviewWarung::daftar.size(), ReviewWarung::MAKS);
}

TEST_F(ReviewWarungTest, LoadingKeepsTheNewestFifteenValidOnesWithTheirStars) {
  eng::Array a;
  // Three entries that must be skipped: one without a text, one without stars, and one that is no
  // dictionary. They take no place among the fifteen, so "0" to "14" of the twenty good ones
  // remain.
  a.push_back(eng::Dictionary{{"bintang", 4}});
  a.push_back(eng::Dictionary{{"teks", "tanpa bintang"}});
  a.push_back("bukan catatan");
  for (int i = 0; i < 20; ++i) a.push_back(eng::Dictionary{{"bintang", i == 0 ? 7 : 3}, {"teks", std::to_string(i)}});
  ReviewWarung::from_dict(eng::Dictionary{{"daftar", a}});
  ASSERT_EQ(ReviewWarung::daftar.size(), ReviewWarung::MAKS);
  EXPECT_EQ(ReviewWarung::daftar.front().teks, "0");
  // Loading keeps the stored 7 as it is, unlike tambah, which would hold it to 5.
  EXPECT_EQ(ReviewWarung::daftar.front().bintang, 7);
  EXPECT_EQ(ReviewWarung::daftar.back().teks, "14");

  // Data without a "daftar" key empties the list instead of leaving the previous one in place.
  ReviewWarung::from_dict(eng::Dictionary{});
  EXPECT_TRUE(ReviewWarung::daftar.empty());
}

}  // namespace
