/*
 * Hands out the fixed version constant as a fresh string.
 */
#include "core/game_version.hpp"

namespace padaro {

std::string GameVersion::nama() { return BAWAAN; }

}  // namespace padaro
