// The developer panel: only in a debug build or with the "dev" feature; F1 and the "DEV"
// button toggle it without flickering on a held key; its buttons act and the panel shows the
// new state; the list drags over its buttons. Also writes and checks the panel script's slot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/game_calendar.hpp"
#include "core/game_flags.hpp"
#include "core/player_profile.hpp"
#include "engine/button.hpp"
#include "engine/engine.hpp"
#include "engine/label.hpp"
#include "engine/user_data.hpp"
#include "main/main.hpp"
#include "save/save_game.hpp"
#include "shell/dev_panel.hpp"
#include "shell/dev_tools.hpp"
#include "shell/login_harian.hpp"
#include "shell/login_harian_panel.hpp"
#include "stall/padaro_state.hpp"
#include "story/scene_director.hpp"
#include "support/test_game.hpp"
#include "widgets/swipe_scroll.hpp"
#include "world/scene_router.hpp"

using namespace padaro;

namespace {

// Drives the developer panel as a user would, through keys, taps and drags, and reads the result
// from the texts on screen. Each interface test first calls buka_game() to start the game with the
// wanted platform settings, then opens the panel and works on its scrolling list through tekan()
// and teks_label(). Both helpers look the panel up anew at each call, so no pointer to it is kept
// between steps. The last test needs no interface: it writes or checks a saved slot used by the
// panel's script.
class DevPanelTest : public padaro_test::TestGame {
 protected:
  // Called from each test and not from SetUp, because the platform settings have to be in place
  // before Main::build() decides whether there is a panel.
  void buka_game(bool debug, bool dev) {
    platform.debug = debug;
    if (dev) platform.features.push_back("dev");
    siapkan_dunia();
    GameFlags::set_flag("intro_warisan");  // past the opening of a new game
    tree().change_scene_to(Main::build(), Main::SCENE);
    step();
  }
  DevPanel* panel() { return root()->find_descendant<DevPanel>(); }

