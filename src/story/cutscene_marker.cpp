/*
 * Reads a marker's facing from its map object; names and enum share one index, so FACE_NAMES must
 * keep the order of Face.
 */
#include "story/cutscene_marker.hpp"

#include "engine/map_build_context.hpp"
#include "engine/tiled_map.hpp"

namespace padaro {

void CutsceneMarker::apply_settings(CutsceneMarker& marker, const eng::TiledObject& o, eng::MapBuildContext& ctx) {
  ctx.check_known_properties(o, {"hadap"});
  const auto& n = NPCWaypoint::FACE_NAMES;
  marker.hadap = static_cast<NPCWaypoint::Face>(
      ctx.prop_enum(o, "hadap", {n[0], n[1], n[2], n[3], n[4]}, static_cast<int>(NPCWaypoint::Face::TETAP)));
}

}  // namespace padaro
