#include "main/game_scenes.hpp"

#include <memory>

#include "core/game_calendar.hpp"
#include "core/music_player.hpp"
#include "engine/map_builder.hpp"
#include "engine/scene_registry.hpp"
#include "engine/scene_tree.hpp"
#include "main/demo_scenes.hpp"
#include "main/main.hpp"
#include "save/save_game.hpp"
#include "shell/title_screen.hpp"
#include "stall/padaro_shop.hpp"
#include "weather/world_classes.hpp"
#include "world/map_classes.hpp"
#include "world/scene_router.hpp"

namespace padaro {

void register_game_scenes() {
  eng::MapBuilder::register_scenes();  // "scenes/maps/…" are built from their map files
  register_map_classes();
  register_world_classes();
  register_main_scene();
  PadaroShop::register_scene();
  eng::SceneRegistry::register_scene(TitleScreen::SCENE, [] {
    return std::unique_ptr<eng::Node>(std::make_unique<TitleScreen>());
  });
  register_demo_scenes();
}

// The calendar, the map router with its fade and the music player live for the whole run: a
// slot loaded from the title needs the calendar, and the music player applies the saved
// language and graphics settings as it enters the tree, so the first screen already has them.
void add_run_nodes(eng::SceneTree& tree) {
  // Saves written off the frame answer their callers at the start of a later frame.
  tree.process_frame.connect([&tree] { SaveGame::ambil_hasil_tulis(tree.frame()); });
  GameCalendar::pastikan(tree);
  if (!SceneRouter::instance) tree.root()->make_child<SceneRouter>();
  if (!MusicPlayer::instance) tree.root()->make_child<MusicPlayer>();
}

std::string first_scene() { return TitleScreen::SCENE; }

}  // namespace padaro
