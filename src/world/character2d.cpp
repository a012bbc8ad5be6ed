/*
 * Moves figures by testing each step against the walkable grid and then against the other figures
 * in the shared group. A step that only a figure prevents builds up push time; when that reaches
 * pass_through_delay the figure turns ghost, which the blocking test ignores in both directions.
 * update_ghost, run at each physics step, makes it solid again. Facing is kept as dir_index and
 * read by play_anim, so set the index before asking for an animation.
 */
#include "world/character2d.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/animated_sprite2d.hpp"
#include "engine/canvas.hpp"
#include "engine/map_root.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/scene_tree.hpp"
#include "engine/transform2d.hpp"
#include "hud/emote_bubble.hpp"
#include "settings/kontrol_settings.hpp"

namespace padaro {

namespace {

constexpr const char* GRUP_PEMAIN = "player";
const eng::Color WARNA_BAYANGAN{0.0f, 0.0f, 0.0f, 0.22f};

}  // namespace

Character2D::Character2D(std::string name) : eng::Node2D(std::move(name)) {}

Character2D::~Character2D() = default;

int Character2D::dir_from_vector(eng::Vector2 v) {
  if (v.x == 0.0f && v.y == 0.0f) return 0;
  // Screen y grows downward, so the angle runs clockwise: {0, 1} gives 2 (down), while {0, -1}
  // gives -2, which the wrap below turns into 6 (up).
  const double steps = std::round(std::atan2(double(v.y), double(v.x)) / (std::numbers::pi / 4.0));
  return ((static_cast<int>(steps) % 8) + 8) % 8;
}

float Character2D::iso_distance(eng::Vector2 a, eng::Vector2 b) {
  eng::Vector2 d = b - a;
  // An offset of {30, 20} counts as {30, 40}, a distance of 50.
  d.y *= 2.0f;
  return d.length();
}

float Character2D::jarak_titik(const eng::Node2D& titik, const eng::Node2D& pemain) {
  eng::Vector2 d = titik.to_local(pemain.global_position());
  d.y *= 2.0f;
  return d.length();
}

void Character2D::set_walkable_area(eng::MapRoot* map) { _walkable = map; }

eng::AnimatedSprite2D* Character2D::sprite() const {
  if (!_sprite) _sprite = dynamic_cast<eng::AnimatedSprite2D*>(find_child(SPRITE_NAME));
  return _sprite.get();
}

float Character2D::size_factor() const { return std::fabs(global_transform().scale().x); }

void Character2D::_enter_tree() {
  add_to_group(GROUP);
  // A grid handed over before the figure enters the tree is kept; the search runs only when there
  // is none.
  if (!_walkable) _walkable = _find_walkable();
  _sprite = dynamic_cast<eng::AnimatedSprite2D*>(find_child(SPRITE_NAME));
  play_anim("idle");
}

// The nearest ancestor map with a grid wins, then the first such map anywhere in the tree. Maps
// without a grid are passed over, and null makes can_stand accept every point.
eng::MapRoot* Character2D::_find_walkable() const {
  for (eng::Node* p = parent(); p; p = p->parent()) {
    if (auto* map = dynamic_cast<eng::MapRoot*>(p); map && map->has_walkable_grid()) return map;
  }
  if (!tree()) return nullptr;
  for (eng::MapRoot* map : tree()->root()->find_descendants<eng::MapRoot>()) {
    if (map->has_walkable_grid()) return map;
  }
  return nullptr;
}

void Character2D::emote(std::string_view nama, double durasi) { EmoteBubble::tampil(this, nama, durasi); }

void Character2D::face_toward(eng::Vector2 target_global) {
  const eng::Vector2 d = target_global - global_position();
  if (d.length() > 1.0f) dir_index = dir_from_vector(d);
  play_anim("idle");
}

void Character2D::play_anim(std::string_view state, double speed_scale) {
  eng::AnimatedSprite2D* s = sprite();
  if (!s || !s->sprite_frames()) return;
  // dir_index is a public field, so the wrap keeps the lookup inside DIR_ANIM: -1 reads entry 7.
  const std::string name = std::string(state) + "_" + DIR_ANIM[static_cast<size_t>(((dir_index % 8) + 8) % 8)];
  if (!s->sprite_frames()->has_animation(name)) return;
  // Replaying only on a change or after a stop lets callers ask for the same state every frame
  // without restarting it; the speed is still updated each time.
  if (s->animation() != name || !s->is_playing()) s->play(name);
  s->set_speed_scale(speed_scale);
}

bool Character2D::can_stand(eng::Vector2 pos) const {
  const eng::MapRoot* map = _walkable.get();
  if (!map || !map->has_walkable_grid()) return true;
  const eng::WalkableGrid& grid = map->walkable_grid();
  const float rx = foot_radius * size_factor();
  const float ry = rx / 2.0f;
  // Samples the centre and the four tips of the foot ellipse. With foot_radius 14 and a size
  // factor of 0.5 the tips lie 7 px to the sides and 3.5 px up and down.
  for (eng::Vector2 p : {pos, pos + eng::Vector2(rx, 0), pos - eng::Vector2(rx, 0), pos + eng::Vector2(0, ry),
                         pos - eng::Vector2(0, ry)}) {
    if (!grid.is_walkable_global(p)) return false;
  }
  return true;
}

bool Character2D::_counts(const Character2D* other) { return other && other->body_radius > 0.0f; }

bool Character2D::is_blocked_by_character(eng::Vector2 new_pos) const {
  if (body_radius <= 0.0f || ghost || !tree()) return false;
  // This setting lets the player and the others walk through each other; two figures outside the
  // player group still block one another.
  const bool tembus = KontrolSettings::tembus_npc;
  const bool aku_pemain = is_in_group(GRUP_PEMAIN);
  const eng::Vector2 here = global_position();
  const float own = body_radius * size_factor();
  for (eng::Node* n : tree()->get_nodes_in_group(GROUP)) {
    auto* other = dynamic_cast<Character2D*>(n);
    // _counts also rejects the null of a failed cast, so it must come before other->ghost is read.
    if (other == this || !_counts(other) || other->ghost) continue;
    if (tembus && (aku_pemain || other->is_in_group(GRUP_PEMAIN))) continue;
    const eng::Vector2 there = other->global_position();
    // Two figures of radius 22 at factor 1 need 44 between them. If they already stand 30 apart, a
    // step to 32 is allowed and one to 28 is refused.
    const float min = own + other->body_radius * other->size_factor();
    const float nd = iso_distance(new_pos, there);
    // Moving away from a figure one overlaps is always allowed.
    if (nd < min && nd < iso_distance(here, there)) return true;
  }
  return false;
}

bool Character2D::try_move(eng::Vector2 motion, double delta) {
  const eng::Vector2 candidates[3] = {motion, {motion.x, 0.0f}, {0.0f, motion.y}};
  const eng::Vector2 here = global_position();
  bool held_by_figure = false;
  for (int i = 0; i < 3; ++i) {
    const eng::Vector2 step = candidates[i];
    // For a motion of {3, 0} the horizontal part equals the full step and the vertical part is
    // zero, so neither is tested again.
    if (step == eng::Vector2() || (i > 0 && step == motion)) continue;
    const eng::Vector2 target = here + step;
    if (!can_stand(target)) continue;
    if (is_blocked_by_character(target)) {
      held_by_figure = true;
      continue;
    }
    set_global_position(target);
    // Any step taken, even a slide, resets the push time, so only an unbroken run of blocked calls
    // leads to ghost.
    end_push();
    return true;
  }
  // When walls alone stop the figure the push ends, so leaning on a wall never makes it a ghost.
  if (held_by_figure) {
    push_against_character(delta);
  } else {
    end_push();
  }
  return false;
}

void Character2D::push_against_character(double delta) {
  _push_time += delta;
  if (eng::AnimatedSprite2D* s = sprite(); s && shake_strength > 0.0f) {
    eng::Vector2 off = s->offset();
    off.x = static_cast<float>(eng::randf_range(-shake_strength, shake_strength));
    s->set_offset(off);
  }
  if (pass_through_delay > 0.0 && _push_time >= pass_through_delay) {
    ghost = true;
    // Each ghost spell starts with no overlap recorded; a leftover true would end it at the first
    // update without contact.
    _overlapped = false;
    _ghost_time = 0.0;
    end_push();
  }
}

void Character2D::end_push() {
  _push_time = 0.0;
  if (eng::AnimatedSprite2D* s = sprite()) {
    eng::Vector2 off = s->offset();
    off.x = 0.0f;
    s->set_offset(off);
  }
}

void Character2D::update_ghost(double delta) {
  if (!ghost) return;
  bool overlaps = false;
  if (tree()) {
    const eng::Vector2 here = global_position();
    const float own = std::max(body_radius, 0.0f) * size_factor();
    for (eng::Node* n : tree()->get_nodes_in_group(GROUP)) {
      auto* other = dynamic_cast<Character2D*>(n);
      // Other ghosts are not skipped here, unlike in is_blocked_by_character.
      if (other == this || !_counts(other)) continue;
      if (iso_distance(here, other->global_position()) < own + other->body_radius * other->size_factor()) {
        overlaps = true;
        break;
      }
    }
  }
  if (overlaps) {
    _overlapped = true;
    _ghost_time = 0.0;
    return;
  }
  _ghost_time += delta;
  // Once an overlap has been seen, the first step free of it ends the ghost state. Without one,
  // the timer must run past GHOST_MAKS.
  if (_overlapped || _ghost_time > GHOST_MAKS) {
    ghost = false;
    _overlapped = false;
    _ghost_time = 0.0;
  }
}

void Character2D::_draw(eng::Canvas& canvas) {
  if (!show_shadow) return;
  // 60 × 24 px: a circle of radius 30 squashed to 0.4 of its height, under the feet.
  canvas.push_transform(eng::Transform2D::scaling({1.0f, 0.4f}));
  canvas.draw_circle({0.0f, 0.0f}, 30.0f, WARNA_BAYANGAN);
  canvas.pop_transform();
}

}  // namespace padaro
