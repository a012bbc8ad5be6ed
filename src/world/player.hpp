#pragma once
// Player: the figure the player walks. At the fixed physics rate it reads the four move actions
// (keys or the touch joystick) and walks in one of eight directions at one speed, diagonals
// flattened to run about 30° off the horizontal; "interact" acts on the nearest interactable
// that accepts it. Two flags take control away: can_control (panels, transfers, cutscenes;
// the player stands idle and picks no target) and dikendalikan (a script moves the figure).
//
// It carries its sprite ("Sprite", feet at the origin) and the camera that follows it; the map
// it stands on owns it and hands it on to the next map (the map router moves it).
#include <string>

#include "core/player_profile.hpp"
#include "world/character2d.hpp"

namespace eng {
class Camera2D;
class InputEvent;
}  // namespace eng

namespace padaro {

class Player : public Character2D {
 public:
  static constexpr const char* GROUP = "player";
  // Footstep sounds are switched off; the settings panel hides their switch meanwhile.
  static constexpr bool SUARA_LANGKAH_AKTIF = false;
  // Input below this strength counts as none.
  static constexpr float KEKUATAN_MIN = 0.1f;

  Player();
  ~Player() override;

  // The default sprite sheet of a gender.
  static std::string frames_for(PlayerProfile::Gender gender);

  // Dresses the player in the worn outfit's sheet, else the gender's default; a sheet that
  // does not load leaves the current one (a figure with none yet gets the gender's default).
  void apply_gender();
  // The nearest interactable (iso distance) that accepts the player; null without control or
  // while a dialogue is open. The first in the group wins a tie.
  eng::Node2D* get_interact_target();
  // Turns to the target and interacts with it.
  void interact_with(eng::Node2D* target);
  // The movement vector (length 1) of a direction index.
  eng::Vector2 move_vector(int dir) const;
  eng::Camera2D* camera() const;

  // --- Settings ------------------------------------------------------------------------------
  float speed = 375.0f;
  // Vertical part of a diagonal before normalising, 0.3 to 1.
  float diagonal_ratio = 0.58f;
  // "walk" or "run".
  std::string move_anim = "walk";
  float jarak_langkah = 58.0f;
  double volume_langkah = -9.0;

  // --- State ---------------------------------------------------------------------------------
  eng::Vector2 velocity;
  bool can_control = true;
  bool dikendalikan = false;

 protected:
  void _enter_tree() override;
  void _physics_process(double delta) override;
  void _unhandled_input(const eng::InputEvent& event) override;

 private:
  void _berhenti();
  void _langkah();

  float _jarak_jalan = 0.0f;
  bool _langkah_ganjil = false;
};

}  // namespace padaro
