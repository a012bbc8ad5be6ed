/*
 * Checks three small HUD visuals: the icon's choice of picture, the exclamation mark placed on a
 * node, and the gold frame drawn around an element. The icon is tested without a scene tree. The
 * mark and the frame are attached to a host through a static pasang and live as its children or
 * along with it, so their tests step frames to see them move and be freed. The frame's geometry is
 * also checked directly, against numbers worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/color_rect.hpp"
#include "engine/node2d.hpp"
#include "engine/recording_canvas.hpp"
#include "hud/hud_icon.hpp"
#include "hud/tanda_seru.hpp"
#include "hud/tinggi_balon.hpp"
#include "support/test_game.hpp"
#include "widgets/emas_outline.hpp"

using eng::Node2D;
using eng::Vector2;
using padaro::EmasOutline;
using padaro::HudIcon;
using padaro::TandaSeru;
using padaro_test::TestGame;

namespace {

TEST(HudIconKinds, PhaseAndSeasonPickTheirPictures) {
  struct Case {
    bool season;
    int value;
    HudIcon::Kind kind;
  };
  const Case cases[] = {
      {false, 0, HudIcon::Kind::PAGI},    {false, 1, HudIcon::Kind::SIANG},
      {false, 2, HudIcon::Kind::MALAM},   {true, 0, HudIcon::Kind::KEMARAU},
      {true, 1, HudIcon::Kind::TANAM},    {true, 2, HudIcon::Kind::HUJAN},
  };
  HudIcon icon;
  EXPECT_EQ(icon.kind(), HudIcon::Kind::SIANG);
  EXPECT_EQ(icon.mouse_filter(), eng::MouseFilter::IGNORE);
  for (const Case& c : cases) {
    // PANEN is expected by none of the cases, so a setter that changed nothing would fail instead
    // of passing on the previous value.
    icon.set_kind(HudIcon::Kind::PANEN);
    c.season ? icon.set_season(c.value) : icon.set_phase(c.value);
    EXPECT_EQ(icon.kind(), c.kind) << c.season << " " << c.value;
  }
}

class Warga : public Node2D, public padaro::TinggiBalon {
 public:
  Warga() : Node2D("Warga") {}
  float tinggi_balon() const override { return 172.0f; }
};

class TandaSeruTest : public TestGame {};

TEST_F(TandaSeruTest, MarkShownWhereAskedAndOnlyOnce) {
  auto* host = root()->make_child<Warga>();
  auto* plain = root()->make_child<Node2D>("Lain");
  EXPECT_FALSE(TandaSeru::ada(host));
  TandaSeru::pasang(host);
  TandaSeru::pasang(host);
  TandaSeru::pasang(plain);
  TandaSeru::pasang(nullptr);
  EXPECT_TRUE(TandaSeru::ada(host));
  // The second pasang on the same host added nothing.
  EXPECT_EQ(host->child_count(), 1u);
  auto* mark = dynamic_cast<TandaSeru*>(host->find_child("TandaSeruAcara"));
  ASSERT_TRUE(mark);
  EXPECT_EQ(mark->text(), "!");
  EXPECT_EQ(mark->z_index(), 20);
  EXPECT_EQ(mark->mouse_filter(), eng::MouseFilter::IGNORE);
  // 172 + 48 above the origin, with or without a balloon height of its own.
  EXPECT_EQ(mark->tinggi_dasar(), -220.0f);
  EXPECT_EQ(dynamic_cast<TandaSeru*>(plain->find_child("TandaSeruAcara"))->tinggi_dasar(), -220.0f);
  // It bobs 7 px about its resting height, every mark in step.
  float lo = 0.0f, hi = -1000.0f;
  // Two seconds of frames, enough for the bob to reach both ends: -220 - 7 = -227 at the top and
  // -220 + 7 = -213 at the bottom. The x never changes.
  for (int i = 0; i < 120; ++i) {
    step();
    lo = std::min(lo, mark->position().y);
    hi = std::max(hi, mark->position().y);
    EXPECT_EQ(mark->position().x, -14.0f);
  }
  EXPECT_NEAR(lo, -227.0f, 0.2f);
  EXPECT_NEAR(hi, -213.0f, 0.2f);
  EXPECT_EQ(mark->position().y,
            dynamic_cast<TandaSeru*>(plain->find_child("TandaSeruAcara"))->position().y);
}

TEST_F(TandaSeruTest, LepasRemovesAtTheEndOfTheFrame) {
  auto* host = root()->make_child<Warga>();
  TandaSeru::lepas(host);  // none: nothing happens
  TandaSeru::lepas(nullptr);
  TandaSeru::pasang(host);
  eng::NodeRef<eng::Node> mark(host->find_child("TandaSeruAcara"));
  TandaSeru::lepas(host);
  // A mark waiting to be freed no longer counts as present, although the node still exists. That
  // is what lets pasang add a new one in the same frame.
  EXPECT_FALSE(TandaSeru::ada(host));
  EXPECT_TRUE(mark);  // still there until the frame ends
  // Marked again in the same frame: a fresh mark that stays.
  TandaSeru::pasang(host);
  step();
  EXPECT_FALSE(mark);
  EXPECT_TRUE(TandaSeru::ada(host));
  EXPECT_EQ(host->child_count(), 1u);
}

class EmasOutlineTest : public TestGame {};

TEST_F(EmasOutlineTest, RadiusFitsTheElementAndSmallOnesGetNoFrame) {
  // The radius used is the smaller of the requested one and half the shorter inner side less 1.
  // For 24x100 the inset of 2 leaves 24 - 4 = 20, so 20 / 2 - 1 = 9. For 60x40 with thickness 4,
  // 35 / 2 - 1 = 16.5 leaves the requested 16 alone. Exactly 20 px inside still gets a frame.
  struct Case {
    Vector2 size;
    float radius, tebal;
    float used;  // 0: no frame
  };
  // inset = tebal / 2 + 0.5: 2 for the default thickness.
  const Case cases[] = {
      {{100, 100}, 14, 3, 14},
      {{24, 100}, 14, 3, 9},       // 20 px inside: half less 1
      {{23.9f, 100}, 14, 3, 0},    // under 20 inside
      {{100, 23.9f}, 14, 3, 0},
      {{60, 40}, 16, 4, 16},
      {{60, 30}, 16, 4, 11.5f},  // inset 2.5: 25 px inside
  };
  for (const Case& c : cases) {
    auto* card = root()->make_child<eng::ColorRect>();
    card->set_size(c.size);
    EmasOutline* frame = EmasOutline::pasang(card, c.radius, c.tebal);
    ASSERT_TRUE(frame);
    EXPECT_FLOAT_EQ(frame->radius_dipakai(c.size), c.used) << c.size.x << "x" << c.size.y;
    eng::RecordingCanvas canvas;
    frame->gambar(canvas, c.size);
    // An element too small for a frame must produce no draw commands at all.
    EXPECT_EQ(canvas.commands().empty(), c.used == 0.0f) << c.size.x << "x" << c.size.y;
    card->queue_free();
    step();
  }
}

TEST_F(EmasOutlineTest, PathRunsClockwiseFromTheTopEdgeAndWraps) {
  const float w = 100, h = 60, r = 10;
  // The outline's full length: straight edges of 80 and 40, twice each, plus four quarter arcs
  // that make one circle, about 240 + 62.8 = 302.8.
  const float L = 2 * ((w - 2 * r) + (h - 2 * r)) + 2 * 3.14159265f * r;
  const float arc = 3.14159265f * r / 2;
  struct Case {
    float d;
    Vector2 at;
  };
  // Distances start where the top edge leaves the top-left arc. Going back 40 from there uses up
  // that arc, about 15.7, and the remaining 24.3 runs down the left edge from y = 10 to about
  // 34.3.
  const Case cases[] = {
      {0, {10, 0}},
      {80, {90, 0}},                       // end of the top edge
      {80 + arc, {100, 10}},               // after the top-right arc
      {80 + arc + 40 + arc, {90, 60}},     // start of the bottom edge
      {L, {10, 0}},                        // wraps
      {-40, {0, 10.0f + 40 - arc}},        // behind the start: the left edge, going up
  };
  for (const Case& c : cases) {
    Vector2 p = EmasOutline::titik_jalur(c.d, w, h, r);
    EXPECT_NEAR(p.x, c.at.x, 0.01f) << c.d;
    EXPECT_NEAR(p.y, c.at.y, 0.01f) << c.d;
  }
}

TEST_F(EmasOutlineTest, LivesWithItsElementAndPhasesDiffer) {
  auto* a = root()->make_child<eng::ColorRect>();
  auto* b = root()->make_child<eng::ColorRect>();
  EmasOutline* fa = EmasOutline::pasang(a);
  EmasOutline* fb = EmasOutline::pasang(b);
  // Two frames made one after the other start at different phases, so they do not animate in step.
  EXPECT_NE(fa->fase(), fb->fase());
  EXPECT_GE(fa->fase(), 0.0f);
  EXPECT_LT(fa->fase(), 6.0f);
  EXPECT_EQ(fa->radius, 14.0f);
  EXPECT_EQ(fa->tebal, 3.0f);
  step(30);
  // 30 frames at 60 per second.
  EXPECT_NEAR(fa->jam(), 0.5, 1e-6);
  eng::NodeRef<EmasOutline> ref(fa);
  // Only the element is freed; the frame has to go with it.
  a->queue_free();
  step();
  EXPECT_FALSE(ref);
}

}  // namespace
