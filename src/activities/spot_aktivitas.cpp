#include "activities/spot_aktivitas.hpp"

#include "core/game_calendar.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/scene_tree.hpp"
#include "world/player.hpp"

namespace padaro {

eng::Task<> SpotAktivitas::pakai(Player* player) {
  eng::SceneTree* t = tree();
  if (!t || dipakai() || game_terbuka()) co_return;
  if (std::optional<std::string> alasan = alasan_tolak()) {
    // A line already on screen is not interrupted by the refusal.
    if (!DialogueBox::is_active()) bilang(*alasan, "");
    co_return;
  }
  const eng::NodeRef<Player> pemain = mulai_pakai(player);
  if (player) _siapkan_pemain(*player);
  co_await _jalankan(*t);
  selesai_pakai(pemain);
  // Spent whatever happened in the outing, even when it made no cast.
  if (GameCalendar* cal = GameCalendar::instance.get()) cal->use_action(1);
}

}  // namespace padaro
