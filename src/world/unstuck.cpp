/*
 * Checks that nothing else has hold of the player, picks a landing point and puts the player there
 * at rest. lakukan asks bisa_sekarang first and then titik_aman, which only reads the map and the
 * player, so it can be called by itself.
 */
#include "world/unstuck.hpp"

#include <limits>

#include "core/game_speed.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/walkable_grid.hpp"
#include "story/event_director.hpp"
#include "story/scene_director.hpp"
#include "world/game_map.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

namespace padaro {

bool Unstuck::bisa_sekarang() {
  const SceneRouter* router = SceneRouter::instance.get();
  if (!router || !router->player() || !router->current_map() || router->busy) return false;
  const SceneDirector* adegan = SceneDirector::instance.get();
  if (adegan && adegan->playing) return false;
  return !DialogueBox::is_active() && !GameSpeed::minigame_terbuka() && !EventDirector::berjalan;
}

bool Unstuck::lakukan() {
  if (!bisa_sekarang()) return false;
  SceneRouter* router = SceneRouter::instance.get();
  GameMap* map = router->current_map();
  Player* player = router->player();
  // A map without a walkable grid is refused outright, even if one of its spawns would have
  // served.
  if (!map->walkable()) return false;
  player->set_global_position(titik_aman(*map, *player));
  // A push or leftover velocity from the old spot would otherwise carry on at the new one.
  player->ghost = false;
  player->end_push();
  player->velocity = {};
  player->play_anim("idle");
  return true;
}

eng::Vector2 Unstuck::titik_aman(const GameMap& map, const Player& player) {
  const eng::Vector2 dari = player.global_position();
  // Jammed on valid ground: somewhere else, not a step away.
  const bool berdiri = player.can_stand(dari);
  if (berdiri) {
    const eng::Node2D* terbaik = nullptr;
    float jarak_terbaik = std::numeric_limits<float>::infinity();
    if (const eng::Node* spawns = map.find_child(GameMap::SPAWNS)) {
      for (size_t i = 0; i < spawns->child_count(); ++i) {
        const auto* titik = dynamic_cast<const eng::Node2D*>(spawns->child(i));
        if (!titik) continue;
        const eng::Vector2 p = titik->global_position();
        const float d = Character2D::iso_distance(dari, p);
        // With spawns at 40, 90 and 200, the first is too near and 90 wins if the player can stand
        // there. On a tie the earlier child stays.
        if (d >= JARAK_MIN && d < jarak_terbaik && player.can_stand(p)) {
          terbaik = titik;
          jarak_terbaik = d;
        }
      }
    }
    if (terbaik) return terbaik->global_position();
  }
  const eng::WalkableGrid* grid = map.walkable();
  if (!grid) return dari;
  eng::Vector2 hasil = dari;
  float jarak_terbaik = std::numeric_limits<float>::infinity();
  for (int y = 0; y < grid->height(); ++y) {
    for (int x = 0; x < grid->width(); ++x) {
      // A walkable cell is only a candidate: can_stand still has to accept its centre for this
      // player.
      if (!grid->is_walkable_cell(x, y)) continue;
      const eng::Vector2 p = grid->cell_to_global({x, y});
      const float d = Character2D::iso_distance(dari, p);
      // The minimum distance binds only a player who stands on valid ground; for one who doesn't,
      // a cell 10 away may win.
      if ((berdiri && d < JARAK_MIN) || d >= jarak_terbaik || !player.can_stand(p)) continue;
      hasil = p;
      jarak_terbaik = d;
    }
  }
  return hasil;
}

}  // namespace padaro
