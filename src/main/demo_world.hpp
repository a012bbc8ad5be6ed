#pragma once
// The world demo (`padaro --scene demo/world`): the start map with the player and the map
// router, so that walking, the doors and the fade can be tried before the game scene exists.
// Registering it also registers the world's map classes, which the demo needs.
namespace padaro {

void register_world_demo();

}  // namespace padaro
