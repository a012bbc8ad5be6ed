/*
 * Spawns emote balloons through EmoteBubble::tampil on nodes of a running scene tree and checks
 * where they sit, how long they live, how they animate and what they draw. The fixture gives each
 * test a plain target node; time moves on only through step and run_seconds. Tests that let a
 * balloon expire or be replaced watch it through a NodeRef, because the raw pointer dangles once
 * the node is freed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/log.hpp"
#include "engine/node2d.hpp"
#include "engine/recording_canvas.hpp"
#include "engine/viewport.hpp"
#include "hud/emote_bubble.hpp"
#include "hud/tinggi_balon.hpp"
#include "support/test_game.hpp"

using eng::Node2D;
using padaro::EmoteBubble;
using padaro_test::TestGame;

namespace {

class Warga : public Node2D, public padaro::TinggiBalon {
 public:
  Warga() : Node2D("Warga") {}
  float tinggi_balon() const override { return 172.0f; }
};

class EmoteBubbleTest : public TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    pemain = root()->make_child<Node2D>("Pemain");
  }
  int balloons(const Node2D* on) const {
    int n = 0;
    for (const auto& c : on->children()) n += dynamic_cast<EmoteBubble*>(c.get()) ? 1 : 0;
    return n;
  }
  Node2D* pemain = nullptr;
};

TEST_F(EmoteBubbleTest, SitsAboveTheFiguresBalloonHeight) {
  auto* warga = root()->make_child<Warga>();
  EmoteBubble* a = EmoteBubble::tampil(warga, "senang");
  EmoteBubble* b = EmoteBubble::tampil(pemain, "senang");
  ASSERT_TRUE(a && b);
  // Up is negative y: the figure's 172 plus a gap of 8 gives -180. The plain node reports no
  // height, so it gets the fallback position of -198.
  EXPECT_EQ(a->position().y, -180.0f);
  EXPECT_EQ(b->position().y, -198.0f);
  EXPECT_EQ(a->name(), "EmoteBubble");
  EXPECT_EQ(a->z_index(), 10);
}

TEST_F(EmoteBubbleTest, LivesItsDurationAndAtLeastHalfASecond) {
  struct Case {
    double durasi, umur;
  };
  // Durations under half a second are raised to 0.5. Each lifetime is bracketed by 0.05 s on
  // either side: for 1.8 the balloon must exist at 1.75 s and be gone at 1.85 s.
  for (const Case c : {Case{1.8, 1.8}, Case{2.5, 2.5}, Case{0.3, 0.5}, Case{0.0, 0.5}}) {
    EmoteBubble* b = EmoteBubble::tampil(pemain, "kaget", c.durasi);
    ASSERT_TRUE(b);
    eng::NodeRef<EmoteBubble> ref(b);
    run_seconds(c.umur - 0.05);
    ASSERT_TRUE(ref) << c.durasi;
    run_seconds(0.1);
    EXPECT_FALSE(ref) << c.durasi;
    EXPECT_EQ(balloons(pemain), 0);
  }
}

TEST_F(EmoteBubbleTest, PopsInWithOvershootThenFadesAndRises) {
  EmoteBubble* b = EmoteBubble::tampil(pemain, "cinta", 1.8);
  float biggest = 0.0f;
  for (int i = 0; i < 15; ++i) {
    step();
    biggest = std::max(biggest, b->scale().x);
  }
  EXPECT_GT(biggest, 1.0f);
  EXPECT_FLOAT_EQ(b->scale().x, 1.0f);
  // The loop already used 15 frames, a quarter second, so this lands 1.45 s after the start, just
  // before the fade.
  run_seconds(1.45 - 15 * (1.0 / 60.0));
  EXPECT_FLOAT_EQ(b->modulate().a, 1.0f);
  EXPECT_FLOAT_EQ(b->position().y, -198.0f);
  run_seconds(0.2);  // halfway through the fade
  EXPECT_NEAR(b->modulate().a, 0.5f, 0.06f);
  EXPECT_NEAR(b->position().y, -198.0f - 7.0f, 1.0f);
}

TEST_F(EmoteBubbleTest, NewOneReplacesTheOldAtOnce) {
  eng::NodeRef<EmoteBubble> old(EmoteBubble::tampil(pemain, "kaget", 3.0));
  run_seconds(1.0);
  EmoteBubble* baru = EmoteBubble::tampil(pemain, "tidur", 3.0);
  ASSERT_TRUE(baru);
  EXPECT_FALSE(old);  // gone without its fade
  EXPECT_EQ(balloons(pemain), 1);
  EXPECT_EQ(pemain->find_child("EmoteBubble"), baru);
  EXPECT_EQ(baru->emosi(), "tidur");
  // 3.5 s after the first balloon appeared, past its 3.0 s, but only 2.5 s into the second.
  run_seconds(2.5);
  EXPECT_EQ(balloons(pemain), 1);  // its own clock, not the old one's
}

TEST_F(EmoteBubbleTest, UnknownNameOrMissingTargetShowsNothing) {
  eng::log::Capture log;
  // Names match by exact case, so "Kaget" fails although "kaget" is listed.
  for (const char* nama : {"Kaget", "gembira", ""}) {
    EXPECT_EQ(EmoteBubble::tampil(pemain, nama), nullptr);
    EXPECT_TRUE(log.contains(std::string("emosi '") + nama + "' tidak dikenal (pilihan: kaget, marah, sedih, "
                             "nangis, bingung, senang, cinta, malu, tidur, ide, diam)"));
  }
  EXPECT_EQ(balloons(pemain), 0);
  log.clear();
  EXPECT_EQ(EmoteBubble::tampil(nullptr, "kaget"), nullptr);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(EmoteBubbleTest, EveryEmotionDrawsAPictureOfItsOwn) {
  eng::Viewport viewport(tree());
  eng::RecordingCanvas canvas;
  std::set<std::string> pictures;
  for (std::string_view nama : EmoteBubble::EMOSI) {
    EmoteBubble::tampil(pemain, nama);
    // Past the pop-in, so dumps differ by picture and not by scale; each new balloon has replaced
    // the one before.
    run_seconds(0.5);
    canvas.clear_commands();
    viewport.draw(canvas);
    pictures.insert(canvas.dump());
  }
  EXPECT_EQ(pictures.size(), EmoteBubble::EMOSI.size());
}

}  // namespace
