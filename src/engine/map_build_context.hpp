#pragma once
// What the node factories see while a map scene is built: the map's data, the root once it
// exists, and typed reads of an object's properties that turn every problem into a warning
// naming the map and the object (the builder logs them and hands them back). A wrong type
// or an unknown enum name gives the default, never a failure.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/color.hpp"
#include "engine/tiled_map.hpp"

namespace eng {

class MapRoot;

class MapBuildContext {
 public:
  explicit MapBuildContext(const TiledMapData& map) : _map(map) {}
  MapBuildContext(const MapBuildContext&) = delete;
  MapBuildContext& operator=(const MapBuildContext&) = delete;

  const TiledMapData& map() const { return _map; }
  const std::string& map_path() const { return _map.path; }
  // The map's root, null while the root itself is being built.
  MapRoot* root() const { return _root; }
  void set_root(MapRoot* root) { _root = root; }

  // Logged and kept: "map '<path>': <message>", and with an object, its name, id and layer.
  // An object with no layer and no id is the map itself (its root's settings).
  void warn(std::string_view message);
  void warn(const TiledObject& object, std::string_view message);
  const std::vector<std::string>& warnings() const { return _warnings; }

  // --- Typed property reads: def when missing; a warning and def on another type -----------
  bool prop_bool(const TiledObject& object, std::string_view name, bool def = false);
  int64_t prop_int(const TiledObject& object, std::string_view name, int64_t def = 0);
  // Ints are taken as well.
  double prop_float(const TiledObject& object, std::string_view name, double def = 0.0);
  std::string prop_string(const TiledObject& object, std::string_view name, std::string_view def = {});
  Color prop_color(const TiledObject& object, std::string_view name, Color def = {});
  // A file property (a data path, as the reader resolved it); a warning when it names no file.
  std::string prop_file(const TiledObject& object, std::string_view name);
  // An enum by its name (or its index, as Tiled stores enums set to save numbers): the index
  // in names; def when missing or not one of them.
  int prop_enum(const TiledObject& object, std::string_view name, std::initializer_list<std::string_view> names,
                int def = 0);
  // Warns about each property that is not among known (typos in the map).
  void check_known_properties(const TiledObject& object, std::initializer_list<std::string_view> known);

 private:
  const Variant* _find(const TiledObject& object, std::string_view name) const;
  void _wrong_type(const TiledObject& object, std::string_view name, const char* expected, const Variant& got);

  const TiledMapData& _map;
  MapRoot* _root = nullptr;
  std::vector<std::string> _warnings;
};

}  // namespace eng
