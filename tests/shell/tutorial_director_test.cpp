// The first days' guidance on the real game scene: the director starts the stall tutorial only in
// a game from the title, once the world is idle and the login panel is shut, follows it with the
// four action cards (each spotlighting its piece of the status display) and saves; and the
// objective banner follows the flags, hiding and pausing its closing line under a dialogue.
#include <gtest/gtest.h>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "dialogue/dialogue_box.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/task.hpp"
#include "engine/user_data.hpp"
#include "hud/status_hud.hpp"
#include "main/main.hpp"
#include "save/save_game.hpp"
#include "shell/login_harian_panel.hpp"
#include "shell/tutorial_action.hpp"
#include "shell/tutorial_director.hpp"
#include "shell/tutorial_guide.hpp"
#include "stall/padaro_shop.hpp"
#include "support/game_scene_shot.hpp"
#include "support/test_game.hpp"
#include "world/player.hpp"
#include "world/scene_router.hpp"

namespace padaro {
namespace {

// Plays the opening days on the real game scene with the opening already marked as done and slot 1
// as the save target. A test sets the flags it needs, calls start() to put the scene in the tree,
// then steps frames and reads the outcome from GameFlags, the panels' instance pointers and the
// slot's file. lewati_warung() carries a run past the stall to the point where the cards or the
// save follow. Flags, SaveGame fields and instances are global, so they are set before start() and
// put back after the test. direktur() and banner() search under _main and need start() first.
class TutorialDirectorTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    siapkan_dunia();
    PadaroShop::register_scene();
    // Both flags stand for an opening already played. Without intro_selesai the banner has no
    // objective at all, as the end of TheBannerFollowsTheFlags checks.
    GameFlags::set_flag("intro_warisan");
    GameFlags::set_flag("intro_selesai");
    SaveGame::slot = 1;
  }
  // These are static values that would outlive the fixture, so a from_title left true by one test
  // could reach the next. They are cleared before the base class takes its own world down.
  void TearDown() override {
    SaveGame::from_title = false;
    PadaroShop::buang_jeda();
    LoginHarianPanel::_menunggu = false;
    TestGame::TearDown();
  }

  // from_title is set before the scene is built, so the scene finds it in place from its first
  // frame. The raw pointer is taken before the move hands ownership to the tree, and it is good
  // only while this scene stays current.
  Main* start(bool dari_judul = true) {
    SaveGame::from_title = dari_judul;
    auto main = Main::build();
    Main* m = main.get();
    tree().change_scene_to(std::move(main), Main::SCENE);
    step();
    _main = m;
    return m;
  }
  TutorialDirector* direktur() { return _main->find_descendants<TutorialDirector>().front(); }
  TutorialGuide* banner() { return _main->find_descendants<TutorialGuide>().front(); }

  // Steps until the tutorial stall is up, closes it as its last step does and waits for the
  // world to come back.
  bool lewati_warung() {
    // The stall can exist while the router is still busy, so both conditions must hold before it
    // is closed. The 300 frames are a cap: a stall that never comes makes the helper return false
    // instead of hanging.
    for (int i = 0; i < 300 && !(PadaroShop::instance && !SceneRouter::instance->busy); ++i) step();
    PadaroShop* shop = PadaroShop::instance.get();
    if (!shop || !shop->tutorial) return false;
    shop->closed.emit();
    // The wait is the reverse of the first one: it goes on while either the stall or a busy router
    // remains. The result is then read from the flag, so a stall that closed without being
    // recorded as done counts as a failure.
    for (int i = 0; i < 300 && (PadaroShop::instance || SceneRouter::instance->busy); ++i) step();
    step(2);
    return GameFlags::has("tutor_warung");
  }

  Main* _main = nullptr;
};

TEST_F(TutorialDirectorTest, NothingStartsInAGameNotEnteredFromTheTitle) {
  start(false);
  run_seconds(3.0);
  EXPECT_FALSE(direktur()->jalan());
  EXPECT_FALSE(PadaroShop::instance);
}

