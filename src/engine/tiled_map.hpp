#pragma once
// Reads a Tiled JSON map (.tmj) as plain data: the map's properties, the base picture (image
// layer "BaseMap"), the tile layer "Walkable" as a WalkableGrid (non-zero cells walk) and the
// objects of the object layers. The node builder turns this into a map scene; tools and
// content checks read it without building anything.
// A bad map never stops the read: each problem becomes a warning that names the map (and the
// object), kept in TiledMapData::warnings and logged.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/variant.hpp"
#include "engine/vector2.hpp"
#include "engine/walkable_grid.hpp"

namespace eng {

struct TiledObject {
  std::string layer;       // parent node: the object layer's name, enclosing groups joined by "/"
  std::string name;
  std::string class_name;  // the node class (Tiled's class, or type in older files)
  int64_t id = 0;          // Tiled's object id, for messages
  // A point object's point, else the top-left corner as Tiled stores it; layer offsets included.
  Vector2 position;
  Vector2 size;
  bool point = false;
  Dictionary properties;
};

struct TiledMapData {
  std::string path;        // as it was asked for
  bool loaded = false;     // the file was read and holds a JSON object
  int width = 0;           // in tiles
  int height = 0;
  Vector2 tile_size;
  // Tiled's bool, int, float, string, color and file types; file paths relative to the data
  // root ("" when empty or refused).
  Dictionary properties;
  std::string base_image;  // relative to the data root; empty without a "BaseMap" layer
  Vector2 base_offset;
  std::optional<WalkableGrid> walkable;
  std::vector<TiledObject> objects;  // in file order
  std::vector<std::string> warnings;
};

class TiledMap {
 public:
  TiledMap() = delete;

  // Bounds that keep hostile files cheap.
  static constexpr int64_t MAX_CELLS = int64_t{1} << 22;
  static constexpr int MAX_GROUP_DEPTH = 16;
  static constexpr size_t MAX_WARNINGS = 50;

  // A data path such as "scenes/maps/pasar" (the extension is probed).
  static TiledMapData read_map(std::string_view path);
  // The map's text; map_path places relative file paths and names the map in warnings.
  static TiledMapData read_map_text(std::string_view text, std::string_view map_path);
};

}  // namespace eng
