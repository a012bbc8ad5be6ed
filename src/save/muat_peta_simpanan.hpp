#pragma once
// Puts the player back where the last loaded slot left it: the game scene does it at start-up,
// the load in place after refilling the services. Shared so that both land the player alike.
namespace padaro {

class SceneRouter;

// Loads SaveGame::pending_map through the router (no fade; it emits map_changed) and stands the
// router's player at that map's nearest walkable point to pending_pos, facing pending_dir,
// idle, with the camera jumped there. False, with the current map and the player untouched,
// when no map is pending or the saved map cannot be loaded. Leaves pending_map to the caller.
bool muat_peta_simpanan(SceneRouter& router);

}  // namespace padaro
