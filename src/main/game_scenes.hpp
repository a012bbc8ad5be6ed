#pragma once
// Registers the game's code-built scenes with the engine; each area adds its builders here.
#include <string>

namespace eng {
class SceneTree;
}

namespace padaro {

void register_game_scenes();
// The scene the game opens with when the command line names none.
std::string first_scene();
// Creates the nodes that live for the whole run, beside the scenes (the calendar first), so
// that a slot loaded from the title always finds a calendar.
void add_run_nodes(eng::SceneTree& tree);

}  // namespace padaro
