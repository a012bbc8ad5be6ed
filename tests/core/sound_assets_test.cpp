// The committed music and effects as a player hears them: every track the music record names
// is a long stereo loop that does not clip and joins its end to its start without a jump, and
// every effect name the code plays has its file.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/music_config.hpp"
#include "engine/engine.hpp"
#include "engine/resources.hpp"

namespace {

namespace fs = std::filesystem;

struct Decoded {
  int channels = 0;
  long rate = 0;
  std::vector<int16_t> samples;  // interleaved
  double seconds() const { return channels && rate ? samples.size() / double(channels) / rate : 0; }
};

Decoded decode_file(const fs::path& path) {
  Decoded d;
  OggVorbis_File vf;
  if (ov_fopen(path.string().c_str(), &vf) != 0) return d;
  const vorbis_info* info = ov_info(&vf, -1);
  d.channels = info->channels;
  d.rate = info->rate;
  char buf[8192];
  int section = 0;
  for (long got; (got = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section)) != 0;) {
    if (got < 0) continue;
    const auto* s = reinterpret_cast<const int16_t*>(buf);
    d.samples.insert(d.samples.end(), s, s + got / 2);
  }
  ov_clear(&vf);
  return d;
}

// The biggest step between neighbouring frames of one channel over [from, to).
int biggest_step(const Decoded& d, size_t from, size_t to, int ch) {
  int most = 0;
  for (size_t i = from + 1; i < to; ++i) {
    most = std::max(most, std::abs(d.samples[2 * i + ch] - d.samples[2 * (i - 1) + ch]));
  }
  return most;
}

}  // namespace

TEST(SoundAssetsTest, EveryTrackOfTheMusicRecordIsALongCleanLoop) {
  const padaro::MusicConfig c = padaro::MusicConfig::load();
  struct Track {
    std::string path;
    double min_seconds;
  };
  // The world's and the stall's tracks play longest, so they are the longest.
  std::vector<Track> tracks = {{c.cerah_senin_kamis, 90}, {c.cerah_weekend, 90}, {c.malam, 90},
                               {c.minigame_padaro, 90},   {c.minigame_fishing, 60}, {c.minigame_bola, 60},
                               {c.acara_kampung, 60},     {c.cutscene, 60}};
  for (const std::string& t : c.cutscene_acak) tracks.push_back({t, 60});
  double total_mb = 0;
  for (const Track& t : tracks) {
    SCOPED_TRACE(t.path);
    const fs::path file = fs::path(eng::Engine::built_in_data_root()) / (t.path + ".ogg");
    ASSERT_TRUE(fs::exists(file));
    total_mb += double(fs::file_size(file)) / (1024 * 1024);
    const Decoded d = decode_file(file);
    ASSERT_EQ(d.channels, 2);
    ASSERT_EQ(d.rate, 44100);
    EXPECT_GE(d.seconds(), t.min_seconds);
    int peak = 0;
    for (int16_t v : d.samples) peak = std::max(peak, std::abs(int(v)));
    EXPECT_LT(20 * std::log10(peak / 32768.0), -1.0);

    // Round the loop: the jump from the last frame to the first is no bigger than the steps
    // the music takes on either side (a downbeat may start there, but never with a click).
    const size_t n = d.samples.size() / 2;
    const size_t few = 441;  // 10 ms
    for (int ch = 0; ch < 2; ++ch) {
      const int seam = std::abs(d.samples[ch] - d.samples[2 * (n - 1) + ch]);
      const int around = std::max(biggest_step(d, 0, few, ch), biggest_step(d, n - few, n, ch));
      EXPECT_LE(seam, around * 3 / 2 + 64) << "channel " << ch;
    }
  }
  EXPECT_LT(total_mb, 20.0);
}

TEST(SoundAssetsTest, EveryEffectTheCodePlaysHasItsFile) {
  const char* source = std::getenv("PADARO_SOURCE_DIR");
  if (!source) GTEST_SKIP() << "PADARO_SOURCE_DIR not set";
  // Names given where an effect is played: Sfx::play, the drinks' sound lists and the
  // stall's tray sounds. A name compared against (== "qris") is not one.
  const std::regex plays(R"(Sfx::play\(|_bunyi\(|bunyi\.push_back\(|BUNYI\{)");
  const std::regex literal(R"re((==\s*)?"([a-z0-9_]+)")re");
  std::set<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(fs::path(source) / "src")) {
    if (e.path().extension() != ".cpp" && e.path().extension() != ".hpp") continue;
    std::ifstream in(e.path());
    for (std::string line; std::getline(in, line);) {
      std::smatch at;
      if (!std::regex_search(line, at, plays)) continue;
      const std::string rest = at.suffix();
      for (std::sregex_iterator it(rest.begin(), rest.end(), literal), end; it != end; ++it) {
        if (!(*it)[1].matched) names.insert((*it)[2]);
      }
    }
  }
  EXPECT_GE(names.size(), 25u);
  for (const char* known : {"coin", "qris_ok", "goreng_desis", "fish_reel", "langkah_a", "es_plung", "lauk_taruh_c"}) {
    EXPECT_TRUE(names.count(known)) << known;
  }
  for (const std::string& name : names) {
    EXPECT_TRUE(eng::Resources::exists("assets/sfx/" + name + ".ogg")) << name;
  }
}