TEST_F(TutorialDirectorTest, TheStallTutorialThenTheFourCardsThenASave) {
  start();
  ASSERT_TRUE(lewati_warung());
  ASSERT_TRUE(TutorialAction::is_open());
  TutorialAction* kartu = TutorialAction::instance.get();
  Player* player = SceneRouter::instance->player();
  EXPECT_FALSE(player->can_control);
  EXPECT_FALSE(eng::UserData::exists(SaveGame::path_slot(1))) << "saved only once the cards are read";

  StatusHud* status = TutorialAction::cari_status(tree());
  ASSERT_NE(status, nullptr);
  // Indexed by card, counting from 0: cards 2 and 3 share the action row, and card 4 points at the
  // skip button.
  const eng::Control* sasaran[] = {status->pill(), status->baris_action(), status->baris_action(),
                                   status->tombol_lewati()};
  const char* tombol[] = {"Lanjut", "Lanjut", "Lanjut", "Mengerti"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i + 1);
    step(2);
    EXPECT_EQ(kartu->langkah(), i);
    ASSERT_TRUE(kartu->sorot().has_value());
    EXPECT_EQ(*kartu->sorot(), sasaran[i]->get_screen_rect());
    EXPECT_EQ(kartu->tombol()->text(), tombol[i]);
    // The card sits centred, 28 px above the bottom.
    const eng::Rect2 r = kartu->kartu()->get_global_rect();
    // The view is 1280 by 720, so the centre lies at x = 640 and the card's lower edge at 720 - 28
    // = 692.
    EXPECT_NEAR(r.position.x + r.size.x / 2, 640, 1);
    EXPECT_NEAR(r.position.y + r.size.y, 720 - 28, 1);
    EXPECT_GE(r.size.x, 640);
    ASSERT_TRUE(tap_control_with_text(tombol[i]));
  }
  step(3);
  EXPECT_FALSE(TutorialAction::is_open());
  EXPECT_TRUE(GameFlags::has("tutor_action"));
  EXPECT_TRUE(player->can_control);
  EXPECT_FALSE(direktur()->jalan());
  EXPECT_TRUE(eng::UserData::exists(SaveGame::path_slot(1)));
  // Done for good: nothing starts again.
  run_seconds(2.0);
  EXPECT_FALSE(PadaroShop::instance);
}

TEST_F(TutorialDirectorTest, CardsSeenAlreadyGoStraightToTheSave) {
  // With the card flag set beforehand, the save has to come straight after the stall and not hang
  // on the last card being read.
  GameFlags::set_flag("tutor_action");
  start();
  ASSERT_TRUE(lewati_warung());
  step(2);
  EXPECT_FALSE(TutorialAction::is_open());
  EXPECT_TRUE(eng::UserData::exists(SaveGame::path_slot(1)));
}

TEST_F(TutorialDirectorTest, ClearingTheStallFlagRunsTheStallAgainWithoutTheCards) {
  GameFlags::set_flag("tutor_warung");
  GameFlags::set_flag("tutor_action");
  start();
  run_seconds(1.0);
  EXPECT_FALSE(PadaroShop::instance);
  // The flag is taken out while the scene runs, so the director must look at the flags again and
  // not just once at the start. tutor_action stays set, which is why no cards follow.
  GameFlags::flags.erase(eng::Variant("tutor_warung"));
  ASSERT_TRUE(lewati_warung());
  EXPECT_FALSE(TutorialAction::is_open());
}

TEST_F(TutorialDirectorTest, WaitsForTheLoginPanelAndStartsTheFrameAfterItCloses) {
  start();
  eng::spawn(*root(), LoginHarianPanel::buka(tree()));
  step();
  ASSERT_TRUE(LoginHarianPanel::is_open());
  run_seconds(2.0);
  EXPECT_FALSE(direktur()->jalan());
  LoginHarianPanel::instance->tutup();
  // The first step lets the panel close and the second lets the director notice, so the start is
  // expected exactly one frame later.
  step();
  ASSERT_FALSE(LoginHarianPanel::is_open());
  step();
  EXPECT_TRUE(direktur()->jalan());
}

TEST_F(TutorialDirectorTest, WithoutTheSkipButtonOnScreenCardFourDimsEverything) {
  start();
  ASSERT_TRUE(lewati_warung());
  TutorialAction* kartu = TutorialAction::instance.get();
  ASSERT_NE(kartu, nullptr);
  // Three advances from card index 0 lead to index 3, the skip button's card.
  for (int i = 0; i < 3; ++i) kartu->lanjut();
  step(2);
  ASSERT_TRUE(kartu->sorot().has_value());
  // At night the status display has no skip button.
  GameCalendar::instance->set_phase(Phase::MALAM);
  step(2);
  ASSERT_FALSE(TutorialAction::cari_status(tree())->tombol_lewati()->is_visible());
  EXPECT_FALSE(kartu->sorot().has_value());
}

