/*
 * Advances a 64-bit state by one multiply and add per randi and scrambles the old state into 32
 * bits of output. The other draws are built on randi, so how many a method takes is part of the
 * sequence: changing that shifts all later numbers of a seeded run. The free functions share one
 * generator, made on first use.
 */
#include "engine/random_number_generator.hpp"

#include <chrono>
#include <cmath>
#include <numbers>

namespace eng {

namespace {
constexpr uint64_t MULTIPLIER = 6364136223846793005ull;
constexpr double TWO_POW_MINUS_32 = 1.0 / 4294967296.0;
}  // namespace

void RandomNumberGenerator::seed(uint64_t s, uint64_t sequence) {
  _state = 0;
  // The increment must be odd for the state to run through all 2^64 values.
  _inc = (sequence << 1u) | 1u;
  randi();
  _state += s;
  randi();
}

void RandomNumberGenerator::randomize() {
  using namespace std::chrono;
  auto wall = static_cast<uint64_t>(system_clock::now().time_since_epoch().count());
  auto mono = static_cast<uint64_t>(steady_clock::now().time_since_epoch().count());
  seed(wall ^ (mono * MULTIPLIER));
}

uint32_t RandomNumberGenerator::randi() {
  uint64_t old = _state;
  _state = old * MULTIPLIER + _inc;
  auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<uint32_t>(old >> 59u);
  // The mask keeps the shift below 32: with rot 0 it gives 0, where a shift by 32 would be
  // undefined.
  return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

double RandomNumberGenerator::randf() { return randi() * TWO_POW_MINUS_32; }

// Rejects the low values that would make r % bound favour small results.
uint32_t RandomNumberGenerator::_bounded(uint32_t bound) {
  // Equals 2^32 mod bound: for 6 it is 4, which leaves 4294967292 values, a multiple of 6. bound
  // must not be 0.
  uint32_t threshold = (0u - bound) % bound;
  for (;;) {
    uint32_t r = randi();
    if (r >= threshold) return r % bound;
  }
}

uint64_t RandomNumberGenerator::_bounded64(uint64_t bound) {
  uint64_t threshold = (0ull - bound) % bound;
  for (;;) {
    uint64_t r = (static_cast<uint64_t>(randi()) << 32) | randi();
    if (r >= threshold) return r % bound;
  }
}

int64_t RandomNumberGenerator::randi_range(int64_t from, int64_t to) {
  if (from > to) std::swap(from, to);
  // Unsigned arithmetic: the span of [INT64_MIN, INT64_MAX] does not fit in int64.
  uint64_t span = static_cast<uint64_t>(to) - static_cast<uint64_t>(from);
  uint64_t offset;
  // Here span + 1 would wrap to 0 and end in a modulo by zero.
  if (span == UINT64_MAX) {
    offset = (static_cast<uint64_t>(randi()) << 32) | randi();
  } else if (span < UINT32_MAX) {
    // randi_range(6, 1) swaps its bounds, has span 5 and draws an offset of 0 to 5, giving 1 to 6.
    offset = _bounded(static_cast<uint32_t>(span + 1));
  } else {
    offset = _bounded64(span + 1);
  }
  return static_cast<int64_t>(static_cast<uint64_t>(from) + offset);
}

double RandomNumberGenerator::randf_range(double from, double to) {
  return from + randf() * (to - from);
}

double RandomNumberGenerator::randfn(double mean, double deviation) {
  double u1 = 1.0 - randf();  // (0, 1]: log(0) never happens
  double u2 = randf();
  double radius = std::sqrt(-2.0 * std::log(u1));
  // The sine twin of this value is dropped, so each call takes two draws and keeps nothing for the
  // next.
  return mean + deviation * radius * std::cos(2.0 * std::numbers::pi * u2);
}

RandomNumberGenerator& global_rng() {
  // Different every run unless a test seeds it.
  static RandomNumberGenerator rng = [] {
    RandomNumberGenerator r;
    r.randomize();
    return r;
  }();
  return rng;
}

void seed_global(uint64_t s) { global_rng().seed(s); }
uint32_t randi() { return global_rng().randi(); }
double randf() { return global_rng().randf(); }
int64_t randi_range(int64_t from, int64_t to) { return global_rng().randi_range(from, to); }
double randf_range(double from, double to) { return global_rng().randf_range(from, to); }

}  // namespace eng
