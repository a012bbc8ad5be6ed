#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/audio_player.hpp"
#include "engine/audio_server.hpp"
#include "engine/audio_stream.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "engine/tween.hpp"
#include "support/temp_data_root.hpp"
#include "support/test_game.hpp"

using namespace eng;

namespace {

constexpr int RATE = AudioServer::MIX_RATE;

// A stereo ramp, so that resampled copies can be checked sample by sample.
AudioStream::Ref ramp(double seconds, std::string path = {}) {
  const size_t frames = static_cast<size_t>(seconds * RATE);
  std::vector<int16_t> s(frames * 2);
  for (size_t i = 0; i < frames; ++i) {
    s[2 * i] = static_cast<int16_t>(i % 20000);
    s[2 * i + 1] = static_cast<int16_t>(-static_cast<int>(i % 20000));
  }
  return AudioStream::from_frames(std::move(s), std::move(path));
}

// A mono 16-bit WAV file of `frames` samples at `rate`.
std::string wav_bytes(int rate, uint32_t frames) {
  auto u32 = [](std::string& o, uint32_t v) { o.append(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](std::string& o, uint16_t v) { o.append(reinterpret_cast<const char*>(&v), 2); };
  std::string o = "RIFF";
  u32(o, 36 + frames * 2);
  o += "WAVEfmt ";
  u32(o, 16);
  u16(o, 1);  // PCM
  u16(o, 1);  // mono
  u32(o, static_cast<uint32_t>(rate));
  u32(o, static_cast<uint32_t>(rate * 2));
  u16(o, 2);
  u16(o, 16);
  o += "data";
  u32(o, frames * 2);
  for (uint32_t i = 0; i < frames; ++i) u16(o, static_cast<uint16_t>((i % 64) * 256));
  return o;
}

}  // namespace

// --- Buses -------------------------------------------------------------------------------------

class AudioBusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AudioServer::reset();
    AudioServer::add_bus("BGM");
    AudioServer::add_bus("SFX");
  }
  void TearDown() override { AudioServer::reset(); }
};

