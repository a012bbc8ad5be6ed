// Sound effects: writes assets/sfx/<name>.ogg for every effect the game plays. Each is a
// recipe of physical-ish pieces: struck bodies as sums of damped modes (coins, glass, plates,
// the wok, a hammer on a nail), shaped and filtered noise (footsteps on soil, leaves, paper,
// hot oil, splashes, a door's creak), a formant voice (the cat, the hen), and a few General
// MIDI sounds played through FluidSynth (the crowd's applause, the glockenspiel of a small
// win). Every sound fades in and out so it never clicks, is brought to one loudness (the
// loudest 100 ms at -18 LUFS, K-weighted) with peaks under -1.5 dBFS, and is written as
// 44.1 kHz mono Vorbis. The output is the same on every run.
//
// Needs (by hand; the game and CI do not): apt-get install libfluidsynth-dev fluid-soundfont-gm
// libvorbis-dev. Build and run from the repository root:
//   g++ -std=c++20 -O2 tools/gen_sounds.cpp -o /tmp/gen_sounds
//       $(pkg-config --cflags --libs fluidsynth vorbisenc vorbis ogg)
//   /tmp/gen_sounds assets/sfx [/usr/share/sounds/sf2/FluidR3_GM.sf2]

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "audio_mix.hpp"
#include "ogg_writer.hpp"

namespace {

constexpr int RATE = 44100;
constexpr double PI = 3.14159265358979323846;
constexpr double TARGET_LUFS = -18.0;
constexpr double CEILING_DB = -1.5;

using Samples = std::vector<float>;

std::string g_font = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

size_t frames_of(double seconds) { return static_cast<size_t>(std::lround(seconds * RATE)); }

// Same noise on every run: xorshift seeded from the sound's name.
struct Rng {
  uint32_t state;
  explicit Rng(const std::string& name) : state(2166136261u) {
    for (unsigned char c : name) state = (state ^ c) * 16777619u;
    if (state == 0) state = 1;
  }
  double next() {  // 0..1
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<double>(state) / 4294967296.0;
  }
  double range(double a, double b) { return a + (b - a) * next(); }
  double white() { return 2 * next() - 1; }
};

// A state-variable filter whose cutoff may change every sample.
struct Svf {
  double ic1 = 0, ic2 = 0;
  double low = 0, band = 0, high = 0;
  void run(double x, double hz, double q) {
    const double g = std::tan(PI * std::min(hz, 0.45 * RATE) / RATE), k = 1.0 / q;
    const double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
    const double v3 = x - ic2, v1 = a1 * ic1 + a2 * v3, v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    low = v2;
    band = v1;
    high = x - k * v1 - v2;
  }
};

void add(Samples& out, const Samples& in, double at, double gain = 1.0) {
  const size_t start = frames_of(at);
  if (out.size() < start + in.size()) out.resize(start + in.size());
  for (size_t i = 0; i < in.size(); ++i) out[start + i] += static_cast<float>(in[i] * gain);
}

struct Mode {
  double hz, amp, decay;  // decay: seconds to fall by 1/e
};

// A struck body: damped sines with a soft 0.5 ms onset so the strike has no click.
Samples modal(const std::vector<Mode>& modes, double seconds) {
  Samples s(frames_of(seconds));
  for (const Mode& m : modes) {
    for (size_t i = 0; i < s.size(); ++i) {
      const double t = static_cast<double>(i) / RATE;
      const double onset = std::min(1.0, t / 0.0005);
      s[i] += static_cast<float>(m.amp * onset * std::exp(-t / m.decay) * std::sin(2 * PI * m.hz * t));
    }
  }
  return s;
}

// Noise through a band that may move: hz(t) and the envelope env(t).
Samples band_noise(Rng& r, double seconds, const std::function<double(double)>& hz, double q,
                   const std::function<double(double)>& env, int kind = 1) {
  Samples s(frames_of(seconds));
  Svf f;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    f.run(r.white(), hz(t), q);
    const double v = kind == 0 ? f.low : kind == 1 ? f.band : f.high;
    s[i] = static_cast<float>(v * env(t));
  }
  return s;
}

