#pragma once
// Registers the game's code-built scenes with the engine; each area adds its builders here.
namespace padaro {
void register_game_scenes();
}
