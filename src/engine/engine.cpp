#include "engine/engine.hpp"

#include <cstdlib>

namespace eng {

double Engine::time_scale = 1.0;
int Engine::max_fps = 60;
bool Engine::power_saving = false;

namespace {
std::string& root_storage() {
  static std::string root = [] {
    const char* env = std::getenv("PADARO_DATA_ROOT");
    return std::string(env && *env ? env : PADARO_DATA_ROOT);
  }();
  return root;
}
}  // namespace

const std::string& Engine::data_root() { return root_storage(); }
void Engine::set_data_root(std::string root) { root_storage() = std::move(root); }

}  // namespace eng
