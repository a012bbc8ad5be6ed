// "Lewati fase" on the real game scene, tapped as a player taps: the second tap confirms only
// from 0.3 s after the first (the press guard every panel has), so quick taps skip one phase at
// most and never run the morning into the night.
#include <gtest/gtest.h>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "engine/button.hpp"
#include "hud/status_hud.hpp"
#include "main/main.hpp"
#include "save/save_game.hpp"
#include "shell/tutorial_action.hpp"
#include "stall/padaro_shop.hpp"
#include "support/test_game.hpp"
#include "world/scene_router.hpp"

namespace padaro {
namespace {

class LewatiFaseTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    siapkan_dunia();
    PadaroShop::register_scene();
    for (const char* f : {"intro_warisan", "intro_selesai", "tutor_warung", "tutor_action"}) GameFlags::set_flag(f);
    SaveGame::slot = 1;
    tree().change_scene_to(Main::build(), Main::SCENE);
    for (int i = 0; i < 300 && (!SceneRouter::instance || SceneRouter::instance->busy); ++i) step();
    step(10);
    status = TutorialAction::cari_status(tree());
    ASSERT_NE(status, nullptr);
    cal = GameCalendar::instance.get();
    ASSERT_NE(cal, nullptr);
    ASSERT_EQ(cal->phase, Phase::PAGI);
    ASSERT_TRUE(StatusHud::boleh_lewati());
  }
  // One tap on the button (press, a frame, release, a frame), then the rest of gap seconds.
  void ketuk(double jeda) {
    const eng::Vector2 p = status->tombol_lewati()->get_screen_rect().center();
    pointer_down(p);
    pointer_up(p);
    run_seconds(jeda - 2 * FRAME);
  }

  StatusHud* status = nullptr;
  GameCalendar* cal = nullptr;
};

TEST_F(LewatiFaseTest, FourQuickTapsSkipOnePhaseAtMost) {
  for (int i = 0; i < 4; ++i) ketuk(0.1);
  EXPECT_NE(cal->phase, Phase::MALAM);
  run_seconds(StatusHud::KONFIRMASI_DETIK + 0.5);
  // A double tap 0.1 s apart is one tap: the first arms, the second is swallowed.
  const Phase awal = cal->phase;
  ketuk(0.1);
  ketuk(0.1);
  EXPECT_EQ(cal->phase, awal);
  EXPECT_EQ(status->tombol_lewati()->text(), StatusHud::TEKS_YAKIN);
}

TEST_F(LewatiFaseTest, ASecondTapFromAThirdOfASecondOnConfirms) {
  ketuk(0.4);
  EXPECT_EQ(cal->phase, Phase::PAGI);
  EXPECT_EQ(status->tombol_lewati()->text(), StatusHud::TEKS_YAKIN);
  ketuk(0.4);
  EXPECT_EQ(cal->phase, Phase::SIANG);
  EXPECT_EQ(status->tombol_lewati()->text(), StatusHud::TEKS_LEWATI);
  // Past the two seconds the button forgets the first tap.
  ketuk(StatusHud::KONFIRMASI_DETIK + 0.2);
  ketuk(0.4);
  EXPECT_EQ(cal->phase, Phase::SIANG);
}

}  // namespace
}  // namespace padaro
