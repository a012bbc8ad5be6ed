// Placeholder music: writes assets/audio/<name>.ogg for every track the music record names,
// each a short tune (8 to 12 s, a whole number of bars) that loops without a seam: note tails
// that run past the end wrap around to the start. Mono, 22050 Hz, the lowest Vorbis quality,
// so the files stay small. The output is the same on every run.
// Build and run from the repository root (see tools/README.md):
//   g++ -std=c++20 -O2 tools/gen_music.cpp -o /tmp/gen_music
//       $(pkg-config --cflags --libs vorbisenc vorbis ogg)
//   /tmp/gen_music assets/audio

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ogg_writer.hpp"

namespace {

constexpr int RATE = 22050;
constexpr double PI = 3.14159265358979323846;

using Samples = std::vector<float>;

enum class Wave { SINE, TRIANGLE, SQUARE, PLUCK };

float wave(Wave w, double phase) {
  const double f = phase - std::floor(phase);
  switch (w) {
    case Wave::SINE: return static_cast<float>(std::sin(2 * PI * f));
    case Wave::TRIANGLE: return static_cast<float>(4 * std::fabs(f - 0.5) - 1);
    case Wave::SQUARE: return f < 0.5 ? 0.6f : -0.6f;
    case Wave::PLUCK: return static_cast<float>(std::sin(2 * PI * f) + 0.3 * std::sin(4 * PI * f));
  }
  return 0.0f;
}

double midi_hz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// One note mixed in at `start` seconds; what passes the loop's end wraps to its start.
void note(Samples& out, int midi, double start, double length, Wave w, float gain, double decay) {
  const double hz = midi_hz(midi);
  const auto n = static_cast<size_t>((length + 0.25) * RATE);
  const auto at = static_cast<size_t>(start * RATE);
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / RATE;
    double env = std::min(1.0, t / 0.01) * std::exp(-decay * t);
    if (t > length) env *= std::max(0.0, 1.0 - (t - length) / 0.25);  // release
    out[(at + i) % out.size()] += gain * static_cast<float>(env) * wave(w, hz * t);
  }
}

struct Tune {
  const char* name;
  int bpm;
  int beats;           // a whole number of bars of four
  int root;            // MIDI note of the key
  bool minor;
  Wave lead;
  Wave bass;
  std::vector<int> melody;  // scale steps per half beat; -99 rests
  std::vector<int> chords;  // scale step of each bar's chord root
};

int scale_note(const Tune& t, int step) {
  static constexpr int MAJOR[] = {0, 2, 4, 5, 7, 9, 11};
  static constexpr int MINOR[] = {0, 2, 3, 5, 7, 8, 10};
  const int oct = step >= 0 ? step / 7 : -((-step + 6) / 7);
  const int idx = step - oct * 7;
  return t.root + 12 * oct + (t.minor ? MINOR[idx] : MAJOR[idx]);
}

Samples render(const Tune& t) {
  const double beat = 60.0 / t.bpm;
  Samples s(static_cast<size_t>(t.beats * beat * RATE), 0.0f);
  const int halves = t.beats * 2;
  for (int i = 0; i < halves; ++i) {
    const int step = t.melody[static_cast<size_t>(i) % t.melody.size()];
    if (step == -99) continue;
    note(s, scale_note(t, step) + 12, i * beat / 2, beat / 2 * 0.9, t.lead, 0.22f, 2.5);
  }
  const int bars = t.beats / 4;
  for (int b = 0; b < bars; ++b) {
    const int c = t.chords[static_cast<size_t>(b) % t.chords.size()];
    for (int k = 0; k < 4; ++k) {
      note(s, scale_note(t, c) - 12, (b * 4 + k) * beat, beat * 0.8, t.bass, 0.18f, 1.5);
    }
    // A soft pad of the chord's third and fifth.
    note(s, scale_note(t, c + 2), b * 4 * beat, 4 * beat * 0.95, Wave::SINE, 0.06f, 0.3);
    note(s, scale_note(t, c + 4), b * 4 * beat, 4 * beat * 0.95, Wave::SINE, 0.06f, 0.3);
  }
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  if (peak > 0) {
    for (float& v : s) v *= 0.5f / peak;
  }
  return s;
}

std::vector<Tune> tunes() {
  const int R = -99;
  return {
      {"dunia_hari_kerja", 100, 16, 60, false, Wave::PLUCK, Wave::TRIANGLE,
       {0, 2, 4, 2, 5, 4, 2, R, 4, 5, 7, 5, 4, 2, 0, R}, {0, 3, 4, 0}},
      {"dunia_akhir_pekan", 112, 20, 67, false, Wave::PLUCK, Wave::TRIANGLE,
       {4, R, 4, 5, 7, 5, 4, 2, 0, 2, 4, R, 2, 1, 0, R}, {0, 5, 3, 4, 0}},
      {"malam", 72, 12, 57, true, Wave::SINE, Wave::SINE,
       {0, R, 2, R, 4, R, 2, R, 6, R, 4, R, 2, R, 0, R}, {0, 5, 3}},
      {"minigame_santai", 96, 16, 65, false, Wave::TRIANGLE, Wave::SINE,
       {0, 4, 2, 4, 0, 4, 2, 4, 1, 5, 3, 5, 1, 5, 3, 5}, {0, 3, 1, 4}},
      {"warung", 120, 20, 62, false, Wave::SQUARE, Wave::TRIANGLE,
       {0, 2, 4, 7, 4, 2, 0, R, 3, 5, 7, 5, 4, 2, 1, R}, {0, 3, 4, 4, 0}},
      {"bola", 132, 20, 64, true, Wave::SQUARE, Wave::SQUARE,
       {0, 0, 4, 0, 6, 4, 3, 2, 0, 0, 4, 0, 7, 6, 4, R}, {0, 5, 6, 4, 0}},
      {"acara_kampung", 126, 20, 60, false, Wave::PLUCK, Wave::TRIANGLE,
       {7, 4, 5, 7, 9, 7, 5, 4, 2, 4, 5, 4, 2, 1, 0, R}, {0, 3, 4, 0, 4}},
      {"cutscene_a", 80, 12, 62, true, Wave::SINE, Wave::SINE,
       {4, R, 3, R, 2, R, 0, R, 1, R, 2, R, 4, R, R, R}, {0, 3, 4}},
      {"cutscene_b", 84, 12, 65, false, Wave::TRIANGLE, Wave::SINE,
       {0, R, 4, R, 5, R, 4, 2, 3, R, 2, R, 1, R, R, R}, {0, 5, 3}},
  };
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
  for (const Tune& t : tunes()) {
    Samples s = render(t);
    std::filesystem::path path = dir / (std::string(t.name) + ".ogg");
    if (!tools::write_ogg(path, s, RATE, -0.1f, serial++)) {
      std::fprintf(stderr, "gen_music: cannot write %s\n", path.string().c_str());
      ++failed;
      continue;
    }
    std::printf("%s  %.2f s\n", path.string().c_str(), static_cast<double>(s.size()) / RATE);
  }
  return failed ? 1 : 0;
}
