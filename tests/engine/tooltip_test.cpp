// Tooltips: the translated text shows after the mouse rests on a control, near the pointer and
// inside the screen, and goes when the pointer leaves, presses or the control hides; devices
// without a resting pointer show none.
#include "engine/tooltip.hpp"

#include <gtest/gtest.h>

#include "engine/button.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/gui.hpp"
#include "engine/panel_container.hpp"
#include "engine/platform.hpp"
#include "engine/translation_server.hpp"
#include "support/test_game.hpp"

using namespace eng;

namespace {

// Two buttons share the screen: tombol carries a tooltip text and polos has none, so moving to
// polos both leaves tombol and covers a control without a text.
class TooltipTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    auto* layer = root()->make_child<CanvasLayer>("Panel");
    tombol = layer->make_child<Button>("Atur");
    tombol->set_text("⚙");
    tombol->set_tooltip_text("Pengaturan");
    tombol->set_position({600, 300});
    tombol->set_size({80, 40});
    polos = layer->make_child<Button>("Polos");
    polos->set_position({100, 100});
    polos->set_size({80, 40});
    step();
  }
  // The step after the motion event lets the tree handle the new pointer place before the caller
  // runs any time.
  void arahkan(Vector2 at) {
    push(MouseMotionEvent{.position = at});
    step();
  }
  // Looks at the direct children of the root alone; null means no Tooltip node is there.
  Tooltip* tooltip() {
    for (auto& c : root()->children()) {
      if (auto* t = dynamic_cast<Tooltip*>(c.get())) return t;
    }
    return nullptr;
  }
  // Gives "" both for a missing tooltip and for one with an empty text, so callers that go on to
  // use the node assert tooltip() first.
  std::string tampil() {
    Tooltip* t = tooltip();
    return t ? t->text() : std::string();
  }
  Button* tombol = nullptr;
  Button* polos = nullptr;
};

}  // namespace

TEST_F(TooltipTest, ShowsTheTranslatedTextAfterTheMouseRestsAndGoesOnLeaving) {
  ASSERT_TRUE(TranslationServer::load_catalog_text("en", "msgid \"Pengaturan\"\nmsgstr \"Settings\"\n"));
  TranslationServer::set_locale("en");
  arahkan({620, 310});
  run_seconds(0.3);
  // Together with the next check this brackets the delay: nothing after 0.3 s of rest, shown by
  // about 0.6 s.
  EXPECT_EQ(tampil(), "");
  run_seconds(0.3);
  EXPECT_EQ(tampil(), "Settings");
  ASSERT_TRUE(tooltip());
  EXPECT_EQ(tooltip()->showing(), tombol);
  // Moving within the control keeps it; a control without a text shows none.
  arahkan({650, 320});
  EXPECT_EQ(tampil(), "Settings");
  arahkan({120, 110});
  run_seconds(1.0);
  EXPECT_EQ(tampil(), "");
  // The locale is static state that outlives the fixture's nodes, so it goes back to the source
  // language here.
  TranslationServer::set_locale("id");
}

TEST_F(TooltipTest, APressOrHidingTheControlTakesItAway) {
  arahkan({620, 310});
  run_seconds(0.6);
  ASSERT_EQ(tampil(), "Pengaturan");
  push(MouseButtonEvent{.button = MouseButton::LEFT, .position = {620, 310}, .pressed = true});
  step();
  push(MouseButtonEvent{.button = MouseButton::LEFT, .position = {620, 310}, .pressed = false});
  // Longer than the 0.6 s that is enough elsewhere, so an empty result comes from the press and
  // not from a short wait.
  run_seconds(1.0);
  EXPECT_EQ(tampil(), "") << "not again until the pointer comes back";
  arahkan({120, 110});
  arahkan({620, 310});
  run_seconds(0.6);
  EXPECT_EQ(tampil(), "Pengaturan");
  tombol->hide();
  step();
  EXPECT_EQ(tampil(), "");
}

TEST_F(TooltipTest, StaysInsideTheScreenNearItsEdges) {
  // The button spans 1200 to 1280 by 680 to 720, flush with the bottom right corner, and the long
  // text needs a wide box.
  tombol->set_position({1200, 680});
  tombol->set_size({80, 40});
  tombol->set_tooltip_text("Kecepatan permainan (minigame selalu x1)");
  step();
  arahkan({1270, 712});
  run_seconds(0.6);
  ASSERT_TRUE(tooltip() && tooltip()->showing());
  auto kotak = tooltip()->find_descendants<PanelContainer>();
  ASSERT_FALSE(kotak.empty());
  const Rect2 r = kotak.front()->get_screen_rect();
  EXPECT_GE(r.position.x, 0.0f);
  EXPECT_GE(r.position.y, 0.0f);
  EXPECT_LE(r.position.x + r.size.x, 1280.0f);
  EXPECT_LE(r.position.y + r.size.y, 720.0f);
  EXPECT_LT(r.position.y + r.size.y, 712.0f) << "above the pointer, not under it";
}

TEST_F(TooltipTest, TouchDevicesShowNone) {
  Platform::add_feature("mobile");
  arahkan({620, 310});
  run_seconds(1.0);
  EXPECT_EQ(tampil(), "");
}
