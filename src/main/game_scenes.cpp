#include "main/game_scenes.hpp"

namespace padaro {
void register_game_scenes() {}
}  // namespace padaro
