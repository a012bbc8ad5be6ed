/*
 * Compares the generator bit for bit with published PCG32 output and a separate reference, then
 * checks what is built on it: integer ranges, floats, normal values and shuffling. All seeds are
 * fixed, so even the statistical checks give the same result on each run. A change in how many raw
 * numbers a method draws shifts everything after it, and can move those results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "engine/random_number_generator.hpp"

using namespace eng;

namespace {

// pcg32_srandom_r / pcg32_random_r as published with the PCG paper, written out separately so
// that a slip in the engine's version cannot hide in the reference.
struct ReferencePcg32 {
  uint64_t state, inc;
  // The order of the steps is part of the algorithm: step once from state 0, add the seed, step
  // again. Leaving one out would shift or change the whole sequence.
  ReferencePcg32(uint64_t initstate, uint64_t initseq) {
    state = 0u;
    // The increment has to be odd for the generator to reach its full period. Sequence 54 gives 54
    // * 2 + 1 = 109.
    inc = (initseq << 1u) | 1u;
    next();
    state += initstate;
    next();
  }
  uint32_t next() {
    // The output is computed from the state before the step, so the old value is kept while the
    // new one is stored.
    uint64_t oldstate = state;
    state = oldstate * 6364136223846793005ULL + inc;
    uint32_t xorshifted = static_cast<uint32_t>(((oldstate >> 18u) ^ oldstate) >> 27u);
    // The top five bits select a rotation from 0 to 31.
    uint32_t rot = static_cast<uint32_t>(oldstate >> 59u);
    // Rotates right by rot. The left shift is the negative of rot modulo 32: for 5 it is 27, and
    // for 0 the mask keeps it at 0, since shifting a 32-bit value by 32 is undefined.
    return (xorshifted >> rot) | (xorshifted << ((~rot + 1u) & 31));
  }
};

}  // namespace

TEST(RandomNumberGenerator, MatchesPublishedPcg32Output) {
  // pcg32-demo, seeded with initstate 42 and initseq 54.
  const uint32_t published[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                0x83d2f293, 0xbfa4784b, 0xcbed606e};
  RandomNumberGenerator rng(42, 54);
  for (uint32_t expected : published) EXPECT_EQ(rng.randi(), expected);

  // The largest seed makes the addition during seeding wrap around, which is well defined for
  // unsigned numbers and must match the reference.
  for (uint64_t seed : {0ull, 1ull, 12345ull, 0xffffffffffffffffull}) {
    RandomNumberGenerator mine(seed);
    ReferencePcg32 ref(seed, RandomNumberGenerator::DEFAULT_SEQUENCE);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(mine.randi(), ref.next()) << seed << " #" << i;
  }
}

TEST(RandomNumberGenerator, SeedAndStateReproduce) {
  RandomNumberGenerator a(7), b;
  b.seed(7);
  for (int i = 0; i < 10; ++i) a.randi(), b.randi();
  uint64_t saved = a.state();
  std::vector<uint32_t> first;
  for (int i = 0; i < 10; ++i) first.push_back(a.randi());
  // The saved 64 bits hold the state but not the increment, so b can replay a's numbers only
  // because both run on the same sequence.
  b.set_state(saved);
  for (uint32_t v : first) EXPECT_EQ(b.randi(), v);

  RandomNumberGenerator c(8);
  EXPECT_NE(RandomNumberGenerator(7).randi(), c.randi());

  seed_global(99);
  uint32_t g1 = randi();
  seed_global(99);
  EXPECT_EQ(randi(), g1);
  EXPECT_EQ(&global_rng(), &global_rng());
}

TEST(RandomNumberGenerator, RandiRangeStaysInBounds) {
  constexpr int64_t MIN = std::numeric_limits<int64_t>::min();
  constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
  struct Case {
    int64_t from, to;
    int64_t lo, hi;  // after ordering
  };
  const Case cases[] = {
      {0, 0, 0, 0},
      {5, 5, 5, 5},
      {-3, 3, -3, 3},
      {3, -3, -3, 3},  // reversed bounds
      {0, 1, 0, 1},
      {0, 0xffffffffll, 0, 0xffffffffll},  // exactly 2^32 values
      {0, 0x100000000ll, 0, 0x100000000ll},
      {-(1ll << 40), 1ll << 40, -(1ll << 40), 1ll << 40},
      {MIN, MIN + 2, MIN, MIN + 2},
      {MAX - 2, MAX, MAX - 2, MAX},
      {MIN, MAX, MIN, MAX},
  };
  RandomNumberGenerator rng(2024);
  for (const Case& c : cases) {
    std::set<int64_t> seen;
    for (int i = 0; i < 2000; ++i) {
      int64_t v = rng.randi_range(c.from, c.to);
      ASSERT_GE(v, c.lo) << c.from << ".." << c.to;
      ASSERT_LE(v, c.hi) << c.from << ".." << c.to;
      // Sixteen distinct values are enough for the check below, so the set stops growing there
      // even for huge ranges.
      if (seen.size() < 16) seen.insert(v);
    }
    // Small ranges hit every value; big ones do not collapse to a few.
    uint64_t count = static_cast<uint64_t>(c.hi) - static_cast<uint64_t>(c.lo) + 1;
    size_t want = count != 0 && count < 16 ? static_cast<size_t>(count) : 16;
    EXPECT_EQ(seen.size(), want) << c.from << ".." << c.to;
  }
}

TEST(RandomNumberGenerator, RandiRangeHasNoModuloBias) {
  // For 3 * 2^30 values a plain randi() % n gives the lowest 2^30 values half the draws
  // instead of a third.
  constexpr int64_t N = 3ll << 30;
  RandomNumberGenerator rng(5);
  int low = 0;
  constexpr int DRAWS = 6000;
  for (int i = 0; i < DRAWS; ++i) low += rng.randi_range(0, N - 1) < (1ll << 30) ? 1 : 0;
  double share = static_cast<double>(low) / DRAWS;
  // The expected share is 1/3, and with 6000 draws its standard deviation is about 0.006. The
  // bounds lie more than five of those away, while the biased share of one half is far outside.
  EXPECT_GT(share, 0.30);
  EXPECT_LT(share, 0.37);
}

TEST(RandomNumberGenerator, FloatsStayInTheirRanges) {
  RandomNumberGenerator rng(11);
  double sum = 0.0, sum_sq = 0.0;
  constexpr int DRAWS = 5000;
  for (int i = 0; i < DRAWS; ++i) {
    double f = rng.randf();
    ASSERT_GE(f, 0.0);
    ASSERT_LT(f, 1.0);
    double r = rng.randf_range(-2.5, 4.0);
    ASSERT_GE(r, -2.5);
    ASSERT_LT(r, 4.0);
    double n = rng.randfn(10.0, 2.0);
    sum += n;
    sum_sq += n * n;
  }
  double mean = sum / DRAWS;
  // The mean of the squares less the square of the mean is the variance. With 5000 draws the mean
  // strays by about 2 / sqrt(5000) = 0.03, well inside the tolerance of 0.15.
  double deviation = std::sqrt(sum_sq / DRAWS - mean * mean);
  EXPECT_NEAR(mean, 10.0, 0.15);
  EXPECT_NEAR(deviation, 2.0, 0.15);
}

TEST(RandomNumberGenerator, ShuffleIsADeterministicPermutation) {
  std::vector<int> original(20);
  for (int i = 0; i < 20; ++i) original[static_cast<size_t>(i)] = i;
  std::vector<int> a = original, b = original;
  // Two generators with the same seed, because shuffling both vectors from one would use different
  // numbers for each.
  RandomNumberGenerator ra(3), rb(3);
  shuffle(a, ra);
  shuffle(b, rb);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, original);
  // Sorting must give back 0 to 19, which shows that no element was lost or doubled.
  std::sort(a.begin(), a.end());
  EXPECT_EQ(a, original);

  std::vector<int> empty, one{1};
  // Lengths 0 and 1 leave nothing to swap; a loop that counted down from size() - 1 would wrap
  // around on the empty vector.
  shuffle(empty, ra);
  shuffle(one, ra);
  EXPECT_EQ(one, std::vector<int>{1});
}
