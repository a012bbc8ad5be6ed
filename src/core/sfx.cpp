/*
 * Starts named effects on short-lived players and limits how many sound together. play checks the
 * overall limit, then the spacing per name, and only then looks up the stream in _cache or loads
 * it. Each player frees itself when finished, and sedang_bunyi drops ended ones from _bunyi as it
 * counts.
 */
#include "core/sfx.hpp"

#include <algorithm>
#include <memory>

#include "core/kait_pengaturan.hpp"
#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/resources.hpp"
#include "engine/scene_tree.hpp"

namespace padaro {

namespace {
// Far enough back that a first play passes even at clock 0: 0 - (-1000) = 1000, well over
// JEDA_MIN_MS.
constexpr int64_t BELUM_PERNAH_MS = -1000;
}

int Sfx::sedang_bunyi() {
  std::erase_if(_bunyi, [](const eng::NodeRef<eng::AudioPlayer>& p) {
    return !p || !p->is_playing() || p->is_queued_for_deletion();
  });
  return static_cast<int>(_bunyi.size());
}

void Sfx::_kabar_hilang(const std::string& key) {
  // A whole folder gone (a broken install) is one warning, not one per effect.
  if (_folder_hilang) return;
  std::string folder(FOLDER);
  // Drops the trailing slash of FOLDER before listing it.
  folder.pop_back();
  if (eng::Resources::list_dir(folder).empty()) {
    _folder_hilang = true;
    eng::log::warn("Sfx", folder + ": the effects folder is missing or empty; the game plays without sound effects");
    return;
  }
  eng::log::warn("Sfx", std::string(FOLDER) + key + ": no such effect; it stays silent");
}

void Sfx::reset() {
  _folder_hilang = false;
  _mulai_terakhir.clear();
  _cache.clear();
  // Effects already sounding play on but no longer count towards MAKS_SERENTAK.
  _bunyi.clear();
}

void Sfx::play(eng::Node* from, std::string_view name, double volume_db, double pitch) {
  if (from == nullptr || !from->is_inside_tree()) return;
  if (sedang_bunyi() >= MAKS_SERENTAK) return;
  const auto now = static_cast<int64_t>(eng::Platform::ticks_msec());
  std::string key(name);
  auto it = _mulai_terakhir.find(key);
  const int64_t last = it == _mulai_terakhir.end() ? BELUM_PERNAH_MS : it->second;
  // After a start at 100 ms, a request at 130 is dropped and one at 145 plays. Dropped requests do
  // not move the start time, so steady calls cannot hold a name back for good.
  if (now - last < JEDA_MIN_MS) return;
  _mulai_terakhir[key] = now;

  eng::AudioStream::Ref stream;
  if (auto c = _cache.find(key); c != _cache.end()) {
    stream = c->second;
  } else {
    // The name reaches a path: refuse anything that could leave the folder.
    if (eng::Resources::is_safe_name(key)) stream = eng::AudioStream::load(FOLDER + key);
    if (!stream) _kabar_hilang(key);
    _cache.emplace(key, stream);  // a miss is remembered too, and said once
  }
  if (!stream) return;

  KaitPengaturan::pastikan_audio();
  auto player = std::make_unique<eng::AudioPlayer>("Sfx_" + key);
  player->set_stream(stream);
  player->set_bus(KaitPengaturan::BUS_SFX);
  player->set_volume_db(volume_db);
  player->set_pitch_scale(pitch);
  player->set_process_mode(eng::ProcessMode::ALWAYS);
  eng::AudioPlayer* p = from->tree()->root()->add_child(std::move(player));
  p->finished.connect(*p, [p] { p->queue_free(); });
  p->play();
  _bunyi.emplace_back(p);
}

}  // namespace padaro
