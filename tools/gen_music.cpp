// Music: renders every track written in tools/music/<name>.json to assets/audio/<name>.ogg with
// FluidSynth and a General MIDI sound font. The scores are data (see tools/music/README.md for
// the notation: kepatihan digits on slendro, pelog and other scales, drum letters, sections
// and a form); this tool only plays them. Each track is rendered with a tail that is folded
// back onto its start, so notes and reverb ringing past the end sound over the start as they
// do when the track loops, then brought to -16 LUFS integrated (ITU-R BS.1770, measured round
// the loop) with peaks limited under -1.5 dBFS, and written as 44.1 kHz stereo Ogg Vorbis at
// quality 3. The same scores and sound font give the same files on every run.
//
// Needs (by hand; the game and CI do not): apt-get install libfluidsynth-dev fluid-soundfont-gm
// nlohmann-json3-dev libvorbis-dev. Build and run from the repository root:
//   g++ -std=c++20 -O2 tools/gen_music.cpp -o /tmp/gen_music
//       $(pkg-config --cflags --libs fluidsynth vorbisenc vorbis ogg)
//   /tmp/gen_music tools/music assets/audio [/usr/share/sounds/sf2/FluidR3_GM.sf2] [name ...]
// Naming tracks renders only those.

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "audio_mix.hpp"
#include "ogg_writer.hpp"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int RATE = 44100;
constexpr double TAIL_SECONDS = 6.0;
constexpr double TARGET_LUFS = -16.0;
constexpr double CEILING_DB = -1.5;
constexpr float QUALITY = 0.3f;  // Vorbis quality 3
constexpr int DRUM_CHANNEL = 9;

// Semitones of the digits 1..7 above the key.
const std::map<std::string, std::vector<int>> SCALES = {
    // Slendro and pelog bem as the nearest equal-tempered steps (4 and 7 unused in slendro).
    {"slendro", {0, 2, 4, 5, 7, 9, 11}},
    {"pelog", {0, 1, 3, 6, 7, 8, 10}},
    {"mayor", {0, 2, 4, 5, 7, 9, 11}},
    {"minor", {0, 2, 3, 5, 7, 8, 10}},
    {"minor_harmonik", {0, 2, 3, 5, 7, 8, 11}},
};

// Drum letters to General MIDI percussion keys.
const std::map<char, int> DRUMS = {
    {'D', 64},  // dung: low conga, the kendang's deep stroke
    {'t', 62},  // tak: muted high conga
    {'T', 63},  // open high conga
    {'b', 60},  // high bongo
    {'B', 61},  // low bongo
    {'k', 36},  // kick
    {'s', 38},  // snare
    {'c', 39},  // hand clap
    {'h', 42},  // closed hi-hat
    {'o', 46},  // open hi-hat
    {'x', 49},  // crash
    {'r', 54},  // tambourine
    {'m', 70},  // maracas (shaker)
    {'w', 76},  // high wood block
    {'W', 77},  // low wood block
    {'a', 67},  // high agogo
    {'A', 68},  // low agogo
    {'g', 56},  // cowbell
    {'l', 75},  // claves
    {'i', 81},  // open triangle
    {'j', 65},  // high timbale
    {'J', 66},  // low timbale
};

struct Rng {
  uint64_t s;
  double next() {  // 0..1
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return static_cast<double>(s >> 11) / static_cast<double>(1ull << 53);
  }
};

struct Event {
  double time;
  int order;  // offs before ons at one time
  int channel, key, velocity;  // velocity 0 is an off
};

struct Instrument {
  std::string name;
  int channel = 0;
  bool drums = false;
  int key = 60;      // digit 1 of the middle octave
  int div = 2;       // tokens per beat
  int velocity = 90;
  double legato = 0.95;
  double swing = 0;  // delay of every second token, as a part of a token
  double human = 0.006;
};

struct Track {
  std::string name;
  double bpm = 100;
  int beats_per_bar = 4;
  std::vector<int> scale;
  double seconds = 0;
  std::vector<Event> events;
};

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "gen_music: %s\n", what.c_str());
  std::exit(1);
}

std::vector<std::string> tokens_of(const json& part) {
  std::string text;
  if (part.is_string()) {
    text = part.get<std::string>();
  } else {
    for (const json& line : part) text += line.get<std::string>() + " ";
  }
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string t; in >> t;) {
    if (t != "|") out.push_back(t);
  }
  return out;
}

// One note of a token: digit, then ' (octave up) or , (octave down) marks.
int pitch_of(const std::string& note, const Instrument& ins, const std::vector<int>& scale) {
  if (note.empty() || note[0] < '1' || note[0] > '7') fail(ins.name + ": bad note '" + note + "'");
  int p = ins.key + scale[static_cast<size_t>(note[0] - '1')];
  for (size_t i = 1; i < note.size(); ++i) {
    if (note[i] == '\'') p += 12;
    else if (note[i] == ',') p -= 12;
    else if (note[i] == '#') p += 1;
    else if (note[i] == 'b') p -= 1;
    else fail(ins.name + ": bad mark in '" + note + "'");
  }
  return p;
}

