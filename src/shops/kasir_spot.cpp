/*
 * Decides when a window spot can be used and starts its window as a task of the spot; a distance
 * of exactly interact_radius still counts as near.
 */
#include "shops/kasir_spot.hpp"

#include "engine/scene_tree.hpp"
#include "world/character2d.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

namespace padaro {

bool KasirSpot::can_interact(Player& player) {
  const SceneRouter* router = SceneRouter::instance.get();
  if ((router && router->busy) || jendela_terbuka()) return false;
  return Character2D::jarak_titik(*this, player) <= interact_radius;
}

void KasirSpot::interact(Player& /*player*/) {
  if (eng::SceneTree* t = tree()) eng::spawn(*this, buka_jendela(*t));
}

}  // namespace padaro
