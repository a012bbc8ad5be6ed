#include "stall/padaro_level2.hpp"

#include "core/game_flags.hpp"
#include "stall/padaro_state.hpp"

namespace padaro {

bool PadaroLevel2::dibeli() {
  auto it = PadaroState::peralatan.find(ALAT);
  return it != PadaroState::peralatan.end() && it->second > 0;
}

bool PadaroLevel2::dalam_pembangunan() {
  return dibeli() && GameFlags::has(FLAG_BELI) && !GameFlags::has(FLAG_SELESAI);
}

bool PadaroLevel2::aktif() { return dibeli() && !dalam_pembangunan(); }

std::string PadaroLevel2::map_untuk(std::string_view path) {
  if (path == MAP_PADARO && aktif()) return MAP_PADARO_LV2;
  return std::string(path);
}

}  // namespace padaro
