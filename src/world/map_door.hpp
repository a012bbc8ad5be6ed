#pragma once
// MapDoor: the base of everything on a map that the player walks up to and acts on. A plain
// door leads to a spawn on another map through the map router; an automatic door ("otomatis",
// a walk-in passage such as the end of a road) fires when the player walks into its reach.
// Reach is jarak_titik against interact_radius: the door's own frame, the vertical part doubled.
//
// Each door shows a DoorIndicator (arrow and label) in an overlay layer that follows the world.
// interact applies the village-event rules before it moves the player: on a running event's map
// it asks whether to leave, after the event any door of the event map goes home, and while the
// player must sleep no door leads anywhere.
#include <functional>
#include <string>

#include "engine/color.hpp"
#include "engine/node2d.hpp"
#include "engine/object.hpp"
#include "engine/vector2.hpp"
#include "world/interactable.hpp"

namespace eng {
class MapBuildContext;
class SceneTree;
struct TiledObject;
}  // namespace eng

namespace padaro {

class DoorIndicator;

class MapDoor : public eng::Node2D, public Interactable {
 public:
  static constexpr int LAYER_INDIKATOR = 5;
  static constexpr const char* TEKS_WAJIB_TIDUR = "Badan remuk banget habis acara tadi... tidur dulu aja.";

  explicit MapDoor(std::string name = "MapDoor") : eng::Node2D(std::move(name)) {}
  MapDoor(const MapDoor&) = delete;
  MapDoor& operator=(const MapDoor&) = delete;

  static void apply_settings(MapDoor& door, const eng::TiledObject& object, eng::MapBuildContext& ctx);

  bool can_interact(Player& player) override;
  std::string get_interact_label() const override { return label; }
  void interact(Player& player) override;

  DoorIndicator* indicator() const { return _indicator.get(); }

  // The event director's leave confirmation and way home. The director sets them; doors start
  // them without waiting. Unset, the door simply stays shut.
  static inline std::function<void(eng::SceneTree&)> konfirmasi_keluar;
  static inline std::function<void(eng::SceneTree&)> pulang;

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

  // The must-sleep line and the shops' messages: a one-line dialogue in the dialogue box.
  void bilang(const std::string& teks, const char* pembicara = "Narasi");

 private:
  eng::NodeRef<DoorIndicator> _indicator;
  // A player already in reach when the door appears does not trigger it.
  bool _was_near = true;
};

}  // namespace padaro
