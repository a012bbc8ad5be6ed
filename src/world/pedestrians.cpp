/*
 * Loads the silhouette sheets once, then counts down to spawn attempts, each allowed only while
 * the phase's limit has room. An attempt finds a walkable point in both edge strips, has the grid
 * join them and gives the path to a new child walker. Walkers free themselves, so the layer holds
 * only references to them.
 */
#include "world/pedestrians.hpp"

#include <algorithm>

#include "core/game_calendar.hpp"
#include "engine/resources.hpp"
#include "engine/sprite_frames.hpp"
#include "engine/walkable_grid.hpp"
#include "world/pejalan_lewat.hpp"

namespace padaro {

void Pedestrians::_ready() {
  // Only the sheets that exist; a game without them simply has no passers-by.
  for (const char* path : FRAMES) {
    if (!eng::Resources::exists(path)) continue;
    if (auto sheet = eng::SpriteFrames::load(path)) _sheets.push_back(std::move(sheet));
  }
  // Drawn from the game's generator: random in play, the same in seeded runs.
  _rng.seed(uint64_t(eng::randi()) << 32 | eng::randi());
  _timer = _rng.randf_range(0.5, 3.0);
  set_process(true);
}

// Skips dead references without removing them, so it can be lower than the list's size.
int Pedestrians::jumlah() const {
  return int(std::count_if(_pejalan.begin(), _pejalan.end(), [](const auto& p) { return bool(p.get()); }));
}

void Pedestrians::_buang_yang_hilang() {
  std::erase_if(_pejalan, [](const eng::NodeRef<PejalanLewat>& p) { return !p.get(); });
}

void Pedestrians::_process(double delta) {
  GameMap* m = map.get();
  // The countdown stands still while sheets, map or grid are lacking.
  if (_sheets.empty() || !m || !m->walkable()) return;
  _timer -= delta;
  if (_timer > 0.0) return;
  const GameCalendar* cal = GameCalendar::instance.get();
  const bool malam = cal && cal->phase == Phase::MALAM;
  const Rentang& jeda = malam ? jeda_malam : jeda_siang;
  // Restarted before the attempt, so a failed one waits a full gap instead of retrying next frame.
  _timer = _rng.randf_range(jeda.dari, jeda.sampai);
  // Must come before the size test, or three finished walkers would still fill the daytime limit
  // of 3.
  _buang_yang_hilang();
  if (int(_pejalan.size()) < (malam ? maks_malam : maks_siang)) munculkan();
}

bool Pedestrians::_titik_tepi(bool kiri, eng::Vector2& out) {
  const eng::WalkableGrid* grid = map.get() ? map->walkable() : nullptr;
  if (!grid) return false;
  const float lebar = rect.size.x * LEBAR_TEPI;
  // For a picture from x 0 to 1000 the strips are 0 to 120 and 880 to 1000.
  const float x0 = kiri ? rect.position.x : rect.position.x + rect.size.x - lebar;
  for (int i = 0; i < COBA_TEPI; ++i) {
    const eng::Vector2 p{float(_rng.randf_range(x0, x0 + lebar)),
                         float(_rng.randf_range(rect.position.y, rect.position.y + rect.size.y))};
    if (grid->is_walkable_global(p)) {
      out = p;
      return true;
    }
  }
  return false;
}

bool Pedestrians::munculkan() {
  GameMap* m = map.get();
  const eng::WalkableGrid* grid = m ? m->walkable() : nullptr;
  if (!grid || _sheets.empty()) return false;
  const bool dari_kiri = _rng.randi_range(0, 1) == 0;
  eng::Vector2 awal, akhir;
  if (!_titik_tepi(dari_kiri, awal) || !_titik_tepi(!dari_kiri, akhir)) return false;
  std::vector<eng::Vector2> jalur = grid->get_path(grid->global_to_local(awal), grid->global_to_local(akhir));
  if (jalur.empty()) return false;
  for (eng::Vector2& p : jalur) p = grid->local_to_global(p);
  // The walker is placed on the path's first point, so this makes it start exactly where the strip
  // was sampled.
  jalur.front() = awal;
  const auto& sheet = _sheets[size_t(_rng.randi_range(0, int64_t(_sheets.size()) - 1))];
  const auto kecepatan_ini = float(_rng.randf_range(kecepatan.dari, kecepatan.sampai));
  auto* p = add_child(std::make_unique<PejalanLewat>(sheet, m, std::move(jalur), kecepatan_ini, opacity));
  _pejalan.emplace_back(p);
  return true;
}

}  // namespace padaro