// Attack then an exponential fall.
std::function<double(double)> ad(double attack, double decay) {
  return [=](double t) { return t < attack ? t / attack : std::exp(-(t - attack) / decay); };
}

// A sine gliding from f0 to f1 (exponentially) under an attack/decay envelope.
Samples glide(double f0, double f1, double seconds, double attack, double decay, double harmonics = 0) {
  Samples s(frames_of(seconds));
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double f = f0 * std::pow(f1 / f0, std::min(1.0, t / seconds));
    phase += f / RATE;
    const double e = t < attack ? t / attack : std::exp(-(t - attack) / decay);
    s[i] = static_cast<float>(e * (std::sin(2 * PI * phase) + harmonics * std::sin(6 * PI * phase)));
  }
  return s;
}

// A bubble: a short sine whose pitch rises as it closes.
Samples bubble(double hz, double seconds) { return glide(hz, hz * 1.6, seconds, 0.002, seconds / 3); }

// A voiced sound: harmonics of a gliding pitch through two moving formants, with breath.
Samples voice(Rng& r, double seconds, const std::function<double(double)>& pitch,
              const std::function<double(double)>& f1, const std::function<double(double)>& f2,
              const std::function<double(double)>& env, double breath = 0.08) {
  Samples s(frames_of(seconds));
  Svf a, b;
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double p = pitch(t);
    phase += p / RATE;
    double src = 0;
    for (int h = 1; h * p < 8000 && h < 40; ++h) src += std::sin(2 * PI * h * phase) / h;
    src += breath * r.white();
    a.run(src, f1(t), 6);
    b.run(src, f2(t), 8);
    s[i] = static_cast<float>((a.band + 0.6 * b.band) * env(t));
  }
  return s;
}

// Crackles of hot oil: short bright pops at `rate(t)` a second.
Samples crackle(Rng& r, double seconds, const std::function<double(double)>& rate, double gain) {
  Samples s(frames_of(seconds));
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    if (r.next() < rate(t) / RATE) {
      const double len = r.range(0.002, 0.008);
      Samples pop = band_noise(r, len, [hz = r.range(2500, 7000)](double) { return hz; }, 1.5, ad(0.0003, len / 3));
      add(s, pop, t, gain * r.range(0.3, 1.0));
    }
  }
  return s;
}

// Sounds of the General MIDI set through FluidSynth, mixed to mono.
struct Note {
  double at, length;
  int key, velocity;
};
Samples gm(int program, bool drums, const std::vector<Note>& notes, double seconds) {
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", RATE);
  fluid_settings_setnum(settings, "synth.gain", 0.5);
  fluid_settings_setint(settings, "synth.reverb.active", 0);
  fluid_settings_setint(settings, "synth.chorus.active", 0);
  fluid_settings_setint(settings, "synth.cpu-cores", 1);
  fluid_synth_t* synth = new_fluid_synth(settings);
  if (fluid_synth_sfload(synth, g_font.c_str(), 1) == FLUID_FAILED) {
    std::fprintf(stderr, "gen_sounds: cannot load %s\n", g_font.c_str());
    std::exit(1);
  }
  const int ch = drums ? 9 : 0;
  if (drums) fluid_synth_bank_select(synth, ch, 128);
  fluid_synth_program_change(synth, ch, program);
  struct Ev {
    double t;
    int key, vel;
  };
  std::vector<Ev> evs;
  for (const Note& n : notes) {
    evs.push_back({n.at, n.key, n.velocity});
    evs.push_back({n.at + n.length, n.key, 0});
  }
  std::stable_sort(evs.begin(), evs.end(), [](const Ev& a, const Ev& b) { return a.t < b.t; });
  const size_t total = frames_of(seconds);
  std::vector<float> l(total), r(total);
  size_t done = 0;
  auto run_to = [&](size_t f) {
    f = std::min(f, total);
    while (done < f) {
      int n = static_cast<int>(std::min<size_t>(f - done, 512));
      fluid_synth_write_float(synth, n, l.data() + done, 0, 1, r.data() + done, 0, 1);
      done += static_cast<size_t>(n);
    }
  };
  for (const Ev& e : evs) {
    run_to(frames_of(e.t));
    if (e.vel) fluid_synth_noteon(synth, ch, e.key, e.vel);
    else fluid_synth_noteoff(synth, ch, e.key);
  }
  run_to(total);
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  Samples s(total);
  for (size_t i = 0; i < total; ++i) s[i] = 0.5f * (l[i] + r[i]);
  return s;
}

