// The speed-up: in force only by choice and while no minigame holds the world, and the HUD
// button that switches it.
#include "core/game_speed.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/label.hpp"
#include "engine/scene_tree.hpp"
#include "engine/style_box_flat.hpp"
#include "hud/speed_button.hpp"
#include "stall/padaro_shop.hpp"
#include "support/test_game.hpp"

namespace {

using padaro::GameSpeed;

class GameSpeedTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    speed = root()->add_child(std::make_unique<GameSpeed>());
    speed->pesan.connect([this](const std::string& t) { pesan.push_back(t); });
  }
  GameSpeed* speed = nullptr;
  std::vector<std::string> pesan;
};

TEST_F(GameSpeedTest, SpeedUpOnlyWhenNothingBlocksIt) {
  struct Case {
    bool aktif;
    bool warung;
    double skala;
  };
  for (const Case& c : {Case{false, false, 1.0}, Case{true, false, GameSpeed::KALI},
                        Case{true, true, 1.0}, Case{false, true, 1.0}}) {
    GameSpeed::aktif = c.aktif;
    eng::Node* shop = c.warung ? root()->add_child(std::make_unique<padaro::PadaroShop>()) : nullptr;
    step();
    EXPECT_DOUBLE_EQ(eng::Engine::time_scale, c.skala) << c.aktif << c.warung;
    if (shop) shop->queue_free();
    step();
  }
  // A paused world (the open stall pauses it) still follows the rule.
  GameSpeed::aktif = true;
  tree().set_pause(true);
  step();
  EXPECT_DOUBLE_EQ(eng::Engine::time_scale, GameSpeed::KALI);
}

TEST_F(GameSpeedTest, ChoosingSendsAMessageOnlyOnAChange) {
  GameSpeed::pilih(tree(), 2);
  GameSpeed::pilih(tree(), 2);
  GameSpeed::pilih(tree(), 1);
  GameSpeed::pilih(tree(), 0);
  EXPECT_EQ(pesan, (std::vector<std::string>{"Kecepatan x2 AKTIF.", "Kecepatan normal (x1)."}));
  EXPECT_FALSE(GameSpeed::aktif);
}

TEST_F(GameSpeedTest, SavedChoiceAndLeavingTheTree) {
  GameSpeed::aktif = true;
  eng::Dictionary d = GameSpeed::to_dict();
  GameSpeed::reset();
  GameSpeed::from_dict(d);
  EXPECT_TRUE(GameSpeed::aktif);
  GameSpeed::from_dict(eng::Dictionary{{"aktif", 1}});  // mistyped: off
  EXPECT_FALSE(GameSpeed::aktif);

  GameSpeed::aktif = true;
  step();
  ASSERT_DOUBLE_EQ(eng::Engine::time_scale, GameSpeed::KALI);
  speed->queue_free();
  step();
  EXPECT_DOUBLE_EQ(eng::Engine::time_scale, 1.0);
  GameSpeed::pilih(tree(), 1);  // no instance: nothing
  EXPECT_TRUE(GameSpeed::aktif);
}

TEST_F(GameSpeedTest, ButtonSwitchesTheSpeedAndShowsTheMessage) {
  auto* button = root()->add_child(std::make_unique<padaro::SpeedButton>());
  button->set_position({1000.0f, 10.0f});
  step(2);
  EXPECT_EQ(button->text(), "x1 ▾");
  ASSERT_TRUE(tap_control_with_text("x1 ▾"));
  ASSERT_TRUE(button->is_menu_open());
  ASSERT_TRUE(tap_control_with_text("x2  Cepat"));
  EXPECT_FALSE(button->is_menu_open());
  EXPECT_TRUE(GameSpeed::aktif);
  step();
  EXPECT_EQ(button->text(), "x2 ▾");
  EXPECT_EQ(button->label_pesan()->text(), "Kecepatan x2 AKTIF.");
  EXPECT_TRUE(button->label_pesan()->is_visible());

  // The button reads x2 while the stall holds the world at normal speed.
  root()->add_child(std::make_unique<padaro::PadaroShop>());
  step();
  EXPECT_DOUBLE_EQ(eng::Engine::time_scale, 1.0);
  EXPECT_EQ(button->text(), "x2 ▾");

  run_seconds(3.0);
  EXPECT_FALSE(button->label_pesan()->is_visible());
}

TEST_F(GameSpeedTest, PressOutsideClosesTheMenu) {
  auto* button = root()->add_child(std::make_unique<padaro::SpeedButton>());
  button->set_position({1000.0f, 10.0f});
  step(2);
  button->buka_menu();
  push(eng::MouseButtonEvent{.position = {100.0f, 500.0f}, .pressed = true});
  step();
  push(eng::MouseButtonEvent{.position = {100.0f, 500.0f}, .pressed = false});
  step();
  EXPECT_FALSE(button->is_menu_open());
  EXPECT_FALSE(GameSpeed::aktif);
}

}  // namespace

namespace {

// The look must hold in every state of the button and keep the option titles clear of their
// subtitles: a touch leaves the pointer resting on the button, so its hover look is what the
// player sees after choosing.
TEST_F(GameSpeedTest, ButtonLookHoldsInEveryStateAndOptionTitlesClearTheirSubtitles) {
  auto* button = root()->add_child(std::make_unique<padaro::SpeedButton>());
  step(2);
  const eng::Color emas{1.0f, 0.82f, 0.3f, 1.0f};
  for (bool x2 : {false, true}) {
    SCOPED_TRACE(x2 ? "x2" : "x1");
    GameSpeed::aktif = x2;
    step();
    for (const char* state : {"normal", "hover", "pressed"}) {
      SCOPED_TRACE(state);
      const eng::StyleBoxFlat* s = button->get_theme_stylebox(state);
      ASSERT_NE(s, nullptr);
      EXPECT_GT(s->border_width[0], 0.0f);
      EXPECT_EQ(s->border_color == emas, x2);
    }
    button->buka_menu();
    for (const char* name : {"OpsiX1", "OpsiX2"}) {
      SCOPED_TRACE(name);
      auto* opsi = button->get_node_as<eng::Button>(std::string("Menu/Opsi/") + name);
      ASSERT_NE(opsi, nullptr);
      auto* sub = dynamic_cast<eng::Label*>(opsi->find_child("Sub"));
      ASSERT_NE(sub, nullptr);
      const eng::StyleBoxFlat* s = opsi->get_theme_stylebox("normal");
      ASSERT_NE(s, nullptr);
      // The title is centred in the box's content area, which must end above the subtitle.
      EXPECT_LE(opsi->size().y - s->get_content_margin(eng::Side::BOTTOM), sub->position().y);
    }
    button->tutup_menu();
  }
}

}  // namespace
