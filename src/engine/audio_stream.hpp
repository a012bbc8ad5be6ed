#pragma once
// AudioStream: a sound as 16-bit stereo frames at the mixer's rate that knows its length with
// or without a sound device. Short sounds are decoded into memory once, so they play with no
// decoding in the frame. Long Ogg Vorbis files at the mixer's rate (music) are streamed: only
// their compressed bytes are held, and each playing voice decodes them piece by piece on the
// mixer's thread through a Reader, so starting a track costs no decoding on the caller's.
// Loaded by path through Resources (Ogg Vorbis or WAV); pitched copies are made by resampling.
// Streams are immutable and shared: hold them as AudioStream::Ref. The path names the content,
// so two streams with one path are taken to hold the same sound.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Decodes one streamed sound in order, for one voice; used from the mixer's thread only.
class AudioStreamReader {
 public:
  virtual ~AudioStreamReader() = default;
  // Fills `frames` interleaved stereo frames. Past the end it goes on from the start when
  // looping, else writes silence. Returns the frames that held sound.
  virtual size_t read(int16_t* out, size_t frames, bool loop) = 0;
};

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
  // Ogg Vorbis files longer than this are streamed rather than decoded whole.
  static constexpr double STREAM_SECONDS = KEEP_SECONDS;

  // A data path such as "assets/sfx/coin"; without an extension ".ogg" then ".wav" are tried.
  // Empty when no file is there (remembered) or it does not decode (logged).
  static Ref load(std::string_view path);
  // Ogg Vorbis or WAV bytes, told apart by their header. Empty when they do not decode.
  static Ref decode(std::span<const uint8_t> bytes, std::string path = {});
  // Interleaved stereo samples at the mixer's rate; an odd trailing sample is dropped.
  static Ref from_frames(std::vector<int16_t> stereo, std::string path = {});
  // Ogg Vorbis bytes kept compressed and streamed when played, whatever their length; only
  // the headers are read now. Falls back to decode() when the file's rate is not the mixer's
  // or it has more than two channels. Empty when it does not open.
  static Ref streamed(std::vector<uint8_t> bytes, std::string path = {});

  // The stream resampled to play at pitch (clamped to MIN_PITCH..MAX_PITCH, rounded to 0.01;
  // faster is shorter and higher). Pitch 1 gives the stream itself. Cached per path and pitch.
  static Ref pitched(const Ref& stream, double pitch);
  static double round_pitch(double pitch);

  static void clear_cache();
  static size_t cache_size();
  static size_t pitch_cache_size();

  // Frames decoded whole (load, decode, pitched) on the callers' threads since the start, and
  // frames decoded by Readers while streaming: benches tell from them what a frame decoded.
  static uint64_t frames_decoded_whole();
  static uint64_t frames_streamed();

  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;

  const std::string& path() const { return _path; }
  // 1 for a decoded stream; the pitch of a pitched copy.
  double pitch() const { return _pitch; }
  size_t frame_count() const { return _encoded ? _stream_frames : _samples.size() / 2; }
  // Seconds of playing time.
  double length() const;
  // Interleaved left and right; empty for a streamed sound.
  const std::vector<int16_t>& samples() const { return _samples; }
  bool is_streamed() const { return _encoded != nullptr; }
  // A reader placed at `from_frame` (clamped to the end); null for a sound held decoded or
  // when the bytes no longer open. The reader keeps the bytes alive.
  std::unique_ptr<AudioStreamReader> open_reader(size_t from_frame) const;

 private:
  AudioStream(std::vector<int16_t> samples, std::string path, double pitch);
  // Decoded samples of a streamed sound (for pitched copies); its own samples otherwise.
  std::vector<int16_t> _decoded_samples() const;

  std::vector<int16_t> _samples;
  std::shared_ptr<const std::vector<uint8_t>> _encoded;  // a streamed sound's Vorbis bytes
  size_t _stream_frames = 0;
  int _stream_channels = 0;
  std::string _path;
  double _pitch = 1.0;
  uint64_t _serial = 0;  // keys pitched copies of streams that have no path
};

}  // namespace eng