TEST_F(AudioBusTest, DecibelConversions) {
  struct Case {
    double db, linear;
  };
  const Case cases[] = {{0, 1}, {-6.0206, 0.5}, {-20, 0.1}, {-60, 0.001}, {6.0206, 2.0}};
  for (const Case& c : cases) {
    EXPECT_NEAR(AudioServer::db_to_linear(c.db), c.linear, 1e-4) << c.db;
    EXPECT_NEAR(AudioServer::linear_to_db(c.linear), c.db, 1e-3) << c.linear;
  }
  EXPECT_EQ(AudioServer::linear_to_db(0), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(AudioServer::db_to_linear(-std::numeric_limits<double>::infinity()), 0.0);
}

TEST_F(AudioBusTest, GainFollowsVolumeMuteAndMaster) {
  struct Case {
    const char* what;
    double master_db;
    bool master_mute;
    double bus_db;
    bool bus_mute;
    double gain;
  };
  const Case cases[] = {
      {"unity", 0, false, 0, false, 1.0},
      {"half", 0, false, -6.0206, false, 0.5},
      {"master scales", -6.0206, false, -6.0206, false, 0.25},
      {"bus muted", 0, false, 0, true, 0.0},
      {"master muted", 0, true, 0, false, 0.0},
      {"at the silence floor", 0, false, -60, false, 0.0},
      {"just above it", 0, false, -59.9, false, 0.0010116},
      {"master at the floor", -60, false, 0, false, 0.0},
      {"minus infinity", 0, false, -std::numeric_limits<double>::infinity(), false, 0.0},
  };
  for (const Case& c : cases) {
    AudioServer::reset();
    AudioServer::add_bus("BGM");
    ASSERT_TRUE(AudioServer::set_bus_volume_db("Master", c.master_db));
    ASSERT_TRUE(AudioServer::set_bus_mute("Master", c.master_mute));
    ASSERT_TRUE(AudioServer::set_bus_volume_db("BGM", c.bus_db));
    ASSERT_TRUE(AudioServer::set_bus_mute("BGM", c.bus_mute));
    EXPECT_NEAR(AudioServer::bus_gain("BGM"), c.gain, 1e-6) << c.what;
  }
}

TEST_F(AudioBusTest, BusesAreNamedOnce) {
  EXPECT_FALSE(AudioServer::add_bus("BGM"));
  EXPECT_FALSE(AudioServer::add_bus(""));
  EXPECT_EQ(AudioServer::bus_names(), (std::vector<std::string>{"Master", "BGM", "SFX"}));
  EXPECT_FALSE(AudioServer::set_bus_volume_db("Musik", -3));
  EXPECT_FALSE(AudioServer::set_bus_volume_db("BGM", std::nan("")));
  EXPECT_FALSE(AudioServer::set_bus_mute("Musik", true));
  // An unknown bus plays through Master.
  AudioServer::set_bus_volume_db("Master", -6.0206);
  EXPECT_NEAR(AudioServer::bus_gain("Musik"), 0.5, 1e-6);

  AudioServer::set_bus_mute("SFX", true);
  AudioServer::reset();
  EXPECT_EQ(AudioServer::bus_names(), (std::vector<std::string>{"Master"}));
  EXPECT_FALSE(AudioServer::has_bus("SFX"));
  EXPECT_EQ(AudioServer::bus_volume_db("Master"), 0.0);
}

// --- Streams -----------------------------------------------------------------------------------

class AudioStreamTest : public ::testing::Test {
 protected:
  void SetUp() override { AudioStream::clear_cache(); }
  void TearDown() override { AudioStream::clear_cache(); }
};

TEST_F(AudioStreamTest, EveryEffectFileDecodesShort) {
  std::vector<std::string> names = Resources::list_dir("assets/sfx");
  ASSERT_FALSE(names.empty());
  for (const std::string& file : names) {
    ASSERT_EQ(file.substr(file.size() - 4), ".ogg") << file;
    std::string name = file.substr(0, file.size() - 4);
    EXPECT_TRUE(Resources::is_safe_name(name)) << name;
    AudioStream::Ref s = AudioStream::load("assets/sfx/" + name);
    ASSERT_TRUE(s) << name;
    EXPECT_FALSE(s->is_streamed()) << name;
    EXPECT_GT(s->length(), 0.02) << name;
    EXPECT_LT(s->length(), 2.5) << name;
    // Short and clean: it fades in and out (no click at either end) and never clips.
    const std::vector<int16_t>& v = s->samples();
    int peak = 0;
    for (int16_t x : v) peak = std::max(peak, std::abs(int(x)));
    EXPECT_LT(peak, 29205) << name;  // -1 dBFS
    EXPECT_GT(peak, 3000) << name;   // not near silence
    for (size_t i : {size_t(0), size_t(1), v.size() - 2, v.size() - 1}) EXPECT_LT(std::abs(int(v[i])), 800) << name;
  }
  for (const char* name : {"tap", "coin", "qris_ok", "tuang_pas", "uang_cash", "langkah_a", "pintu"}) {
    EXPECT_TRUE(AudioStream::load(std::string("assets/sfx/") + name)) << name;
  }
}

TEST_F(AudioStreamTest, LoadsWavProbesOggFirstAndRemembersMisses) {
  test_support::TempDataRoot root;
  root.write("assets/sfx/beep.wav", wav_bytes(22050, 11025));
  std::filesystem::copy_file(std::filesystem::path(eng::Engine::built_in_data_root()) / "assets/sfx/tap.ogg",
                             root.prepare("assets/sfx/both.ogg"));
  root.write("assets/sfx/both.wav", wav_bytes(22050, 22050));
  root.write("assets/sfx/broken.ogg", "OggS but nothing more");

  AudioStream::Ref beep = AudioStream::load("assets/sfx/beep");
  ASSERT_TRUE(beep);
  EXPECT_NEAR(beep->length(), 0.5, 2.0 / RATE);
  EXPECT_EQ(AudioStream::load("assets/sfx/beep.wav"), AudioStream::load("assets/sfx/beep.wav"));
  EXPECT_EQ(AudioStream::load("assets/sfx/beep"), beep);  // cached

  AudioStream::Ref both = AudioStream::load("assets/sfx/both");
  ASSERT_TRUE(both);
  EXPECT_LT(both->length(), 0.2);  // the short .ogg, not the 1 s .wav

  log::Capture capture;
  EXPECT_FALSE(AudioStream::load("assets/sfx/nothing"));
  EXPECT_FALSE(AudioStream::load("assets/sfx/broken"));
  EXPECT_FALSE(AudioStream::load("assets/sfx/broken"));
  EXPECT_EQ(capture.count(log::Level::WARNING), 1u);
  EXPECT_FALSE(AudioStream::load("../outside"));
  EXPECT_FALSE(AudioStream::decode(std::vector<uint8_t>{1, 2, 3, 4, 5}));
}

TEST_F(AudioStreamTest, PitchedCopiesResampleAndShareRoundedEntries) {
  AudioStream::Ref s = ramp(0.5, "test/ramp");
  EXPECT_EQ(AudioStream::pitched(s, 1.0), s);
  EXPECT_EQ(AudioStream::pitched(s, 1.004), s);

  AudioStream::Ref a = AudioStream::pitched(s, 0.931);
  AudioStream::Ref b = AudioStream::pitched(s, 0.934);
  EXPECT_EQ(a, b);
  EXPECT_EQ(AudioStream::pitch_cache_size(), 1u);
  EXPECT_DOUBLE_EQ(a->pitch(), 0.93);

  AudioStream::Ref fast = AudioStream::pitched(s, 2.0);
  ASSERT_EQ(fast->frame_count(), (s->frame_count() - 1) / 2 + 1);
  for (size_t i = 0; i < fast->frame_count(); i += 997) {
    EXPECT_EQ(fast->samples()[2 * i], s->samples()[4 * i]) << i;
    EXPECT_EQ(fast->samples()[2 * i + 1], s->samples()[4 * i + 1]) << i;
  }
  AudioStream::Ref slow = AudioStream::pitched(s, 0.2);  // clamped to 0.5
  EXPECT_DOUBLE_EQ(slow->pitch(), 0.5);
  EXPECT_NEAR(slow->length(), 1.0, 2.0 / RATE);
  // Halfway between two source frames the copy is their mean.
  for (size_t k : {0, 5000}) {
    double mean = (s->samples()[2 * k] + s->samples()[2 * k + 2]) / 2.0;
    EXPECT_EQ(slow->samples()[2 * (2 * k + 1)], std::lround(mean)) << k;
  }

  struct Case {
    double in, out;
  };
  for (Case c : {Case{0.931, 0.93}, {1.126, 1.13}, {0.1, 0.5}, {9, 2.0}, {std::nan(""), 1.0}}) {
    EXPECT_DOUBLE_EQ(AudioStream::round_pitch(c.in), c.out) << c.in;
  }
}

TEST_F(AudioStreamTest, PitchCacheIsBounded) {
  // Every rounded pitch of three sounds is more than the cache holds.
  AudioStream::Ref sounds[] = {ramp(0.01, "x/a"), ramp(0.01, "x/b"), ramp(0.01)};
  for (const auto& s : sounds) {
    for (int cents = 50; cents <= 200; ++cents) AudioStream::pitched(s, cents / 100.0);
  }
  EXPECT_EQ(AudioStream::pitch_cache_size(), AudioStream::PITCH_CACHE_CAPACITY);
  // The most recent entries stay.
  EXPECT_EQ(AudioStream::pitched(sounds[2], 1.99), AudioStream::pitched(sounds[2], 1.99));
  EXPECT_EQ(AudioStream::pitch_cache_size(), AudioStream::PITCH_CACHE_CAPACITY);
}

TEST_F(AudioStreamTest, LongVorbisStreamsTheSameFramesAsAWholeDecode) {
  // 11 s of stereo tones at the mixer's rate: long enough to be streamed when loaded.
  const char* path = "tests/fixtures/audio/tone_11s.ogg";
  std::optional<std::vector<uint8_t>> bytes = Resources::read_bytes(path);
  ASSERT_TRUE(bytes);
  AudioStream::Ref whole = AudioStream::decode(*bytes);
  ASSERT_TRUE(whole);
  const uint64_t decoded_before = AudioStream::frames_decoded_whole();
  AudioStream::Ref s = AudioStream::load(path);
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->is_streamed());
  EXPECT_TRUE(s->samples().empty());
  EXPECT_EQ(AudioStream::frames_decoded_whole(), decoded_before);  // headers only
  EXPECT_EQ(s->frame_count(), whole->frame_count());
  EXPECT_NEAR(s->length(), 11.0, 1e-3);

  const size_t n = whole->frame_count();
  const std::vector<int16_t>& w = whole->samples();
  auto same = [&](const std::vector<int16_t>& got, size_t from, size_t count, const char* what) {
    for (size_t i = 0; i < count * 2; ++i) {
      ASSERT_EQ(got[i], w[(2 * from + i) % w.size()]) << what << " at " << i;
    }
  };
  // Read in the odd piece sizes the mixer asks for.
  auto read = [](AudioStreamReader& r, size_t frames, bool loop, size_t* sound = nullptr) {
    std::vector<int16_t> out(frames * 2, 1);
    size_t got = 0;
    for (size_t at = 0; at < frames;) {
      size_t piece = std::min<size_t>(frames - at, 777);
      got += r.read(out.data() + 2 * at, piece, loop);
      at += piece;
    }
    if (sound) *sound = got;
    return out;
  };
  std::unique_ptr<AudioStreamReader> r = s->open_reader(0);
  ASSERT_TRUE(r);
  same(read(*r, n, true), 0, n, "from the start");
  same(read(*r, 5000, true), 0, 5000, "looped around");

  std::unique_ptr<AudioStreamReader> mid = s->open_reader(n - 3000);
  size_t sound = 0;
  std::vector<int16_t> tail = read(*mid, 5000, false, &sound);
  EXPECT_EQ(sound, 3000u);
  same(tail, n - 3000, 3000, "the tail");
  EXPECT_TRUE(std::all_of(tail.begin() + 6000, tail.end(), [](int16_t v) { return v == 0; }));

  // A pitched copy is decoded and resampled like any other.
  AudioStream::Ref fast = AudioStream::pitched(s, 2.0);
  ASSERT_TRUE(fast);
  EXPECT_FALSE(fast->is_streamed());
  EXPECT_EQ(fast->samples(), AudioStream::pitched(AudioStream::from_frames(w), 2.0)->samples());
  EXPECT_FALSE(AudioStream::streamed(std::vector<uint8_t>{'O', 'g', 'g', 'S', 0}));
}

