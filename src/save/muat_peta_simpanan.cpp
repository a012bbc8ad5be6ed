/*
 * Turns the pending place that SaveGame::muat_data fills in into a loaded map and a placed player.
 */
#include "save/muat_peta_simpanan.hpp"

#include "engine/camera2d.hpp"
#include "engine/scene_registry.hpp"
#include "save/save_game.hpp"
#include "world/game_map.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

namespace padaro {

bool muat_peta_simpanan(SceneRouter& router) {
  const std::string pending = SaveGame::pending_map;
  // load_map runs last, so a name the registry lacks never reaches the router.
  if (pending.empty() || !eng::SceneRegistry::has(pending) || !router.load_map(pending)) return false;
  if (Player* player = router.player()) {
    if (GameMap* map = router.current_map()) {
      // A non-finite saved position arrives here as a default Vector2, not necessarily walkable.
      player->set_global_position(map->titik_walkable_terdekat(SaveGame::pending_pos));
    }
    player->dir_index = SaveGame::pending_dir;
    player->play_anim("idle");
    // Follows the move, so the camera settles on the new position.
    if (eng::Camera2D* cam = player->camera()) cam->reset_smoothing();
  }
  return true;
}

}  // namespace padaro
