/*
 * Holds a map's settings and applies them as it enters the tree and becomes ready: first its own
 * scale, then the figures' scale and the optional layers over the picture. Settings must therefore
 * be read before the map enters the tree. place_player hands over the player, and until then
 * fit_camera does nothing; afterwards it also runs on each screen resize. Figure scale goes
 * through skala_di and rescale, once at ready and at placement, and every frame while perspektif
 * is on.
 */
#include "world/game_map.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/camera2d.hpp"
#include "engine/log.hpp"
#include "engine/map_build_context.hpp"
#include "engine/resources.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite2d.hpp"
#include "engine/text_format.hpp"
#include "engine/tiled_map.hpp"
#include "engine/viewport.hpp"
#include "weather/ambient_fx.hpp"
#include "weather/cuaca.hpp"
#include "world/pedestrians.hpp"
#include "world/player.hpp"
#include "world/spawn_point.hpp"
#include "world/tulisan_peta.hpp"

namespace padaro {

namespace {

float batasi(double v, float lo, float hi) { return std::clamp(static_cast<float>(v), lo, hi); }

}  // namespace

GameMap::GameMap() : eng::MapRoot("GameMap") {}

GameMap::~GameMap() = default;

void GameMap::apply_settings(GameMap& m, const eng::TiledObject& o, eng::MapBuildContext& ctx) {
  ctx.check_known_properties(o, {"class", "display_name", "map_scale", "skala_karakter", "suasana", "event_id",
                                 "orang_lewat", "perspektif", "skala_belakang", "y_depan", "y_belakang"});
  m.display_name = ctx.prop_string(o, "display_name", m.display_name);
  // Values out of range are pulled to the nearest end, so 5 becomes 2. The lower bound also
  // matters to rescale, which divides by map_scale.
  m.map_scale = batasi(ctx.prop_float(o, "map_scale", m.map_scale), 0.25f, 2.0f);
  m.skala_karakter = batasi(ctx.prop_float(o, "skala_karakter", m.skala_karakter), 0.5f, 2.0f);
  // The index of the matched name is cast directly, so this list must keep the order of the
  // Suasana enumerators.
  m.suasana = static_cast<Suasana>(ctx.prop_enum(o, "suasana", {"Luar", "Dalam ruangan", "Mati"}, 0));
  m.event_id = ctx.prop_string(o, "event_id");
  m.orang_lewat = ctx.prop_bool(o, "orang_lewat", m.orang_lewat);
  m.perspektif = ctx.prop_bool(o, "perspektif", m.perspektif);
  m.skala_belakang = batasi(ctx.prop_float(o, "skala_belakang", m.skala_belakang), 0.4f, 1.0f);
  m.y_depan = static_cast<float>(ctx.prop_float(o, "y_depan", m.y_depan));
  m.y_belakang = static_cast<float>(ctx.prop_float(o, "y_belakang", m.y_belakang));
  // A NaN would pass through std::clamp in skala_di and end up as a figure's scale.
  if (!std::isfinite(m.y_depan) || !std::isfinite(m.y_belakang)) {
    ctx.warn(o, "y_depan and y_belakang must be finite; perspective is off");
    m.perspektif = false;
  }
}

void GameMap::_enter_tree() {
  add_to_group(GROUP);
  set_scale({map_scale, map_scale});
}

void GameMap::_ready() {
  for (Character2D* c : find_descendants<Character2D>()) rescale(*c);
  if (eng::SceneTree* t = tree()) t->screen_resized.connect(*this, [this](eng::Vector2) { fit_camera(); });
  // Without perspective a figure's scale does not depend on where it stands, so no work per frame
  // is needed.
  set_process(perspektif);

  const bool picture = has_base_picture();
  if (picture) _pasang_tulisan();
  if (suasana != Suasana::MATI && picture) {
    auto fx = std::make_unique<AmbientFX>();
    fx->setup(global_rect(), suasana == Suasana::LUAR ? AmbientFX::Mode::LUAR : AmbientFX::Mode::DALAM);
    add_child(std::move(fx));
  }
  // Walkers need an outdoor map without an event, dry weather, a picture and a grid. The rain is
  // asked about once, here; a later change of weather does not repeat this choice.
  if (suasana == Suasana::LUAR && orang_lewat && event_id.empty() && !Cuaca::hujan() && picture &&
      has_walkable_grid()) {
    auto walkers = std::make_unique<Pedestrians>();
    walkers->setup(this, global_rect());
    add_child(std::move(walkers));
  }
}

// Call only when has_base_picture is true, since the base node is used without a null test. A
// missing, unreadable or empty list adds nothing.
void GameMap::_pasang_tulisan() {
  // The signs' words lie just over the picture, under everything standing on it, as if painted.
  eng::Sprite2D* base = base_map();
  const std::string& gambar = base->texture_path();
  // The list lies beside the picture: "a/b/base.png" leads to "a/b/tulisan.json". Without a slash
  // rfind gives npos, and npos + 1 is 0, so the folder part is empty.
  const std::string daftar = gambar.substr(0, gambar.rfind('/') + 1) + "tulisan.json";
  if (!eng::Resources::exists(daftar)) return;
  auto tulisan = std::make_unique<TulisanPeta>();
  if (!tulisan->muat(daftar) || tulisan->daftar().empty()) return;
  tulisan->set_position(base->position());
  eng::Node* n = add_child(std::move(tulisan));
  move_child(n, base->index_in_parent() + 1);
}

void GameMap::_process(double /*delta*/) {
  if (!perspektif || !tree()) return;
  for (eng::Node* n : tree()->get_nodes_in_group(Character2D::GROUP)) {
    auto* c = dynamic_cast<Character2D*>(n);
    // The group covers the whole tree, so figures that do not stand on this map are left out.
    if (c && is_ancestor_of(c)) rescale(*c);
  }
}

float GameMap::skala_di(float y) const {
  // Equal front and back lines would divide by zero below, so they count as no perspective.
  if (!perspektif || y_depan == y_belakang) return skala_karakter;
  const float t = std::clamp((y - y_belakang) / (y_depan - y_belakang), 0.0f, 1.0f);
  // With perspective on and the other defaults, y 600 is halfway between 300 and 900, so t is 0.5
  // and the scale 0.925. At or above y 300 it stays 0.85.
  return skala_karakter * (skala_belakang + (1.0f - skala_belakang) * t);
}

void GameMap::rescale(Character2D& figure) const {
  const float y = figure.is_inside_tree() && is_ancestor_of(&figure) ? to_local(figure.global_position()).y
                                                                     : figure.position().y;
  // The figure inherits the map's scale, so that is divided out: a wanted 0.9 on a map scaled 0.5
  // needs a local 1.8.
  const float s = skala_di(y) / map_scale;
  figure.set_scale({s, s});
}

SpawnPoint* GameMap::find_spawn(std::string_view spawn_id) const {
  std::vector<SpawnPoint*> spawns = find_descendants<SpawnPoint>();
  for (SpawnPoint* s : spawns) {
    if (s->get_id() == spawn_id) return s;
  }
  if (spawns.empty()) return nullptr;
  if (!spawn_id.empty()) {
    eng::log::warn("Map " + name(),
                   eng::formatv("SpawnPoint '%s' tidak ada, pakai spawn pertama", std::string(spawn_id)));
  }
  return spawns.front();
}

void GameMap::place_player(Player& player, std::string_view spawn_id) {
  _player = &player;
  rescale(player);
  if (SpawnPoint* spawn = find_spawn(spawn_id)) {
    player.set_global_position(spawn->global_position());
    // A negative direction means the spawn sets none, and the player keeps the current facing.
    if (const int dir = spawn->get_face_dir(); dir >= 0) player.dir_index = dir;
    // The scale depends on height under perspective, so it is computed again at the new position;
    // the earlier call covers a map without spawns.
    rescale(player);
  } else {
    eng::log::warn("Map " + name(), "belum ada SpawnPoint");
  }
  // Set explicitly because a figure keeps the grid it already has when it enters a tree, which
  // could be another map's.
  player.set_walkable_area(this);
  player.ghost = false;
  player.end_push();
  player.play_anim("idle");
  fit_camera();
  // Comes last, so the camera jumps with the new position, zoom and limits already in place.
  if (eng::Camera2D* cam = player.camera()) cam->reset_smoothing();
}

eng::Vector2 GameMap::titik_walkable_terdekat(eng::Vector2 global_pos) const {
  const eng::WalkableGrid* grid = walkable();
  if (!grid || grid->is_walkable_global(global_pos)) return global_pos;
  // The grid searches in its own coordinates, so the point is converted there and back. If no
  // walkable cell is found, the given point is returned unchanged.
  std::optional<eng::Vector2> local = grid->nearest_walkable(grid->global_to_local(global_pos));
  return local ? grid->local_to_global(*local) : global_pos;
}

bool GameMap::has_base_picture() const {
  const eng::Sprite2D* base = base_map();
  return base && !base->texture_path().empty() && eng::Resources::exists(base->texture_path());
}

eng::Rect2 GameMap::global_rect() const {
  const eng::Sprite2D* base = base_map();
  if (!base) return {};
  eng::Rect2 local = base->get_rect();
  if (local.size == eng::Vector2() && has_walkable_grid()) {
    const eng::WalkableGrid& g = walkable_grid();
    // 40 × 20 cells of 32 px give 1280 × 640 before the map's own transform is applied.
    const eng::Vector2 size{g.cell_size().x * float(g.width()), g.cell_size().y * float(g.height())};
    return global_transform().xform_rect({{}, size});
  }
  return base->global_transform().xform_rect(local);
}

eng::Vector2 GameMap::_viewport_size() const {
  const eng::Viewport* vp = viewport();
  return vp ? vp->size() : eng::Viewport::DEFAULT_SIZE;
}

void GameMap::fit_camera() {
  Player* p = _player.get();
  if (!p || !base_map()) return;
  eng::Camera2D* cam = p->camera();
  if (!cam) return;
  const eng::Rect2 r = global_rect();
  const eng::Vector2 v = _viewport_size();
  // The larger ratio wins so that both sides are covered: a 1000 × 600 picture on a 1280 × 720
  // screen needs 1.28 and 1.2, so z is 1.28 and the view 1000 × 562.5. The inner max keeps an
  // empty rectangle from dividing by zero.
  const float z = std::max({1.0f, v.x / std::max(r.size.x, 1.0f), v.y / std::max(r.size.y, 1.0f)});
  cam->set_zoom({z, z});
  const eng::Vector2 view = v / z;
  const float ex = std::max(0.0f, view.x - r.size.x) / 2.0f;
  const float ey = std::max(0.0f, view.y - r.size.y) / 2.0f;
  // The limits are whole numbers, rounded outward so that rounding never makes them narrower than
  // the picture.
  cam->set_limit_left(static_cast<int>(std::floor(r.position.x - ex)));
  cam->set_limit_top(static_cast<int>(std::floor(r.position.y - ey)));
  cam->set_limit_right(static_cast<int>(std::ceil(r.end().x + ex)));
  cam->set_limit_bottom(static_cast<int>(std::ceil(r.end().y + ey)));
}

}  // namespace padaro
