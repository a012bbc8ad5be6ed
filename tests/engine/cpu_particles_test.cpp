/*
 * Runs a 2D particle emitter in fixed steps and checks when particles appear and die, how they
 * move and what gets drawn; the gradient, curve and dot image it uses are tested on their own. In
 * most tests the fixture's tree steps the emitter and the viewport then draws the tree to a
 * canvas: one records commands, one notes positions, one renders pixels in software. A few tests
 * skip the tree and call advance directly. The amount scale is static and shared by every emitter,
 * so the fixture puts it back after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/cpu_particles2d.hpp"
#include "engine/procedural_texture.hpp"
#include "engine/recording_canvas.hpp"
#include "engine/render_context.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/texture.hpp"
#include "engine/viewport.hpp"

using namespace eng;

namespace {

// Notes where each particle lands on the canvas: the centre of every rect or texture drawn,
// through the whole transform stack.
class SpotCanvas final : public Canvas {
 public:
  // Grows with each draw, so a test clears it before the draw it wants to measure.
  std::vector<Vector2> spots;

 protected:
  void _draw_rect(const Rect2& r, Color, bool, float) override { spots.push_back(transform().xform(r.center())); }
  void _draw_texture(const Texture&, const Rect2& r, const Rect2&, Color, const TextureDraw&) override {
    spots.push_back(transform().xform(r.center()));
  }
  // The remaining calls add no spot, so the size of spots is the number of rects and textures
  // drawn.
  void _draw_style_box(const StyleBoxFlat&, const Rect2&) override {}
  void _draw_circle(Vector2, float, Color, bool, float, bool) override {}
  void _draw_arc(Vector2, float, float, float, int, Color, float, bool) override {}
  void _draw_polyline(std::span<const Vector2>, Color, float, bool) override {}
  void _draw_dashed_line(Vector2, Vector2, Color, float, float) override {}
  void _draw_polygon(std::span<const Vector2>, std::span<const Color>, std::span<const Vector2>,
                     const Texture*) override {}
  void _draw_string(const Font&, Vector2, std::string_view, int, int, Color) override {}
  void _clear(Color) override {}
};

// Frames of 1/64 s keep emission times exact in binary.
constexpr double FRAME = 1.0 / 64.0;

class CpuParticlesTest : public testing::Test {
 protected:
  void TearDown() override { CpuParticles2D::set_amount_scale(1.0f); }

  CpuParticles2D* add_emitter(Node* parent = nullptr) {
    auto* e = (parent ? parent : tree.root())->make_child<CpuParticles2D>("Emitter");
    e->set_fixed_seed(7);
    return e;
  }
  void run(double seconds) {
    // The 1e-9 keeps rounding from adding a step: 0.5 s is exactly 32 steps. A time that is not a
    // multiple of FRAME is rounded up to the next step.
    for (double t = 0; t + 1e-9 < seconds; t += FRAME) tree.step(FRAME);
  }
  size_t count_lines(const std::string& prefix) {
    canvas.clear_commands();
    viewport.draw(canvas);
    size_t n = 0;
    // rfind with position 0 matches only at the start of the command, which makes it a prefix
    // test. The list is cleared above, so the count belongs to this one draw.
    for (const std::string& c : canvas.commands()) n += c.rfind(prefix, 0) == 0;
    return n;
  }

  // The context goes last: textures it made must go before it.
  std::unique_ptr<RenderContext> context = RenderContext::create_headless(8, 8);
  // The viewport is built from the tree, and members are initialised in the order they are
  // declared, so the tree must stay above it.
  SceneTree tree;
  Viewport viewport{tree};
  RecordingCanvas canvas;
};

}  // namespace

TEST_F(CpuParticlesTest, OneShotEmitsItsAmountOnceThenFinishes) {
  auto* e = add_emitter();
  e->set_amount(8);
  e->set_lifetime(1.0);
  e->set_one_shot(true);
  int finished = 0;
  e->finished.connect([&finished] { ++finished; });

  run(0.5);
  EXPECT_EQ(e->active_count(), 4);  // slots leave at 0, 1/8, … of the cycle
  // At 0.9375 s the last slot, due at 7/8 = 0.875 s, has left, while the first particle still has
  // until 1 s to live.
  run(0.4375);
  EXPECT_EQ(e->active_count(), 8);
  EXPECT_TRUE(e->is_emitting());
  run(0.25);
  EXPECT_FALSE(e->is_emitting());    // the cycle is over: no slot comes back
  EXPECT_LT(e->active_count(), 8);
  EXPECT_EQ(finished, 0);            // the late ones still fly
  // The last particle leaves at 0.875 s and lives 1 s, so by 2.1875 s the emitter is empty and the
  // signal must have fired exactly once.
  run(1.0);
  EXPECT_EQ(e->active_count(), 0);
  EXPECT_EQ(finished, 1);
  run(2.0);
  EXPECT_EQ(finished, 1);

  e->set_emitting(true);             // a one-shot emitter starts over
  tree.step(FRAME);
  EXPECT_EQ(e->active_count(), 1);
  run(3.0);
  EXPECT_EQ(finished, 2);
}

TEST_F(CpuParticlesTest, AOneShotEmitterFinishesOnlyAfterEmitting) {
  auto* e = add_emitter();
  e->set_amount(8);
  e->set_lifetime(0.5);
  e->set_one_shot(true);
  e->set_emitting(false);  // made ready, fired later (a hammer's dust)
  int finished = 0;
  e->finished.connect([&finished] { ++finished; });
  // An emitter that is off and has no particles looks the same as one that has ended; the signal
  // must stay silent because nothing was ever emitted.
  run(2.0);
  EXPECT_EQ(finished, 0);

  e->restart();
  // Eight slots share 0.5 s, one every 1/16 s, so those at 0, 1/16, 2/16 and 3/16 have left.
  run(0.25);
  EXPECT_EQ(e->active_count(), 4);
  e->set_emitting(false);  // cut short: the four in flight still end it
  // At 0.5 s the oldest particle is just reaching its lifetime and still counts. The youngest,
  // from 3/16 s, is gone by about 0.69 s, well within the next run.
  run(0.25);
  EXPECT_EQ(e->active_count(), 4);
  EXPECT_EQ(finished, 0);
  run(0.5);
  EXPECT_EQ(finished, 1);
}

TEST_F(CpuParticlesTest, ExplosivenessCrowdsTheEmissionsIntoTheCycleStart) {
  struct Case {
    float explosiveness;
    double after;
    int expected;
  };
  // The slots share the first lifetime × (1 − explosiveness) of the cycle. At 0.5 that is 1 s for
  // 20 slots, one every 0.05 s, so 10 have left after 0.5 s; at 0.95 it is 0.1 s, and 0.125 s
  // covers them all.
  const Case cases[] = {
      {1.0f, FRAME, 20},        // all at once
      {0.0f, FRAME, 1},         // one slot per 1/20 of the 2 s cycle
      {0.0f, 1.0, 10},
      {0.5f, 0.5, 10},          // spread over the first second
      {0.95f, 0.125, 20},       // within the first 0.1 s
  };
  for (const Case& c : cases) {
    auto* e = add_emitter();
    e->set_amount(20);
    e->set_lifetime(2.0);
    e->set_explosiveness(c.explosiveness);
    run(c.after);
    EXPECT_EQ(e->active_count(), c.expected) << "explosiveness " << c.explosiveness << " after " << c.after;
    e->queue_free();
    // A step of no length lets the queued free take effect without moving time on, so the next
    // case starts with its own emitter alone.
    tree.step(0.0);
  }
}

TEST_F(CpuParticlesTest, ParticlesDieAtTheirLifetimeAndStopWhenEmittingIsOff) {
  auto* e = add_emitter();
  e->set_amount(4);
  e->set_lifetime(0.5);
  run(2.0);
  EXPECT_EQ(e->active_count(), 4);  // a continuous emitter refills each slot as it dies
  for (const auto& p : e->particles()) EXPECT_LE(p.age, p.life);

  e->set_emitting(false);
  int most = e->active_count();
  // 32 steps make up one 0.5 s lifetime. The count may only fall during it, since a slot that dies
  // must not be refilled while emission is off.
  for (int i = 0; i < 32; ++i) {
    tree.step(FRAME);
    EXPECT_LE(e->active_count(), most);
    most = e->active_count();
  }
  EXPECT_EQ(e->active_count(), 0);  // none outlives its 0.5 s

  e->set_emitting(true);
  // Four slots over 0.5 s are 0.125 s apart, so 0.25 s covers two of them.
  run(0.25);
  EXPECT_EQ(e->active_count(), 2);
}

TEST_F(CpuParticlesTest, PreprocessStartsInFullSwing) {
  auto* e = add_emitter();
  e->set_amount(10);
  e->set_lifetime(1.0);
  e->set_preprocess(1.0);
  // The preprocess time equals one lifetime, so all ten slots have been through their start before
  // this first frame. Without it only the first slot would be out.
  tree.step(FRAME);
  EXPECT_EQ(e->active_count(), 10);
}

TEST_F(CpuParticlesTest, MotionFollowsTheSettings) {
  struct Case {
    const char* name;
    void (*setup)(CpuParticles2D&);
    double after;
    Vector2 expected;
    float tolerance;
  };
  // The expected places come from the closed formulas, and the tolerances leave room for stepping.
  // Gravity gives 100 × 1² / 2 = 50 px; a simple Euler step of 1/64 s can be off by about 0.8 px,
  // which the tolerance of 1 allows.
  const Case cases[] = {
      {"direction and speed",
       [](CpuParticles2D& e) {
         e.set_direction({0, -1});
         e.set_spread(0);
         e.set_initial_velocity(100, 100);
       },
       0.5, {0, -50}, 0.5f},
      {"gravity from rest", [](CpuParticles2D& e) { e.set_gravity({0, 100}); }, 1.0, {0, 50}, 1.0f},
      {"damping stops it",
       [](CpuParticles2D& e) {
         e.set_spread(0);
         // Losing 200 px/s each second, 100 px/s is used up after 100² / (2 × 200) = 25 px. The
         // run goes on for another 0.5 s to show that damping does not then push the particle
         // backwards.
         e.set_initial_velocity(100, 100);
         e.set_damping(200, 200);  // at rest after 0.5 s, 25 px on
       },
       1.0, {25, 0}, 1.0f},
      {"a quarter orbit",
       [](CpuParticles2D& e) {
         e.set_emission_shape(CpuParticles2D::EmissionShape::POINTS);
         e.set_emission_points({{10, 0}});
         // The rate is in turns per second: 0.25 for 1 s is a quarter turn, taking (10, 0) to (0,
         // 10), which is clockwise with y pointing down.
         e.set_orbit_velocity(0.25f, 0.25f);
       },
       1.0, {0, 10}, 0.2f},
  };
  for (const Case& c : cases) {
    // The emitter is in no tree, so time moves only through advance. A lifetime of 10 s outlasts
    // each run, which keeps the one particle measured at the end the same one that was emitted
    // first.
    CpuParticles2D e;
    e.set_fixed_seed(1);
    e.set_amount(1);
    e.set_lifetime(10.0);
    c.setup(e);
    for (double t = 0; t + 1e-9 < c.after; t += FRAME) e.advance(FRAME);
    ASSERT_EQ(e.active_count(), 1) << c.name;
    Vector2 at = e.particles()[0].position;
    EXPECT_NEAR(at.x, c.expected.x, c.tolerance) << c.name;
    EXPECT_NEAR(at.y, c.expected.y, c.tolerance) << c.name;
  }
}

TEST_F(CpuParticlesTest, LocalParticlesMoveWithTheEmitterWorldOnesStay) {
  auto* holder = tree.root()->make_child<Node2D>("Holder");
  holder->set_position({50, 20});
  SpotCanvas spots;
  for (bool local : {true, false}) {
    auto* e = add_emitter(holder);
    e->set_amount(1);
    e->set_lifetime(10.0);
    e->set_local_coords(local);
    e->set_position({10, 0});
    // The particle has to be born before the holder moves. Its birthplace is (50, 20) + (10, 0) =
    // (60, 20), where the world case must still find it.
    tree.step(FRAME);
    holder->set_position({150, 20});
    holder->set_rotation(0.5f);  // world particles ignore a turn as well
    tree.step(FRAME);

    spots.spots.clear();
    viewport.draw(spots);
    ASSERT_EQ(spots.spots.size(), 1u);
    // Speed and gravity are left at their defaults, so the particle does not drift, and a
    // difference can only come from the holder's move and turn.
    Vector2 expected = local ? holder->to_global({10, 0}) : Vector2(60, 20);
    EXPECT_NEAR(spots.spots[0].x, expected.x, 1e-3) << (local ? "local" : "world");
    EXPECT_NEAR(spots.spots[0].y, expected.y, 1e-3) << (local ? "local" : "world");

    e->queue_free();
    // The holder is put back so that the second case also has its birth at (60, 20).
    holder->set_position({50, 20});
    holder->set_rotation(0.0f);
    tree.step(0.0);
  }
}

TEST_F(CpuParticlesTest, AmountScaleThinsEveryEmitter) {
  struct Case {
    int amount;
    int expected;
  };
  // Fractions are dropped, 15 × 0.5 = 7.5 giving 7, but an emitter keeps at least one particle, so
  // 1 does not become 0.
  const Case cases[] = {{14, 7}, {15, 7}, {40, 20}, {1, 1}};
  CpuParticles2D::set_amount_scale(0.5f);
  for (const Case& c : cases) {
    CpuParticles2D e;
    e.set_amount(c.amount);
    // With full explosiveness every slot leaves in the first frame, which makes the live count
    // equal to the effective amount at once.
    e.set_explosiveness(1.0f);
    e.advance(FRAME);
    EXPECT_EQ(e.effective_amount(), c.expected) << c.amount;
    EXPECT_EQ(e.active_count(), c.expected) << c.amount;
  }

  // A running emitter follows the setting at its next frame.
  CpuParticles2D::set_amount_scale(1.0f);
  auto* e = add_emitter();
  e->set_amount(10);
  e->set_explosiveness(1.0f);
  tree.step(FRAME);
  EXPECT_EQ(e->active_count(), 10);
  CpuParticles2D::set_amount_scale(0.5f);
  tree.step(FRAME);
  // The list itself is cut to 10 × 0.5 = 5 on the next step; the surplus is not left to live out
  // its time.
  EXPECT_EQ(e->particles().size(), 5u);
}

TEST_F(CpuParticlesTest, DrawsOneCommandPerLiveParticle) {
  auto* e = add_emitter();
  e->set_amount(6);
  e->set_lifetime(1.0);
  e->set_explosiveness(1.0f);
  e->set_scale_amount(2.0f, 2.0f);
  tree.step(FRAME);
  EXPECT_EQ(count_lines("rect "), 6u);  // no texture: small squares

  // Fully transparent or zero-sized particles are skipped.
  e->set_color_ramp(Gradient{{0.0f, Color(1, 1, 1, 0)}, {1.0f, Color(1, 1, 1, 0)}});
  // No step runs between these draws, so a new ramp or curve has to show on the six particles
  // already in flight.
  EXPECT_EQ(count_lines("rect "), 0u);
  e->set_color_ramp({});
  // A curve with a single point has the same value everywhere, here a scale of 0.
  e->set_scale_curve(Curve{{0.0f, 0.0f}});
  EXPECT_EQ(count_lines("rect "), 0u);
  e->set_scale_curve({});

  // A painted texture waits for a render context, then is made once.
  e->set_texture_image(ProceduralTexture::soft_dot(32));
  EXPECT_EQ(e->texture(), nullptr);
  EXPECT_EQ(count_lines("rect "), 6u);
  viewport.set_render_context(context.get());
  EXPECT_EQ(count_lines("texture <32x32>"), 6u);
  const Texture* made = e->texture();
  ASSERT_NE(made, nullptr);
  // A second draw must reuse the texture, which the unchanged pointer below confirms; making one
  // per draw would be costly.
  EXPECT_EQ(count_lines("texture <32x32>"), 6u);
  EXPECT_EQ(e->texture(), made);
}

TEST_F(CpuParticlesTest, AFixedSeedReplaysEachRestart) {
  auto snapshot = [](const CpuParticles2D& e) {
    std::vector<float> v;
    for (const auto& p : e.particles()) v.insert(v.end(), {p.position.x, p.position.y, p.angle, p.base_scale});
    return v;
  };
  // Position, speed, angle and scale all get a random range, so a generator that is not rewound
  // shows up in the snapshot.
  auto configure = [](CpuParticles2D& e) {
    e.set_amount(12);
    e.set_explosiveness(1.0f);
    e.set_emission_shape(CpuParticles2D::EmissionShape::RECTANGLE);
    e.set_emission_rect_extents({100, 20});
    e.set_spread(180);
    e.set_initial_velocity(10, 60);
    e.set_angle(0, 360);
    e.set_scale_amount(0.5f, 2.0f);
  };
  auto* e = add_emitter();
  configure(*e);
  run(0.25);
  std::vector<float> first = snapshot(*e);
  // A restart must take the generator back to the fixed seed. With the same seed and the same
  // steps the floats match exactly, so no tolerance is needed.
  e->restart();
  run(0.25);
  EXPECT_EQ(snapshot(*e), first);

  e->queue_free();
  // Made without add_emitter, so it gets no fixed seed and has to differ from the first run.
  auto* other = tree.root()->make_child<CpuParticles2D>();  // a generator of its own
  configure(*other);
  run(0.25);
  EXPECT_NE(snapshot(*other), first);
}

TEST(ProceduralTextureTest, SoftDotFallsOffFromTheCentre) {
  // The second argument is the share of the radius at which alpha has dropped to one half: 0.35 ×
  // 16 = 5.6 px. Pixel 21 has its centre at 21.5, 5.5 px from the middle at 16, and pixel 10,
  // centred at 10.5, lies equally far on the other side.
  Image dot = ProceduralTexture::soft_dot(32, 0.35f);
  ASSERT_EQ(dot.width(), 32);
  EXPECT_GT(dot.get_pixel(16, 16).a, 0.9f);
  EXPECT_EQ(dot.get_pixel(0, 0).a, 0.0f);                  // outside the disc
  EXPECT_NEAR(dot.get_pixel(16 + 5, 16).a, 0.5f, 0.06f);   // 35% of a 16 px radius
  EXPECT_LT(dot.get_pixel(31, 16).a, 0.1f);
  EXPECT_EQ(dot.get_pixel(10, 16), dot.get_pixel(21, 16));  // symmetric
}

TEST(GradientTest, SamplesLinearAndConstantRamps) {
  const Color red(1, 0, 0), blue(0, 0, 1), green(0, 1, 0);
  Gradient g{{1.0f, blue}, {0.0f, red}};  // any order
  EXPECT_EQ(g.sample(-1.0f), red);
  EXPECT_EQ(g.sample(0.5f), Color(0.5f, 0, 0.5f));
  EXPECT_EQ(g.sample(2.0f), blue);
  // An empty gradient gives white and an empty curve, further down, gives 1, so multiplying by
  // either changes nothing.
  EXPECT_EQ(Gradient().sample(0.3f), Color(1, 1, 1));

  // A constant ramp holds the colour of the last point passed: 0.5 lies between 1/3 and 2/3 and
  // stays green, with no blend.
  Gradient stepped{{{0.0f, red}, {1.0f / 3, green}, {2.0f / 3, blue}}, Gradient::Interpolation::CONSTANT};
  EXPECT_EQ(stepped.sample(0.2f), red);
  EXPECT_EQ(stepped.sample(0.5f), green);
  EXPECT_EQ(stepped.sample(0.99f), blue);

  Curve c{{0.0f, 0.6f}, {0.3f, 1.0f}, {1.0f, 1.6f}};
  // 0.15 is halfway from 0 to 0.3, so the value is halfway from 0.6 to 1.0. Beyond the last point
  // the curve keeps its end value.
  EXPECT_NEAR(c.sample(0.15f), 0.8f, 1e-5);
  EXPECT_NEAR(c.sample(0.65f), 1.3f, 1e-5);
  EXPECT_FLOAT_EQ(c.sample(5.0f), 1.6f);
  EXPECT_FLOAT_EQ(Curve().sample(0.5f), 1.0f);
}

// Particles that all keep one slant (rain along its fall) are drawn upright from their picture
// turned once: each must still lie where the turned picture would, along its slant, as long.
TEST_F(CpuParticlesTest, ParticlesOfOneSlantLieAlongIt) {
  auto screen = SdlRenderer::create_software(64, 64);
  ASSERT_TRUE(screen);
  viewport.set_render_context(screen.get());
  SdlCanvas sdl(*screen);
  // A bar has no head or tail, so its slant can be measured only between −90 and 90 degrees; new
  // values must stay in that range.
  const float slants[] = {12.0f, -30.0f, 60.0f};
  for (const float slant : slants) {
    auto* e = add_emitter();
    e->set_amount(1);
    e->set_lifetime(100.0);
    e->set_explosiveness(1.0f);
    e->set_position({32, 32});
    e->set_angle(slant, slant);
    // A white bar 3 px wide and 24 px tall on black: the red channel then serves as the weight of
    // each pixel, and the long side gives a clear axis.
    e->set_texture_image(Image::create(3, 24, Color(1, 1, 1, 1)));
    tree.step(FRAME);
    sdl.clear(Color(0, 0, 0, 1));
    viewport.draw(sdl);
    const Image shot = *screen->read_output();
    // Where the light falls: its centre, and the axis and length of its spread.
    double sum = 0, sx = 0, sy = 0;
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        const double v = shot.get_pixel(x, y).r;
        sum += v;
        // Half a pixel is added because the light of pixel x is centred at x + 0.5; without it the
        // centre would come out half a pixel low.
        sx += v * (x + 0.5);
        sy += v * (y + 0.5);
      }
    }
    ASSERT_GT(sum, 0.0) << slant;
    const double cx = sx / sum, cy = sy / sum;
    double xx = 0, yy = 0, xy = 0;
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        const double v = shot.get_pixel(x, y).r, dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        xx += v * dx * dx;
        yy += v * dy * dy;
        xy += v * dx * dy;
      }
    }
    // Dividing by the total light turns the sums into variances and a covariance, independent of
    // brightness.
    xx /= sum, yy /= sum, xy /= sum;
    // The long axis, from straight down, clockwise as the particle's angle turns it.
    const double axis = 0.5 * std::atan2(-2.0 * xy, yy - xx) * 180.0 / 3.14159265358979;
    // This is the larger eigenvalue of the 2×2 covariance matrix, the variance along the long
    // axis. For a 24 px bar it is 24² / 12 = 48, and √(12 × 48) gives back 24.
    const double along = 0.5 * (xx + yy) + std::sqrt(0.25 * (yy - xx) * (yy - xx) + xy * xy);
    EXPECT_NEAR(cx, 32.0, 1.0) << slant;
    EXPECT_NEAR(cy, 32.0, 1.0) << slant;
    EXPECT_NEAR(axis, slant, 3.0) << slant;
    EXPECT_NEAR(std::sqrt(12.0 * along), 24.0, 2.0) << slant;  // a bar's spread is its length²/12
    e->queue_free();
    tree.step(FRAME);
  }
}
