#include "world/scene_router.hpp"

#include <algorithm>
#include <memory>

#include "engine/animated_sprite2d.hpp"
#include "engine/audio_player.hpp"
#include "engine/audio_stream.hpp"
#include "engine/color_rect.hpp"
#include "engine/deferred.hpp"
#include "engine/log.hpp"
#include "engine/render_context.hpp"
#include "engine/map_builder.hpp"
#include "engine/platform.hpp"
#include "engine/resources.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite2d.hpp"
#include "engine/text_format.hpp"
#include "engine/tween.hpp"
#include "engine/viewport.hpp"
#include "settings/audio_settings.hpp"
#include "stall/padaro_level2.hpp"
#include "story/event_kampung.hpp"
#include "world/game_map.hpp"
#include "world/player.hpp"

namespace padaro {

namespace {

constexpr std::string_view AREA = "Router";

// The sheets of the villagers and props a map shows (the map files name only its picture) start
// decoding on workers, so that the first frame of the map does not decode them one by one. Only
// what shows: the current animation of a figure, nothing under a hidden node.
void prefetch_sheets(const eng::Node& node, eng::RenderContext& context) {
  if (const auto* item = dynamic_cast<const eng::CanvasItem*>(&node); item && !item->is_visible()) return;
  if (const auto* sprite = dynamic_cast<const eng::Sprite2D*>(&node)) {
    context.prefetch_texture(sprite->texture_path());
  } else if (const auto* figure = dynamic_cast<const eng::AnimatedSprite2D*>(&node)) {
    const eng::SpriteAnimation* anim =
        figure->sprite_frames() ? figure->sprite_frames()->animation(figure->animation()) : nullptr;
    for (size_t i = 0; anim && i < anim->frames.size(); ++i) {
      if (!anim->frames[i].texture) context.prefetch_texture(anim->frames[i].texture_path);
    }
  }
  for (const auto& child : node.children()) prefetch_sheets(*child, context);
}

}  // namespace

SceneRouter::SceneRouter() : eng::CanvasLayer("SceneRouter") {
  set_layer(LAYER);
  set_process_mode(eng::ProcessMode::ALWAYS);
  fade = make_child<eng::ColorRect>("Fade");
  fade->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  fade->set_color(eng::Color(0, 0, 0, 0));
  fade->set_mouse_filter(eng::MouseFilter::IGNORE);
  _sfx = make_child<eng::AudioPlayer>("SuaraPintu");
}

SceneRouter::~SceneRouter() = default;

SceneRouter* SceneRouter::pastikan(eng::SceneTree& tree) {
  if (SceneRouter* r = instance.get(); r && r->tree() == &tree) return r;
  return tree.root()->add_child(std::make_unique<SceneRouter>());
}

void SceneRouter::_enter_tree() { instance = this; }

void SceneRouter::_exit_tree() { _release_hold(); }

void SceneRouter::_ready() {
  AudioSettings::pastikan();
  _sfx->set_bus(AudioSettings::BUS_SFX);
  set_fade_now(false);
}

void SceneRouter::setup(eng::Node* world, Player* player) {
  _world = world;
  _player = player;
}

GameMap* SceneRouter::current_map() const { return _current.get(); }
Player* SceneRouter::player() const { return _player.get(); }

std::optional<SceneRouter::TitikSimpan> SceneRouter::titik_simpan() const {
  const GameMap* map = current_map();
  const Player* p = player();
  if (!map || !p) return std::nullopt;
  return TitikSimpan{map->scene_path(), p->global_position(), p->dir_index};
}

bool SceneRouter::load_map(const std::string& map_path, std::string_view spawn_id) {
  eng::Node* world = _world.get();
  if (!world) {
    eng::log::error(AREA, "belum ada world; setup dulu sebelum memuat " + map_path);
    return false;
  }
  const std::string asli = EventKampung::map_untuk(map_path);
  const std::string tujuan = PadaroLevel2::map_untuk(asli);
  eng::MapBuildResult built = eng::MapBuilder::build(tujuan);
  if (!built.root) {
    eng::log::error(AREA, eng::formatv("map tidak ditemukan: %s", tujuan));
    return false;
  }
  if (!dynamic_cast<GameMap*>(built.root.get())) {
    eng::log::error(AREA, eng::formatv("map %s tidak dibangun sebagai GameMap", tujuan));
    return false;
  }
  auto* map = static_cast<GameMap*>(built.root.get());
  // Saves and every test for the stall's map see the path before the level-2 redirection.
  if (tujuan != asli) map->set_scene_path(asli);

  Player* p = player();
  std::unique_ptr<eng::Node> player_node;
  if (p && p->parent()) player_node = p->parent()->remove_child(p);
  const bool first_map = current_map() == nullptr;
  if (GameMap* old = current_map(); old && old->parent()) {
    // Out of the tree at once, so that no group holds two maps' nodes; freed at the end of the
    // frame, as the caller may be one of its nodes.
    _dibuang.push_back(old->parent()->remove_child(old));
    eng::call_deferred([this] { _dibuang.clear(); }, lifetime());
  }

  world->add_child(std::move(built.root));
  if (player_node) map->add_child(std::move(player_node));
  if (p) map->place_player(*p, spawn_id);
  _current = map;
  map_changed.emit(map);
  _prepare_pictures(first_map);
  return true;
}

void SceneRouter::prefetch_map_picture(const std::string& map_path) {
  if (eng::Viewport* vp = eng::Viewport::find(tree()); vp && vp->render_context()) {
    eng::MapBuilder::prefetch_picture(PadaroLevel2::map_untuk(EventKampung::map_untuk(map_path)),
                                      *vp->render_context());
  }
}

void SceneRouter::_prepare_pictures(bool first_map) {
  eng::Viewport* vp = eng::Viewport::find(tree());
  // Nothing of the new map has been seen yet: under the black (or before the game's first
  // picture) it waits until its pictures are textures, rather than one frame making them all.
  // A map swapped in sight draws at once, as ever.
  if (!vp || !vp->render_context() || (!first_map && fade_alpha() < 1.0f)) return;
  _prefetch_sheets();
  // Villagers placed deferred are there by the end of this frame, before it is drawn; some only
  // in the next one.
  eng::call_deferred([this] { _prefetch_sheets(); }, lifetime());
  eng::spawn(*this, _prefetch_sheets_next_frame());
  _hold_left = HOLD_FRAMES;
  _hold_until_usec = eng::Platform::ticks_usec() + uint64_t(HOLD_SECONDS * 1e6);
  vp->hold_below(LAYER);
  // After the sheets' walk of the next frame, which wakes first.
  if (!_hold_running) eng::spawn(*this, _hold_until_ready());
}

eng::Task<> SceneRouter::_hold_until_ready() {
  _hold_running = true;
  bool warmed = false;
  while (_hold_left > 0) {
    co_await eng::next_frame();
    if (_hold_left <= 0) break;
    --_hold_left;
    eng::Viewport* vp = eng::Viewport::find(tree());
    eng::RenderContext* context = vp ? vp->render_context() : nullptr;
    if (!context) break;
    // A repeatable run ends the hold by frames alone, so a slow machine shows the map at the
    // same frame: each of its held frames makes one picture at least.
    if (!context->decodes_in_order() && eng::Platform::ticks_usec() >= _hold_until_usec) break;
    // What the map shows is in use though not drawn yet: the pictures made meanwhile must not
    // push its loaded ones (the player's sheet) out of the budget. Newcomers are asked for too.
    _prefetch_sheets();
    if (context->make_decoded(HOLD_BYTES_PER_FRAME) || context->decodes_pending()) {
      warmed = false;
      vp->warm_below(std::nullopt);
      continue;
    }
    // All made: the world is drawn once unseen (its pictures painted once, its tinted copy made),
    // then shows from the next frame on, with what lies over it drawn for the first time.
    if (warmed) break;
    warmed = true;
    vp->warm_below(WORLD_LAYER + 1);
  }
  _hold_running = false;
  _release_hold();
}

void SceneRouter::_release_hold() {
  _hold_left = 0;
  if (eng::Viewport* vp = eng::Viewport::find(tree()); vp && vp->held_below() == LAYER) vp->hold_below(std::nullopt);
}

eng::Task<> SceneRouter::transfer(std::string map_path, std::string spawn_id, std::string sfx, bool silent) {
  if (busy || map_path.empty()) co_return;
  // Set before the first suspension, so a second request in the same frame is refused too.
  busy = true;
  eng::spawn(*this, _jalankan_transfer(std::move(map_path), std::move(spawn_id), std::move(sfx), silent));
  if (!busy) co_return;
  co_await transfer_finished.wait();
}

eng::Task<> SceneRouter::_jalankan_transfer(std::string map_path, std::string spawn_id, std::string sfx,
                                            bool silent) {
  busy = true;
  if (Player* p = player()) p->can_control = false;
  fade->set_mouse_filter(eng::MouseFilter::STOP);
  // The next map's picture decodes while the screen goes black, not in the frame that shows it.
  prefetch_map_picture(map_path);
  co_await _fade_ke(1.0f);

  double black = min_black_time;
  const std::string suara = silent ? std::string() : _jalur_suara(sfx.empty() ? default_sfx : sfx);
  if (eng::AudioStream::Ref stream = suara.empty() ? nullptr : eng::AudioStream::load(suara)) {
    _sfx->set_stream(stream);
    _sfx->play();
    black = std::max(black, stream->length());
  }
  load_map(map_path, spawn_id);

  co_await eng::wait_seconds(black, eng::WaitOptions{.real_time = false, .while_paused = true});
  co_await _fade_ke(0.0f);
  fade->set_mouse_filter(eng::MouseFilter::IGNORE);
  if (Player* p = player()) p->can_control = true;
  busy = false;
  transfer_finished.emit(current_map());
}

void SceneRouter::_prefetch_sheets() {
  eng::Viewport* vp = eng::Viewport::find(tree());
  if (GameMap* map = current_map(); map && vp && vp->render_context()) prefetch_sheets(*map, *vp->render_context());
}

eng::Task<> SceneRouter::_prefetch_sheets_next_frame() {
  co_await eng::next_frame();
  _prefetch_sheets();
}

eng::Task<> SceneRouter::fade_out() {
  fade->set_mouse_filter(eng::MouseFilter::STOP);
  co_await _fade_ke(1.0f);
}

eng::Task<> SceneRouter::fade_in() {
  co_await _fade_ke(0.0f);
  fade->set_mouse_filter(eng::MouseFilter::IGNORE);
}

eng::Task<> SceneRouter::_fade_ke(float alpha) {
  // The map shows from the first frame of a fade in, ready or not.
  if (alpha < 1.0f) _release_hold();
  if (eng::Tween* old = _fade_tween.get()) old->kill();
  _fade_tween.reset();
  const eng::Color target{0.0f, 0.0f, 0.0f, alpha};
  if (fade_time <= 0.0 || !tree()) {
    fade->set_color(target);
    co_return;
  }
  eng::Tween* t = tree()->create_tween(this);
  t->tween_property(fade, &eng::ColorRect::color, &eng::ColorRect::set_color, target, fade_time);
  _fade_tween = t;
  // A later fade kills this one: the wait ends then too, so nobody waits on a dead tween.
  eng::WeakRef<eng::Tween> ref(t);
  for (;;) {
    eng::Tween* w = ref.get();
    if (!w || !w->is_valid()) break;
    co_await eng::next_frame();
  }
}

void SceneRouter::set_fade_now(bool black) {
  if (!black) _release_hold();
  if (eng::Tween* old = _fade_tween.get()) old->kill();
  _fade_tween.reset();
  fade->set_color(eng::Color(0.0f, 0.0f, 0.0f, black ? 1.0f : 0.0f));
  fade->set_mouse_filter(black ? eng::MouseFilter::STOP : eng::MouseFilter::IGNORE);
}

float SceneRouter::fade_alpha() const { return fade->color().a; }

std::string SceneRouter::_jalur_suara(std::string_view sfx) {
  if (sfx.empty()) return {};
  if (sfx.find('/') != std::string_view::npos) return eng::Resources::normalize(sfx).value_or(std::string());
  return eng::Resources::is_safe_name(sfx) ? "assets/sfx/" + std::string(sfx) : std::string();
}

}  // namespace padaro
