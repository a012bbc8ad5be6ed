// Placeholder sound effects: writes assets/sfx/<name>.ogg for every effect the game plays, each
// a short synthesised tone or noise (mono, 22050 Hz, low Vorbis quality, under 0.6 s). The
// output is the same on every run, so regenerating only changes files whose recipe changed.
// Build and run from the repository root (see tools/README.md):
//   g++ -std=c++20 -O2 tools/gen_sounds.cpp -o /tmp/gen_sounds
//       $(pkg-config --cflags --libs vorbisenc vorbis ogg)
//   /tmp/gen_sounds assets/sfx

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ogg_writer.hpp"

namespace {

constexpr int RATE = 22050;
constexpr double PI = 3.14159265358979323846;
constexpr double MAX_SECONDS = 0.58;

using Samples = std::vector<float>;

// Same noise on every run: xorshift seeded from the sound's name.
struct Noise {
  uint32_t state;
  explicit Noise(const std::string& name) : state(2166136261u) {
    for (unsigned char c : name) state = (state ^ c) * 16777619u;
    if (state == 0) state = 1;
  }
  float next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
};

size_t frames_of(double seconds) { return static_cast<size_t>(seconds * RATE); }

// Adds `part` into `out` at `at` seconds.
void mix(Samples& out, const Samples& part, double at, float gain = 1.0f) {
  size_t start = frames_of(at);
  if (out.size() < start + part.size()) out.resize(start + part.size(), 0.0f);
  for (size_t i = 0; i < part.size(); ++i) out[start + i] += part[i] * gain;
}

// Attack then exponential decay toward silence at the end.
float envelope(double t, double length, double attack, double decay_rate) {
  if (t < attack) return static_cast<float>(t / attack);
  double fall = std::exp(-decay_rate * (t - attack));
  double tail = std::min(1.0, (length - t) / 0.01);  // no click at the very end
  return static_cast<float>(fall * std::max(0.0, tail));
}

enum class Wave { SINE, SQUARE, SAW, TRIANGLE };

// Square and saw are summed from their harmonics below the Nyquist limit: naive edges alias and
// make the encoder overshoot into clipping.
float wave_at(Wave w, double phase, double freq) {
  double p = phase - std::floor(phase);
  const int top = std::max(1, static_cast<int>(RATE / 2 / std::max(freq, 1.0)));
  double v = 0;
  switch (w) {
    case Wave::SINE: return static_cast<float>(std::sin(2 * PI * p));
    case Wave::SQUARE:
      for (int k = 1; k <= std::min(top, 9); k += 2) v += std::sin(2 * PI * k * p) / k;
      return static_cast<float>(v * 0.8);
    case Wave::SAW:
      for (int k = 1; k <= std::min(top, 8); ++k) v += std::sin(2 * PI * k * p) / k;
      return static_cast<float>(v * 0.55);
    case Wave::TRIANGLE: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
  }
  return 0.0f;
}

// A tone gliding from f0 to f1 (exponentially), with optional vibrato.
Samples tone(Wave w, double f0, double f1, double seconds, double attack, double decay,
             double vibrato_hz = 0, double vibrato_depth = 0) {
  Samples s(frames_of(seconds));
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / RATE;
    double k = seconds > 0 ? t / seconds : 0;
    double f = f0 * std::pow(f1 / f0, k);
    if (vibrato_hz > 0) f *= 1 + vibrato_depth * std::sin(2 * PI * vibrato_hz * t);
    phase += f / RATE;
    s[i] = wave_at(w, phase, f) * envelope(t, seconds, attack, decay);
  }
  return s;
}

// Noise through a one-pole low-pass (cutoff 0..1 of the band; lower is darker), optionally
// a high-pass on top, with a shaped envelope and an amplitude flutter.
Samples noise(Noise& rng, double seconds, double lowpass, double highpass, double attack,
              double decay, double flutter_hz = 0) {
  Samples s(frames_of(seconds));
  float lp = 0, hp_prev_in = 0, hp = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / RATE;
    float x = rng.next();
    lp += static_cast<float>(lowpass) * (x - lp);
    float y = lp;
    if (highpass > 0) {
      hp = static_cast<float>(1 - highpass) * (hp + y - hp_prev_in);
      hp_prev_in = y;
      y = hp;
    }
    float flutter = flutter_hz > 0
                        ? static_cast<float>(0.55 + 0.45 * std::sin(2 * PI * flutter_hz * t))
                        : 1.0f;
    s[i] = y * flutter * envelope(t, seconds, attack, decay);
  }
  return s;
}

