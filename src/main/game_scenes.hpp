#pragma once
// Registers the game's code-built scenes with the engine; each area adds its builders here.
#include <string>

namespace padaro {

void register_game_scenes();
// The scene the game opens with when the command line names none.
std::string first_scene();

}  // namespace padaro
