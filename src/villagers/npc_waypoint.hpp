#pragma once
// NPCWaypoint: a point of a villager's route, with a pause and the facing taken on arrival.
// Its facing list is shared by spawn points, cutscene markers and cutscene steps, which map it
// onto Character2D's eight direction indexes through face_dir.
#include <array>
#include <string>
#include <string_view>

#include "engine/marker2d.hpp"

namespace eng {
class MapBuildContext;
struct TiledObject;
}  // namespace eng

namespace padaro {

class NPCWaypoint : public eng::Marker2D {
 public:
  enum class Face { TETAP, BAWAH, ATAS, KIRI, KANAN };
  // Names as map files and records write them, in enum order.
  static constexpr std::array<std::string_view, 5> FACE_NAMES = {"TETAP", "BAWAH", "ATAS", "KIRI",
                                                                 "KANAN"};

  explicit NPCWaypoint(std::string name = "NPCWaypoint") : eng::Marker2D(std::move(name)) {}

  // The direction index of a facing (down 2, up 6, left 4, right 0); -1 for TETAP.
  static constexpr int face_dir(Face f) {
    switch (f) {
      case Face::BAWAH: return 2;
      case Face::ATAS: return 6;
      case Face::KIRI: return 4;
      case Face::KANAN: return 0;
      case Face::TETAP: break;
    }
    return -1;
  }

  int get_face_dir() const { return face_dir(face); }

  // Seconds to stay after arriving; negative: the villager's own random pause.
  double wait_time = -1.0;
  Face face = Face::TETAP;
};

// The map builder's step: "wait_time" and "face" (by name).
void npc_waypoint_settings(NPCWaypoint& wp, const eng::TiledObject& object, eng::MapBuildContext& ctx);

}  // namespace padaro
