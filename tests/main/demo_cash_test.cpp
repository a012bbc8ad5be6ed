// The cash demo's scripted run, played as the headless game plays it: the change counted out
// and handed over, the QR card held until the scan is done, the report closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/engine.hpp"
#include "engine/gui.hpp"
#include "engine/scene_registry.hpp"
#include "engine/script_player.hpp"
#include "main/demo_scenes.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"

namespace padaro {
namespace {

class DemoCashTest : public padaro_test::TestGame {};

TEST_F(DemoCashTest, TheScriptedRunGoesThroughAllThreePanels) {
  std::ifstream f(std::string(eng::Engine::data_root()) + "/tests/fixtures/scripts/demo_cash.txt");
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
  ASSERT_TRUE(tree().change_scene("demo/cash"));
  // The demo starts from a new game's stall: the opening float and the opening balance.
  const int64_t kas = PadaroState::total(PadaroState::modal_awal());
  const int64_t bank = PadaroState::BANK_AWAL;
  for (int i = 0; i < 60 * 60 && !sp->finished() && !sp->wants_quit(); ++i) {
    sp->before_frame(tree());
    step();
    (void)sp->take_shots();
  }
  EXPECT_TRUE(sp->wants_quit());
  const auto teks = screen_texts();
  EXPECT_NE(std::find(teks.begin(), teks.end(), "CashDemo: laporan ditutup"), teks.end());
  EXPECT_EQ(PadaroState::total_kas(), kas + 12000);
  EXPECT_EQ(PadaroState::saldo_bank, bank + 15000);
  eng::SceneRegistry::clear();
}

}  // namespace
}  // namespace padaro
