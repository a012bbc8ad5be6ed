// The stock notice in the game scene as the player sees it: once the stall tutorial is done and
// every dish but rice has run out, the left column tells the player to restock. With
// PADARO_SHOT_DIR set the picture is also written there, to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "core/game_flags.hpp"
#include "hud/stok_notif.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/padaro_state.hpp"
#include "support/game_scene_shot.hpp"

using namespace padaro;

namespace {

class StokNotifSceneTest : public padaro_test::GameSceneShot {
 protected:
  void SetUp() override {
    GameSceneShot::SetUp();
    GameFlags::set_flag("tutor_warung");
    PadaroState::siapkan_stok(PadaroMenu::muat());
  }
};

TEST_F(StokNotifSceneTest, EveryDishButRiceSoldOutShowsTheRestockNotice) {
  StokNotif* notif = tree().root()->find_descendant<StokNotif>();
  ASSERT_NE(notif, nullptr);
  run_seconds(1.0);
  EXPECT_FALSE(notif->is_visible());  // a full stock

  for (auto& [id, n] : PadaroState::stok) {
    if (id != PadaroMenu::NASI) n = 0;
  }
  run_seconds(1.0);
  EXPECT_TRUE(notif->is_visible());
  bool ada_teks = false;
  for (const std::string& t : screen_texts()) ada_teks = ada_teks || t == StokNotif::TEKS;
  EXPECT_TRUE(ada_teks);
  EXPECT_TRUE(foto("stok_habis"));
}

}  // namespace
