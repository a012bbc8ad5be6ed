/*
 * Chooses which track should sound and swaps audio players when that choice changes. Pushes, pops,
 * calendar signals and entering the tree all lead to segarkan, which compares stream_target with
 * _target. On a change the old player fades out and frees itself, while a new child node becomes
 * _pemutar. Overrides sent while no instance is set are dropped.
 */
#include "core/music_player.hpp"

#include <algorithm>
#include <memory>

#include "core/game_calendar.hpp"
#include "core/kait_pengaturan.hpp"
#include "engine/audio_stream.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/scene_tree.hpp"

namespace padaro {

MusicPlayer::MusicPlayer() : eng::Node("MusicPlayer") {
  // Music goes on behind pauses (the stall pauses the world).
  set_process_mode(eng::ProcessMode::ALWAYS);
}

void MusicPlayer::tumpuk(std::string_view key, std::optional<std::string> track) {
  if (MusicPlayer* m = instance.get()) m->_tumpuk(key, std::move(track));
}

void MusicPlayer::lepas(std::string_view key) {
  if (MusicPlayer* m = instance.get()) m->_lepas(key);
}

void MusicPlayer::_tumpuk(std::string_view key, std::optional<std::string> track) {
  _lepas(key);
  // The track is settled once, at the push, so a random cutscene track stays the same through
  // later refreshes. An empty string passed in is kept as it is and does not fall back to the
  // configured track.
  _tumpukan.push_back({std::string(key), track ? std::move(*track) : track_untuk(key)});
  segarkan();
}

void MusicPlayer::_lepas(std::string_view key) {
  std::erase_if(_tumpukan, [key](const Entri& e) { return e.key == key; });
  segarkan();
}

std::string MusicPlayer::track_untuk(std::string_view key) {
  if (key == "fishing" || key == "serangga") return config.minigame_fishing;
  if (key == "padaro") return config.minigame_padaro;
  if (key == "bola") return config.minigame_bola;
  if (key == "acara") return config.acara_kampung;
  if (key == "cutscene") return track_cutscene_acak();
  return {};
}

// Indices count within the list of non-empty names. With 3 names and index 1 drawn twice running,
// the extra step of 1 or 2 leads to 2 or 0.
std::string MusicPlayer::track_cutscene_acak() {
  std::vector<const std::string*> daftar;
  for (const std::string& t : config.cutscene_acak) {
    if (!t.empty()) daftar.push_back(&t);
  }
  if (daftar.empty()) return config.cutscene;
  const int n = static_cast<int>(daftar.size());
  int i = static_cast<int>(eng::randi_range(0, n - 1));
  // Never the same track twice in a row.
  if (n > 1 && i == _acak_terakhir) i = (i + 1 + static_cast<int>(eng::randi_range(0, n - 2))) % n;
  _acak_terakhir = i;
  return *daftar[static_cast<size_t>(i)];
}

std::string MusicPlayer::stream_dunia() const {
  GameCalendar* cal = GameCalendar::instance.get();
  if (cal == nullptr) return config.cerah_senin_kamis;
  // Night is tested before the weekday, so weekend nights use malam too.
  if (cal->phase == Phase::MALAM) return config.malam;
  return config.is_weekend(cal->get_weekday()) ? config.cerah_weekend : config.cerah_senin_kamis;
}

std::string MusicPlayer::stream_target() const {
  for (auto it = _tumpukan.rbegin(); it != _tumpukan.rend(); ++it) {
    if (!it->track.empty()) return it->track;
  }
  return stream_dunia();
}

void MusicPlayer::segarkan() {
  if (!is_inside_tree()) return;
  std::string target = stream_target();
  // An unchanged target still goes on when it has no player, which is how a track that failed to
  // load is tried again.
  if (target == _target && (_pemutar || target.empty())) return;
  _target = target;

  const double fade = std::max(0.0, config.fade_detik);
  const bool ada_lama = static_cast<bool>(_pemutar);
  if (eng::AudioPlayer* lama = _pemutar.get()) {
    // A fade-in still running would write the same volume as the fade-out below.
    if (eng::Tween* t = _fade.get()) t->kill();
    eng::Tween* out = tree()->create_tween(lama);
    out->set_process_always();
    // With a fade of 0 the tween still lasts 0.01 seconds, and its finish frees the old player.
    out->tween_property(lama, &eng::AudioPlayer::volume_db, &eng::AudioPlayer::set_volume_db,
                        SENYAP_DB, std::max(fade, 0.01));
    out->finished.connect(*lama, [lama] { lama->queue_free(); });
  }
  // Let go at once, so that a further change does not fade the old player a second time.
  _pemutar.reset();
  _fade.reset();
  if (target.empty()) return;

  eng::AudioStream::Ref stream = eng::AudioStream::load(target);
  // A missing file is silence; the next refresh tries again (the miss is cached, so cheaply).
  if (!stream) return;
  KaitPengaturan::pastikan_audio();
  auto node = std::make_unique<eng::AudioPlayer>("Musik");
  node->set_stream(stream);
  node->set_loop(true);
  node->set_bus(KaitPengaturan::BUS_BGM);
  node->set_process_mode(eng::ProcessMode::ALWAYS);
  const bool cross = fade > 0.0 && ada_lama;
  // Starts silent only when there is an old track to cross with; after silence it begins at the
  // configured volume.
  node->set_volume_db(cross ? SENYAP_DB : config.volume_db);
  eng::AudioPlayer* baru = add_child(std::move(node));
  baru->play();
  _pemutar = baru;
  if (cross) {
    eng::Tween* in = tree()->create_tween(baru);
    in->set_process_always();
    in->tween_property(baru, &eng::AudioPlayer::volume_db, &eng::AudioPlayer::set_volume_db,
                       config.volume_db, fade);
    // Kept so that the next change can stop this fade midway.
    _fade = in;
  }
}

void MusicPlayer::_enter_tree() {
  instance = this;
  KaitPengaturan::pastikan_tampilan();
  if (!_config_dimuat) {
    config = MusicConfig::load();
    _config_dimuat = true;
  }
  // _terhubung remembers the calendar already connected, so entering the tree again does not
  // connect the same one twice.
  if (GameCalendar* cal = GameCalendar::instance.get(); cal != nullptr && _terhubung.get() != cal) {
    _terhubung = cal;
    cal->phase_changed.connect(*this, [this](Phase) { segarkan(); });
    cal->day_changed.connect(*this, [this](int) { segarkan(); });
  }
  segarkan();
}

void MusicPlayer::_exit_tree() {
  // Another player may have taken over instance by now; its reference must stay.
  if (instance.get() == this) instance.reset();
}

}  // namespace padaro
