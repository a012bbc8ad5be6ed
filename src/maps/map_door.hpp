#pragma once
// MapDoor: the base of everything on a map that the player walks up to and acts on. A plain
// door leads to a spawn on another map through the map router; an automatic door ("otomatis",
// a walk-in passage such as the end of a road) fires when the player walks into its reach.
// Reach is jarak_titik against interact_radius: the door's own frame, the vertical part doubled.
//
// So far this holds the settings, the reach and the transfer; the indicator with its label and
// the village-event rules of interact come with the doors.
#include <string>

#include "engine/color.hpp"
#include "engine/node2d.hpp"
#include "engine/vector2.hpp"
#include "player/interactable.hpp"

namespace eng {
class MapBuildContext;
struct TiledObject;
}  // namespace eng

namespace padaro {

class MapDoor : public eng::Node2D, public Interactable {
 public:
  explicit MapDoor(std::string name = "MapDoor") : eng::Node2D(std::move(name)) {}

  static void apply_settings(MapDoor& door, const eng::TiledObject& object, eng::MapBuildContext& ctx);

  bool can_interact(Player& player) override;
  std::string get_interact_label() const override { return label; }
  void interact(Player& player) override;

  // --- Settings ------------------------------------------------------------------------------
  std::string label = "Masuk Rumah";
  std::string target_map;
  std::string target_spawn;
  float interact_radius = 80.0f;
  eng::Vector2 arrow_offset{0.0f, -40.0f};
  float arrow_angle = 90.0f;
  eng::Color warna_panah{1.0f, 0.84f, 0.3f};
  bool always_show_arrow = true;
  // A door sound (a data path); empty: the router's default.
  std::string sfx;
  bool tanpa_sfx = false;
  bool otomatis = false;

  bool sembunyikan_panah = false;

 protected:
  void _enter_tree() override;
  void _process(double delta) override;

 private:
  // A player already in reach when the door appears does not trigger it.
  bool _was_near = true;
};

}  // namespace padaro