// --- Pieces used by several sounds ---------------------------------------------------------

Samples coin_hit(double base, double gain) {
  return modal({{base, 1.0 * gain, 0.30}, {base * 1.52, 0.7 * gain, 0.22}, {base * 2.36, 0.5 * gain, 0.15},
                {base * 3.09, 0.35 * gain, 0.10}, {base * 4.11, 0.2 * gain, 0.07}},
               0.7);
}

Samples footstep(Rng& r, double thump_hz) {
  Samples s = glide(thump_hz * 1.3, thump_hz, 0.09, 0.003, 0.03);
  for (float& v : s) v *= 0.8f;
  // Soil and grit: a band of noise, grainy.
  Samples grit = band_noise(r, 0.14, [](double t) { return 2200 - 6000 * t; }, 0.9, ad(0.004, 0.04));
  for (float& v : grit) v *= static_cast<float>(r.next() < 0.6 ? 1.0 : 0.25);
  add(s, grit, 0.002, 1.6);
  return s;
}

Samples splash(Rng& r, double seconds, double size) {
  Samples s = band_noise(r, 0.03, [](double) { return 1500; }, 0.7, ad(0.001, 0.008));
  for (float& v : s) v *= static_cast<float>(2.0 * size);
  add(s, band_noise(r, seconds, [&](double t) { return 4200 * std::exp(-t * 4) + 700; }, 0.8, ad(0.008, seconds / 4), 0),
      0.005, 1.4 * size);
  for (int k = 0; k < static_cast<int>(14 * size); ++k) {
    add(s, bubble(r.range(1100, 3200), r.range(0.012, 0.03)), r.range(0.04, seconds * 0.8), r.range(0.1, 0.35));
  }
  return s;
}

Samples sizzle(Rng& r, double seconds, double crackles_per_s, double hiss) {
  Samples s = band_noise(r, seconds, [](double) { return 5200; }, 0.5, [](double) { return 1.0; }, 2);
  for (size_t i = 0; i < s.size(); ++i) s[i] *= static_cast<float>(hiss * (0.8 + 0.2 * std::sin(i * 0.0013)));
  add(s, crackle(r, seconds, [=](double) { return crackles_per_s; }, 1.0), 0);
  return s;
}

// --- The effects -----------------------------------------------------------------------------

struct Recipe {
  const char* name;
  std::function<Samples(Rng&)> make;
};

