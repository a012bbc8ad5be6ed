#pragma once
// GameMap: the root of every map scene (scenes/maps/<name>), built from the map file with its
// settings read from the map's properties. It knows the map's picture ("BaseMap"), walkable
// grid and spawn points; scales the figures standing on it (optionally smaller toward the
// back); places the player at a spawn and fits the player's camera to the picture; adds the
// ambience and passers-by layers; and finds the walkable point nearest to a position, for saved
// or computed positions that may lie off the walkable area.
//
// A map lives from the router's load until the next load replaces it; the player is its child
// meanwhile.
#include <string>
#include <string_view>

#include "engine/map_root.hpp"
#include "engine/object.hpp"
#include "engine/rect2.hpp"

namespace eng {
class MapBuildContext;
struct TiledObject;
}  // namespace eng

namespace padaro {

class Character2D;
class Player;
class SpawnPoint;

class GameMap : public eng::MapRoot {
 public:
  static constexpr const char* GROUP = "game_map";
  static constexpr const char* SPAWNS = "Spawns";
  enum class Suasana { LUAR, DALAM_RUANGAN, MATI };

  GameMap();
  ~GameMap() override;

  // The map builder's step: the settings below from the map's properties.
  static void apply_settings(GameMap& map, const eng::TiledObject& settings, eng::MapBuildContext& ctx);

  // The figure scale at a map-local height.
  float skala_di(float y_local) const;
  // Scales a figure so that its global scale is skala_di of where it stands, whatever map_scale.
  void rescale(Character2D& figure) const;
  // Puts the player on the spawn (the first one for an unknown or empty id), takes the spawn's
  // facing, hands it this map's grid, clears ghost and pushing, and jumps the camera there.
  void place_player(Player& player, std::string_view spawn_id);
  // The point itself when it is walkable (or the map has no grid), else the centre of the
  // nearest walkable cell (plain distance; the upper row, then the left column wins a tie).
  eng::Vector2 titik_walkable_terdekat(eng::Vector2 global_pos) const;
  // The first SpawnPoint below the root (depth first) with that id, else the first one at all
  // (with a warning unless the id is empty); null when the map has none.
  SpawnPoint* find_spawn(std::string_view spawn_id) const;
  // The walkable grid in global coordinates; null when the map has none.
  const eng::WalkableGrid* walkable() const { return has_walkable_grid() ? &walkable_grid() : nullptr; }
  // The picture exists as a file (the node alone is not enough).
  bool has_base_picture() const;
  // The picture's rectangle in global coordinates. Without a renderer to size the picture (data
  // reads, tests) the walkable grid's extent stands in: the generator makes both one size.
  eng::Rect2 global_rect() const;
  // Zoom so the picture fills the screen (never below 1:1) and limits to the picture.
  void fit_camera();
  Player* player() const { return _player.get(); }

  // The path saves and comparisons see: the stall map's path also for its level-2 variant.
  const std::string& scene_path() const { return _scene_path.empty() ? map_path() : _scene_path; }
  void set_scene_path(std::string path) { _scene_path = std::move(path); }

  // --- Settings ------------------------------------------------------------------------------
  std::string display_name = "Ladang";
  float map_scale = 1.0f;
  float skala_karakter = 1.0f;
  // Ambience kind, also read by lighting and villagers.
  Suasana suasana = Suasana::LUAR;
  // The village event this map serves; empty for ordinary maps.
  std::string event_id;
  bool orang_lewat = true;
  // Figures shrink toward the back line.
  bool perspektif = false;
  float skala_belakang = 0.85f;
  float y_depan = 900.0f;
  float y_belakang = 300.0f;

 protected:
  void _enter_tree() override;
  void _ready() override;
  void _process(double delta) override;

 private:
  eng::Vector2 _viewport_size() const;
  void _pasang_tulisan();

  eng::NodeRef<Player> _player;
  std::string _scene_path;
};

}  // namespace padaro
