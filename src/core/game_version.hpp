#pragma once
// GameVersion: the version text of the game, shown on the title screen and in the settings and
// sent with cloud snapshots.
#include <string>

namespace padaro {

class GameVersion {
 public:
  GameVersion() = delete;

  static constexpr const char* BAWAAN = "0.1b";

  static std::string nama();
};

}  // namespace padaro