std::vector<Recipe> recipes() {
  return {
      // The UI tap: a soft wooden tock.
      {"tap", [](Rng& r) {
         Samples s = modal({{1750, 1.0, 0.012}, {3050, 0.3, 0.006}}, 0.08);
         add(s, band_noise(r, 0.006, [](double) { return 4000; }, 1, ad(0.0005, 0.0015)), 0, 0.6);
         return s;
       }},
      // A letter of dialogue typed: a tiny key click.
      {"ketik", [](Rng& r) {
         Samples s = modal({{3800, 0.6, 0.005}, {5200, 0.3, 0.003}}, 0.045);
         add(s, band_noise(r, 0.004, [](double) { return 6000; }, 1, ad(0.0003, 0.001), 2), 0, 0.5);
         return s;
       }},
      // Coins: two clinking together.
      {"coin", [](Rng& r) {
         Samples s = coin_hit(2960, 1.0);
         add(s, coin_hit(3480, 0.6), 0.085);
         add(s, band_noise(r, 0.004, [](double) { return 7000; }, 1, ad(0.0003, 0.001)), 0, 0.5);
         return s;
       }},
      // Banknotes counted: four quick flicks of paper.
      {"uang_cash", [](Rng& r) {
         Samples s;
         for (int k = 0; k < 4; ++k) {
           const double len = 0.07;
           add(s, band_noise(r, len, [c = r.range(2800, 4000)](double t) { return c - 8000 * t; }, 1.2, ad(0.002, 0.022)),
               0.11 * k + r.range(0, 0.01), 1.0);
           add(s, band_noise(r, 0.03, [](double) { return 900; }, 1.0, ad(0.001, 0.008)), 0.11 * k, 0.5);
         }
         return s;
       }},
      // The QR payment accepted: the terminal's two beeps.
      {"qris_ok", [](Rng&) {
         Samples s = glide(2093, 2093, 0.09, 0.003, 1.0, 0.08);
         for (size_t i = frames_of(0.08); i < s.size(); ++i) s[i] *= static_cast<float>(std::max(0.0, 1 - (i - frames_of(0.08)) / 440.0));
         Samples b = glide(2637, 2637, 0.14, 0.003, 1.0, 0.08);
         for (size_t i = frames_of(0.12); i < b.size(); ++i) b[i] *= static_cast<float>(std::max(0.0, 1 - (i - frames_of(0.12)) / 880.0));
         add(s, b, 0.13);
         return s;
       }},
      // Confetti at a win: a party popper, then the crowd cheering and clapping.
      {"confetti", [](Rng& r) {
         Samples s = band_noise(r, 0.04, [](double) { return 3000; }, 0.6, ad(0.0008, 0.01), 2);
         for (float& v : s) v *= 2.5f;
         add(s, glide(160, 70, 0.08, 0.001, 0.025), 0, 0.7);
         add(s, gm(126, false, {{0.05, 1.1, 60, 115}, {0.05, 1.1, 64, 100}}, 1.5), 0.0, 1.0);
         // Voices: a handful of rising "yeay"s.
         for (int k = 0; k < 6; ++k) {
           const double p0 = r.range(260, 420), len = r.range(0.45, 0.7);
           add(s, voice(r, len, [=](double t) { return p0 * (1 + 0.35 * std::min(1.0, t / 0.2)); },
                        [](double t) { return 600 + 300 * std::min(1.0, t / 0.15); },
                        [](double t) { return 1800 + 500 * std::min(1.0, t / 0.15); },
                        [=](double t) { return std::min(1.0, t / 0.04) * std::exp(-t / (len * 0.6)); }),
               r.range(0.06, 0.25), 0.15);
         }
         return s;
       }},
      // The line cast: a rod's whoosh and the reel spinning free.
      {"fish_cast", [](Rng& r) {
         Samples s = band_noise(r, 0.5, [](double t) { return 500 + 4000 * t; }, 2.0,
                                [](double t) { return std::sin(PI * std::min(1.0, t / 0.45)); });
         for (float& v : s) v *= 1.5f;
         for (double t = 0.08; t < 0.55; t += 0.012 + 0.05 * (t - 0.08)) {
           add(s, modal({{3300, 0.12, 0.003}}, 0.01), t);
         }
         return s;
       }},
      // A bite: the float bobs under with a plop.
      {"fish_bite", [](Rng& r) {
         Samples s = glide(720, 240, 0.12, 0.002, 0.04);
         add(s, band_noise(r, 0.25, [](double) { return 900; }, 0.7, ad(0.005, 0.06), 0), 0, 0.6);
         add(s, bubble(1400, 0.02), 0.09, 0.3);
         return s;
       }},
      // The reel wound in: three ratchet clicks.
      {"fish_reel", [](Rng& r) {
         Samples s;
         for (int k = 0; k < 3; ++k) {
           add(s, modal({{2600, 0.8, 0.004}, {4100, 0.5, 0.003}, {900, 0.2, 0.006}}, 0.03), 0.042 * k);
           add(s, band_noise(r, 0.006, [](double) { return 3000; }, 1.2, ad(0.0003, 0.0015)), 0.042 * k, 0.5);
         }
         return s;
       }},
      // Landed: the fish pulled out of the water and a glockenspiel run.
      {"fish_catch", [](Rng& r) {
         Samples s = splash(r, 0.4, 0.8);
         add(s, gm(9, false, {{0, 0.3, 79, 100}, {0.07, 0.3, 83, 100}, {0.14, 0.3, 86, 105}, {0.21, 0.5, 91, 110}}, 0.95),
             0.05, 1.4);
         return s;
       }},
      // Got away: a small splash and a falling sigh of a tone.
      {"fish_escape", [](Rng& r) {
         Samples s = splash(r, 0.3, 0.5);
         add(s, gm(45, false, {{0, 0.2, 67, 95}, {0.12, 0.2, 63, 90}, {0.24, 0.35, 58, 90}}, 0.6), 0.06, 1.2);
         return s;
       }},
      // Something dropped into water.
      {"fish_splash", [](Rng& r) { return splash(r, 0.6, 1.0); }},
      // Leaves and grass pushed aside.
      {"semak", [](Rng& r) {
         Samples s;
         for (int k = 0; k < 9; ++k) {
           const double len = r.range(0.03, 0.07);
           add(s, band_noise(r, len, [c = r.range(2500, 6000)](double) { return c; }, 0.8,
                             [len](double t) { return std::sin(PI * t / len); }),
               r.range(0, 0.3), r.range(0.5, 1.0));
         }
         add(s, band_noise(r, 0.35, [](double) { return 800; }, 0.7, [](double t) { return std::sin(PI * t / 0.35); }), 0, 0.3);
         return s;
       }},
      // A hammer on a nail in wood.
      {"palu", [](Rng& r) {
         Samples s = modal({{2450, 0.7, 0.12}, {5300, 0.35, 0.06}, {7900, 0.2, 0.03}}, 0.35);
         add(s, modal({{180, 1.0, 0.05}, {420, 0.6, 0.04}, {950, 0.4, 0.025}}, 0.2), 0);
         add(s, band_noise(r, 0.01, [](double) { return 3500; }, 0.8, ad(0.0003, 0.002)), 0, 1.0);
         return s;
       }},
      // The cat: "meong".
      {"meong", [](Rng& r) {
         const double len = 0.62;
         return voice(r, len, [](double t) { return 520 + 260 * std::sin(PI * std::min(1.0, t / 0.5)) - 120 * t; },
                      [](double t) { return t < 0.08 ? 400 + 4000 * t : 720 + 380 * std::sin(PI * std::min(1.0, (t - 0.08) / 0.45)); },
                      [](double t) { return 1500 + 700 * std::sin(PI * std::min(1.0, t / 0.4)); },
                      [len](double t) { return std::min(1.0, t / 0.06) * std::min(1.0, (len - t) / 0.2); }, 0.12);
       }},
      // The hen: "petok, petok".
      {"ayam", [](Rng& r) {
         Samples s;
         const double at[] = {0, 0.14, 0.3};
         for (int k = 0; k < 3; ++k) {
           const double len = k == 2 ? 0.16 : 0.08, p0 = k == 2 ? 620 : 480;
           add(s, voice(r, len, [=](double t) { return p0 * (1 - 0.3 * t / len); }, [](double) { return 1100; },
                        [](double) { return 2600; }, [len](double t) { return std::min(1.0, t / 0.006) * std::exp(-t / (len / 2.5)); }, 0.2),
               at[k]);
         }
         return s;
       }},
      // Footsteps on the village's packed soil, one for each foot.
      {"langkah_a", [](Rng& r) { return footstep(r, 95); }},
      {"langkah_b", [](Rng& r) { return footstep(r, 82); }},
      // Tea poured into a glass: a stream and small bubbles (played over and over while pouring).
      {"tuang", [](Rng& r) {
         const double len = 0.34;
         Samples s = band_noise(r, len, [&r](double) { return 1200 + 300 * r.white(); }, 1.5, [len](double t) { return std::sin(PI * t / len); });
         for (int k = 0; k < 11; ++k) add(s, bubble(r.range(600, 1400), r.range(0.015, 0.035)), r.range(0.02, len - 0.05), 0.3);
         return s;
       }},
      // Oil poured into the wok: a thick glug, then its first hiss.
      {"minyak_tuang", [](Rng& r) {
         Samples s;
         for (int k = 0; k < 6; ++k) add(s, bubble(r.range(180, 380), r.range(0.05, 0.09)), 0.07 * k + r.range(0, 0.02), 0.8);
         Samples hiss = sizzle(r, 0.5, 30, 0.35);
         for (size_t i = 0; i < hiss.size(); ++i) hiss[i] *= static_cast<float>(std::min(1.0, i / (0.15 * RATE)));
         add(s, hiss, 0.3);
         return s;
       }},
      // Filled just right: a bright little ding.
      {"tuang_pas", [](Rng&) { return gm(9, false, {{0, 0.4, 84, 105}, {0.09, 0.6, 91, 110}}, 0.75); }},
      // Rice scooped onto the plate: a soft pat and grains.
      {"nasi_taruh", [](Rng& r) {
         Samples s = glide(190, 140, 0.08, 0.003, 0.03);
         for (int k = 0; k < 40; ++k) {
           add(s, band_noise(r, 0.004, [c = r.range(1800, 4500)](double) { return c; }, 2, ad(0.0004, 0.001)),
               r.range(0, 0.18), r.range(0.05, 0.25) * std::exp(-k / 20.0));
         }
         return s;
       }},
      // A side dish set on the plate: a ceramic clack, three pitches.
      {"lauk_taruh_a", [](Rng& r) {
         Samples s = modal({{2100, 0.6, 0.04}, {3400, 0.4, 0.03}, {5200, 0.2, 0.02}}, 0.25);
         add(s, glide(230, 180, 0.06, 0.002, 0.02), 0, 0.7);
         add(s, band_noise(r, 0.006, [](double) { return 4000; }, 1, ad(0.0004, 0.0015)), 0, 0.4);
         return s;
       }},
      {"lauk_taruh_b", [](Rng& r) {
         Samples s = modal({{2350, 0.6, 0.04}, {3800, 0.4, 0.03}, {5800, 0.2, 0.02}}, 0.25);
         add(s, glide(250, 190, 0.06, 0.002, 0.02), 0, 0.7);
         add(s, band_noise(r, 0.006, [](double) { return 4200; }, 1, ad(0.0004, 0.0015)), 0, 0.4);
         return s;
       }},
      {"lauk_taruh_c", [](Rng& r) {
         Samples s = modal({{1900, 0.6, 0.045}, {3100, 0.4, 0.03}, {4700, 0.2, 0.02}}, 0.25);
         add(s, glide(210, 160, 0.06, 0.002, 0.02), 0, 0.7);
         add(s, band_noise(r, 0.006, [](double) { return 3800; }, 1, ad(0.0004, 0.0015)), 0, 0.4);
         return s;
       }},
      // Food into hot oil: the sizzle bursts up and settles.
      {"goreng_masuk", [](Rng& r) {
         const double len = 1.2;
         Samples s = sizzle(r, len, 0, 1.0);
         add(s, crackle(r, len, [](double t) { return 400 * std::exp(-t * 3) + 40; }, 1.2), 0);
         for (size_t i = 0; i < s.size(); ++i) {
           const double t = static_cast<double>(i) / RATE;
           s[i] *= static_cast<float>(std::min(1.0, t / 0.015) * (0.35 + 0.65 * std::exp(-t * 2.5)));
         }
         return s;
       }},
      // Frying goes on: a steady sizzle that fades in and out, so its repeats overlap smoothly.
      {"goreng_desis", [](Rng& r) {
         const double len = 1.95;
         Samples s = sizzle(r, len, 45, 0.7);
         for (size_t i = 0; i < s.size(); ++i) {
           const double t = static_cast<double>(i) / RATE;
           s[i] *= static_cast<float>(std::min(1.0, t / 0.25) * std::min(1.0, (len - t) / 0.45));
         }
         return s;
       }},
      // Done frying: the spatula taps the wok's rim twice.
      {"goreng_matang", [](Rng&) {
         Samples s = modal({{1250, 0.8, 0.45}, {2930, 0.5, 0.3}, {4710, 0.3, 0.18}, {6800, 0.15, 0.1}}, 0.8);
         Samples again = modal({{1250, 0.5, 0.45}, {2930, 0.3, 0.3}, {4710, 0.2, 0.18}, {6800, 0.1, 0.1}}, 0.7);
         add(s, again, 0.16);
         return s;
       }},
      // An ice cube into the glass: a clink, then a plop.
      {"es_plung", [](Rng& r) {
         Samples s = modal({{2900, 0.6, 0.09}, {4350, 0.4, 0.06}, {6150, 0.25, 0.04}}, 0.3);
         add(s, glide(950, 380, 0.09, 0.002, 0.03), 0.05, 0.7);
         for (int k = 0; k < 4; ++k) add(s, bubble(r.range(900, 1800), 0.02), r.range(0.1, 0.3), 0.2);
         return s;
       }},
      // A wooden door: a creak on its hinge and the latch.
      {"pintu", [](Rng& r) {
         Samples s(frames_of(0.5));
         Svf a, b;
         double phase = 0;
         for (size_t i = 0; i < s.size(); ++i) {
           const double t = static_cast<double>(i) / RATE;
           const double rate = 38 + 20 * std::sin(PI * t / 0.5) + 6 * r.white();
           phase += rate / RATE;
           double pulse = 0;
           if (phase >= 1) {
             phase -= 1;
             pulse = 1.0;
           }
           a.run(pulse, 620, 12);
           b.run(pulse, 1450, 15);
           s[i] = static_cast<float>((a.band + 0.7 * b.band) * std::sin(PI * t / 0.5) * 3);
         }
         add(s, modal({{1800, 0.5, 0.015}, {3200, 0.3, 0.01}}, 0.06), 0.52);
         add(s, glide(140, 100, 0.12, 0.002, 0.04), 0.52, 0.9);
         return s;
       }},
  };
}

