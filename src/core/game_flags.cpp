#include "core/game_flags.hpp"

namespace padaro {

bool GameFlags::has(std::string_view name) { return flags.has(eng::Variant(name)); }

void GameFlags::set_flag(const std::string& name, eng::Variant value) {
  flags.set(name, std::move(value));
}

void GameFlags::reset() { flags = eng::Dictionary(); }

}  // namespace padaro
