#include "story/scene_director.hpp"

#include <algorithm>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/deferred.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "engine/scene_tree.hpp"
#include "stall/padaro_shop.hpp"
#include "story/event_kampung.hpp"
#include "weather/cuaca.hpp"
#include "world/game_map.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

namespace padaro {

namespace {

constexpr std::string_view AREA = "SceneDirector";

}  // namespace

std::vector<SpecialScene> SceneDirector::muat_folder(std::string_view folder) {
  std::string dir(folder);
  while (!dir.empty() && dir.back() == '/') dir.pop_back();
  std::vector<std::string> names = eng::Resources::list_dir(dir);
  std::sort(names.begin(), names.end());
  std::vector<SpecialScene> out;
  for (const std::string& name : names) {
    if (!name.ends_with(".json")) continue;
    const std::string path = dir + "/" + name;
    std::optional<nlohmann::json> j = eng::Resources::load_json(path);
    if (!j) continue;  // the loader has logged why
    std::vector<std::string> warnings;
    std::optional<SpecialScene> s = SpecialScene::dari_json(*j, path, warnings);
    for (const std::string& w : warnings) eng::log::warn(AREA, w);
    if (!s) {
      eng::log::warn(AREA, path + ": not a special-scene record (no \"id\"); skipped");
      continue;
    }
    out.push_back(std::move(*s));
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const SpecialScene& a, const SpecialScene& b) { return a.prioritas > b.prioritas; });
  return out;
}

void SceneDirector::_exit_tree() {
  if (instance.get() == this) instance.reset();
}

void SceneDirector::_ready() {
  scenes = muat_folder(FOLDER);
  if (SceneRouter* router = SceneRouter::instance.get()) {
    router->map_changed.connect(*this, [this](GameMap*) { _minta_check(); });
    router->transfer_finished.connect(*this, [this](GameMap*) { _minta_check(); });
  }
  if (GameCalendar* cal = GameCalendar::instance.get()) {
    cal->phase_changed.connect(*this, [this](Phase) { _minta_check(); });
    cal->day_changed.connect(*this, [this](int) { _minta_check(); });
  }
  _minta_check();
}

void SceneDirector::_minta_check() {
  // After the code that changed the map, phase or day has finished.
  eng::call_deferred([this] { check(); }, lifetime());
}

bool SceneDirector::_dunia_sibuk(const SceneRouter& router) {
  if (router.busy || DialogueBox::is_active() || PadaroShop::instance.get()) return true;
  // A player without control is in the middle of something (the bed's black fade moves the
  // clock and gives control back later): a scene started now would be cut into by it.
  const Player* player = router.player();
  return player && !player->can_control;
}

void SceneDirector::check() {
  if (playing) return;
  if (EventKampung::aktif()) return;
  if (Cuaca::hujan()) return;
  SceneRouter* router = SceneRouter::instance.get();
  if (!router || !router->current_map()) return;
  if (_tahan_sampai_pindah) {
    if (_peta_tahan.get() == router->current_map()) return;
    lepas_tahan();
  }
  if (_dunia_sibuk(*router)) {
    if (!_retry_menunggu) {
      _retry_menunggu = true;
      eng::spawn(*this, _coba_lagi());
    }
    return;
  }
  const std::string path = router->current_map()->scene_path();
  if (EventKampung::cutscene_ditahan(path)) return;
  for (const SpecialScene& scene : scenes) {
    if (scene.cocok(path)) {
      eng::spawn(*this, play(scene));
      return;
    }
  }
}

eng::Task<> SceneDirector::_coba_lagi() {
  co_await eng::wait_seconds(JEDA_ULANG);
  _retry_menunggu = false;
  check();
}

void SceneDirector::lepas_tahan() {
  _tahan_sampai_pindah = false;
  _peta_tahan.reset();
}

void SceneDirector::_tahan_di_peta_ini() {
  const SceneRouter* router = SceneRouter::instance.get();
  _tahan_sampai_pindah = true;
  _peta_tahan = router ? router->current_map() : nullptr;
}

eng::Task<> SceneDirector::play(SpecialScene scene) {
  playing = true;
  if (scene.sekali) GameFlags::set_flag(scene.kunci());
  GameFlags::set_flag(scene.id);
  const GameCalendar* cal = GameCalendar::instance.get();
  GameFlags::set_flag(scene.id + SpecialScene::AKHIRAN_HARI, cal ? cal->get_total_day() : 0);
  // The staging and the steps come with the scenes' playback.
  co_await eng::next_frame();
  playing = false;
  _tahan_di_peta_ini();
  _minta_check();
}

}  // namespace padaro
