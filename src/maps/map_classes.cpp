/*
 * Binds the type names used for map objects to their node classes, so that a builder can create a
 * node from its name.
 */
#include "maps/map_classes.hpp"

#include "engine/node_registry.hpp"
#include "maps/game_map.hpp"
#include "maps/map_door.hpp"
#include "maps/phase_sprite.hpp"
#include "maps/spawn_point.hpp"

namespace padaro {

void register_map_classes() {
  using eng::NodeRegistry;
  // Each apply_settings is passed as a function to be run later, not called here.
  NodeRegistry::register_type<GameMap>("GameMap", GameMap::apply_settings);
  NodeRegistry::register_type<SpawnPoint>("SpawnPoint", SpawnPoint::apply_settings);
  NodeRegistry::register_type<PhaseSprite>("PhaseSprite", PhaseSprite::apply_settings);
  NodeRegistry::register_type<MapDoor>("MapDoor", MapDoor::apply_settings);
}

}  // namespace padaro
