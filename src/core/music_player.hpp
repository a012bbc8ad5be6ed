#pragma once
// MusicPlayer: the background music. The world track follows the phase and the weekday; over
// it a stack of keyed overrides (minigames, the stall, cutscenes, village events) is pushed
// with tumpuk and popped with lepas. The topmost entry that has a track plays; an entry
// without one is transparent. Every change of track cross-fades on the "BGM" bus; a track
// that keeps playing is never restarted. Lives for the run from the first screen on.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_calendar.hpp"
#include "core/music_config.hpp"
#include "engine/audio_player.hpp"
#include "engine/node.hpp"
#include "engine/object.hpp"
#include "engine/tween.hpp"

namespace padaro {

class MusicPlayer : public eng::Node {
 public:
  static constexpr double SENYAP_DB = -60.0;

  struct Entri {
    std::string key;
    std::string track;
  };

  MusicPlayer();
  MusicPlayer(const MusicPlayer&) = delete;
  MusicPlayer& operator=(const MusicPlayer&) = delete;

  static inline eng::NodeRef<MusicPlayer> instance;

  // Pushes an override (the key's configured track when none is given); a key pushed again
  // moves to the top. Nothing without a music player.
  static void tumpuk(std::string_view key, std::optional<std::string> track = std::nullopt);
  // Removes every override with that key. Nothing without a music player.
  static void lepas(std::string_view key);

  std::string stream_dunia() const;
  std::string stream_target() const;
  // Cross-fades to the target track unless it already plays.
  void segarkan();

  // The key's configured track ("cutscene" draws one at random).
  std::string track_untuk(std::string_view key);
  std::string track_cutscene_acak();

  const std::vector<Entri>& tumpukan() const { return _tumpukan; }
  const std::string& target_sekarang() const { return _target; }
  // The player of the current track; null in silence.
  eng::AudioPlayer* pemutar() const { return _pemutar.get(); }

  // Set before the node enters the tree, it replaces the record (tests, tools).
  void set_config(MusicConfig c) {
    config = std::move(c);
    _config_dimuat = true;
  }
  MusicConfig config;

 protected:
  void _enter_tree() override;
  void _exit_tree() override;

 private:
  void _tumpuk(std::string_view key, std::optional<std::string> track);
  void _lepas(std::string_view key);

  std::vector<Entri> _tumpukan;
  std::string _target;
  eng::NodeRef<eng::AudioPlayer> _pemutar;
  eng::WeakRef<eng::Tween> _fade;
  eng::WeakRef<GameCalendar> _terhubung;
  int _acak_terakhir = -1;
  bool _config_dimuat = false;
};

}  // namespace padaro