TEST_F(TutorialDirectorTest, TheBannerFollowsTheFlags) {
  struct Kasus {
    std::vector<const char*> flag;
    int tujuan;
  };
  // The number is the objective's index, -1 for none. Serving alone keeps objective 0, filling the
  // display alone moves to 1, and both together give 2, the closing line, until tutor_selesai ends
  // it.
  const Kasus kasus[] = {
      {{}, -1},
      {{"tutor_warung"}, 0},
      {{"tutor_warung", "tutor_layani"}, 0},
      {{"tutor_warung", "tutor_etalase"}, 1},
      {{"tutor_warung", "tutor_etalase", "tutor_layani"}, 2},
      {{"tutor_warung", "tutor_etalase", "tutor_layani", "tutor_selesai"}, -1},
  };
  for (const Kasus& k : kasus) {
    // The reset keeps one row's flags out of the next, but it also clears intro_selesai, which
    // must be set again.
    GameFlags::reset();
    GameFlags::set_flag("intro_selesai");
    for (const char* f : k.flag) GameFlags::set_flag(f);
    EXPECT_EQ(TutorialGuide::tujuan_aktif(), k.tujuan) << k.flag.size();
  }
  GameFlags::reset();
  GameFlags::set_flag("tutor_warung");
  EXPECT_EQ(TutorialGuide::tujuan_aktif(), -1) << "not before the opening is over";
}

TEST_F(TutorialDirectorTest, TheBannerShowsObjectiveOneAndItsClosingLinePausesUnderADialogue) {
  GameFlags::set_flag("tutor_warung");
  GameFlags::set_flag("tutor_action");
  GameFlags::set_flag("tutor_layani");
  start(false);
  step(2);
  TutorialGuide* b = banner();
  EXPECT_TRUE(b->is_visible());
  EXPECT_EQ(b->judul()->text(), "Tujuan 1/2: Buka warung sungguhan");
  const eng::Rect2 r = b->get_global_rect();
  EXPECT_NEAR(r.position.x + r.size.x / 2, 640, 1);
  EXPECT_EQ(r.size.x, 500);

  GameFlags::set_flag("tutor_etalase");
  step();
  EXPECT_EQ(b->judul()->text(), "Padaro sudah jalan!");
  run_seconds(3.0);
  // The field is set by hand, so no real dialogue runs and only the banner's reaction to it is
  // tested.
  DialogueBox::instance->is_open = true;
  step();
  EXPECT_FALSE(b->is_visible());
  // Read after the banner has hidden, so the ten seconds that follow must leave exactly this
  // value.
  const double sisa = b->sisa_penutup();
  run_seconds(10.0);
  EXPECT_DOUBLE_EQ(b->sisa_penutup(), sisa);
  EXPECT_FALSE(GameFlags::has("tutor_selesai"));
  DialogueBox::instance->is_open = false;
  step();
  EXPECT_TRUE(b->is_visible());
  // The extra 0.1 s carries the countdown past zero, which sets tutor_selesai and so hides the
  // banner.
  run_seconds(sisa + 0.1);
  EXPECT_TRUE(GameFlags::has("tutor_selesai"));
  EXPECT_FALSE(b->is_visible());
}

}  // namespace
}  // namespace padaro

namespace padaro {
namespace {

// A suite of its own on the picture-taking base: none of the flags or helpers above apply, so the
// test sets its own flags.
class TutorialLayarTest : public padaro_test::GameSceneShot {};

// The four cards and the banner as the player sees them (PADARO_SHOT_DIR writes the pictures).
TEST_F(TutorialLayarTest, TheCardsAndTheBannerAsThePlayerSeesThem) {
  // The cards are started directly, with no stall or director before them.
  eng::spawn(*root(), TutorialAction::mainkan(tree()));
  step(3);
  TutorialAction* kartu = TutorialAction::instance.get();
  ASSERT_NE(kartu, nullptr);
  for (int i = 0; i < 4; ++i) {
    step(2);
    EXPECT_TRUE(kartu->sorot().has_value());
    EXPECT_TRUE(foto("tutorial_kartu_" + std::to_string(i + 1)));
    kartu->lanjut();
  }
  step(3);
  EXPECT_FALSE(TutorialAction::is_open());
  GameFlags::set_flag("intro_selesai");
  GameFlags::set_flag("tutor_warung");
  step(2);
  EXPECT_TRUE(foto("tutorial_tujuan_1"));
}

}  // namespace
}  // namespace padaro

namespace padaro {
namespace {

TEST_F(TutorialDirectorTest, TheLoginPanelWaitsForTheWholeRun) {
  GameCalendar::pastikan(tree())->day = 3;
  start();
  ASSERT_TRUE(lewati_warung());
  ASSERT_TRUE(TutorialAction::is_open());
  run_seconds(3.0);
  EXPECT_FALSE(LoginHarianPanel::is_open()) << "not over the action cards";
  // No frame passes between the four calls, so the instance must still be there for the last one.
  // The login panel then gets 0.6 s to appear.
  for (int i = 0; i < 4; ++i) TutorialAction::instance->lanjut();
  run_seconds(0.6);
  EXPECT_TRUE(LoginHarianPanel::is_open());
}

}  // namespace
}  // namespace padaro
