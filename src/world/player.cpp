/*
 * Turns the move actions into steps and the interact action into a call on one target. A physics
 * tick reduces the input to one of eight directions, derives the velocity, tries the move and
 * picks the animation; without input or control, or with a dialogue open, it goes through
 * _berhenti instead. While dikendalikan is set the tick does nothing at all, so velocity and
 * animation are left as the script sets them. _unhandled_input asks get_interact_target for a
 * target and passes it to interact_with.
 */
#include "world/player.hpp"

#include <algorithm>
#include <limits>
#include <memory>

#include "core/sfx.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/animated_sprite2d.hpp"
#include "engine/camera2d.hpp"
#include "engine/input.hpp"
#include "engine/input_event.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite_frames.hpp"
#include "items/outfit_data.hpp"
#include "settings/audio_settings.hpp"
#include "world/interactable.hpp"

namespace padaro {

namespace {

// Frames are 128 × 192 with the feet at the bottom centre.
constexpr float TINGGI_FRAME = 192.0f;
constexpr float TINGGI_KAMERA = 110.0f;  // about the figure's shoulders

}  // namespace

Player::Player() : Character2D("Player") {
  auto* s = make_child<eng::AnimatedSprite2D>(SPRITE_NAME);
  // Lifting the frame by half its height, 96, puts its bottom edge, and so the feet, on the node's
  // origin.
  s->set_offset({0.0f, -TINGGI_FRAME / 2.0f});
  auto* cam = make_child<eng::Camera2D>("Camera2D");
  // The view centres on the figure's upper body, not its feet: the head stays clear of the status
  // display and the objective banner at the top centre, and of the labels of a door above.
  cam->set_position({0.0f, -TINGGI_KAMERA});
  cam->set_position_smoothing_enabled(true);
  cam->set_position_smoothing_speed(6.0f);
}

Player::~Player() = default;

std::string Player::frames_for(PlayerProfile::Gender gender) {
  return gender == PlayerProfile::Gender::COWOK ? "assets/characters/karakter_cowo/karakter_cowo_frames"
                                                : "assets/characters/karakter_cewe/karakter_cewe_frames";
}

void Player::_enter_tree() {
  Character2D::_enter_tree();
  add_to_group(GROUP);
}

eng::Camera2D* Player::camera() const { return dynamic_cast<eng::Camera2D*>(find_child("Camera2D")); }

void Player::apply_gender() {
  eng::AnimatedSprite2D* s = sprite();
  if (!s) return;
  std::string path = OutfitData::frames_path(PlayerProfile::outfit_aktif());
  if (path.empty()) path = frames_for(PlayerProfile::gender);
  std::shared_ptr<const eng::SpriteFrames> frames = eng::SpriteFrames::load(path);
  // An outfit whose sheet is not drawn yet must not leave a new figure invisible.
  if (!frames && !s->sprite_frames()) frames = eng::SpriteFrames::load(frames_for(PlayerProfile::gender));
  if (!frames) return;
  s->set_sprite_frames(std::move(frames));
  play_anim("idle");
}

eng::Vector2 Player::move_vector(int dir) const {
  const float r = std::clamp(diagonal_ratio, 0.3f, 1.0f);
  static constexpr float X[8] = {1, 1, 0, -1, -1, -1, 0, 1};
  static constexpr float Y[8] = {0, 1, 1, 1, 0, -1, -1, -1};
  // In C++ the remainder keeps the sign of the dividend: -1 % 8 is -1, and adding 8 before the
  // second % gives 7.
  const int i = ((dir % 8) + 8) % 8;
  // The diagonals' vertical part is flattened to r; straight moves keep their unit length.
  const eng::Vector2 v{X[i], (X[i] != 0.0f ? r : 1.0f) * Y[i]};
  // Normalising keeps a diagonal as fast as a straight move: with r at 0.58, (1, 0.58) has length
  // 1.156 and becomes about (0.865, 0.502).
  return v.normalized();
}

void Player::_physics_process(double delta) {
  if (dikendalikan) return;
  // Comes before the control test, so it also runs while the player stands without control.
  update_ghost(delta);
  const eng::Vector2 input = eng::Input::get_vector("move_left", "move_right", "move_up", "move_down", 0.0f);
  // Capped at 1, the strength can only slow the walk: 0.5 turns the default speed of 375 into
  // 187.5.
  const float strength = std::min(input.length(), 1.0f);
  if (!can_control || DialogueBox::is_active() || strength < KEKUATAN_MIN) {
    _berhenti();
    return;
  }
  dir_index = dir_from_vector(input);
  velocity = move_vector(dir_index) * (speed * strength);
  const eng::Vector2 before = global_position();
  if (try_move(velocity * static_cast<float>(delta), delta)) {
    // Adds the distance really covered, not velocity times delta, so a move cut short counts only
    // for what it achieved.
    _jarak_jalan += global_position().distance_to(before);
    if (_jarak_jalan >= jarak_langkah) {
      _jarak_jalan = 0.0f;
      _langkah();
    }
  }
  // The factor grows with the input, from 0.64 at strength 0.1 to 1.0 at full strength.
  play_anim(move_anim, 0.6 + (1.0 - 0.6) * strength);
}

void Player::_berhenti() {
  // Distance gathered before a stop is dropped, so the next walk needs a full jarak_langkah before
  // its first step.
  _jarak_jalan = 0.0f;
  end_push();
  velocity = {};
  play_anim("idle");
}

void Player::_langkah() {
  // While the constant is false the function ends here; the caller still counts and resets the
  // distance.
  if constexpr (!SUARA_LANGKAH_AKTIF) return;
  if (!AudioSettings::langkah) return;
  Sfx::play(this, _langkah_ganjil ? "langkah_b" : "langkah_a", volume_langkah, eng::randf_range(0.94, 1.08));
  _langkah_ganjil = !_langkah_ganjil;
}

eng::Node2D* Player::get_interact_target() {
  if (!can_control || DialogueBox::is_active() || !tree()) return nullptr;
  eng::Node2D* best = nullptr;
  float best_d = std::numeric_limits<float>::infinity();
  const eng::Vector2 here = global_position();
  for (eng::Node* n : tree()->get_nodes_in_group(Interactable::GROUP)) {
    auto* it = dynamic_cast<Interactable*>(n);
    auto* n2d = dynamic_cast<eng::Node2D*>(n);
    // Being in the group is not enough: a candidate must also be a Node2D, as its position is
    // needed for the distance, and must accept the player.
    if (!it || !n2d || !it->can_interact(*this)) continue;
    const float d = iso_distance(here, n2d->global_position());
    if (d < best_d) {
      best_d = d;
      best = n2d;
    }
  }
  return best;
}

void Player::interact_with(eng::Node2D* target) {
  auto* it = dynamic_cast<Interactable*>(target);
  if (!it) return;
  face_toward(target->global_position());
  it->interact(*this);
}

void Player::_unhandled_input(const eng::InputEvent& event) {
  if (!event.is_action_pressed("interact") || DialogueBox::is_active()) return;
  eng::Node2D* target = get_interact_target();
  // Without a target the event is not marked as handled.
  if (!target) return;
  interact_with(target);
  // get_interact_target already required a tree; this second test covers an interaction that took
  // the player out of it.
  if (tree()) tree()->set_input_as_handled();
}

}  // namespace padaro
