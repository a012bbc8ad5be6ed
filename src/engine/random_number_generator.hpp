#pragma once
// PCG32 (XSH-RR, 64-bit state): small, fast, and the same sequence on every platform and
// compiler, so seeded runs and tests reproduce exactly. Not for anything secret.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace eng {

class RandomNumberGenerator {
 public:
  // PCG's default 64-bit stream; seed(s) alone picks it.
  static constexpr uint64_t DEFAULT_SEQUENCE = 1442695040888963407ull;

  RandomNumberGenerator() { seed(0); }
  explicit RandomNumberGenerator(uint64_t s, uint64_t sequence = DEFAULT_SEQUENCE) {
    seed(s, sequence);
  }

  // The reference pcg32_srandom: the same (seed, sequence) gives the same numbers anywhere.
  void seed(uint64_t s, uint64_t sequence = DEFAULT_SEQUENCE);
  // Seeds from the clocks.
  void randomize();
  // The position in the sequence (the stream stays); set_state resumes from it.
  uint64_t state() const { return _state; }
  void set_state(uint64_t state) { _state = state; }

  uint32_t randi();
  // Uniform in [0, 1).
  double randf();
  // Uniform over [from, to] inclusive, without modulo bias; the bounds may come in any order.
  int64_t randi_range(int64_t from, int64_t to);
  // Uniform in [from, to).
  double randf_range(double from, double to);
  // Normally distributed (Box-Muller).
  double randfn(double mean = 0.0, double deviation = 1.0);

 private:
  uint32_t _bounded(uint32_t bound);
  uint64_t _bounded64(uint64_t bound);

  uint64_t _state = 0;
  uint64_t _inc = 1;
};

// The game's shared generator; tests seed it with seed_global.
RandomNumberGenerator& global_rng();
void seed_global(uint64_t s);
uint32_t randi();
double randf();
int64_t randi_range(int64_t from, int64_t to);
double randf_range(double from, double to);

// Fisher-Yates shuffle.
template <class T>
void shuffle(std::vector<T>& items, RandomNumberGenerator& rng = global_rng()) {
  for (size_t i = items.size(); i > 1; --i) {
    auto j = static_cast<size_t>(rng.randi_range(0, static_cast<int64_t>(i - 1)));
    std::swap(items[i - 1], items[j]);
  }
}

}  // namespace eng
