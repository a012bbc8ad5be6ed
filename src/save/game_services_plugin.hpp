#pragma once
// GameServicesPlugin: the game's side of the phone's game-services component, which signs the
// player in and keeps snapshots. The component answers each request some frames later with a
// notice (a signal) on the game's thread. A phone build registers its implementation under
// NAMA at start-up; the registry is compiled into the game, and nothing is ever loaded from a
// folder. A desktop build registers none, so the game-services backend stays unavailable.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/object.hpp"
#include "engine/signal.hpp"

namespace padaro {

class GameServicesPlugin : public eng::Object {
 public:
  static constexpr const char* NAMA = "GooglePlayGames";

  ~GameServicesPlugin() override = default;

  // --- Requests --------------------------------------------------------------------------------
  // Sent once, before any other request; no notice.
  virtual void initialize() = 0;
  // Answered by `authenticated`: a player account is already signed in.
  virtual void is_authenticated() = 0;
  // Runs the service's own sign-in; answered by `authenticated`.
  virtual void sign_in() = 0;
  // Stores the snapshot under name, replacing one of the same name; answered by `game_saved`.
  virtual void save_snapshot(const std::string& name, const std::string& description,
                             std::span<const uint8_t> data, int64_t played_time_msec,
                             int64_t progress) = 0;
  // Answered by `snapshots_loaded` with a JSON array of records ("uniqueName", "description",
  // "progressValue", "lastModifiedTimestamp" in milliseconds).
  virtual void load_snapshots(bool force_reload) = 0;
  // Answered by `game_loaded` with a JSON object whose "content" holds the bytes, as Base64
  // text or an array of byte values.
  virtual void load_snapshot(const std::string& name, bool create_if_missing) = 0;

  // --- Notices ---------------------------------------------------------------------------------
  eng::Signal<bool> authenticated;
  eng::Signal<bool, std::string, std::string> game_saved;
  eng::Signal<std::string> game_loaded;
  eng::Signal<std::string> snapshots_loaded;
  eng::Signal<std::string> conflict_emitted;

  // --- Registry --------------------------------------------------------------------------------
  // Takes the plug-in under name, replacing an earlier one; returns it.
  static GameServicesPlugin* daftar(std::string nama, std::unique_ptr<GameServicesPlugin> plugin);
  // The plug-in registered under name, or nullptr.
  static GameServicesPlugin* cari(std::string_view nama);
  // Drops every registered plug-in (tests).
  static void kosongkan();
};

}  // namespace padaro
