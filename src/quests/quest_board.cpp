#include "quests/quest_board.hpp"

#include <memory>

#include "hud/tanda_seru.hpp"
#include "quests/daily_quest.hpp"

namespace padaro {

void QuestBoard::_enter_tree() {
  KasirSpot::_enter_tree();
  sembunyikan_panah = true;
  if (!_tanda) {
    // The same bobbing mark as an event host's, at the board's own height.
    auto tanda = std::make_unique<TandaSeru>();
    tanda->set_tinggi_dasar(-TINGGI_TANDA);
    // Drawn with the board rather than over the figures: a player reading the board stands in
    // front of its mark instead of wearing it on the face.
    tanda->set_z_index(0);
    _tanda = add_child(std::move(tanda));
  }
}

void QuestBoard::_process(double delta) {
  KasirSpot::_process(delta);
  if (TandaSeru* t = _tanda.get()) t->set_visible(DailyQuest::bisa_ambil());
}

}  // namespace padaro