// --- Players -----------------------------------------------------------------------------------

enum class Device { NONE, DUMMY };

// Runs each case with no device at all and with SDL's dummy driver: time must behave the same.
class AudioPlayerTest : public padaro_test::TestGame, public ::testing::WithParamInterface<Device> {
 protected:
  void SetUp() override {
    padaro_test::TestGame::SetUp();
    AudioServer::reset();
    AudioStream::clear_cache();
    AudioServer::shutdown();
    if (GetParam() == Device::DUMMY) {
      ::setenv("SDL_AUDIODRIVER", "dummy", 1);
      log::Capture quiet;
      AudioServer::init();
    }
    AudioServer::add_bus("BGM");
    AudioServer::add_bus("SFX");
  }
  void TearDown() override {
    padaro_test::TestGame::TearDown();
    AudioServer::shutdown();
    AudioServer::reset();
    AudioStream::clear_cache();
  }

  AudioPlayer* player(AudioStream::Ref stream, std::string bus = "SFX") {
    auto* p = root()->make_child<AudioPlayer>();
    p->set_stream(std::move(stream));
    p->set_bus(std::move(bus));
    p->finished.connect([this, p] { finished_at[p] = frames; });
    return p;
  }
  // Steps until `p` finished or `limit` frames passed; the number of frames stepped.
  int frames_until_finished(AudioPlayer* p, int limit = 600) {
    int start = frames;
    while (!finished_at.count(p) && frames - start < limit) {
      ++frames;
      step();
    }
    return frames - start;
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) {
      ++frames;
      step();
    }
  }

  int frames = 0;
  std::map<AudioPlayer*, int> finished_at;
};

