#pragma once
// MapRoot: the root node of a map scene built from a map file (MapBuilder). It keeps what the
// file says about the map as a whole: its data path, the class it asked for, its properties
// and its walkable grid. The game's map class derives from it and reads its settings from
// map_properties(); a map whose class is not registered is built as a plain MapRoot that
// still holds all of this.
#include <string>

#include "engine/node2d.hpp"
#include "engine/variant.hpp"
#include "engine/walkable_grid.hpp"

namespace eng {

class Sprite2D;

class MapRoot : public Node2D {
 public:
  using Node2D::Node2D;
  MapRoot(const MapRoot&) = delete;
  MapRoot& operator=(const MapRoot&) = delete;

  // The data path it was built from ("scenes/maps/pasar").
  const std::string& map_path() const { return _map_path; }
  // The class the map asked for, also when it was built as a plain MapRoot.
  const std::string& map_class() const { return _map_class; }
  const Dictionary& map_properties() const { return _properties; }
  void set_map_info(std::string path, std::string map_class, Dictionary properties);

  // The walkable cells, placed at this node's global position and scale (refreshed on each
  // call, so it follows the node). Empty when the map has none.
  const WalkableGrid& walkable_grid() const;
  bool has_walkable_grid() const { return !_grid.empty(); }
  void set_walkable_grid(WalkableGrid grid) { _grid = std::move(grid); }

  // The "BaseMap" child holding the picture; null when the map has none.
  Sprite2D* base_map() const;

 private:
  std::string _map_path;
  std::string _map_class;
  Dictionary _properties;
  mutable WalkableGrid _grid;
};

}  // namespace eng
