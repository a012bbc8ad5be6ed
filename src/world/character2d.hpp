#pragma once
// Character2D: the base of every walking figure on a map, the player and the villagers. It
// owns what they share: eight facings and the animation names made from them ("walk_down"),
// the test whether the feet fit on the map's walkable grid, the rule that keeps figures from
// walking into each other with the way out of a jam (the sprite shakes, then the figure passes
// through as a ghost), emotes and the ground shadow.
//
// Maps are seen at a slant, so a vertical screen distance stands for twice the ground
// distance: every distance between figures is an iso distance with the vertical part doubled.
// Positions given to the movement and blocking tests are global (the map's world
// coordinates); radii grow with the figure's global scale (size_factor), which the map sets.
#include <array>
#include <string>
#include <string_view>

#include "engine/engine.hpp"
#include "engine/node2d.hpp"
#include "engine/object.hpp"
#include "engine/vector2.hpp"

namespace eng {
class AnimatedSprite2D;
class MapRoot;
}  // namespace eng

namespace padaro {

class Character2D : public eng::Node2D {
 public:
  // Animation suffix per direction index; 0 is right and the index turns clockwise on screen
  // in 45° steps, the diagonals borrowing the nearer side.
  static constexpr std::array<const char*, 8> DIR_ANIM = {"right", "right", "down", "left",
                                                          "left",  "left",  "up",   "right"};
  static constexpr int DIR_DOWN = 2;
  static constexpr const char* GROUP = "characters";
  static constexpr const char* SPRITE_NAME = "Sprite";
  // A ghost that never overlapped anyone turns solid after this long.
  static constexpr double GHOST_MAKS = 1.5;

  explicit Character2D(std::string name = "Character2D");
  ~Character2D() override;

  static int dir_from_vector(eng::Vector2 v);
  static float iso_distance(eng::Vector2 a, eng::Vector2 b);
  // From the node titik to the node pemain, in titik's own frame with the vertical part doubled,
  // so a spot's reach scales with the map it stands on.
  static float jarak_titik(const eng::Node2D& titik, const eng::Node2D& pemain);
  // One fixed physics step at the current time scale: the default step length of the pushing
  // and ghost timers for callers outside a physics callback.
  static double physics_step() {
    return eng::Engine::time_scale / eng::Engine::PHYSICS_TICKS_PER_SECOND;
  }

  void emote(std::string_view nama, double durasi = 1.8);
  // Turns toward a global point (not when it is within 1 px) and plays "idle".
  virtual void face_toward(eng::Vector2 target_global);
  // Plays state + "_" + the facing's suffix; keeps the current animation when the sheet lacks it.
  void play_anim(std::string_view state, double speed_scale = 1.0);
  // Moves by motion (global px), sliding along walls and figures: the full step, else its
  // horizontal part, else its vertical part. False when none could be taken; being held up by a
  // figure counts as pushing against it for delta seconds.
  bool try_move(eng::Vector2 motion, double delta = physics_step());
  void push_against_character(double delta = physics_step());
  void end_push();
  // Called at the start of each physics step: ends the ghost state once it is no longer needed.
  void update_ghost(double delta = physics_step());
  // The feet (an ellipse twice as wide as deep) fit on walkable cells at a global point.
  bool can_stand(eng::Vector2 pos) const;
  // Moving to new_pos (global) would bring this figure closer to one it overlaps.
  bool is_blocked_by_character(eng::Vector2 new_pos) const;
  // The absolute horizontal part of the global scale; every radius scales with it.
  float size_factor() const;

  // The grid against which standing is tested: a map root's; null means everywhere is standable.
  eng::MapRoot* walkable_area() const { return _walkable.get(); }
  void set_walkable_area(eng::MapRoot* map);
  // The child animated sprite "Sprite" (looked up again while missing, so one added later
  // counts); null when the figure has none.
  eng::AnimatedSprite2D* sprite() const;
  double push_time() const { return _push_time; }

  // --- Settings (per figure; a map may override) -------------------------------------------
  float foot_radius = 14.0f;
  // 0 or less turns blocking off for this figure, both ways.
  float body_radius = 22.0f;
  bool show_shadow = true;
  // Seconds of pushing before the figure turns ghost; 0 or less: never.
  double pass_through_delay = 1.0;
  float shake_strength = 2.5f;

  // --- State ---------------------------------------------------------------------------------
  int dir_index = DIR_DOWN;
  // Not blocked by others and blocking nobody.
  bool ghost = false;

 protected:
  void _enter_tree() override;
  void _draw(eng::Canvas& canvas) override;

 private:
  eng::MapRoot* _find_walkable() const;
  // Another figure that counts for blocking and overlaps.
  static bool _counts(const Character2D* other);

  double _push_time = 0.0;
  bool _overlapped = false;
  double _ghost_time = 0.0;
  eng::NodeRef<eng::MapRoot> _walkable;
  mutable eng::NodeRef<eng::AnimatedSprite2D> _sprite;
};

}  // namespace padaro
