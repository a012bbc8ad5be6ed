// The shops demo's scripted run, played as the headless game plays it: rice at Bu Lala's stall
// with her discount and a tray under the furniture shop's first-days banner, both in cash.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/engine.hpp"
#include "engine/gui.hpp"
#include "engine/scene_registry.hpp"
#include "engine/script_player.hpp"
#include "main/demo_scenes.hpp"
#include "shops/furniture_shop_panel.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"

namespace padaro {
namespace {

class DemoTokoTest : public padaro_test::TestGame {};

TEST_F(DemoTokoTest, TheScriptedRunBuysRiceWithBuLalasDiscountAndADiscountedTray) {
  std::ifstream f(std::string(eng::Engine::data_root()) + "/tests/fixtures/scripts/demo_toko.txt");
  std::stringstream isi;
  isi << f.rdbuf();
  std::string error;
  std::optional<eng::ScriptPlayer> sp = eng::ScriptPlayer::parse(isi.str(), &error);
  ASSERT_TRUE(sp) << error;
  sp->find_text = [](eng::SceneTree& t, const std::string& text) -> std::optional<eng::Vector2> {
    eng::Control* c = eng::Gui::of(t).find_control_showing(text);
    if (!c) return std::nullopt;
    return c->get_screen_rect().center();
  };
  register_demo_scenes();
  ASSERT_TRUE(tree().change_scene("demo/toko"));
  for (int i = 0; i < 60 * 60 && !sp->finished() && !sp->wants_quit(); ++i) {
    sp->before_frame(tree());
    step();
    (void)sp->take_shots();
  }
  EXPECT_TRUE(sp->wants_quit());
  EXPECT_TRUE(FurnitureShopPanel::is_open()) << "the run ends in the online furniture shop";
  EXPECT_EQ(PadaroState::total_kas(), 50000 - 1400 - 17000);
  EXPECT_EQ(PadaroState::stok["nasi"], 31);
  EXPECT_EQ(PadaroState::jumlah_alat("nampan"), 4);
  EXPECT_EQ(PadaroState::saldo_bank, PadaroState::BANK_AWAL) << "the online shops were only looked at";
  EXPECT_EQ(DailyReport::keluar[0], 1400);
  EXPECT_EQ(DailyReport::keluar[1], 17000);
  eng::SceneRegistry::clear();
}

}  // namespace
}  // namespace padaro
