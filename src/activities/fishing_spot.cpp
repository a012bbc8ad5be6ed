/*
 * Decides whether an outing may start and runs it, holding the activity open until the panel's
 * task ends.
 */
#include "activities/fishing_spot.hpp"

#include "activities/fish_db.hpp"
#include "activities/fishing_panel.hpp"
#include "core/game_calendar.hpp"
#include "core/inventory.hpp"
#include "world/player.hpp"

namespace padaro {

bool FishingSpot::game_terbuka() const { return FishingPanel::is_open(); }

std::optional<std::string> FishingSpot::alasan_tolak() const {
  const GameCalendar* cal = GameCalendar::instance.get();
  // Without a calendar the tiredness check is skipped. The first reason that applies is the one
  // returned.
  if (cal && !cal->has_action()) return std::string(TEKS_CAPEK);
  if (!FishDB::punya_pancing()) return std::string(TEKS_TANPA_PANCING);
  if (Inventory::count(FishDB::current_bait().id_barang()) <= 0) return std::string(TEKS_UMPAN_HABIS);
  return std::nullopt;
}

void FishingSpot::_siapkan_pemain(Player& player) { player.face_toward(global_position() + eng::Vector2{0, 80}); }

// Waits for the outing and discards the returned catch.
eng::Task<> FishingSpot::_jalankan(eng::SceneTree& tree) { (void)co_await FishingPanel::mancing(tree); }

}  // namespace padaro
