#pragma once
// DevTools: the developer toolbox, static operations with no state of their own. Its load in
// place also serves the settings panel in every build, so it is compiled into every build.
#include <string>

namespace padaro {

class DevTools {
 public:
  DevTools() = delete;

  // Loads the slot file at path into the running game scene: every state service is refilled,
  // the player dressed anew, the calendar announced (actions, day, then phase, so the day hooks
  // and the phase autosave run for the loaded day) and the player moved to the saved map, spot
  // and facing; a slot without a saved map leaves the player where it stands. Does not touch
  // SaveGame::slot.
  //
  // False when refused or unreadable, and then the game is unchanged. A refusal (no game
  // running, a map change under way, a cutscene or a dialogue, no file at path) leaves
  // SaveGame::alasan_gagal empty: the caller may try again shortly. An unreadable file leaves
  // the save service's message there.
  static bool muat_path(const std::string& path);
};

}  // namespace padaro
