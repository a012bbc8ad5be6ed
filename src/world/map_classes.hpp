#pragma once
// The map node classes of the world, registered by name with the engine's node registry so that
// map files build them: the map root "GameMap", "SpawnPoint", "PhaseSprite" and "MapDoor".
// Called once at start-up, before any map is built.
namespace padaro {

void register_map_classes();

}  // namespace padaro
