#include "main/game_scenes.hpp"

#include "engine/map_builder.hpp"
#include "main/demo_scenes.hpp"
#include "systems/game_calendar.hpp"

namespace padaro {

void register_game_scenes() {
  eng::MapBuilder::register_scenes();  // "scenes/maps/…" are built from their map files
  register_demo_scenes();
}

void add_run_nodes(eng::SceneTree& tree) { GameCalendar::pastikan(tree); }

// Until the title screen exists, the game opens on the toolkit demo.
std::string first_scene() { return "demo/ui"; }

}  // namespace padaro
