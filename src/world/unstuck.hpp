#pragma once
// Unstuck: the rescue the settings panel offers a player jammed against walls or figures. When
// nothing else is going on (no transfer, cutscene, dialogue, minigame or village-event flow) it
// moves the player to a safe point of the current map, solid and standing still: a player on
// valid ground goes to the nearest spawn at least JARAK_MIN away (iso distance), else to the
// nearest standable cell centre at least that far; a player off the walkable area goes to the
// nearest standable cell centre at any distance. Holds no state.
#include "engine/vector2.hpp"

namespace padaro {

class GameMap;
class Player;

class Unstuck {
 public:
  static constexpr float JARAK_MIN = 64.0f;

  Unstuck() = delete;

  static bool bisa_sekarang();
  // False (nothing moved) when refused; the caller says why.
  static bool lakukan();
  // The player's own position when no point qualifies.
  static eng::Vector2 titik_aman(const GameMap& map, const Player& player);
};

}  // namespace padaro
