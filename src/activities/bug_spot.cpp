/*
 * Gates the netting outing on village events and on the actions left, then hands over to
 * BugCatchMinigame. The returned ids are dropped, since the catches are already in the bag.
 */
#include "activities/bug_spot.hpp"

#include "activities/bug_catch_minigame.hpp"
#include "core/game_calendar.hpp"
#include "story/event_kampung.hpp"

namespace padaro {

std::optional<std::string> BugSpot::alasan_tolak() const {
  const GameCalendar* cal = GameCalendar::instance.get();
  // Without a calendar nothing is refused.
  if (cal && !cal->has_action()) return std::string(TEKS_CAPEK);
  return std::nullopt;
}

void BugSpot::_process(double delta) {
  set_visible(true);
  sembunyikan_panah = EventKampung::aktif() != nullptr;
  MapDoor::_process(delta);
}

bool BugSpot::game_terbuka() const { return BugCatchMinigame::is_open(); }

bool BugSpot::tersedia_di_sini() const { return EventKampung::aktif() == nullptr; }

eng::Task<> BugSpot::_jalankan(eng::SceneTree& tree) { (void)co_await BugCatchMinigame::tangkap(tree); }

}  // namespace padaro