Samples bell(double f, double seconds, double decay) {
  Samples s = tone(Wave::SINE, f, f, seconds, 0.003, decay);
  mix(s, tone(Wave::SINE, f * 2.76, f * 2.76, seconds, 0.002, decay * 1.8), 0, 0.35f);
  mix(s, tone(Wave::SINE, f * 5.4, f * 5.4, seconds * 0.5, 0.001, decay * 3), 0, 0.15f);
  return s;
}

Samples thud(Noise& rng, double f, double seconds) {
  Samples s = tone(Wave::SINE, f, f * 0.6, seconds, 0.002, 28);
  mix(s, noise(rng, seconds * 0.5, 0.25, 0, 0.001, 40), 0, 0.5f);
  return s;
}

Samples gurgle(Noise& rng, double seconds, double base_hz, double lowpass) {
  Samples s = noise(rng, seconds, lowpass, 0.02, 0.04, 3, 14);
  for (int i = 0; i < 6; ++i) {
    double at = 0.03 + i * (seconds - 0.12) / 6;
    mix(s, tone(Wave::SINE, base_hz * (1 + 0.15 * i), base_hz * (1.6 + 0.1 * i), 0.06, 0.005, 30), at,
        0.5f);
  }
  return s;
}

struct Recipe {
  const char* name;
  std::function<Samples(Noise&)> make;
};

