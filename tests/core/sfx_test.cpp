// Sound effects: the voice limit and the per-name spacing on the real clock.
#include "core/sfx.hpp"

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "support/temp_data_root.hpp"
#include "support/test_game.hpp"

namespace {

using padaro::Sfx;

class SfxTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    Sfx::reset();
    step();  // a real clock well past zero
    platform.ticks_usec += 5'000'000;
  }
  void TearDown() override {
    Sfx::reset();
    TestGame::TearDown();
  }
  int sfx_players() const {
    int n = 0;
    for (const auto& c : const_cast<SfxTest*>(this)->root()->children()) n += c->name().starts_with("Sfx_");
    return n;
  }
};

TEST_F(SfxTest, BurstsAreLimitedByNameAndByVoices) {
  for (int i = 0; i < 10; ++i) Sfx::play(root(), "tap");
  EXPECT_EQ(Sfx::sedang_bunyi(), 1);

  const char* names[] = {"coin", "uang_cash", "qris_ok", "confetti", "fish_cast",
                         "fish_bite", "fish_reel", "fish_catch", "fish_escape"};
  for (const char* n : names) Sfx::play(root(), n);
  EXPECT_EQ(Sfx::sedang_bunyi(), Sfx::MAKS_SERENTAK);
  EXPECT_EQ(sfx_players(), Sfx::MAKS_SERENTAK);

  // Every effect is short: once they end the players are gone and the voices free again.
  run_seconds(1.5);
  EXPECT_EQ(Sfx::sedang_bunyi(), 0);
  EXPECT_EQ(sfx_players(), 0);
  Sfx::play(root(), "fish_escape");
  EXPECT_EQ(Sfx::sedang_bunyi(), 1);
}

TEST_F(SfxTest, SpacingFollowsTheRealClockUnderTheSpeedUp) {
  eng::Engine::time_scale = 1.7;
  Sfx::play(root(), "tap");
  // 40 ms of real time is 68 ms of game time: still too soon.
  step(1, 0.040);
  Sfx::play(root(), "tap");
  EXPECT_EQ(Sfx::sedang_bunyi(), 1);
  step(1, 0.006);
  Sfx::play(root(), "tap");
  EXPECT_EQ(Sfx::sedang_bunyi(), 2);
}

TEST_F(SfxTest, MissingFilesAndNodesOutsideTheTreePlayNothing) {
  Sfx::play(root(), "tidak_ada_suara");
  Sfx::play(root(), "../secret");
  Sfx::play(nullptr, "tap");
  eng::Node loose("Lepas");
  Sfx::play(&loose, "tap");
  EXPECT_EQ(Sfx::sedang_bunyi(), 0);
  // The detached node did not use up the name's slot.
  Sfx::play(root(), "tap");
  EXPECT_EQ(Sfx::sedang_bunyi(), 1);
}

// A missing effect, or a whole missing folder, is said once: silence alone hides a broken install.
TEST_F(SfxTest, AMissingEffectOrFolderIsWarnedAboutOnce) {
  {
    eng::log::Capture log;
    Sfx::play(root(), "tidak_ada_suara");
    platform.ticks_usec += 1'000'000;
    Sfx::play(root(), "tidak_ada_suara");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("assets/sfx/tidak_ada_suara: no such effect"), std::string::npos);
  }
  Sfx::reset();
  test_support::TempDataRoot kosong;
  eng::log::Capture log;
  for (const char* n : {"tap", "coin", "qris_ok"}) Sfx::play(root(), n);
  EXPECT_EQ(Sfx::sedang_bunyi(), 0);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("assets/sfx: the effects folder is missing"), std::string::npos);
}

TEST_F(SfxTest, EffectsPlayWhilePausedAndOnTheSfxBus) {
  tree().set_pause(true);
  Sfx::play(root(), "coin");
  ASSERT_EQ(sfx_players(), 1);
  auto* p = root()->find_descendant<eng::AudioPlayer>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->bus(), "SFX");
  run_seconds(1.5);
  EXPECT_EQ(sfx_players(), 0);
}

}  // namespace
