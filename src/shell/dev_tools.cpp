#include "shell/dev_tools.hpp"

#include "core/game_calendar.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/user_data.hpp"
#include "save/muat_peta_simpanan.hpp"
#include "save/save_game.hpp"
#include "stall/padaro_shop.hpp"
#include "story/scene_director.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

namespace padaro {

namespace {

// Whether a load in place may start now, the file aside.
bool bisa_muat_sekarang() {
  const SceneRouter* router = SceneRouter::instance.get();
  // A router without a player is the title screen's: there is no game to load into.
  if (!router || !router->player()) return false;
  // A door transfer, the stall's opening or closing or a ride is carrying the player between
  // maps; it would swap its own map in over the loaded one.
  if (router->busy) return false;
  // A cutscene goes on moving villagers and setting flags of the game it started in.
  if (const SceneDirector* d = SceneDirector::instance.get(); d && d->playing) return false;
  // An open dialogue's ending runs its action (a payment, a flag, a quest step) when it closes;
  // it would act on the newly loaded game.
  if (DialogueBox::is_active()) return false;
  return true;
}

}  // namespace

bool DevTools::muat_path(const std::string& path) {
  SaveGame::alasan_gagal.clear();
  SaveGame::tunggu_tulis();  // a slot's first write may still be on its way
  if (!bisa_muat_sekarang() || !eng::UserData::exists(path)) {
    if (DialogueBox::is_active()) SaveGame::alasan_gagal = PESAN_DIALOG;
    return false;
  }
  if (!SaveGame::load_game(path)) return false;

  // A stall shift left closed for a while belongs to the game just left; resumed here it would
  // hand that game's customers and racks to the loaded one.
  PadaroShop::buang_jeda();

  if (Player* p = SceneRouter::instance->player()) p->apply_gender();

  if (GameCalendar* cal = GameCalendar::instance.get()) {
    // The loaded date is on the calendar already; kept for a later scene start, it would put
    // this day back over the days played after the load.
    SaveGame::kalender_dimuat.clear();
    cal->siarkan_tanggal();
  }

  // A saved map that is gone leaves the player where it stands on the current map.
  if (SceneRouter* router = SceneRouter::instance.get()) muat_peta_simpanan(*router);
  SaveGame::pending_map.clear();
  return true;
}

}  // namespace padaro