INSTANTIATE_TEST_SUITE_P(Devices, AudioPlayerTest, ::testing::Values(Device::NONE, Device::DUMMY),
                         [](const auto& info) { return info.param == Device::NONE ? "NoDevice" : "Dummy"; });

TEST_P(AudioPlayerTest, DummyDriverOpensTheDevice) {
  EXPECT_EQ(AudioServer::is_active(), GetParam() == Device::DUMMY);
}

TEST_P(AudioPlayerTest, FinishesAfterItsLengthInRealTime) {
  struct Case {
    const char* what;
    double time_scale;
    double pitch;
    double from;
    int frames;  // at 60 frames a second
  };
  const Case cases[] = {
      {"plain", 1.0, 1.0, 0.0, 30},
      {"under the speed-up", 1.7, 1.0, 0.0, 30},
      {"pitched up", 1.0, 2.0, 0.0, 15},
      {"pitched down", 1.0, 0.5, 0.0, 60},
      {"from midway", 1.0, 1.0, 0.25, 15},
  };
  AudioStream::Ref half_second = ramp(0.5, "test/half");
  for (const Case& c : cases) {
    Engine::time_scale = c.time_scale;
    AudioPlayer* p = player(half_second);
    p->set_pitch_scale(c.pitch);
    p->play(c.from);
    ASSERT_TRUE(p->is_playing()) << c.what;
    EXPECT_EQ(frames_until_finished(p), c.frames) << c.what;
    EXPECT_FALSE(p->is_playing()) << c.what;
    EXPECT_EQ(p->get_playback_position(), 0.0) << c.what;
    EXPECT_EQ(AudioServer::voices_in_use(AudioServer::VoiceGroup::EFFECT), 0) << c.what;
    p->queue_free();
    step();
    finished_at.clear();  // the next player may get the same address
  }
  Engine::time_scale = 1.0;
}