  bool terlihat(const std::string& teks) {
    for (const std::string& t : screen_texts()) {
      if (t == teks) return true;
    }
    return false;
  }
  // The text of the panel's n-th label in the list.
  std::string teks_label(size_t n) {
    // n counts from zero and covers just the labels placed directly in the list's content node.
    // Captions sit inside buttons, so they are passed over and adding a button does not shift the
    // numbers, while adding a plain label does. Past the end the result is an empty string.
    auto* isi = panel()->find_descendant<SwipeScroll>();
    size_t i = 0;
    for (eng::Label* l : isi->find_descendants<eng::Label>()) {
      if (l->parent() != isi->children().front().get()) continue;
      if (i++ == n) return l->text();
    }
    return {};
  }
  // Brings the list button with that text into view and clicks it.
  bool tekan(const std::string& teks) {
    auto* gulir = panel()->find_descendant<SwipeScroll>();
    for (eng::Label* l : gulir->find_descendants<eng::Label>()) {
      auto* b = dynamic_cast<eng::Button*>(l->parent());
      if (!b || l->text() != teks) continue;
      // The order matters: scroll first, then step so the new position takes effect, and read the
      // rectangle last. A centre taken before scrolling would send the click to the wrong place.
      gulir->ensure_control_visible(b);
      step();
      wait_until_tappable(b);
      const eng::Vector2 c = b->get_screen_rect().center();
      pointer_down(c);
      pointer_up(c);
      return true;
    }
    return false;
  }
};

TEST_F(DevPanelTest, NoButtonAndNoF1WithoutADebugBuildOrTheDevFeature) {
  buka_game(false, false);
  EXPECT_EQ(panel(), nullptr);
  tap_key(eng::Key::F1);
  EXPECT_FALSE(terlihat("DEV MODE"));
  EXPECT_FALSE(terlihat("DEV"));
}

// The pair holds the debug flag first and the dev feature second. The suite runs each one alone,
// which shows that either is enough by itself.
class DevPanelAdaTest : public DevPanelTest, public ::testing::WithParamInterface<std::pair<bool, bool>> {};

TEST_P(DevPanelAdaTest, F1TogglesAndAHeldF1DoesNotFlicker) {
  buka_game(GetParam().first, GetParam().second);
  ASSERT_NE(panel(), nullptr);
  EXPECT_TRUE(terlihat("DEV"));
  EXPECT_FALSE(panel()->is_open());

  press_key(eng::Key::F1);
  step();
  // One real press and five echoes. If echoes toggled too, that would make six toggles and leave
  // the panel closed, so the check after the release would fail.
  for (int i = 0; i < 5; ++i) {
    push(eng::KeyEvent{.key = eng::Key::F1, .pressed = true, .echo = true});
    step();
  }
  release_key(eng::Key::F1);
  step();
  EXPECT_TRUE(panel()->is_open());
  EXPECT_TRUE(terlihat("DEV MODE"));

  tap_key(eng::Key::F1);
  EXPECT_FALSE(panel()->is_open());
  EXPECT_FALSE(terlihat("DEV MODE"));

  ASSERT_TRUE(tap_control_with_text("DEV"));
  EXPECT_TRUE(terlihat("DEV MODE"));
}

INSTANTIATE_TEST_SUITE_P(Kasus, DevPanelAdaTest,
                         ::testing::Values(std::pair{true, false}, std::pair{false, true}));

TEST_F(DevPanelTest, SlotButtonsShowTheSlotAndWhatHappened) {
  buka_game(false, true);
  panel()->toggle();
  step();
  EXPECT_EQ(teks_label(3), "Slot 1: kosong");

  ASSERT_TRUE(tekan("Load state"));
  EXPECT_EQ(teks_label(3), "Slot 1: kosong\nGagal (slot kosong / sedang cutscene).");

  // Stands in for a running cutscene, during which saving is refused. The summary must stay
  // "kosong", and the flag is cleared before the save that should succeed.
  SceneDirector::instance->playing = true;
  ASSERT_TRUE(tekan("Save state"));
  EXPECT_EQ(teks_label(3), "Slot 1: kosong\nGagal menyimpan.");
  SceneDirector::instance->playing = false;

  ASSERT_TRUE(tekan("Save state"));
  EXPECT_EQ(teks_label(3), "Slot 1: Tgl 1 Pagi · Cash Rp 50.000\nTersimpan.");
  // Changes the cash after saving, 50000 to 100000, so that the return to 50000 can only come from
  // the loaded slot.
  ASSERT_TRUE(tekan("+Cash 50rb"));
  EXPECT_EQ(PadaroState::total_kas(), 100000);
  ASSERT_TRUE(tekan("Load state"));
  EXPECT_EQ(PadaroState::total_kas(), 50000);
  EXPECT_EQ(teks_label(3), "Slot 1: Tgl 1 Pagi · Cash Rp 50.000\nDimuat.");
  EXPECT_EQ(SaveGame::slot, 1);
}

TEST_F(DevPanelTest, ThreePansFromOneLeaveTwoAndTheInfoLineCountsThem) {
  buka_game(false, true);
  PadaroState::peralatan["wajan"] = 1;
  panel()->toggle();
  step();
  // Starting from 1 pan, the presses give 2, 2 and 2: the cap of two holds, and a press at the cap
  // does nothing harmful.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(tekan("+1 Wajan"));
  EXPECT_EQ(PadaroState::jumlah_alat("wajan"), 2);
  EXPECT_NE(teks_label(1).find("Wajan 2 ·"), std::string::npos) << teks_label(1);
}

TEST_F(DevPanelTest, LoginButtonsOpenThePanelAndMoveItsDay) {
  buka_game(false, true);
  panel()->toggle();
  step();
  // Taken as the base because the login day is not fixed by the test; just the difference of one
  // is checked.
  const int64_t hari = LoginHarian::hari_ini();
  ASSERT_TRUE(tekan("Login harian: besok"));
  EXPECT_EQ(LoginHarian::hari_ini(), hari + 1);
  ASSERT_TRUE(tekan("Login harian (buka)"));
  step(2);
  EXPECT_TRUE(LoginHarianPanel::is_open());
}

TEST_F(DevPanelTest, TheListDragsOverItsButtonsWithoutPressingThem) {
  buka_game(false, true);
  panel()->toggle();
  step();
  auto* gulir = panel()->find_descendant<SwipeScroll>();
  int ditekan = 0;
  eng::Button* wajan = nullptr;
  for (eng::Button* b : gulir->find_descendants<eng::Button>()) {
    // Counts presses on every button in the list, not just the one under the pointer, since the
    // content moves during the drag and another button may lie under the release point.
    b->pressed.connect([&ditekan] { ++ditekan; });
    if (auto* l = b->find_descendant<eng::Label>(); l && l->text() == "+1 Wajan") wajan = b;
  }
  ASSERT_NE(wajan, nullptr);
  gulir->ensure_control_visible(wajan);
  step();
  const int awal = gulir->get_v_scroll();
  const eng::Vector2 c = wajan->get_screen_rect().center();
  // The drag must start inside the visible list, otherwise it would not test scrolling at all.
  ASSERT_TRUE(gulir->get_screen_rect().has_point(c));
  wait_until_tappable(c);
  pointer_down(c);
  // Ten moves of 10 pixels upward, 100 in total. The check below asks for more than 60, which
  // leaves room for a part of the drag that does not scroll.
  for (int i = 1; i <= 10; ++i) pointer_move(c - eng::Vector2{0, 10.0f * float(i)});
  pointer_up(c - eng::Vector2{0, 100});
  EXPECT_GT(gulir->get_v_scroll(), awal + 60);
  EXPECT_EQ(ditekan, 0);
}

// The panel script's slot (tests/fixtures/scripts/dev_panel.txt): day 1 on padaro, past the
// opening ("intro_warisan") and with no tutorial due ("intro_selesai" unset).
// PADARO_UPDATE_GOLDEN=1 writes it anew; otherwise the committed slot is checked.
TEST_F(DevPanelTest, TheScriptsSlotIsTheFirstMorningOnPadaroPastTheOpening) {
  const std::filesystem::path fixture =
      std::filesystem::path(eng::Engine::built_in_data_root()) / "tests/fixtures/slots/dev_awal.dat";
  // Any value switches to writing, since the test only looks at whether the variable exists. The
  // run then ends as skipped, so that writing the slot is not reported as a passed check.
  if (std::getenv("PADARO_UPDATE_GOLDEN")) {
    GameCalendar::pastikan(tree());
    SaveGame::new_game(PlayerProfile::Gender::CEWEK, "Siti");
    GameFlags::set_flag("intro_warisan");
    PadaroState::siapkan_kas();
    SaveGame::slot = 1;
    ASSERT_TRUE(SaveGame::save());
    std::filesystem::copy_file(eng::UserData::root() / SaveGame::path_slot(1), fixture,
                               std::filesystem::copy_options::overwrite_existing);
    GTEST_SKIP() << "wrote the developer panel's slot";
  }
  GameCalendar* cal = GameCalendar::pastikan(tree());
  // Copied into the test's own user data under slot 2, so the committed file is only read. Without
  // an overwrite option, copy_file fails if that slot already exists.
  std::filesystem::copy_file(fixture, eng::UserData::root() / SaveGame::path_slot(2));
  ASSERT_TRUE(SaveGame::load_game(SaveGame::path_slot(2)));
  // The date is checked only after this call, which puts the loaded calendar into the running one
  // held in cal.
  SaveGame::pulihkan_kalender();
  EXPECT_EQ(cal->get_total_day(), 1);
  EXPECT_EQ(cal->phase, Phase::PAGI);
  EXPECT_TRUE(GameFlags::has("intro_warisan"));
  EXPECT_FALSE(GameFlags::has("intro_selesai"));
}

}  // namespace
