/*
 * Checks the weighted tip draw and the ad gate of AdService. The draw is tested in layers: first
 * the table itself, then tips_untuk with chosen values of u, then acak_tips with seeded
 * generators, a passed one as well as the global one. The gate test runs a small coroutine that
 * writes the awaited answer through a pointer as 1 or 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/random_number_generator.hpp"
#include "engine/task.hpp"
#include "stall/ad_service.hpp"
#include "support/test_game.hpp"

using padaro::AdService;
using padaro_test::TestGame;

namespace {

TEST(AdServiceTips, TableEndsAndWeights) {
  EXPECT_EQ(AdService::TABEL_TIPS.front().jumlah, AdService::TIPS_MIN);
  EXPECT_EQ(AdService::TABEL_TIPS.back().jumlah, AdService::TIPS_MAKS);
  EXPECT_NEAR(AdService::total_bobot(), 99.06, 1e-9);
}

TEST(AdServiceTips, DrawsOnEitherSideOfEveryRowBoundary) {
  struct Case {
    double u;
    int64_t jumlah;
  };
  const double total = AdService::total_bobot();
  std::vector<Case> cases = {{0.0, 5000}, {0.99, 60000}, {std::nextafter(1.0, 0.0), 100000}};
  double cum = 0.0;
  for (size_t i = 0; i + 1 < AdService::TABEL_TIPS.size(); ++i) {
    cum += AdService::TABEL_TIPS[i].bobot;
    // The running sum over the total is the u at which row i gives way to row i + 1, so 1e-9 below
    // it must still pay row i and 1e-9 above it the next one. The last row has no such boundary;
    // the nextafter case, the largest double below 1, covers it.
    cases.push_back({cum / total - 1e-9, AdService::TABEL_TIPS[i].jumlah});
    cases.push_back({cum / total + 1e-9, AdService::TABEL_TIPS[i + 1].jumlah});
  }
  for (const Case& c : cases) EXPECT_EQ(AdService::tips_untuk(c.u), c.jumlah) << "u = " << c.u;
  // Above the sum (rounding at the very end) falls back to the first row.
  EXPECT_EQ(AdService::tips_untuk(1.0 + 1e-9), 5000);
}

TEST(AdServiceTips, SameSeedSameAmountsAndTheMeanFitsTheTable) {
  eng::RandomNumberGenerator a(77), b(77);
  for (int i = 0; i < 200; ++i) ASSERT_EQ(AdService::acak_tips(&a), AdService::acak_tips(&b));

  // Without an argument acak_tips draws from the global generator, so the same seed must replay
  // the same twenty amounts.
  eng::seed_global(5);
  std::vector<int64_t> first;
  for (int i = 0; i < 20; ++i) first.push_back(AdService::acak_tips());
  eng::seed_global(5);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(AdService::acak_tips(), first[size_t(i)]);

  eng::RandomNumberGenerator rng(2026);
  double sum = 0.0;
  const int n = 200000;
  for (int i = 0; i < n; ++i) {
    const int64_t x = AdService::acak_tips(&rng);
    ASSERT_GE(x, AdService::TIPS_MIN);
    ASSERT_LE(x, AdService::TIPS_MAKS);
    sum += double(x);
  }
  EXPECT_NEAR(sum / n, 13463.0, 150.0);
}

eng::Task<> buka_kotak(eng::SceneTree* tree, int* hasil) {
  const bool ok = co_await AdService::tampilkan_iklan(*tree);
  *hasil = ok ? 1 : 0;
}

class AdServiceGate : public TestGame {};

TEST_F(AdServiceGate, OpensAtOnceAndNeverFails) {
  AdService::gagal_muat = true;
  // Starting at -1 tells a coroutine that has not finished from one that answered false, which
  // would store 0.
  int hasil = -1;
  eng::spawn(*root(), buka_kotak(&tree(), &hasil));
  EXPECT_EQ(hasil, 1);  // no frame needed
  EXPECT_FALSE(AdService::gagal_muat);
  EXPECT_FALSE(AdService::wajib_iklan_laporan(1));
  EXPECT_FALSE(AdService::wajib_iklan_laporan(84));
}

}  // namespace
