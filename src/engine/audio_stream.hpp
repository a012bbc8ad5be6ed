#pragma once
// AudioStream: a sound decoded into memory as 16-bit stereo frames at the mixer's rate, so it
// plays with no decoding in the frame and knows its length with or without a sound device.
// Loaded by path through Resources (Ogg Vorbis or WAV); pitched copies are made by resampling.
// Streams are immutable and shared: hold them as AudioStream::Ref. The path names the content,
// so two streams with one path are taken to hold the same sound.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class AudioStream {
 public:
  using Ref = std::shared_ptr<const AudioStream>;

  static constexpr double MIN_PITCH = 0.5;
  static constexpr double MAX_PITCH = 2.0;
  // Random pitches round to 0.01, so this bounds the pitched copies without evicting in use.
  static constexpr size_t PITCH_CACHE_CAPACITY = 256;
  // Loaded streams up to this long stay cached for the run; longer ones (music) only while
  // something holds them, so a track that stopped does not stay decoded.
  static constexpr double KEEP_SECONDS = 10.0;
  // Longer files are refused rather than decoded into hundreds of megabytes.
  static constexpr double MAX_SECONDS = 600.0;

  // A data path such as "assets/sfx/coin"; without an extension ".ogg" then ".wav" are tried.
  // Empty when no file is there (remembered) or it does not decode (logged).
  static Ref load(std::string_view path);
  // Ogg Vorbis or WAV bytes, told apart by their header. Empty when they do not decode.
  static Ref decode(std::span<const uint8_t> bytes, std::string path = {});
  // Interleaved stereo samples at the mixer's rate; an odd trailing sample is dropped.
  static Ref from_frames(std::vector<int16_t> stereo, std::string path = {});

  // The stream resampled to play at pitch (clamped to MIN_PITCH..MAX_PITCH, rounded to 0.01;
  // faster is shorter and higher). Pitch 1 gives the stream itself. Cached per path and pitch.
  static Ref pitched(const Ref& stream, double pitch);
  static double round_pitch(double pitch);

  static void clear_cache();
  static size_t cache_size();
  static size_t pitch_cache_size();

  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;

  const std::string& path() const { return _path; }
  // 1 for a decoded stream; the pitch of a pitched copy.
  double pitch() const { return _pitch; }
  size_t frame_count() const { return _samples.size() / 2; }
  // Seconds of playing time.
  double length() const;
  // Interleaved left and right.
  const std::vector<int16_t>& samples() const { return _samples; }

 private:
  AudioStream(std::vector<int16_t> samples, std::string path, double pitch);

  std::vector<int16_t> _samples;
  std::string _path;
  double _pitch = 1.0;
  uint64_t _serial = 0;  // keys pitched copies of streams that have no path
};

}  // namespace eng
