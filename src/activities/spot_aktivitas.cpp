#include "activities/spot_aktivitas.hpp"

#include "core/game_calendar.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/scene_tree.hpp"
#include "world/character2d.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

namespace padaro {

bool SpotAktivitas::can_interact(Player& player) {
  const SceneRouter* router = SceneRouter::instance.get();
  if ((router && router->busy) || _terbuka() || _jalan || !_boleh()) return false;
  return Character2D::jarak_titik(*this, player) <= interact_radius;
}

void SpotAktivitas::interact(Player& player) { eng::spawn(*this, pakai(&player)); }

eng::Task<> SpotAktivitas::pakai(Player* player) {
  eng::SceneTree* t = tree();
  if (!t || _jalan || _terbuka()) co_return;
  if (std::optional<std::string> alasan = alasan_tolak()) {
    // A line already on screen is not interrupted by the refusal.
    if (!DialogueBox::is_active()) bilang(*alasan, "");
    co_return;
  }
  _jalan = true;
  eng::NodeRef<Player> pemain = player;
  if (player) {
    player->can_control = false;
    _siapkan_pemain(*player);
  }
  co_await _jalankan(*t);
  if (Player* p = pemain.get()) p->can_control = true;
  _jalan = false;
  // Spent whatever happened in the outing, even when it made no cast.
  if (GameCalendar* cal = GameCalendar::instance.get()) cal->use_action(1);
}

}  // namespace padaro
