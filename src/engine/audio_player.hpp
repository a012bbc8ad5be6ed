#pragma once
// AudioPlayer: a node that plays one AudioStream on a bus. Its clock is the tree's real time,
// not game time: a sound plays at its own speed under Engine::time_scale, so `finished` comes
// when the sound really ends, with or without a sound device. It follows its process mode like
// any node: a pausable player pauses with the tree and goes on after; ALWAYS keeps playing.
// Volume and bus changes apply at once (tween volume_db to fade). Freeing the player, or
// taking it out of the tree, silences it; back in the tree it goes on where it was.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio_server.hpp"
#include "engine/audio_stream.hpp"
#include "engine/node.hpp"
#include "engine/signal.hpp"

namespace eng {

class AudioPlayer : public Node {
 public:
  AudioPlayer();
  explicit AudioPlayer(std::string name);
  ~AudioPlayer() override;

  // A new stream stops the current playback (without `finished`).
  void set_stream(AudioStream::Ref stream);
  // Loads through AudioStream::load; false (and no stream) when nothing loads.
  bool set_stream_path(std::string_view path);
  const AudioStream::Ref& stream() const { return _stream; }

  // "Master" by default; an unknown bus plays through Master.
  void set_bus(std::string bus);
  const std::string& bus() const { return _bus; }
  void set_volume_db(double db);
  double volume_db() const { return _volume_db; }
  // Clamped to AudioStream::MIN_PITCH..MAX_PITCH and rounded to 0.01 (a resampled copy plays).
  void set_pitch_scale(double pitch);
  double pitch_scale() const { return _pitch; }
  // A looping player never finishes; the loop has no gap.
  void set_loop(bool loop);
  bool is_looping() const { return _loop; }
  // Plays when the player becomes ready.
  void set_autoplay(bool on) { _autoplay = on; }
  bool is_autoplay() const { return _autoplay; }

  // Starts (or restarts) from a position in the stream's seconds. Only inside a tree, with a
  // stream; the first frame counted is the one after the call's frame.
  void play(double from_position = 0.0);
  void stop();
  bool is_playing() const { return _playing; }
  // Seconds into the stream (it moves pitch_scale times as fast as real time); 0 when stopped.
  double get_playback_position() const;
  // The stream's own length in seconds; it plays for stream_length() / pitch_scale().
  double stream_length() const { return _stream ? _stream->length() : 0.0; }

  // The end of a non-looping playback (not sent by stop()).
  Signal<> finished;

 protected:
  void _enter_tree() override;
  void _ready() override;
  void _exit_tree() override;

 private:
  void _tick();
  void _restart_at(double stream_position);
  void _start_voice();
  void _start_decoded_voice(const std::vector<int16_t>& samples, size_t frames, size_t offset);
  void _stop_voice();
  void _apply_gain();
  double _gain() const;
  // Stream seconds per second of playing the active copy.
  double _ratio() const;
  AudioServer::VoiceGroup _group() const;

  AudioStream::Ref _stream;
  AudioStream::Ref _active;     // the pitched copy being played
  std::vector<int16_t> _wrapped;  // a loop started midway: the tail, then the head
  std::string _bus = AudioServer::MASTER_BUS;
  double _volume_db = 0.0;
  double _pitch = 1.0;
  bool _loop = false;
  bool _autoplay = false;

  bool _playing = false;
  double _elapsed = 0.0;  // real seconds into _active
  uint64_t _play_frame = 0;
  double _last_real = 0.0;
  AudioServer::VoiceId _voice = 0;
  bool _voice_paused = false;
  double _applied_gain = -1.0;
  Connection _tick_connection;
};

}  // namespace eng
