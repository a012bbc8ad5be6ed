// Arbitrary bytes as a map file: the reader must never crash, hang or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/log.hpp"
#include "engine/tiled_map.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    eng::log::set_sink([](eng::log::Level, std::string_view) {});
    return true;
  }();
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  eng::TiledMapData map = eng::TiledMap::read_map_text(text, "scenes/maps/fuzz");
  // Paths over whatever grid came out, so that the search meets hostile shapes too.
  if (map.walkable && !map.walkable->empty()) {
    const eng::WalkableGrid& g = *map.walkable;
    eng::Vector2 far = g.cell_to_local({g.width() - 1, g.height() - 1});
    (void)g.get_path({0, 0}, far);
    (void)g.nearest_walkable(far * 0.5f);
  }
  return 0;
}
