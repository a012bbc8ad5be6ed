/*
 * Gates a spot and starts its use: interact spawns the coroutine pakai, which a subclass writes
 * and which must pair mulai_pakai with selesai_pakai around the activity.
 */
#include "activities/spot_pakai.hpp"

#include "world/character2d.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

namespace padaro {

bool SpotPakai::can_interact(Player& player) {
  const SceneRouter* router = SceneRouter::instance.get();
  if ((router && router->busy) || game_terbuka() || _jalan || !tersedia_di_sini()) return false;
  return Character2D::jarak_titik(*this, player) <= interact_radius;
}

void SpotPakai::interact(Player& player) { eng::spawn(*this, pakai(&player)); }

eng::NodeRef<Player> SpotPakai::mulai_pakai(Player* player) {
  _jalan = true;
  if (player) player->can_control = false;
  return player;
}

void SpotPakai::selesai_pakai(const eng::NodeRef<Player>& pemain) {
  // The player node may be gone by now, so the reference is checked; the spot is freed either way.
  if (Player* p = pemain.get()) p->can_control = true;
  _jalan = false;
}

}  // namespace padaro
