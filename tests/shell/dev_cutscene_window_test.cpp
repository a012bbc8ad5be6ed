// The developer's cutscene window: villager groups in their order, once keys listed once,
// "intro_" scenes under "Lainnya"; a refused jump says why and keeps the window, a jump that
// succeeds closes the window and the developer panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_flags.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "main/main.hpp"
#include "shell/dev_cutscene_window.hpp"
#include "shell/dev_panel.hpp"
#include "story/scene_director.hpp"
#include "support/test_game.hpp"
#include "widgets/swipe_scroll.hpp"
#include "world/scene_router.hpp"

using namespace padaro;

namespace {

// Checks the cutscene window in two ways: its grouping function on plain records, and the open
// window inside a running game. The fixture replaces the director's scenes with two records, opens
// the developer panel, and clicks the panel's own button to reach the window, so each window test
// starts from the real route. A jump is judged by three things together: the signal counter,
// whether the window is still in the tree, and whether the panel is still open. The two scenes
// must be in place before the window opens, since its rows and its progress line are built from
// them.
SpecialScene adegan(std::string id, std::string kunci = {}) {
  SpecialScene sc;
  sc.id = std::move(id);
  sc.kunci_sekali = std::move(kunci);
  sc.map = "scenes/maps/padaro";
  return sc;
}

std::vector<std::string> urutan(const std::vector<DevCutsceneWindow::Grup>& grup) {
  std::vector<std::string> out;
  for (const auto& g : grup) out.push_back(g.id);
  return out;
}

std::vector<std::string> ids(const DevCutsceneWindow::Grup& g) {
  std::vector<std::string> out;
  for (const auto& sc : g.adegan) out.push_back(sc.id);
  return out;
}

// The input is shuffled on purpose: the expected group order is neither that of the input nor
// alphabetical, and the scenes inside a group come out sorted by id. The record with an empty id
// appears in no checked list.
TEST(DevCutsceneWindowGrupTest, GroupsByVillagerInTheirOrderWithTheRestLast) {
  const std::vector<DevCutsceneWindow::Grup> grup = DevCutsceneWindow::kelompokkan({
      adegan("player_mimpi"),
      adegan("joko_01"),
      adegan("mei_02"),
      adegan("intro_warisan"),
      adegan("dani_02", "dani_pertama"),
      adegan("dani_01", "dani_pertama"),
      adegan("mei_01"),
      adegan(""),
      adegan("orang_asing_01"),
      adegan("dani_03"),
  });
  EXPECT_EQ(urutan(grup), (std::vector<std::string>{"dani", "mei", "joko", "_lainnya"}));
  // dani_01 and dani_02 share the key "dani_pertama", so one row stands for both. dani_02 comes
  // first in the input, yet dani_01 is kept: the lowest id wins, not the earliest record.
  EXPECT_EQ(ids(grup[0]), (std::vector<std::string>{"dani_01", "dani_03"}));
  EXPECT_EQ(ids(grup[1]), (std::vector<std::string>{"mei_01", "mei_02"}));
  EXPECT_EQ(ids(grup[3]), (std::vector<std::string>{"intro_warisan", "orang_asing_01", "player_mimpi"}));
}

class DevCutsceneWindowTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    // Must come before Main::build(), because the panel exists only when the game starts with the
    // feature or in a debug build.
    platform.features.push_back("dev");
    router = siapkan_dunia();
    GameFlags::set_flag("intro_warisan");
    tree().change_scene_to(Main::build(), Main::SCENE);
    step();
    director = SceneDirector::instance.get();
    // On another map, so that neither plays before the jump takes the player there.
    director->scenes = {adegan("mei_01"), adegan("mei_02")};
    director->scenes[0].map = "scenes/maps/pasar";
    director->scenes[1].map = "scenes/maps/jalan1";
    panel = root()->find_descendant<DevPanel>();
    ASSERT_NE(panel, nullptr);
    panel->toggle();
    step();
    // Through the panel's own button, as the developer opens it.
    auto* gulir = panel->find_descendant<SwipeScroll>();
    for (eng::Label* l : gulir->find_descendants<eng::Label>()) {
      // The caption is a label inside the button, so the search goes from the label up to its
      // parent. Labels that stand alone in the list fail the cast and are skipped.
      auto* b = dynamic_cast<eng::Button*>(l->parent());
      if (!b || l->text() != "Pilih Cutscene...") continue;
      gulir->ensure_control_visible(b);
      step();
      wait_until_tappable(b);
      pointer_down(b->get_screen_rect().center());
      pointer_up(b->get_screen_rect().center());
    }
    window = root()->find_descendant<DevCutsceneWindow>();
    ASSERT_NE(window, nullptr);
    window->dimainkan.connect([this] { ++dimainkan; });
    step();
  }
  // Clicks the row of that cutscene, as the player would.
  void tekan(const std::string& id) {
    for (eng::Button* b : window->find_descendants<eng::Button>()) {
      // Rows carry a prefix before the id. Including ". " in the match keeps an id from matching
      // the tail of a longer one.
      if (b->text().ends_with(". " + id)) {
        wait_until_tappable(b);
        const eng::Vector2 c = b->get_screen_rect().center();
        pointer_down(c);
        pointer_up(c);
        // Leaves at once, because the click may close the window whose buttons this loop is
        // walking.
        return;
      }
    }
    ADD_FAILURE() << "no row for " << id;
  }
  bool terlihat(const std::string& teks) {
    for (const std::string& t : screen_texts()) {
      if (t == teks) return true;
    }
    return false;
  }

  SceneRouter* router = nullptr;
  SceneDirector* director = nullptr;
  DevPanel* panel = nullptr;
  DevCutsceneWindow* window = nullptr;
  int dimainkan = 0;
};

TEST_F(DevCutsceneWindowTest, AJumpDuringADoorTransferSaysWhyAndStaysOpen) {
  EXPECT_EQ(window->terpilih(), "mei");
  EXPECT_TRUE(terlihat("Mei  ·  0 dari 2 cutscene selesai"));
  // Set by hand in place of a real door transfer, and released right after the click so that the
  // later checks run with an idle router.
  router->busy = true;
  tekan("mei_02");
  router->busy = false;
  EXPECT_TRUE(terlihat("Gagal: sedang transisi / adegan lain"));
  EXPECT_EQ(dimainkan, 0);
  EXPECT_NE(root()->find_descendant<DevCutsceneWindow>(), nullptr);
  EXPECT_TRUE(panel->is_open());
}

TEST_F(DevCutsceneWindowTest, ASuccessfulJumpClosesTheWindowAndThePanel) {
  tekan("mei_02");
  // Checked before any step: the signal fires during the click itself. The window is gone one step
  // later, so from there it is looked up in the tree and not through the stored pointer.
  EXPECT_EQ(dimainkan, 1);
  step();
  EXPECT_EQ(root()->find_descendant<DevCutsceneWindow>(), nullptr);
  EXPECT_FALSE(panel->is_open());
  step(3);
  // The scene has no once key, so its own id is the flag that marks it as played.
  EXPECT_TRUE(GameFlags::has("mei_02"));
}

}  // namespace