// The loudest 100 ms, K-weighted (both ears hear the mono sound): how loud an effect sounds.
double loudest_100ms(const Samples& mono) {
  tools::Biquad shelf, pass;
  tools::k_weighting(RATE, shelf, pass);
  std::vector<double> sum(mono.size() + 1, 0.0);
  for (size_t i = 0; i < mono.size(); ++i) {
    const double y = pass.run(shelf.run(mono[i]));
    sum[i + 1] = sum[i] + y * y;
  }
  const size_t win = std::min(frames_of(0.1), mono.size());
  double best = 0;
  for (size_t at = 0; at + win <= mono.size(); at += 32) best = std::max(best, (sum[at + win] - sum[at]) / win);
  return best > 0 ? -0.691 + 10 * std::log10(2 * best) : -INFINITY;
}

void finish(Samples& s) {
  // Fades: 1 ms in, 20 ms out, so no sound starts or stops on a jump.
  const size_t in = frames_of(0.001), out = std::min(frames_of(0.02), s.size() / 2);
  for (size_t i = 0; i < in && i < s.size(); ++i) s[i] *= static_cast<float>(i) / in;
  for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / out;
  const double db = TARGET_LUFS - loudest_100ms(s);
  const float k = static_cast<float>(std::pow(10.0, db / 20.0));
  for (float& v : s) v *= k;
  Samples st(s.size() * 2);
  for (size_t i = 0; i < s.size(); ++i) st[2 * i] = st[2 * i + 1] = s[i];
  tools::limit(st, RATE, std::pow(10.0, CEILING_DB / 20.0), false, 0.002, 0.05);
  for (size_t i = 0; i < s.size(); ++i) s[i] = st[2 * i];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [SOUNDFONT]\n", argv[0]);
    return 2;
  }
  std::filesystem::path dir = argv[1];
  if (argc > 2) g_font = argv[2];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  int serial = 1;
  int failed = 0;
  for (const Recipe& r : recipes()) {
    Rng rng(r.name);
    Samples s = r.make(rng);
    finish(s);
    std::filesystem::path path = dir / (std::string(r.name) + ".ogg");
    if (!tools::write_ogg(path, s, RATE, 0.4f, serial++)) {
      std::fprintf(stderr, "gen_sounds: cannot write %s\n", path.string().c_str());
      ++failed;
      continue;
    }
    double peak = 0;
    for (float v : s) peak = std::max(peak, static_cast<double>(std::fabs(v)));
    std::printf("%-14s %.2f s  loudest %5.1f LUFS  peak %5.1f dBFS\n", r.name, static_cast<double>(s.size()) / RATE,
                loudest_100ms(s), 20 * std::log10(peak));
  }
  return failed ? 1 : 0;
}
