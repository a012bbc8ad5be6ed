#pragma once
// KasirSpot: a spot on a map that opens a window instead of leading to another map (a shop's
// counter, the ATM, the wardrobe). It needs no target map; it is out of reach while the router
// is busy or while its own window is open, and interact hands the window's opener the spot's
// title. The opener shows the window and keeps the player's control off until it closes.
#include <string>

#include "engine/task.hpp"
#include "world/map_door.hpp"

namespace eng {
class SceneTree;
}

namespace padaro {

class KasirSpot : public MapDoor {
 public:
  explicit KasirSpot(std::string name, std::string judul = {})
      : MapDoor(std::move(name)), _judul(std::move(judul)) {}
  KasirSpot(const KasirSpot&) = delete;
  KasirSpot& operator=(const KasirSpot&) = delete;

  static void apply_settings(MapDoor& door, const eng::TiledObject& object, eng::MapBuildContext& ctx) {
    MapDoor::apply_settings(door, object, ctx);
  }

  bool can_interact(Player& player) override;
  void interact(Player& player) override;

  // The title the window shows; empty for windows without one.
  const std::string& judul() const { return _judul; }

 protected:
  virtual bool jendela_terbuka() const = 0;
  // Returns when the window is closed; does nothing while it is already open.
  [[nodiscard]] virtual eng::Task<> buka_jendela(eng::SceneTree& tree) = 0;

 private:
  std::string _judul;
};

}  // namespace padaro
