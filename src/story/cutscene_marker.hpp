#pragma once
// CutsceneMarker: a named point under a map's "TitikAdegan" node that special scenes walk
// characters to (steps name it in titik_muncul and titik_tujuan), with the facing a character
// takes on arriving. It draws nothing in play.
#include <string>

#include "engine/marker2d.hpp"
#include "villagers/npc_waypoint.hpp"

namespace eng {
class MapBuildContext;
struct TiledObject;
}  // namespace eng

namespace padaro {

class CutsceneMarker : public eng::Marker2D {
 public:
  static constexpr const char* INDUK = "TitikAdegan";

  explicit CutsceneMarker(std::string name = "CutsceneMarker") : eng::Marker2D(std::move(name)) { hide(); }

  // The map builder's step: "hadap" by its facing name (TETAP, BAWAH, ATAS, KIRI, KANAN).
  static void apply_settings(CutsceneMarker& marker, const eng::TiledObject& object, eng::MapBuildContext& ctx);

  // The direction index of the facing (down 2, up 6, left 4, right 0); -1 keeps the facing.
  int get_face_dir() const { return NPCWaypoint::face_dir(hadap); }

  NPCWaypoint::Face hadap = NPCWaypoint::Face::TETAP;
};

}  // namespace padaro
