#pragma once
// AudioServer: the mixer buses and the sound device. A bus has a volume in dB and a mute
// switch and sends to "Master", so a sound on it plays at its player's gain × the bus's gain ×
// Master's. The device is opened through SDL_mixer with channels reserved for music (players on
// the "BGM" bus), so that tracks can cross-fade while effects take the rest. Without a device
// (no sound card, a headless run) the game runs silent: AudioPlayer keeps its own time from the
// frames, so lengths and `finished` behave the same. Static and called from the frame's thread;
// only a streamed voice's reader runs on the mixer's.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class AudioStreamReader;

class AudioServer {
 public:
  AudioServer() = delete;

  static constexpr const char* MASTER_BUS = "Master";
  // Players on this bus get the reserved music channels.
  static constexpr const char* MUSIC_BUS = "BGM";
  // Mixing format: every stream is decoded to 16-bit stereo frames at this rate.
  static constexpr int MIX_RATE = 44100;
  static constexpr int OUTPUT_CHANNELS = 2;
  static constexpr int MUSIC_VOICES = 4;  // two tracks cross-fading, with room for a quick refade
  static constexpr int EFFECT_VOICES = 24;
  // A gain at or below this counts as silence (-60 dB).
  static constexpr double SILENT_LINEAR = 0.001;

  // --- Device --------------------------------------------------------------------------------
  // Opens the sound device (honours SDL_AUDIODRIVER, "dummy" for headless runs). False when
  // there is none; the game then runs silent. Calling it again while open does nothing.
  static bool init();
  // Stops every voice and closes the device. Players keep time silently afterwards.
  static void shutdown();
  static bool is_active();

  // --- Buses ---------------------------------------------------------------------------------
  // A new bus at 0 dB, unmuted, sending to Master. False for an empty or existing name.
  static bool add_bus(const std::string& name);
  static bool has_bus(std::string_view name);
  static std::vector<std::string> bus_names();
  // False for an unknown bus or a NaN volume (-inf is allowed and means silence).
  static bool set_bus_volume_db(std::string_view name, double db);
  // 0 for an unknown bus.
  static double bus_volume_db(std::string_view name);
  static bool set_bus_mute(std::string_view name, bool mute);
  static bool is_bus_mute(std::string_view name);
  // The linear gain a sound on this bus gets, Master included: 0 when the bus or Master is
  // muted or at most SILENT_LINEAR. A player on an unknown bus plays through Master.
  static double bus_gain(std::string_view name);
  // Back to Master alone at 0 dB, unmuted (for tests). Leaves the device as it is.
  static void reset();

  static double db_to_linear(double db);
  // -inf for 0 and below.
  static double linear_to_db(double linear);

  // --- Voices (used by AudioPlayer) ------------------------------------------------------------
  // One stream playing on one mixer channel. Ids are never reused; 0 is "no voice".
  using VoiceId = uint64_t;
  enum class VoiceGroup { MUSIC, EFFECT };

  // Starts interleaved stereo frames at MIX_RATE; the memory must outlive the voice. Music may
  // borrow an effect channel when its own are taken; effects never take music channels. 0 when
  // silent (no device, no free channel).
  static VoiceId _start_voice(const int16_t* frames, size_t frame_count, bool loop,
                              VoiceGroup group, double gain);
  // Starts a streamed sound: the reader decodes it on the mixer's thread as the channel plays
  // (paused with the voice, so it keeps its place). Same channels and rules as above.
  static VoiceId _start_stream_voice(std::unique_ptr<AudioStreamReader> reader, bool loop,
                                     VoiceGroup group, double gain);
  static void _set_voice_gain(VoiceId voice, double gain);
  static void _set_voice_paused(VoiceId voice, bool paused);
  static void _stop_voice(VoiceId voice);
  // Channels of the group held by a voice right now.
  static int voices_in_use(VoiceGroup group);
};

}  // namespace eng
