/*
 * Plays one stream through a voice of AudioServer while keeping its own clock, so position and end
 * of playback do not depend on an audio device. Settings that a running voice cannot take over
 * lead to _restart_at, which replaces the voice at the same place in the stream; volume only
 * adjusts the gain. _tick, connected to the tree's frame signal while the node is inside, advances
 * _elapsed, follows pausing and emits finished. _elapsed counts seconds of the pitched stream,
 * whereas callers give and get seconds of the original.
 */
#include "engine/audio_player.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene_tree.hpp"

namespace eng {

namespace {
// Summed frame times can land a hair short of the length; this keeps rounding from delaying the
// end by a frame.
constexpr double END_EPSILON = 1e-9;
}

AudioPlayer::AudioPlayer() : Node("AudioPlayer") {}

AudioPlayer::AudioPlayer(std::string name) : Node(std::move(name)) {}

// A decoded voice was given a pointer into _active or _wrapped, so it is stopped while both still
// exist.
AudioPlayer::~AudioPlayer() { _stop_voice(); }

// --- Settings --------------------------------------------------------------------------------

void AudioPlayer::set_stream(AudioStream::Ref stream) {
  stop();
  _stream = std::move(stream);
}

bool AudioPlayer::set_stream_path(std::string_view path) {
  set_stream(AudioStream::load(path));
  return _stream != nullptr;
}

void AudioPlayer::set_bus(std::string bus) {
  const AudioServer::VoiceGroup before = _group();
  _bus = std::move(bus);
  // A voice gets its group when it starts, so changing group needs a new voice; a bus within the
  // same group only changes the gain.
  if (_playing && _group() != before) {
    _restart_at(get_playback_position());
  } else {
    _apply_gain();
  }
}

void AudioPlayer::set_volume_db(double db) {
  if (std::isnan(db)) return;
  _volume_db = db;
  _apply_gain();
}

void AudioPlayer::set_pitch_scale(double pitch) {
  const double p = AudioStream::round_pitch(pitch);
  if (p == _pitch) return;
  // Taken in seconds of the original stream, which stay valid across pitches: 1.5 seconds heard at
  // pitch 2 are position 3, and at pitch 1 playback resumes at 3.
  const double position = get_playback_position();
  _pitch = p;
  if (_playing) _restart_at(position);
}

void AudioPlayer::set_loop(bool loop) {
  if (loop == _loop) return;
  const double position = get_playback_position();
  _loop = loop;
  if (_playing) _restart_at(position);
}

// --- Playback --------------------------------------------------------------------------------

void AudioPlayer::play(double from_position) {
  if (!is_inside_tree() || !_stream) return;
  // Lets _tick leave out the time of the current frame, most of which passed before the sound
  // began.
  _play_frame = tree()->frame();
  _restart_at(from_position);
}

void AudioPlayer::stop() {
  _stop_voice();
  _playing = false;
  _elapsed = 0.0;
  _active.reset();
  _wrapped.clear();
}

double AudioPlayer::get_playback_position() const {
  return _playing ? _elapsed * _ratio() : 0.0;
}

void AudioPlayer::_restart_at(double stream_position) {
  _stop_voice();
  _active = AudioStream::pitched(_stream, _pitch);
  _playing = true;
  const double length = _active->length();
  double at = std::isnan(stream_position) ? 0.0 : stream_position / _ratio();
  at = std::clamp(at, 0.0, length);
  // The end of a loop is the same point as its start.
  if (_loop && length > 0 && at >= length) at = 0.0;
  _elapsed = at;
  _start_voice();
}

void AudioPlayer::_start_voice() {
  _wrapped.clear();
  const auto& samples = _active->samples();
  const size_t frames = _active->frame_count();
  // Rounding to whole sample frames could pass the end, hence the limit.
  const size_t offset = std::min(frames, static_cast<size_t>(std::lround(_elapsed * AudioServer::MIX_RATE)));
  _applied_gain = _gain();
  _voice_paused = false;
  if (_active->is_streamed()) {
    // Decoded as it plays; without a device nothing is opened and time is kept all the same.
    if (AudioServer::is_active()) {
      _voice = AudioServer::_start_stream_voice(_active->open_reader(offset), _loop, _group(),
                                                _applied_gain);
    }
  } else {
    _start_decoded_voice(samples, frames, offset);
  }
  // A sound started while the node may not process is created paused; _tick resumes it once
  // processing is allowed.
  if (!(is_inside_tree() && can_process())) {
    _voice_paused = true;
    AudioServer::_set_voice_paused(_voice, true);
  }
}

void AudioPlayer::_start_decoded_voice(const std::vector<int16_t>& samples, size_t frames,
                                       size_t offset) {
  const int16_t* data = samples.data();
  size_t count = frames;
  // Samples are interleaved in pairs, hence the factor 2. Joining a loop of 10 frames at frame 4
  // plays a copy holding frames 4 to 9 and then 0 to 3, still 10 long. Without a loop, the pointer
  // moves to frame 4 and 6 frames remain.
  if (_loop && offset > 0 && offset < frames) {
    // The mixer loops whole chunks: a loop joined midway plays tail + head, so it stays gapless.
    _wrapped.reserve(samples.size());
    _wrapped.insert(_wrapped.end(), samples.begin() + 2 * offset, samples.end());
    _wrapped.insert(_wrapped.end(), samples.begin(), samples.begin() + 2 * offset);
    data = _wrapped.data();
  } else if (!_loop) {
    data += 2 * offset;
    count -= offset;
  }
  _voice = AudioServer::_start_voice(data, count, _loop, _group(), _applied_gain);
}

void AudioPlayer::_stop_voice() {
  if (_voice) AudioServer::_stop_voice(_voice);
  _voice = 0;
}

void AudioPlayer::_apply_gain() {
  if (!_voice) return;
  const double g = _gain();
  // Called on nearly every tick to pick up changes of the bus gain, so an unchanged value is not
  // sent again.
  if (g == _applied_gain) return;
  _applied_gain = g;
  AudioServer::_set_voice_gain(_voice, g);
}

double AudioPlayer::_gain() const {
  return AudioServer::db_to_linear(_volume_db) * AudioServer::bus_gain(_bus);
}

// Seconds of the original per second heard, taken from the two streams' own pitches. With nothing
// active the requested pitch stands in.
double AudioPlayer::_ratio() const {
  if (!_active || !_stream) return _pitch;
  return _active->pitch() / _stream->pitch();
}

AudioServer::VoiceGroup AudioPlayer::_group() const {
  return _bus == AudioServer::MUSIC_BUS ? AudioServer::VoiceGroup::MUSIC
                                        : AudioServer::VoiceGroup::EFFECT;
}

// --- Frame -----------------------------------------------------------------------------------

void AudioPlayer::_tick() {
  const double now = tree()->real_time();
  const double dt = now - _last_real;
  // Updated even while nothing plays, so a later sound is not charged with the idle time.
  _last_real = now;
  if (!_playing) return;
  const bool running = can_process();
  // The two flags are opposites when in step, so equality means the voice has yet to be paused or
  // resumed.
  if (running == _voice_paused) {
    _voice_paused = !running;
    AudioServer::_set_voice_paused(_voice, _voice_paused);
  }
  // The frame that started the sound ran before it did.
  if (!running || tree()->frame() == _play_frame) {
    _apply_gain();
    return;
  }
  _elapsed += dt;
  const double length = _active->length();
  if (_loop) {
    // In a loop of 2 seconds, 2.02 becomes 0.02, so the position stays within one pass.
    _elapsed = length > 0 ? std::fmod(_elapsed, length) : 0.0;
  } else if (_elapsed + END_EPSILON >= length) {
    // Stopped before the signal, so a listener may call play() without having it undone here.
    stop();
    finished.emit();  // may free this player: nothing after it
    return;
  }
  _apply_gain();
}

void AudioPlayer::_enter_tree() {
  // Restarts the clock, so time spent outside the tree is not added to the sound.
  _last_real = tree()->real_time();
  _tick_connection = tree()->process_frame.connect(*this, [this] { _tick(); });
}

void AudioPlayer::_ready() {
  if (_autoplay) play();
}

void AudioPlayer::_exit_tree() {
  tree()->process_frame.disconnect(_tick_connection);
  _tick_connection = {};
  // Pauses instead of stopping: _playing and _elapsed survive, and the first _tick after entering
  // a tree again resumes the voice where it was.
  if (_voice && !_voice_paused) AudioServer::_set_voice_paused(_voice, true);
  _voice_paused = true;
}

}  // namespace eng
