/*
 * Turns Ogg Vorbis and WAV data into the mixer's format, 16-bit stereo at AudioServer::MIX_RATE.
 * load() normalizes a path, consults the cache, then either decodes the file whole (to Pcm, to
 * stereo, to the mix rate) or, for long Vorbis, keeps the compressed bytes and lets readers from
 * open_reader() decode them as they play. pitched() makes resampled copies with a cache of their
 * own. Both caches belong to one data root and are emptied when it changes; a stream still
 * referenced elsewhere lives on.
 */
#include "engine/audio_stream.hpp"

#include <SDL2/SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "engine/audio_server.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/lru_cache.hpp"
#include "engine/resources.hpp"

namespace eng {

namespace {

constexpr std::string_view AREA = "AudioStream";
constexpr int RATE = AudioServer::MIX_RATE;
constexpr size_t MAX_FRAMES = static_cast<size_t>(AudioStream::MAX_SECONDS * RATE);

std::atomic<uint64_t> g_frames_whole{0};
std::atomic<uint64_t> g_frames_streamed{0};

// Decoded source before conversion: interleaved 16-bit samples.
struct Pcm {
  std::vector<int16_t> samples;
  int channels = 0;
  int rate = 0;
};

// --- Ogg Vorbis from memory ----------------------------------------------------------------

struct MemoryFile {
  std::span<const uint8_t> bytes;
  size_t pos = 0;
};

// Gives vorbisfile fread's behaviour: whole items only, and 0 at the end. With size 1, count 8192
// and 100 bytes left it copies 100. pos never exceeds the size, which mem_seek also keeps, so the
// subtraction cannot wrap.
size_t mem_read(void* out, size_t size, size_t count, void* source) {
  auto* f = static_cast<MemoryFile*>(source);
  if (size == 0) return 0;
  size_t n = std::min(count, (f->bytes.size() - f->pos) / size);
  std::memcpy(out, f->bytes.data() + f->pos, n * size);
  f->pos += n * size;
  return n;
}

int mem_seek(void* source, ogg_int64_t offset, int whence) {
  auto* f = static_cast<MemoryFile*>(source);
  ogg_int64_t base = whence == SEEK_SET ? 0
                     : whence == SEEK_CUR ? static_cast<ogg_int64_t>(f->pos)
                                          : static_cast<ogg_int64_t>(f->bytes.size());
  ogg_int64_t to = base + offset;
  // Landing exactly on the end is allowed: vorbisfile seeks there to find the length.
  if (to < 0 || to > static_cast<ogg_int64_t>(f->bytes.size())) return -1;
  f->pos = static_cast<size_t>(to);
  return 0;
}

long mem_tell(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->pos); }

std::optional<Pcm> decode_vorbis(std::span<const uint8_t> bytes) {
  MemoryFile file{bytes};
  ov_callbacks cb{mem_read, mem_seek, nullptr, mem_tell};
  OggVorbis_File vf;
  if (ov_open_callbacks(&file, &vf, nullptr, 0, cb) != 0) return std::nullopt;
  const vorbis_info* info = ov_info(&vf, -1);
  Pcm pcm;
  pcm.channels = info ? info->channels : 0;
  pcm.rate = info ? static_cast<int>(info->rate) : 0;
  bool ok = pcm.channels > 0 && pcm.rate > 0;
  const size_t max_samples = static_cast<size_t>(AudioStream::MAX_SECONDS * pcm.rate) * pcm.channels;
  if (ok) {
    ogg_int64_t total = ov_pcm_total(&vf, -1);
    if (total > 0 && static_cast<size_t>(total) * pcm.channels <= max_samples) {
      pcm.samples.reserve(static_cast<size_t>(total) * pcm.channels);
    }
  }
  char buf[8192];
  const int big_endian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
  while (ok) {
    int section = 0;
    long got = ov_read(&vf, buf, sizeof buf, big_endian, 2, 1, &section);
    if (got == 0) break;
    if (got < 0) {
      // A hole in the data: skip it, as players do.
      if (got == OV_HOLE) continue;
      ok = false;
      break;
    }
    // A chained file that changes format midway is cut where it changes.
    const vorbis_info* now = ov_info(&vf, section);
    if (!now || now->channels != pcm.channels || now->rate != pcm.rate) break;
    size_t old = pcm.samples.size();
    pcm.samples.resize(old + static_cast<size_t>(got) / 2);
    std::memcpy(pcm.samples.data() + old, buf, static_cast<size_t>(got) / 2 * 2);
    // A file over MAX_SECONDS is refused as a whole, not cut; checking after each block bounds the
    // memory used.
    if (pcm.samples.size() > max_samples) ok = false;
  }
  ov_clear(&vf);
  if (pcm.channels > 0) g_frames_whole += pcm.samples.size() / static_cast<size_t>(pcm.channels);
  if (!ok) return std::nullopt;
  return pcm;
}

bool is_ogg(std::span<const uint8_t> bytes) {
  return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

// Reads only the headers (and the last page, for the length): no audio is decoded.
struct VorbisInfo {
  int channels = 0;
  int rate = 0;
  ogg_int64_t frames = 0;
};

// A chained file gives no result, which makes load() decode it whole and streamed() return null.
std::optional<VorbisInfo> probe_vorbis(std::span<const uint8_t> bytes) {
  MemoryFile file{bytes};
  ov_callbacks cb{mem_read, mem_seek, nullptr, mem_tell};
  OggVorbis_File vf;
  if (ov_open_callbacks(&file, &vf, nullptr, 0, cb) != 0) return std::nullopt;
  std::optional<VorbisInfo> out;
  const vorbis_info* info = ov_info(&vf, -1);
  // One logical stream only: a chained file may change format midway.
  if (info && ov_streams(&vf) == 1) {
    out = VorbisInfo{info->channels, static_cast<int>(info->rate), ov_pcm_total(&vf, -1)};
  }
  ov_clear(&vf);
  return out;
}

// Decodes one pass over the compressed bytes, sharing their ownership so that it can outlive the
// stream that opened it. _vf keeps a pointer to _file, so the object must stay at one address once
// opened. _bytes is declared before _file because _file is built from it.
class VorbisReader final : public AudioStreamReader {
 public:
  VorbisReader(std::shared_ptr<const std::vector<uint8_t>> bytes, int channels)
      : _bytes(std::move(bytes)), _file{*_bytes}, _channels(channels) {}
  ~VorbisReader() override {
    if (_open) ov_clear(&_vf);
  }

  bool open(size_t from_frame) {
    ov_callbacks cb{mem_read, mem_seek, nullptr, mem_tell};
    if (ov_open_callbacks(&_file, &_vf, nullptr, 0, cb) != 0) return false;
    _open = true;
    // A failed seek still counts as opened; the reader then gives silence from its first read.
    if (from_frame > 0 && ov_pcm_seek(&_vf, static_cast<ogg_int64_t>(from_frame)) != 0) _ended = true;
    return true;
  }

  // Always fills all the frames asked for, as stereo, and returns how many were decoded. With 300
  // frames left of 1024 asked and no loop, it returns 300 and zeroes the other 724.
  size_t read(int16_t* out, size_t frames, bool loop) override {
    const int big_endian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
    size_t done = 0;
    bool empty_pass = false;  // guards a file that yields nothing even from its start
    while (done < frames && !_ended) {
      // _buf holds 2048 stereo frames, so larger requests take several rounds; ov_read may also
      // return fewer than asked.
      const size_t want = std::min(frames - done, sizeof _buf / sizeof _buf[0] / 2);
      int section = 0;
      long got = ov_read(&_vf, reinterpret_cast<char*>(_buf),
                         static_cast<int>(want * static_cast<size_t>(_channels) * 2), big_endian, 2,
                         1, &section);
      if (got == OV_HOLE) continue;
      if (got < 0) {
        _ended = true;
        break;
      }
      if (got == 0) {
        // At the end a looping reader seeks to frame 0 and goes on filling the same piece, which
        // is why the loop has no gap. A second end with nothing decoded in between stops it, since
        // the while would otherwise spin forever on the mixer's thread.
        if (!loop || empty_pass || ov_pcm_seek(&_vf, 0) != 0) {
          _ended = true;
          break;
        }
        empty_pass = true;
        continue;
      }
      empty_pass = false;
      const size_t n = static_cast<size_t>(got) / (2 * static_cast<size_t>(_channels));
      int16_t* to = out + 2 * done;
      if (_channels == 2) {
        std::memcpy(to, _buf, n * 4);
      } else {
        for (size_t i = 0; i < n; ++i) to[2 * i] = to[2 * i + 1] = _buf[i];
      }
      done += n;
    }
    g_frames_streamed += done;
    if (done < frames) std::memset(out + 2 * done, 0, (frames - done) * 4);
    return done;
  }

 private:
  std::shared_ptr<const std::vector<uint8_t>> _bytes;
  MemoryFile _file;
  int _channels;
  OggVorbis_File _vf{};
  bool _open = false;
  bool _ended = false;
  int16_t _buf[4096];
};

// --- WAV through SDL -----------------------------------------------------------------------

std::optional<Pcm> decode_wav(std::span<const uint8_t> bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return std::nullopt;
  SDL_AudioSpec spec;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  // The 1 makes SDL close rw whether or not loading succeeds, so there is nothing to free on the
  // failure path.
  if (!SDL_LoadWAV_RW(rw, 1, &spec, &buf, &len)) return std::nullopt;
  if (spec.channels > 0 && SDL_AUDIO_BITSIZE(spec.format) >= 8) {
    g_frames_whole += len / (SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels);
  }
  std::optional<Pcm> out;
  // Only the sample format changes here; same rate and channels convert without loss.
  if (spec.channels > 0 && spec.freq > 0 &&
      len / (SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels) <=
          static_cast<Uint32>(AudioStream::MAX_SECONDS * spec.freq)) {
    SDL_AudioStream* conv = SDL_NewAudioStream(spec.format, spec.channels, spec.freq,
                                               AUDIO_S16SYS, spec.channels, spec.freq);
    // Without the flush the converter may hold back its last samples, and the available size below
    // would come up short.
    if (conv && SDL_AudioStreamPut(conv, buf, static_cast<int>(len)) == 0 &&
        SDL_AudioStreamFlush(conv) == 0) {
      Pcm pcm;
      pcm.channels = spec.channels;
      pcm.rate = spec.freq;
      pcm.samples.resize(static_cast<size_t>(SDL_AudioStreamAvailable(conv)) / 2);
      int got = SDL_AudioStreamGet(conv, pcm.samples.data(),
                                   static_cast<int>(pcm.samples.size() * 2));
      if (got >= 0) {
        pcm.samples.resize(static_cast<size_t>(got) / 2);
        out = std::move(pcm);
      }
    }
    if (conv) SDL_FreeAudioStream(conv);
  }
  SDL_FreeWAV(buf);
  return out;
}

// --- Conversion ----------------------------------------------------------------------------

// Mono is doubled; more than two channels are folded into both sides.
std::vector<int16_t> to_stereo(const Pcm& pcm) {
  // ch must be above 0, which decode() checks first. Folding takes the mean, so the result stays
  // within 16 bits: 300, 600 and 0 give 300 on both sides.
  const int ch = pcm.channels;
  if (ch == 2) return pcm.samples;
  const size_t frames = pcm.samples.size() / static_cast<size_t>(ch);
  std::vector<int16_t> out(frames * 2);
  for (size_t i = 0; i < frames; ++i) {
    const int16_t* f = &pcm.samples[i * ch];
    int v;
    if (ch == 1) {
      v = f[0];
    } else {
      long sum = 0;
      for (int c = 0; c < ch; ++c) sum += f[c];
      v = static_cast<int>(sum / ch);
    }
    out[2 * i] = out[2 * i + 1] = static_cast<int16_t>(v);
  }
  return out;
}

// Linear interpolation: `step` source frames per output frame (2 plays twice as fast).
std::vector<int16_t> resample(const std::vector<int16_t>& stereo, double step) {
  const size_t n = stereo.size() / 2;
  if (n == 0) return {};
  // Keeps the last position within the source: 5 frames at step 2 give 3 frames (positions 0, 2,
  // 4), and at step 0.5 they give 9. step must be above 0.
  const size_t m = static_cast<size_t>(std::floor(static_cast<double>(n - 1) / step)) + 1;
  std::vector<int16_t> out(m * 2);
  for (size_t i = 0; i < m; ++i) {
    double pos = static_cast<double>(i) * step;
    size_t i0 = std::min(static_cast<size_t>(pos), n - 1);
    size_t i1 = std::min(i0 + 1, n - 1);
    double t = pos - static_cast<double>(i0);
    for (size_t c = 0; c < 2; ++c) {
      double a = stereo[2 * i0 + c], b = stereo[2 * i1 + c];
      out[2 * i + c] = static_cast<int16_t>(std::lround(a + (b - a) * t));
    }
  }
  return out;
}

// --- Caches ----------------------------------------------------------------------------------

struct Loaded {
  AudioStream::Ref strong;               // short sounds, kept for the run
  std::weak_ptr<const AudioStream> weak;  // long ones, while somebody plays them
  bool missing = false;
};

struct Caches {
  std::string root;  // the data root the loaded entries came from
  std::unordered_map<std::string, Loaded> loaded;
  LruCache<std::string, AudioStream::Ref> pitched{AudioStream::PITCH_CACHE_CAPACITY};
};

Caches& caches() {
  static Caches c;
  // The same key could mean another file under a new data root. The cache users below all come
  // through here, so the check is made on each access.
  if (c.root != Engine::data_root()) {
    c.loaded.clear();
    c.pitched.clear();
    c.root = Engine::data_root();
  }
  return c;
}

uint64_t g_next_serial = 1;

// Looks only at the last path part: "music.v2/theme" has no extension, "sfx/hit.wav" has one.
bool has_extension(std::string_view norm) {
  size_t slash = norm.rfind('/');
  std::string_view last = slash == std::string_view::npos ? norm : norm.substr(slash + 1);
  return last.find('.') != std::string_view::npos;
}

}  // namespace

AudioStream::AudioStream(std::vector<int16_t> samples, std::string path, double pitch)
    : _samples(std::move(samples)), _path(std::move(path)), _pitch(pitch),
      _serial(g_next_serial++) {}

// Null for a decoded stream, which has no compressed bytes to read. Each call gives an independent
// reader with its own position over the same shared bytes.
std::unique_ptr<AudioStreamReader> AudioStream::open_reader(size_t from_frame) const {
  if (!_encoded) return nullptr;
  auto reader = std::make_unique<VorbisReader>(_encoded, _stream_channels);
  if (!reader->open(std::min(from_frame, _stream_frames))) return nullptr;
  return reader;
}

// For a streamed sound this decodes the whole file on the spot, at the cost in time and memory
// that streaming avoids; the result is not kept.
std::vector<int16_t> AudioStream::_decoded_samples() const {
  if (!_encoded) return _samples;
  Ref whole = decode(*_encoded, _path);
  return whole ? whole->_samples : std::vector<int16_t>{};
}

uint64_t AudioStream::frames_decoded_whole() { return g_frames_whole.load(); }

uint64_t AudioStream::frames_streamed() { return g_frames_streamed.load(); }

double AudioStream::length() const {
  return static_cast<double>(frame_count()) / AudioServer::MIX_RATE;
}

AudioStream::Ref AudioStream::from_frames(std::vector<int16_t> stereo, std::string path) {
  // A half frame at the end is dropped, and a sound over the limit is cut, not refused.
  if (stereo.size() % 2) stereo.pop_back();
  if (stereo.size() / 2 > MAX_FRAMES) stereo.resize(MAX_FRAMES * 2);
  return Ref(new AudioStream(std::move(stereo), std::move(path), 1.0));
}

AudioStream::Ref AudioStream::streamed(std::vector<uint8_t> bytes, std::string path) {
  std::optional<VorbisInfo> info = is_ogg(bytes) ? probe_vorbis(bytes) : std::nullopt;
  if (!info || info->channels <= 0 || info->rate <= 0 || info->frames <= 0) return nullptr;
  // The reader can double mono but cannot change the rate or fold channels, so such files are
  // decoded whole instead.
  if (info->rate != RATE || info->channels > 2) return decode(bytes, std::move(path));
  if (static_cast<size_t>(info->frames) > MAX_FRAMES) return nullptr;
  auto* s = new AudioStream({}, std::move(path), 1.0);
  s->_encoded = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
  s->_stream_frames = static_cast<size_t>(info->frames);
  s->_stream_channels = info->channels;
  return Ref(s);
}

// The leading bytes choose the decoder, not the path, so a misnamed file still plays. Data that is
// neither Ogg nor WAV gives null.
AudioStream::Ref AudioStream::decode(std::span<const uint8_t> bytes, std::string path) {
  std::optional<Pcm> pcm;
  if (is_ogg(bytes)) {
    pcm = decode_vorbis(bytes);
  } else if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
             std::memcmp(bytes.data() + 8, "WAVE", 4) == 0) {
    pcm = decode_wav(bytes);
  }
  if (!pcm || pcm->channels <= 0 || pcm->rate <= 0) return nullptr;
  std::vector<int16_t> stereo = to_stereo(*pcm);
  // A 22050 Hz source gives step 0.5: each source frame becomes about two.
  if (pcm->rate != RATE) stereo = resample(stereo, static_cast<double>(pcm->rate) / RATE);
  return from_frames(std::move(stereo), std::move(path));
}