Track load(const fs::path& file, uint64_t seed) {
  std::ifstream in(file);
  json j = json::parse(in);
  Track t;
  t.name = file.stem().string();
  t.bpm = j.at("bpm").get<double>();
  t.beats_per_bar = j.value("beats_per_bar", 4);
  const std::string scale = j.at("scale").get<std::string>();
  if (!SCALES.count(scale)) fail(t.name + ": unknown scale " + scale);
  t.scale = SCALES.at(scale);
  const int key = j.at("key").get<int>();
  const double beat = 60.0 / t.bpm;
  Rng rng{seed * 0x9E3779B97F4A7C15ull + 1};

  std::map<std::string, Instrument> instruments;
  int next_channel = 0;
  for (auto& [name, def] : j.at("instruments").items()) {
    Instrument ins;
    ins.name = name;
    ins.drums = def.value("drums", false);
    if (ins.drums) {
      ins.channel = DRUM_CHANNEL;
    } else {
      if (next_channel == DRUM_CHANNEL) ++next_channel;
      ins.channel = next_channel++;
    }
    ins.key = key + 12 * def.value("octave", 0);
    ins.div = def.value("div", j.value("div", 2));
    ins.velocity = def.value("velocity", 90);
    ins.legato = def.value("legato", 0.95);
    ins.swing = def.value("swing", j.value("swing", 0.0));
    ins.human = def.value("human", ins.drums ? 0.004 : 0.008);
    instruments[name] = ins;
    // Program, volume, pan, reverb and chorus go at time 0 through the channel settings below.
  }

  double at = 0;  // seconds
  for (const json& name : j.at("form")) {
    const json& sec = j.at("sections").at(name.get<std::string>());
    const int bars = sec.at("bars").get<int>();
    const double sec_beats = bars * t.beats_per_bar;
    for (auto& [part_name, part] : sec.at("parts").items()) {
      auto it = instruments.find(part_name);
      if (it == instruments.end()) fail(t.name + ": no instrument " + part_name);
      const Instrument& ins = it->second;
      const std::vector<std::string> toks = tokens_of(part);
      if (toks.empty()) continue;
      const int steps = static_cast<int>(std::lround(sec_beats * ins.div));
      const double step = beat / ins.div;
      std::vector<int> sounding;
      auto off = [&](double when) {
        for (int k : sounding) t.events.push_back({when, 0, ins.channel, k, 0});
        sounding.clear();
      };
      double last_on = 0;
      for (int s = 0; s < steps; ++s) {
        const std::string& tok = toks[static_cast<size_t>(s) % toks.size()];
        double when = at + s * step + ((s % 2) ? ins.swing * step : 0.0);
        if (tok == "-") continue;
        if (tok == ".") {
          if (!sounding.empty()) off(last_on + (when - last_on) * (ins.drums ? 1.0 : ins.legato));
          continue;
        }
        if (!sounding.empty()) off(last_on + (when - last_on) * ins.legato);
        std::string body = tok;
        int vel = ins.velocity;
        while (!body.empty() && (body.back() == '!' || body.back() == '?')) {
          vel += body.back() == '!' ? 22 : -28;
          body.pop_back();
        }
        // Strong beats lean in a little; every note varies a touch, as a player's would.
        if (s % (ins.div * t.beats_per_bar) == 0) vel += 6;
        vel += static_cast<int>(std::lround((rng.next() - 0.5) * 12));
        vel = std::clamp(vel, 1, 127);
        when += (rng.next() - 0.5) * 2 * ins.human;
        when = std::max(0.0, when);
        std::vector<std::string> notes;
        for (size_t p = 0, q; p <= body.size(); p = q + 1) {
          q = body.find('+', p);
          if (q == std::string::npos) q = body.size();
          notes.push_back(body.substr(p, q - p));
        }
        for (const std::string& n : notes) {
          int k;
          if (ins.drums) {
            if (n.size() != 1 || !DRUMS.count(n[0])) fail(t.name + ": bad drum '" + n + "'");
            k = DRUMS.at(n[0]);
          } else {
            k = pitch_of(n, ins, t.scale);
          }
          t.events.push_back({when, 1, ins.channel, k, vel});
          sounding.push_back(k);
        }
        last_on = when;
      }
      const double end = at + sec_beats * beat;
      if (!sounding.empty()) off(ins.drums ? end : last_on + (end - last_on) * ins.legato);
    }
    at += sec_beats * beat;
  }
  t.seconds = at;
  std::stable_sort(t.events.begin(), t.events.end(), [](const Event& a, const Event& b) {
    return a.time != b.time ? a.time < b.time : a.order < b.order;
  });
  return t;
}

