// The drinks practice shift's script, played as the headless game plays it: every step passed
// by the player's taps, the drink made under its lesson, paid exactly, the stall closed and the
// real stall put back, with the lesson's flag set.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "core/game_flags.hpp"
#include "drinks/tutor_minuman.hpp"
#include "engine/engine.hpp"
#include "engine/scene_registry.hpp"
#include "engine/script_player.hpp"
#include "main/demo_scenes.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"
#include "stall/padaro_tutorial.hpp"
#include "support/test_game.hpp"

namespace padaro {
namespace {

class DemoTutorMinumanWarungTest : public padaro_test::TestGame {};

TEST_F(DemoTutorMinumanWarungTest, TheScriptPlaysThePracticeShiftToItsEnd) {
  std::ifstream f(std::string(eng::Engine::data_root()) + "/tests/fixtures/scripts/warung_minuman_tutor.txt");
  std::stringstream isi;
  isi << f.rdbuf();
  std::string error;
  std::optional<eng::ScriptPlayer> sp = eng::ScriptPlayer::parse(isi.str(), &error);
  ASSERT_TRUE(sp) << error;
  register_demo_scenes();
  PadaroShop::register_scene();
  ASSERT_TRUE(tree().change_scene("demo/warung_minuman_tutor"));
  std::map<std::string, int64_t> stats;
  int langkah = -1;
  for (int i = 0; i < 60 * 60 && !sp->finished() && !sp->wants_quit(); ++i) {
    sp->before_frame(tree());
    step();
    (void)sp->take_shots();
    if (PadaroShop* s = PadaroShop::instance.get()) {
      stats = s->stats;
      if (s->tutor.get()) langkah = s->tutor->indeks();
    }
  }
  EXPECT_TRUE(sp->wants_quit());
  EXPECT_EQ(langkah, 10) << "the last card";
  EXPECT_EQ(stats["dilayani"], 1);
  EXPECT_EQ(stats["sempurna"], 1);
  EXPECT_EQ(stats["pendapatan"], 16000) << "rice 4,000 and the iced coffee 12,000";
  EXPECT_EQ(PadaroShop::instance.get(), nullptr);
  EXPECT_TRUE(GameFlags::has(TutorMinuman::FLAG));
  EXPECT_EQ(PadaroState::total_pendapatan, 0) << "the practice's takings stay in its sandbox";
  eng::SceneRegistry::clear();
}

}  // namespace
}  // namespace padaro
