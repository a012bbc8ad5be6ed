#pragma once
// ShopEntrance: the stall's door on its map. It changes no map: using it darkens the screen,
// pauses the world, hides the HUD and opens the stall scene over it; when the stall closes (or
// is closed for a while) the world comes back behind another fade. The visit runs on the map
// router, which outlives the map and keeps running while the world is paused.
#include <string>

#include "engine/task.hpp"
#include "world/map_door.hpp"

namespace eng {
class SceneTree;
}

namespace padaro {

class Player;

class ShopEntrance : public MapDoor {
 public:
  static constexpr const char* SCENE_WARUNG = "scenes/minigame/padaro_shop";
  static constexpr const char* LABEL_LANJUT = "Lanjut Warung";

  explicit ShopEntrance(std::string name = "ShopEntrance") : MapDoor(std::move(name)) {}

  static void apply_settings(ShopEntrance& door, const eng::TiledObject& object, eng::MapBuildContext& ctx);

  // A shift may be opened now: a calendar, not the morning, and this phase's shift not ended.
  static bool bisa_buka();
  bool can_interact(Player& player) override;
  void interact(Player& player) override;

  // One visit to the stall, returning once the player is back in the world. p may be none when
  // the caller looks after the player itself.
  [[nodiscard]] static eng::Task<> jalankan_warung(eng::SceneTree& tree, std::string scene_path, bool tutorial,
                                                   Player* p, bool tutorial_minuman = false);
  // The stall's first run is due, or a cutscene asked for it again.
  static bool perlu_tutorial();
  // The player's remark after the stall closed for want of stock: one of three lines, 4 s.
  static void ucap_stok_habis(Player& player);

  const std::string& label_buka() const { return _label_buka; }

  // --- Settings ------------------------------------------------------------------------------
  std::string shop_scene = SCENE_WARUNG;
  std::string label_tutup = "Persiapan Warung";

 protected:
  void _enter_tree() override;
  void _process(double delta) override;

 private:
  std::string _label_buka;
};

}  // namespace padaro