TEST_P(AudioPlayerTest, PositionAdvancesWithPitchAndLoopsWithoutFinishing) {
  AudioPlayer* once = player(ramp(0.5, "test/half"));
  once->set_pitch_scale(2.0);
  once->play();
  steps(6);  // 0.1 s at double speed
  EXPECT_NEAR(once->get_playback_position(), 0.2, 1e-6);
  EXPECT_DOUBLE_EQ(once->stream_length(), 0.5);

  AudioPlayer* loop = player(ramp(0.5, "test/half"), "BGM");
  loop->set_loop(true);
  loop->play(0.25);
  steps(6);
  EXPECT_NEAR(loop->get_playback_position(), 0.35, 1e-6);
  steps(120);
  EXPECT_FALSE(finished_at.count(loop));
  EXPECT_TRUE(loop->is_playing());
  EXPECT_NEAR(loop->get_playback_position(), std::fmod(0.35 + 2.0, 0.5), 1e-6);
  if (AudioServer::is_active()) {
    EXPECT_EQ(AudioServer::voices_in_use(AudioServer::VoiceGroup::MUSIC), 1);
  }
}

TEST_P(AudioPlayerTest, PausedTreeHoldsPausablePlayersOnly) {
  AudioPlayer* pausable = player(ramp(0.5, "test/half"));
  AudioPlayer* always = player(ramp(0.5, "test/half"));
  always->set_process_mode(ProcessMode::ALWAYS);
  pausable->play();
  always->play();
  steps(6);
  tree().set_pause(true);
  steps(60);
  EXPECT_EQ(finished_at[always], 30);
  EXPECT_TRUE(pausable->is_playing());
  EXPECT_NEAR(pausable->get_playback_position(), 0.1, 1e-6);

  tree().set_pause(false);
  EXPECT_EQ(frames_until_finished(pausable), 24);
}