AudioStream::Ref AudioStream::load(std::string_view path) {
  std::optional<std::string> norm = Resources::normalize(path);
  if (!norm || norm->empty()) return nullptr;
  Caches& c = caches();
  auto it = c.loaded.find(*norm);
  if (it != c.loaded.end()) {
    if (it->second.missing) return nullptr;
    if (it->second.strong) return it->second.strong;
    // A long stream nobody holds any more has expired; the code falls through and loads it again,
    // replacing the entry.
    if (Ref alive = it->second.weak.lock()) return alive;
  }
  std::vector<std::string> candidates;
  if (has_extension(*norm)) {
    candidates = {*norm};
  } else {
    // Without an extension .ogg is tried before .wav. The first file that can be read decides: if
    // it does not decode, the other is not tried.
    candidates = {*norm + ".ogg", *norm + ".wav"};
  }
  Ref stream;
  for (const std::string& candidate : candidates) {
    std::optional<std::vector<uint8_t>> bytes = Resources::read_bytes(candidate);
    if (!bytes) continue;
    // Long Vorbis files (music) stay compressed and are decoded as they play.
    std::optional<VorbisInfo> info = is_ogg(*bytes) ? probe_vorbis(*bytes) : std::nullopt;
    if (info && info->rate > 0 && static_cast<double>(info->frames) / info->rate > STREAM_SECONDS) {
      stream = streamed(std::move(*bytes), *norm);
    } else {
      stream = decode(*bytes, *norm);
    }
    if (!stream) log::warn(AREA, "cannot decode '" + candidate + "'");
    break;
  }
  // A file that does not decode counts as missing, so it is logged once.
  Loaded entry;
  entry.missing = !stream;
  // Sounds up to KEEP_SECONDS stay in memory until the cache is cleared. Longer ones are held only
  // weakly, so they go when their last user does, yet two simultaneous users share one.
  if (stream && stream->length() <= KEEP_SECONDS) entry.strong = stream;
  entry.weak = stream;
  c.loaded[*norm] = std::move(entry);
  return stream;
}