std::vector<Recipe> recipes() {
  return {
      {"tap", [](Noise&) { return tone(Wave::SINE, 1400, 900, 0.06, 0.001, 60); }},
      {"ketik", [](Noise& r) {
         Samples s = noise(r, 0.03, 0.9, 0.3, 0.0005, 140);
         mix(s, tone(Wave::SQUARE, 2600, 2400, 0.02, 0.0005, 180), 0, 0.3f);
         return s;
       }},
      {"coin", [](Noise&) {
         Samples s = tone(Wave::SQUARE, 988, 988, 0.08, 0.002, 4);
         mix(s, tone(Wave::SQUARE, 1319, 1319, 0.3, 0.002, 9), 0.08);
         return s;
       }},
      {"uang_cash", [](Noise& r) {
         Samples s = noise(r, 0.06, 0.7, 0.2, 0.001, 50);
         mix(s, bell(1568, 0.4, 7), 0.05, 0.7f);
         mix(s, bell(2093, 0.35, 8), 0.09, 0.5f);
         return s;
       }},
      {"qris_ok", [](Noise&) {
         Samples s = tone(Wave::SINE, 880, 880, 0.1, 0.004, 12);
         mix(s, tone(Wave::SINE, 1175, 1175, 0.22, 0.004, 10), 0.11);
         return s;
       }},
      {"confetti", [](Noise& r) {
         Samples s = noise(r, 0.5, 0.8, 0.4, 0.01, 6);
         for (int i = 0; i < 9; ++i) {
           double f = 1800 + 900 * ((i * 37) % 7);
           mix(s, tone(Wave::SINE, f, f * 1.1, 0.05, 0.001, 50), 0.02 + i * 0.05, 0.4f);
         }
         return s;
       }},
      {"fish_cast", [](Noise& r) {
         Samples s = noise(r, 0.42, 0.35, 0.05, 0.18, 6);
         mix(s, tone(Wave::SINE, 500, 1400, 0.35, 0.15, 5), 0, 0.15f);
         return s;
       }},
      {"fish_bite", [](Noise& r) {
         Samples s = tone(Wave::SINE, 190, 80, 0.16, 0.002, 18);
         mix(s, noise(r, 0.05, 0.5, 0, 0.001, 60), 0, 0.3f);
         return s;
       }},
      {"fish_reel", [](Noise& r) {
         Samples s;
         for (int i = 0; i < 11; ++i) mix(s, noise(r, 0.025, 0.8, 0.3, 0.0005, 160), i * 0.04, 0.9f);
         return s;
       }},
      {"fish_catch", [](Noise&) {
         Samples s;
         const double notes[] = {523, 659, 784, 1047};
         for (int i = 0; i < 4; ++i) mix(s, tone(Wave::TRIANGLE, notes[i], notes[i], 0.2, 0.004, 10), i * 0.09);
         return s;
       }},
      {"fish_escape", [](Noise&) { return tone(Wave::SAW, 620, 190, 0.42, 0.01, 4); }},
      {"fish_splash", [](Noise& r) {
         Samples s = noise(r, 0.45, 0.45, 0.02, 0.004, 8);
         mix(s, tone(Wave::SINE, 300, 120, 0.12, 0.002, 20), 0, 0.4f);
         return s;
       }},
      {"semak", [](Noise& r) { return noise(r, 0.34, 0.6, 0.25, 0.03, 6, 22); }},
      {"palu", [](Noise& r) {
         Samples s = tone(Wave::SINE, 150, 110, 0.2, 0.001, 22);
         mix(s, noise(r, 0.04, 0.9, 0.2, 0.0005, 90), 0, 0.8f);
         mix(s, bell(900, 0.15, 25), 0, 0.2f);
         return s;
       }},
      {"meong", [](Noise&) {
         Samples s = tone(Wave::SAW, 480, 760, 0.22, 0.04, 0.5, 6, 0.02);
         mix(s, tone(Wave::SAW, 760, 430, 0.3, 0.01, 4, 6, 0.02), 0.2);
         return s;
       }},
      {"ayam", [](Noise&) {
         Samples s = tone(Wave::SQUARE, 640, 560, 0.09, 0.005, 12, 30, 0.08);
         mix(s, tone(Wave::SQUARE, 720, 600, 0.12, 0.005, 10, 30, 0.08), 0.13);
         return s;
       }},
      {"langkah_a", [](Noise& r) { return thud(r, 110, 0.09); }},
      {"langkah_b", [](Noise& r) { return thud(r, 95, 0.09); }},
      {"tuang", [](Noise& r) { return gurgle(r, 0.4, 420, 0.35); }},
      {"minyak_tuang", [](Noise& r) { return gurgle(r, 0.45, 230, 0.18); }},
      {"tuang_pas", [](Noise&) {
         Samples s = bell(1047, 0.4, 6);
         mix(s, bell(1568, 0.3, 8), 0.06, 0.5f);
         return s;
       }},
      {"nasi_taruh", [](Noise& r) {
         Samples s = thud(r, 210, 0.14);
         mix(s, noise(r, 0.12, 0.3, 0.1, 0.005, 25), 0.01, 0.4f);
         return s;
       }},
      {"lauk_taruh_a", [](Noise& r) { return thud(r, 260, 0.14); }},
      {"lauk_taruh_b", [](Noise& r) { return thud(r, 310, 0.14); }},
      {"lauk_taruh_c", [](Noise& r) { return thud(r, 360, 0.14); }},
      {"goreng_masuk", [](Noise& r) {
         Samples s = noise(r, 0.5, 0.95, 0.5, 0.01, 3);
         mix(s, tone(Wave::SINE, 160, 120, 0.1, 0.002, 25), 0, 0.4f);
         return s;
       }},
      {"goreng_desis", [](Noise& r) { return noise(r, 0.45, 0.95, 0.6, 0.05, 2, 9); }},
      {"goreng_matang", [](Noise&) {
         Samples s = tone(Wave::TRIANGLE, 784, 784, 0.13, 0.003, 10);
         mix(s, tone(Wave::TRIANGLE, 1047, 1047, 0.24, 0.003, 9), 0.12);
         return s;
       }},
      {"es_plung", [](Noise& r) {
         Samples s = tone(Wave::SINE, 1300, 380, 0.12, 0.001, 16);
         mix(s, bell(2400, 0.2, 18), 0.02, 0.25f);
         mix(s, noise(r, 0.1, 0.4, 0.05, 0.002, 30), 0.03, 0.3f);
         return s;
       }},
      // The map router's door sound.
      {"pintu", [](Noise& r) {
         Samples s = tone(Wave::SAW, 210, 320, 0.38, 0.05, 1.5, 17, 0.06);
         mix(s, thud(r, 90, 0.16), 0.38, 1.2f);
         return s;
       }},
  };
}

// Scales to a peak of 0.6 (lossy coding overshoots) and cuts at MAX_SECONDS.
void finish(Samples& s) {
  if (s.size() > frames_of(MAX_SECONDS)) s.resize(frames_of(MAX_SECONDS));
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  if (peak > 0) {
    for (float& v : s) v *= 0.6f / peak;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  int serial = 1;
  int failed = 0;
  for (const Recipe& r : recipes()) {
    Noise rng(r.name);
    Samples s = r.make(rng);
    finish(s);
    std::filesystem::path path = dir / (std::string(r.name) + ".ogg");
    if (!tools::write_ogg(path, s, RATE, 0.0f, serial++)) {
      std::fprintf(stderr, "gen_sounds: cannot write %s\n", path.string().c_str());
      ++failed;
      continue;
    }
    std::printf("%s  %.2f s\n", path.string().c_str(), static_cast<double>(s.size()) / RATE);
  }
  return failed ? 1 : 0;
}