TEST_P(AudioPlayerTest, CrossFadeEndsOnTheNewTrack) {
  // The way the music player changes tracks: both loop on BGM while their volumes cross.
  AudioPlayer* old_track = player(ramp(2.0, "test/old"), "BGM");
  AudioPlayer* new_track = player(ramp(3.0, "test/new"), "BGM");
  old_track->set_loop(true);
  new_track->set_loop(true);
  old_track->set_volume_db(-8);
  old_track->play();
  steps(30);

  new_track->set_volume_db(-60);
  new_track->play();
  Tween* fade = tree().create_tween(root());
  fade->tween_property(old_track, &AudioPlayer::volume_db, &AudioPlayer::set_volume_db, -60.0, 1.0);
  fade->parallel().tween_property(new_track, &AudioPlayer::volume_db, &AudioPlayer::set_volume_db,
                                  -8.0, 1.0);
  fade->tween_callback([old_track] { old_track->stop(); });

  steps(30);
  EXPECT_TRUE(old_track->is_playing());
  EXPECT_TRUE(new_track->is_playing());
  EXPECT_NEAR(old_track->volume_db(), -34, 1.0);
  if (AudioServer::is_active()) {
    EXPECT_EQ(AudioServer::voices_in_use(AudioServer::VoiceGroup::MUSIC), 2);
  }
  steps(40);
  EXPECT_FALSE(old_track->is_playing());
  EXPECT_TRUE(new_track->is_playing());
  EXPECT_DOUBLE_EQ(new_track->volume_db(), -8.0);
  EXPECT_NEAR(new_track->get_playback_position(), 70.0 / 60, 1e-6);
  EXPECT_TRUE(finished_at.empty());
  if (AudioServer::is_active()) {
    EXPECT_EQ(AudioServer::voices_in_use(AudioServer::VoiceGroup::MUSIC), 1);
  }
}

TEST_P(AudioPlayerTest, StreamedTrackKeepsTimeAndDecodesOnlyWhilePlaying) {
  AudioStream::Ref track = AudioStream::load("tests/fixtures/audio/tone_11s.ogg");
  ASSERT_TRUE(track && track->is_streamed());
  const uint64_t decoded_before = AudioStream::frames_decoded_whole();
  AudioPlayer* p = player(track, "BGM");
  p->set_loop(true);
  p->play(10.5);
  steps(60);
  EXPECT_NEAR(p->get_playback_position(), 0.5, 1e-6);  // wrapped around
  EXPECT_EQ(AudioStream::frames_decoded_whole(), decoded_before);
  if (AudioServer::is_active()) {
    EXPECT_EQ(AudioServer::voices_in_use(AudioServer::VoiceGroup::MUSIC), 1);
    // The silent driver mixes in real time: give it a few pieces.
    const uint64_t streamed = AudioStream::frames_streamed();
    for (int i = 0; i < 100 && AudioStream::frames_streamed() == streamed; ++i) SDL_Delay(5);
    EXPECT_GT(AudioStream::frames_streamed(), streamed);
  }
  p->queue_free();
  steps(1);
  EXPECT_EQ(AudioServer::voices_in_use(AudioServer::VoiceGroup::MUSIC), 0);
}

TEST_P(AudioPlayerTest, FreedOrStrayPlayersHoldNoChannel) {
  AudioPlayer* p = player(ramp(1.0, "test/one"));
  p->play();
  steps(2);
  if (AudioServer::is_active()) {
    EXPECT_EQ(AudioServer::voices_in_use(AudioServer::VoiceGroup::EFFECT), 1);
  }
  p->queue_free();
  steps(1);
  EXPECT_EQ(AudioServer::voices_in_use(AudioServer::VoiceGroup::EFFECT), 0);

  // Playing needs a tree and a stream.
  AudioPlayer stray;
  stray.set_stream(ramp(0.1));
  stray.play();
  EXPECT_FALSE(stray.is_playing());
  AudioPlayer* empty = player(nullptr);
  empty->play();
  EXPECT_FALSE(empty->is_playing());
  EXPECT_FALSE(empty->set_stream_path("assets/sfx/no_such_sound"));
  EXPECT_TRUE(empty->set_stream_path("assets/sfx/tap"));
}

TEST_P(AudioPlayerTest, AutoplayStartsOnReadyAndLeavingTheTreeHoldsThePlace) {
  auto made = std::make_unique<AudioPlayer>();
  made->set_stream(ramp(0.5, "test/half"));
  made->set_autoplay(true);
  AudioPlayer* p = root()->add_child(std::move(made));
  p->finished.connect([this, p] { finished_at[p] = frames; });
  EXPECT_TRUE(p->is_playing());
  steps(12);

  std::unique_ptr<Node> held = root()->remove_child(p);
  steps(30);
  EXPECT_TRUE(p->is_playing());
  EXPECT_NEAR(p->get_playback_position(), 0.2, 1e-6);
  root()->add_child(std::move(held));
  EXPECT_EQ(frames_until_finished(p), 18);
}
