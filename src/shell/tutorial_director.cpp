/*
 * Polls each frame until the stall tutorial is owed and the world is idle, then starts one
 * coroutine that takes control from the player, runs the tutorial shift, shows the action cards
 * and queues an autosave. _jalan is set before the coroutine starts, so later frames cannot start
 * a second run while the first is waiting.
 */
#include "shell/tutorial_director.hpp"

#include "dialogue/dialogue_box.hpp"
#include "engine/deferred.hpp"
#include "engine/scene_tree.hpp"
#include "save/save_game.hpp"
#include "shell/login_harian_panel.hpp"
#include "shell/tutorial_action.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_tutorial.hpp"
#include "stall/shop_entrance.hpp"
#include "story/scene_director.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

namespace padaro {

bool TutorialDirector::perlu() {
  return GameFlags::has("intro_selesai") && !GameFlags::has("tutor_warung") && !PadaroTutorial::ditolak;
}

bool TutorialDirector::dunia_siap() {
  const SceneRouter* router = SceneRouter::instance.get();
  if (!router || !router->player() || !router->current_map() || router->busy) return false;
  const SceneDirector* sutradara = SceneDirector::instance.get();
  if (sutradara && sutradara->playing) return false;
  return !DialogueBox::is_active() && !PadaroShop::instance && !LoginHarianPanel::is_open();
}

void TutorialDirector::_ready() { set_process(true); }

void TutorialDirector::_process(double) {
  if (_jalan || !SaveGame::from_title || !perlu() || !dunia_siap()) return;
  _jalan = true;
  eng::spawn(*this, _jalankan());
}

eng::Task<> TutorialDirector::_jalankan() {
  eng::SceneTree* t = tree();
  if (!t) co_return;
  Player* player = SceneRouter::instance ? SceneRouter::instance->player() : nullptr;
  // Control goes before the first wait, so the player cannot walk off while the stall is opening.
  if (player) player->can_control = false;
  // Gives control back and sets "tutor_warung" once the tutorial shift has closed.
  co_await ShopEntrance::jalankan_warung(*t, ShopEntrance::SCENE_WARUNG, true, player);
  // A stall that could not hold its lesson has told the player so; nothing more follows.
  if (PadaroTutorial::ditolak) {
    // Polling goes on after this, but perlu() is false while ditolak is set, so the refused lesson
    // does not start again on the next frame.
    _jalan = false;
    co_return;
  }
  co_await TutorialAction::mainkan(*t);
  _jalan = false;
  if (SaveGame::from_title) eng::call_deferred([] { SaveGame::simpan_otomatis(); }, lifetime());
}

}  // namespace padaro
