// The customers demo's scripted shift, played as the headless game plays it: exact cash, change
// counted from the drawer, QR into the bank, one customer who runs off, and the report.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/engine.hpp"
#include "engine/scene_registry.hpp"
#include "engine/script_player.hpp"
#include "main/demo_scenes.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"

namespace padaro {
namespace {

class DemoWarungTest : public padaro_test::TestGame {};

TEST_F(DemoWarungTest, TheScriptedShiftCountsEveryCustomer) {
  std::ifstream f(std::string(eng::Engine::data_root()) + "/tests/fixtures/scripts/warung_pelanggan.txt");
  std::stringstream isi;
  isi << f.rdbuf();
  std::string error;
  std::optional<eng::ScriptPlayer> sp = eng::ScriptPlayer::parse(isi.str(), &error);
  ASSERT_TRUE(sp) << error;
  register_demo_scenes();
  ASSERT_TRUE(tree().change_scene("demo/warung_pelanggan"));
  const int64_t kas = PadaroState::total(PadaroState::modal_awal());
  const int64_t bank = PadaroState::BANK_AWAL;
  std::map<std::string, int64_t> stats;
  for (int i = 0; i < 60 * 90 && !sp->finished() && !sp->wants_quit(); ++i) {
    sp->before_frame(tree());
    step();
    (void)sp->take_shots();
    if (PadaroShop* s = PadaroShop::instance.get()) stats = s->stats;
  }
  EXPECT_TRUE(sp->wants_quit());
  EXPECT_EQ(stats["dilayani"], 3);
  EXPECT_EQ(stats["sempurna"], 3);
  EXPECT_EQ(stats["kabur"], 1);
  EXPECT_EQ(stats["pendapatan"], 24000);
  EXPECT_EQ(stats["qris"], 8000);
  EXPECT_EQ(PadaroState::total_kas(), kas + 16000) << "8,000 exact, then 10,000 less 2,000 change";
  EXPECT_EQ(PadaroState::saldo_bank, bank + 8000);
  eng::SceneRegistry::clear();
}

}  // namespace
}  // namespace padaro
