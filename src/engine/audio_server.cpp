/*
 * Mixes sounds through SDL_mixer, keeping the buses and one slot per mixer channel in a single
 * shared State. Starting a voice takes a free slot and plays either the caller's decoded frames or
 * a silent chunk that an effect fills from a reader on the mixer's thread. The returned id is the
 * caller's handle: later calls look it up and do nothing when it is gone. Bus changes only alter
 * the table; a sounding voice changes when _set_voice_gain is called for it.
 */
#include "engine/audio_server.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/audio_stream.hpp"
#include "engine/log.hpp"

namespace eng {

namespace {

constexpr std::string_view AREA = "AudioServer";
constexpr int CHUNK_FRAMES = 1024;  // ~23 ms of latency at 44.1 kHz
// The silent driver sleeps a whole chunk between mixes and closing waits that sleep out:
// short chunks there let a headless run quit at once.
constexpr int SILENT_CHUNK_FRAMES = 128;
constexpr int TOTAL_CHANNELS = AudioServer::MUSIC_VOICES + AudioServer::EFFECT_VOICES;

struct Bus {
  std::string name;
  double volume_db = 0.0;
  bool mute = false;
};

// A streamed voice plays a looping silent chunk; a channel effect overwrites each piece the
// mixer takes with the reader's next frames, before the channel's volume is applied.
struct Feed {
  std::unique_ptr<AudioStreamReader> reader;
  bool loop = false;
};

constexpr int SILENCE_FRAMES = 4096;
int16_t g_silence[SILENCE_FRAMES * AudioServer::OUTPUT_CHANNELS] = {};

// Runs on the mixer's thread. len is in bytes at 4 per stereo frame, so a 4096-byte piece asks for
// 1024 frames. The returned count is ignored: the reader must fill the whole piece, with zeros
// after its end. The silent chunk loops on regardless, so a streamed voice does not end by itself.
void feed_effect(int, void* stream, int len, void* udata) {
  auto* feed = static_cast<Feed*>(udata);
  feed->reader->read(static_cast<int16_t*>(stream),
                     static_cast<size_t>(len) / (AudioServer::OUTPUT_CHANNELS * sizeof(int16_t)),
                     feed->loop);
}

// One mixer channel; channels [0, MUSIC_VOICES) are the reserved music ones.
struct Slot {
  AudioServer::VoiceId voice = 0;
  Mix_Chunk* chunk = nullptr;
  // Held by pointer so that the address given to the mixer stays the same when the slot is
  // assigned.
  std::unique_ptr<Feed> feed;  // a streamed voice's reader
};

struct State {
  std::vector<Bus> buses{Bus{AudioServer::MASTER_BUS}};
  bool open = false;
  AudioServer::VoiceId next_voice = 1;
  Slot slots[TOTAL_CHANNELS];
};

State& state() {
  static State s;
  return s;
}

// The pointer goes into the vector: adding a bus or reset() can leave it dangling, so use it at
// once and do not store it.
Bus* find_bus(std::string_view name) {
  for (Bus& b : state().buses) {
    if (b.name == name) return &b;
  }
  return nullptr;
}

int find_voice(AudioServer::VoiceId voice) {
  // Free slots hold 0, so looking up id 0 would otherwise match the first free channel.
  if (voice == 0 || !state().open) return -1;
  for (int ch = 0; ch < TOTAL_CHANNELS; ++ch) {
    if (state().slots[ch].voice == voice) return ch;
  }
  return -1;
}

// Searches [first, end) by the slot table, not by what the mixer is playing: a one-shot that has
// run out still holds its channel until it is released.
int free_channel(int first, int end) {
  for (int ch = first; ch < end; ++ch) {
    if (state().slots[ch].voice == 0) return ch;
  }
  return -1;
}

int mixer_volume(double gain) {
  // The negated test also sends NaN to 0. Above the threshold, a gain of 0.5 becomes 64 of 128,
  // and gains over 1 are held at full volume.
  if (!(gain > AudioServer::SILENT_LINEAR)) return 0;
  return static_cast<int>(std::lround(std::min(gain, 1.0) * MIX_MAX_VOLUME));
}

void release(int ch) {
  Slot& s = state().slots[ch];
  Mix_HaltChannel(ch);
  // Both take the mixer's lock: once they return the reader is no longer used and can go.
  if (s.feed) Mix_UnregisterAllEffects(ch);
  // The chunk only points into the stream's memory; freeing it frees the header alone.
  if (s.chunk) Mix_FreeChunk(s.chunk);
  // Destroys the Feed with its reader and sets the voice to 0, which marks the channel free.
  s = Slot{};
}

}  // namespace

// --- Device ----------------------------------------------------------------------------------

bool AudioServer::init() {
  State& st = state();
  if (st.open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::warn(AREA, std::string("no audio, running silent: ") + SDL_GetError());
    return false;
  }
  // No format changes allowed: SDL converts to the device, and streams stay in one format.
  const char* driver = SDL_GetCurrentAudioDriver();
  const bool silent = driver && std::string_view(driver) == "dummy";
  if (Mix_OpenAudioDevice(MIX_RATE, AUDIO_S16SYS, OUTPUT_CHANNELS, silent ? SILENT_CHUNK_FRAMES : CHUNK_FRAMES,
                          nullptr, 0) != 0) {
    log::warn(AREA, std::string("no audio device, running silent: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(TOTAL_CHANNELS);
  Mix_ReserveChannels(MUSIC_VOICES);
  st.open = true;
  return true;
}

void AudioServer::shutdown() {
  State& st = state();
  if (!st.open) return;
  for (int ch = 0; ch < TOTAL_CHANNELS; ++ch) {
    // Voices go before the mixer closes, because release() still calls into it. next_voice is not
    // reset, so ids from before cannot match voices started after a reopening.
    if (st.slots[ch].voice) release(ch);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  st.open = false;
}

bool AudioServer::is_active() { return state().open; }

// --- Buses -----------------------------------------------------------------------------------

bool AudioServer::add_bus(const std::string& name) {
  if (name.empty() || find_bus(name)) return false;
  state().buses.push_back(Bus{name});
  return true;
}

bool AudioServer::has_bus(std::string_view name) { return find_bus(name) != nullptr; }

std::vector<std::string> AudioServer::bus_names() {
  std::vector<std::string> out;
  for (const Bus& b : state().buses) out.push_back(b.name);
  return out;
}

bool AudioServer::set_bus_volume_db(std::string_view name, double db) {
  Bus* b = find_bus(name);
  // NaN would pass through db_to_linear into the gain of this bus; -inf is fine and gives exactly
  // 0.
  if (!b || std::isnan(db)) return false;
  b->volume_db = db;
  return true;
}

double AudioServer::bus_volume_db(std::string_view name) {
  Bus* b = find_bus(name);
  return b ? b->volume_db : 0.0;
}

bool AudioServer::set_bus_mute(std::string_view name, bool mute) {
  Bus* b = find_bus(name);
  if (!b) return false;
  b->mute = mute;
  return true;
}

bool AudioServer::is_bus_mute(std::string_view name) {
  Bus* b = find_bus(name);
  return b && b->mute;
}

double AudioServer::bus_gain(std::string_view name) {
  auto gain_of = [](const Bus* b) {
    if (!b || b->mute) return 0.0;
    double g = db_to_linear(b->volume_db);
    return g <= SILENT_LINEAR ? 0.0 : g;
  };
  const Bus* master = find_bus(MASTER_BUS);
  const Bus* bus = find_bus(name);
  // Master is returned alone here so that its gain is not applied twice. Otherwise the two
  // multiply: -20 dB (0.1) on the bus and -20 dB on Master give 0.01.
  if (!bus || bus == master) return gain_of(master);
  return gain_of(bus) * gain_of(master);
}

void AudioServer::reset() { state().buses = {Bus{MASTER_BUS}}; }

double AudioServer::db_to_linear(double db) { return std::pow(10.0, db / 20.0); }

double AudioServer::linear_to_db(double linear) {
  if (!(linear > 0)) return -std::numeric_limits<double>::infinity();
  return 20.0 * std::log10(linear);
}

// --- Voices ----------------------------------------------------------------------------------

AudioServer::VoiceId AudioServer::_start_voice(const int16_t* frames, size_t frame_count,
                                               bool loop, VoiceGroup group, double gain) {
  State& st = state();
  if (!st.open || !frames || frame_count == 0) return 0;
  const size_t bytes = frame_count * OUTPUT_CHANNELS * sizeof(int16_t);
  // The mixer takes a 32-bit byte count; a larger size would wrap and play only part of the sound.
  if (bytes > std::numeric_limits<Uint32>::max()) return 0;
  int ch = group == VoiceGroup::MUSIC ? free_channel(0, MUSIC_VOICES) : -1;
  if (ch < 0) ch = free_channel(MUSIC_VOICES, TOTAL_CHANNELS);
  if (ch < 0) return 0;
  // Mixer only reads the memory; the API just is not const-correct.
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(frames)),
                                       static_cast<Uint32>(bytes));
  if (!chunk) return 0;
  Mix_Volume(ch, mixer_volume(gain));
  if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
    Mix_FreeChunk(chunk);
    return 0;
  }
  VoiceId id = st.next_voice++;
  st.slots[ch] = Slot{id, chunk, nullptr};
  return id;
}

AudioServer::VoiceId AudioServer::_start_stream_voice(std::unique_ptr<AudioStreamReader> reader,
                                                      bool loop, VoiceGroup group, double gain) {
  State& st = state();
  if (!st.open || !reader) return 0;
  int ch = group == VoiceGroup::MUSIC ? free_channel(0, MUSIC_VOICES) : -1;
  if (ch < 0) ch = free_channel(MUSIC_VOICES, TOTAL_CHANNELS);
  if (ch < 0) return 0;
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(g_silence), sizeof g_silence);
  if (!chunk) return 0;
  // On the failure paths below this local frees the reader on return, so a registered effect has
  // to be removed first, or the mixer would keep a dangling pointer.
  auto feed = std::make_unique<Feed>(Feed{std::move(reader), loop});
  Mix_Volume(ch, mixer_volume(gain));
  // The effect is in place before the channel starts, so the first piece mixed is sound.
  if (Mix_RegisterEffect(ch, feed_effect, nullptr, feed.get()) == 0) {
    Mix_FreeChunk(chunk);
    return 0;
  }
  // The silence loops even for a one-shot: it only keeps the channel running, and feed->loop
  // decides whether the sound repeats.
  if (Mix_PlayChannel(ch, chunk, -1) < 0) {
    Mix_UnregisterAllEffects(ch);
    Mix_FreeChunk(chunk);
    return 0;
  }
  VoiceId id = st.next_voice++;
  st.slots[ch] = Slot{id, chunk, std::move(feed)};
  return id;
}

void AudioServer::_set_voice_gain(VoiceId voice, double gain) {
  int ch = find_voice(voice);
  if (ch >= 0) Mix_Volume(ch, mixer_volume(gain));
}

void AudioServer::_set_voice_paused(VoiceId voice, bool paused) {
  int ch = find_voice(voice);
  if (ch < 0) return;
  if (paused) {
    Mix_Pause(ch);
  } else {
    Mix_Resume(ch);
  }
}

void AudioServer::_stop_voice(VoiceId voice) {
  int ch = find_voice(voice);
  if (ch >= 0) release(ch);
}

// Counts by channel range, not by the group asked for at the start: music on a borrowed effect
// channel counts as EFFECT.
int AudioServer::voices_in_use(VoiceGroup group) {
  int first = group == VoiceGroup::MUSIC ? 0 : MUSIC_VOICES;
  int end = group == VoiceGroup::MUSIC ? MUSIC_VOICES : TOTAL_CHANNELS;
  int n = 0;
  for (int ch = first; ch < end; ++ch) n += state().slots[ch].voice ? 1 : 0;
  return n;
}

}  // namespace eng
