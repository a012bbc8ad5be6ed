/*
 * Keeps the registered plug-ins by name in one map that owns them, so the pointers given out last
 * only as long as their entry.
 */
#include "save/game_services_plugin.hpp"

#include <map>

namespace padaro {

namespace {

// std::less<> lets cari look up a string_view without building a string.
std::map<std::string, std::unique_ptr<GameServicesPlugin>, std::less<>>& registry() {
  static std::map<std::string, std::unique_ptr<GameServicesPlugin>, std::less<>> r;
  return r;
}

}  // namespace

GameServicesPlugin* GameServicesPlugin::daftar(std::string nama,
                                               std::unique_ptr<GameServicesPlugin> plugin) {
  GameServicesPlugin* p = plugin.get();
  // A second plug-in under the same name destroys the first.
  registry()[std::move(nama)] = std::move(plugin);
  return p;
}

GameServicesPlugin* GameServicesPlugin::cari(std::string_view nama) {
  auto it = registry().find(nama);
  return it == registry().end() ? nullptr : it->second.get();
}

void GameServicesPlugin::kosongkan() { registry().clear(); }

}  // namespace padaro
