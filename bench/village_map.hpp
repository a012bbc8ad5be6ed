/*
 * Builds a whole map in memory as JSON and returns its text, leaving the caller to write it where
 * a reader will find it. The cell rule fills the walkable layer, while the picture and the
 * placements are the same for every size.
 */
#pragma once
// A village-sized map file for benchmarks: a walkable layer from a cell rule, a base picture
// and 120 villager placements with a few settings each.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace padaro_bench {

inline std::string village_map_text(int w, int h, const std::function<bool(int, int)>& open) {
  nlohmann::json data = nlohmann::json::array();
  // Row by row, so cell (3, 2) of a 200-wide map lands at index 403; a rule that draws random
  // numbers depends on this order.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) data.push_back(open(x, y) ? 1 : 0);
  nlohmann::json objects = nlohmann::json::array();
  for (int i = 0; i < 120; ++i) {
    // The last one stands at x = 2380, column 148 of 16-pixel tiles, so a map narrower than 149
    // columns has placements past its edge.
    objects.push_back({{"id", i + 1}, {"name", "npc_" + std::to_string(i)}, {"type", "NPC"},
                       {"x", i * 20.0}, {"y", 300.5}, {"width", 0}, {"height", 0}, {"point", true},
                       {"properties", nlohmann::json::array({
                           {{"name", "npc_id"}, {"type", "string"}, {"value", "warga"}},
                           {{"name", "wander_radius"}, {"type", "float"}, {"value", 120.0}},
                           {{"name", "frames"}, {"type", "file"}, {"value", "../../assets/characters/a.json"}},
                       })}});
  }
  nlohmann::json map = {
      {"width", w}, {"height", h}, {"tilewidth", 16}, {"tileheight", 16}, {"orientation", "orthogonal"},
      {"properties", nlohmann::json::array({{{"name", "display_name"}, {"type", "string"}, {"value", "Desa"}}})},
      {"layers", nlohmann::json::array({
           {{"name", "BaseMap"}, {"type", "imagelayer"}, {"image", "../../assets/maps/desa/base.jpg"}},
           {{"name", "Walkable"}, {"type", "tilelayer"}, {"width", w}, {"height", h}, {"data", data}},
           {{"name", "NPC"}, {"type", "objectgroup"}, {"objects", objects}},
       })}};
  return map.dump(1);
}

}  // namespace padaro_bench
