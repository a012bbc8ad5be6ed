#pragma once
// Loudness and peaks for the sound and music generators: integrated loudness after ITU-R
// BS.1770 (K-weighting, 400 ms blocks with 75 % overlap, the -70 LUFS absolute and -10 LU
// relative gates) and a look-ahead peak limiter that can run around a loop, so that a track's
// end and start get the same gain. Interleaved stereo floats at any rate.
#include <algorithm>
#include <cmath>
#include <vector>

namespace tools {

struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0, z2 = 0;
  double run(double x) {
    double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// The two K-weighting stages for a sample rate: a high shelf near 1.7 kHz and a high pass.
inline void k_weighting(int rate, Biquad& shelf, Biquad& pass) {
  const double pi = 3.14159265358979323846;
  {
    const double g = 3.999843853973347, q = 0.7071752369554196, fc = 1681.974450955533;
    const double a = std::pow(10.0, g / 40.0), w = 2 * pi * fc / rate, al = std::sin(w) / (2 * q);
    const double c = std::cos(w), sa = 2 * std::sqrt(a) * al;
    const double a0 = (a + 1) - (a - 1) * c + sa;
    shelf = {a * ((a + 1) + (a - 1) * c + sa) / a0, -2 * a * ((a - 1) + (a + 1) * c) / a0,
             a * ((a + 1) + (a - 1) * c - sa) / a0, 2 * ((a - 1) - (a + 1) * c) / a0,
             ((a + 1) - (a - 1) * c - sa) / a0};
  }
  {
    const double q = 0.5003270373238773, fc = 38.13547087602444;
    const double w = 2 * pi * fc / rate, al = std::sin(w) / (2 * q), c = std::cos(w);
    const double a0 = 1 + al;
    pass = {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - al) / a0};
  }
}

// Integrated loudness in LUFS; `loop` measures the sound as it plays round and round (the
// filters settle on a first pass and blocks wrap across the end). -inf for silence.
inline double loudness_lufs(const std::vector<float>& st, int rate, bool loop = false) {
  const size_t n = st.size() / 2;
  if (n == 0) return -INFINITY;
  std::vector<double> z[2];
  for (int c = 0; c < 2; ++c) {
    Biquad shelf, pass;
    k_weighting(rate, shelf, pass);
    z[c].resize(n);
    const int passes = loop ? 2 : 1;
    for (int p = 0; p < passes; ++p) {
      for (size_t i = 0; i < n; ++i) {
        double y = pass.run(shelf.run(st[2 * i + c]));
        z[c][i] = y * y;
      }
    }
  }
  const size_t block = static_cast<size_t>(0.4 * rate), hop = block / 4;
  std::vector<double> power;
  // Prefix sums make each block one subtraction.
  std::vector<double> sum(2 * n + 1, 0.0);
  for (size_t i = 0; i < 2 * n; ++i) {
    const size_t k = i % n;
    sum[i + 1] = sum[i] + (i < n || loop ? z[0][k] + z[1][k] : 0.0);
  }
  const size_t last = loop ? n : (n >= block ? n - block + 1 : 0);
  for (size_t at = 0; at < last; at += hop) power.push_back((sum[at + block] - sum[at]) / block);
  if (power.empty()) return -INFINITY;
  auto lufs = [](double p) { return -0.691 + 10 * std::log10(p); };
  auto gated_mean = [&](double floor) {
    double s = 0;
    int k = 0;
    for (double p : power) {
      if (p > 0 && lufs(p) > floor) {
        s += p;
        ++k;
      }
    }
    return k ? s / k : 0.0;
  };
  const double absolute = gated_mean(-70.0);
  if (absolute <= 0) return -INFINITY;
  const double relative = gated_mean(lufs(absolute) - 10.0);
  return relative > 0 ? lufs(relative) : -INFINITY;
}

inline double peak_of(const std::vector<float>& st) {
  double p = 0;
  for (float v : st) p = std::max(p, static_cast<double>(std::fabs(v)));
  return p;
}

// Holds every sample at or below `ceiling` (linear): the gain falls in a straight line over
// `look` seconds before a peak and comes back over `release` seconds, on both channels alike.
// With `loop` the gain runs around the end into the start, so the seam sees one gain.
inline void limit(std::vector<float>& st, int rate, double ceiling, bool loop, double look = 0.004,
                  double release = 0.15) {
  const size_t n = st.size() / 2;
  if (n == 0) return;
  std::vector<double> need(n), g(n);
  for (size_t i = 0; i < n; ++i) {
    const double a = std::max(std::fabs(st[2 * i]), std::fabs(st[2 * i + 1]));
    need[i] = a > ceiling ? ceiling / a : 1.0;
  }
  const double fall = 1.0 / (look * rate), rise = 1.0 / (release * rate);
  const size_t rounds = loop ? 2 : 1;
  // Backward: the gain may drop at most `fall` per sample on the way to a peak.
  double carry = 1.0;
  for (size_t r = 0; r < rounds; ++r) {
    for (size_t k = n; k-- > 0;) {
      carry = std::min(need[k], carry + fall);
      g[k] = r == 0 ? carry : std::min(g[k], carry);
    }
  }
  // Forward: it comes back at most `rise` per sample.
  carry = 1.0;
  for (size_t r = 0; r < rounds; ++r) {
    for (size_t k = 0; k < n; ++k) {
      carry = std::min(g[k], carry + rise);
      g[k] = carry;
    }
  }
  for (size_t i = 0; i < n; ++i) {
    st[2 * i] = static_cast<float>(st[2 * i] * g[i]);
    st[2 * i + 1] = static_cast<float>(st[2 * i + 1] * g[i]);
  }
}

// Scales to `target` LUFS with peaks held under `ceiling_db`; limiting lowers the loudness a
// little, so it measures again and makes up once. The gain applied overall, in dB.
inline double master(std::vector<float>& st, int rate, double target, double ceiling_db, bool loop) {
  const double ceiling = std::pow(10.0, ceiling_db / 20.0);
  double total = 0;
  for (int pass = 0; pass < 3; ++pass) {
    const double now = loudness_lufs(st, rate, loop);
    if (!std::isfinite(now)) return 0;
    const double db = target - now;
    if (std::fabs(db) < 0.05 && peak_of(st) <= ceiling) break;
    const float k = static_cast<float>(std::pow(10.0, db / 20.0));
    for (float& v : st) v *= k;
    total += db;
    limit(st, rate, ceiling, loop);
  }
  return total;
}

}  // namespace tools
