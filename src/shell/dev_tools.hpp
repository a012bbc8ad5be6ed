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
  // running, a map change under way, a cutscene, no file at path) leaves SaveGame::alasan_gagal
  // empty: the caller may try again shortly. An open dialogue waits for the player, not for
  // time: it leaves PESAN_DIALOG there. An unreadable file leaves the save service's message.
  static bool muat_path(const std::string& path);

  static constexpr const char* PESAN_DIALOG =
      "Belum bisa memuat sekarang: percakapan masih berlangsung. Selesaikan dulu, lalu coba lagi.";
};

}  // namespace padaro
