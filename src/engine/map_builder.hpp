#pragma once
// Builds a map scene from a Tiled map file (TiledMap reads it): a root node of the map's class
// (the map property "class", else "GameMap") holding the map's properties and walkable grid;
// a Sprite2D "BaseMap" with the picture, its top-left corner at the image layer's offset; and
// under it one Node2D per object layer, named after the layer ("Spawns", "Doors"; groups
// nest), holding a node per object (NodeRegistry). The layer "Root" puts its objects directly
// under the root. Problems become warnings naming the map and the object; a map that can be
// read always builds.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/map_root.hpp"
#include "engine/tiled_map.hpp"

namespace eng {

class RenderContext;

struct MapBuildResult {
  // Null only when the file could not be read as a map.
  std::unique_ptr<MapRoot> root;
  // The reader's and the builder's, in that order; each was logged.
  std::vector<std::string> warnings;
};

class MapBuilder {
 public:
  MapBuilder() = delete;

  static constexpr std::string_view SCENE_PREFIX = "scenes/maps/";
  // The root class of a map that names none.
  static constexpr std::string_view DEFAULT_ROOT_CLASS = "GameMap";
  static constexpr std::string_view ROOT_LAYER = "Root";
  static constexpr std::string_view BASE_MAP = "BaseMap";

  // A data path such as "scenes/maps/pasar" (the extension is probed).
  static MapBuildResult build(std::string_view path);
  // From a map already read; its warnings come first in the result.
  static MapBuildResult build(const TiledMapData& map);

  // Starts decoding the map's picture off the frame, for a build soon after (a door's fade).
  static void prefetch_picture(std::string_view path, RenderContext& context);

  // Makes SceneTree::change_scene("scenes/maps/<name>") build scenes/maps/<name>.tmj.
  static void register_scenes();
};

}  // namespace eng
