/*
 * Reads a spawn's id and facing from its map object; the facing is chosen among NPCWaypoint's five
 * names, in enum order, with BAWAH as the default.
 */
#include "world/spawn_point.hpp"

#include "engine/map_build_context.hpp"
#include "engine/tiled_map.hpp"

namespace padaro {

void SpawnPoint::apply_settings(SpawnPoint& spawn, const eng::TiledObject& o, eng::MapBuildContext& ctx) {
  ctx.check_known_properties(o, {"spawn_id", "face"});
  spawn.spawn_id = ctx.prop_string(o, "spawn_id");
  const auto& n = NPCWaypoint::FACE_NAMES;
  spawn.face = static_cast<NPCWaypoint::Face>(
      ctx.prop_enum(o, "face", {n[0], n[1], n[2], n[3], n[4]}, static_cast<int>(NPCWaypoint::Face::BAWAH)));
}

}  // namespace padaro
