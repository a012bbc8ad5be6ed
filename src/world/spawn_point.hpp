#pragma once
// SpawnPoint: where the player may appear on a map, with the facing taken there. Spawn points
// sit under the map's "Spawns" node; doors and callers name them by id.
#include <string>

#include "engine/marker2d.hpp"
#include "villagers/npc_waypoint.hpp"

namespace eng {
class MapBuildContext;
struct TiledObject;
}  // namespace eng

namespace padaro {

class SpawnPoint : public eng::Marker2D {
 public:
  explicit SpawnPoint(std::string name = "SpawnPoint") : eng::Marker2D(std::move(name)) {}

  // The map builder's step: "spawn_id" (string) and "face" (a facing name).
  static void apply_settings(SpawnPoint& spawn, const eng::TiledObject& object, eng::MapBuildContext& ctx);

  // spawn_id, or the node's name when it is empty.
  std::string get_id() const { return spawn_id.empty() ? name() : spawn_id; }
  // The direction index of the facing; -1 keeps the figure's facing.
  int get_face_dir() const { return NPCWaypoint::face_dir(face); }

  std::string spawn_id;
  NPCWaypoint::Face face = NPCWaypoint::Face::BAWAH;
};

}  // namespace padaro
