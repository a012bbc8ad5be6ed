/*
 * Stores the map-wide data and places the grid on demand.
 */
#include "engine/map_root.hpp"

#include "engine/sprite2d.hpp"

namespace eng {

void MapRoot::set_map_info(std::string path, std::string map_class, Dictionary properties) {
  _map_path = std::move(path);
  _map_class = std::move(map_class);
  _properties = std::move(properties);
}

// The grid is mutable so that this const getter can place it; callers share one grid, which the
// next call updates.
const WalkableGrid& MapRoot::walkable_grid() const {
  const Transform2D t = global_transform();
  _grid.set_origin(t.origin);
  _grid.set_scale(t.scale());
  return _grid;
}

Sprite2D* MapRoot::base_map() const { return dynamic_cast<Sprite2D*>(find_child("BaseMap")); }

}  // namespace eng