std::vector<float> render(const Track& t, const json& j, const std::string& font) {
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", RATE);
  fluid_settings_setnum(settings, "synth.gain", 0.3);
  fluid_settings_setint(settings, "synth.reverb.active", 1);
  fluid_settings_setint(settings, "synth.chorus.active", 1);
  fluid_settings_setint(settings, "synth.polyphony", 256);
  fluid_settings_setint(settings, "synth.cpu-cores", 1);
  const json room = j.value("reverb", json::object());
  fluid_settings_setnum(settings, "synth.reverb.room-size", room.value("room", 0.55));
  fluid_settings_setnum(settings, "synth.reverb.damp", room.value("damp", 0.4));
  fluid_settings_setnum(settings, "synth.reverb.width", room.value("width", 0.8));
  fluid_settings_setnum(settings, "synth.reverb.level", room.value("level", 0.5));
  fluid_synth_t* synth = new_fluid_synth(settings);
  if (fluid_synth_sfload(synth, font.c_str(), 1) == FLUID_FAILED) fail("cannot load " + font);

  int next_channel = 0;
  for (auto& [name, def] : j.at("instruments").items()) {
    int ch;
    if (def.value("drums", false)) {
      ch = DRUM_CHANNEL;
      fluid_synth_bank_select(synth, ch, 128);
      fluid_synth_program_change(synth, ch, def.value("program", 0));
    } else {
      if (next_channel == DRUM_CHANNEL) ++next_channel;
      ch = next_channel++;
      fluid_synth_program_change(synth, ch, def.at("program").get<int>());
    }
    fluid_synth_cc(synth, ch, 7, def.value("volume", 100));
    fluid_synth_cc(synth, ch, 10, def.value("pan", 64));
    fluid_synth_cc(synth, ch, 91, def.value("reverb", 50));
    fluid_synth_cc(synth, ch, 93, def.value("chorus", 0));
  }

  const size_t loop_frames = static_cast<size_t>(std::lround(t.seconds * RATE));
  const size_t total = loop_frames + static_cast<size_t>(TAIL_SECONDS * RATE);
  std::vector<float> left(total), right(total);
  size_t done = 0;
  auto run_to = [&](size_t frame) {
    frame = std::min(frame, total);
    while (done < frame) {
      const int n = static_cast<int>(std::min<size_t>(frame - done, 512));
      fluid_synth_write_float(synth, n, left.data() + done, 0, 1, right.data() + done, 0, 1);
      done += static_cast<size_t>(n);
    }
  };
  for (const Event& e : t.events) {
    run_to(static_cast<size_t>(std::lround(e.time * RATE)));
    if (e.velocity > 0) {
      fluid_synth_noteon(synth, e.channel, e.key, e.velocity);
    } else {
      fluid_synth_noteoff(synth, e.channel, e.key);
    }
  }
  run_to(loop_frames);
  fluid_synth_all_notes_off(synth, -1);
  run_to(total);
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);

  // What rings past the end sounds over the start when the track goes round.
  std::vector<float> st(loop_frames * 2);
  for (size_t i = 0; i < total; ++i) {
    const size_t k = i % loop_frames;
    st[2 * k] += left[i];
    st[2 * k + 1] += right[i];
  }
  return st;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: gen_music SCORES_DIR OUT_DIR [SOUNDFONT] [name ...]\n");
    return 2;
  }
  const fs::path scores = argv[1], out_dir = argv[2];
  const std::string font = argc > 3 ? argv[3] : "/usr/share/sounds/sf2/FluidR3_GM.sf2";
  std::set<std::string> only;
  for (int i = 4; i < argc; ++i) only.insert(argv[i]);
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(scores)) {
    if (e.path().extension() == ".json") files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  fs::create_directories(out_dir);
  int serial = 7001;
  for (const fs::path& file : files) {
    ++serial;
    const std::string name = file.stem().string();
    if (!only.empty() && !only.count(name)) continue;
    std::ifstream in(file);
    const json j = json::parse(in);
    Track t = load(file, static_cast<uint64_t>(serial));
    std::vector<float> st = render(t, j, font);
    const double gain = tools::master(st, RATE, TARGET_LUFS, CEILING_DB, true);
    const double lufs = tools::loudness_lufs(st, RATE, true);
    const double peak = 20 * std::log10(tools::peak_of(st));
    const fs::path path = out_dir / (name + ".ogg");
    if (!tools::write_ogg(path, st, RATE, QUALITY, serial, 2)) fail("cannot write " + path.string());
    std::printf("%-20s %6.1f s  %5.1f LUFS  peak %5.1f dBFS  gain %+5.1f dB  %7.0f KB\n", name.c_str(),
                t.seconds, lufs, peak, gain, static_cast<double>(fs::file_size(path)) / 1024);
  }
  return 0;
}
