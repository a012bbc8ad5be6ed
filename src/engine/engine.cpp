/*
 * Defines the engine-wide settings and the data root, which is settled at its first use and can be
 * replaced afterwards.
 */
#include "engine/engine.hpp"

#include <cstdlib>

namespace eng {

double Engine::time_scale = 1.0;
int Engine::max_fps = 60;
bool Engine::power_saving = false;

namespace {
std::string& root_storage() {
  static std::string root = [] {
    // Read once; later changes to the environment have no effect. An empty variable counts as
    // unset.
    const char* env = std::getenv("PADARO_DATA_ROOT");
    return env && *env ? std::string(env) : Engine::built_in_data_root();
  }();
  return root;
}
}  // namespace

const std::string& Engine::built_in_data_root() {
  static const std::string root = PADARO_DATA_ROOT;
  return root;
}

const std::string& Engine::data_root() { return root_storage(); }
void Engine::set_data_root(std::string root) { root_storage() = std::move(root); }

}  // namespace eng