// Rounding limits how many copies a varying pitch can create: 1.234 and 1.2301 both become 1.23.
// NaN gives 1.0.
double AudioStream::round_pitch(double pitch) {
  if (std::isnan(pitch)) return 1.0;
  pitch = std::clamp(pitch, MIN_PITCH, MAX_PITCH);
  return std::round(pitch * 100.0) / 100.0;
}

AudioStream::Ref AudioStream::pitched(const Ref& stream, double pitch) {
  if (!stream) return nullptr;
  const double p = round_pitch(pitch);
  const long cents = std::lround(p * 100.0);
  if (cents == 100) return stream;
  // A copy keeps its source's path, so the source's own pitch must be in the key: "hit@150@100" is
  // made from the original, "hit@150@200" from a copy already at double pitch.
  std::string key = (stream->_path.empty() ? "#" + std::to_string(stream->_serial) : stream->_path) +
                    "@" + std::to_string(cents) + "@" + std::to_string(std::lround(stream->_pitch * 100.0));
  Caches& c = caches();
  if (Ref* hit = c.pitched.find(key)) return *hit;
  // p source frames per output frame: at 2.0 a 2-second sound lasts 1 second. Pitches multiply, so
  // 1.5 on a copy at 2.0 records 3.0.
  Ref out(new AudioStream(resample(stream->_decoded_samples(), p), stream->_path, stream->_pitch * p));
  c.pitched.put(key, out);
  return out;
}

// Streams still in use survive through their holders' references. Missing entries go too, so a
// file added since is looked for again.
void AudioStream::clear_cache() {
  Caches& c = caches();
  c.loaded.clear();
  c.pitched.clear();
}

// Counts entries, missing and expired ones included.
size_t AudioStream::cache_size() { return caches().loaded.size(); }

size_t AudioStream::pitch_cache_size() { return caches().pitched.size(); }

}  // namespace eng
