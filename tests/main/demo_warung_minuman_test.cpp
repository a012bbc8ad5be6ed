// The level-2 stall demo's script, played as the headless game plays it: a dish's price set in
// "Kelola Warung", then rice, an omelette and an Es Teh made in the drink panel, served and paid.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "drinks/minuman_data.hpp"
#include "engine/engine.hpp"
#include "engine/scene_registry.hpp"
#include "engine/script_player.hpp"
#include "main/demo_scenes.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"
#include "support/test_game.hpp"

namespace padaro {
namespace {

class DemoWarungMinumanTest : public padaro_test::TestGame {};

TEST_F(DemoWarungMinumanTest, TheScriptSetsAPriceAndServesRiceWithADrinkFromThePanel) {
  std::ifstream f(std::string(eng::Engine::data_root()) + "/tests/fixtures/scripts/warung_minuman.txt");
  std::stringstream isi;
  isi << f.rdbuf();
  std::string error;
  std::optional<eng::ScriptPlayer> sp = eng::ScriptPlayer::parse(isi.str(), &error);
  ASSERT_TRUE(sp) << error;
  register_demo_scenes();
  ASSERT_TRUE(tree().change_scene("demo/warung_minuman"));
  std::map<std::string, int64_t> stats;
  for (int i = 0; i < 60 * 60 && !sp->finished() && !sp->wants_quit(); ++i) {
    sp->before_frame(tree());
    step();
    (void)sp->take_shots();
    if (PadaroShop* s = PadaroShop::instance.get()) stats = s->stats;
  }
  EXPECT_TRUE(sp->wants_quit());
  EXPECT_EQ(PadaroState::harga["nasi"], 4500);
  EXPECT_EQ(stats["dilayani"], 1);
  EXPECT_EQ(stats["sempurna"], 1);
  EXPECT_EQ(stats["pendapatan"], 4500 + 4000 + MinumanData::harga(0));
  eng::SceneRegistry::clear();
}

}  // namespace
}  // namespace padaro
