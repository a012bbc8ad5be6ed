/*
 * Drives tweens through a SceneTree at a fixed frame length and checks the values they leave
 * behind. A test creates a tween, queues steps on it, runs the tree for some simulated seconds and
 * then reads the property, variable or log that the steps wrote. Lifetime is covered as well: a
 * tween ends with the node it is bound to, and stops writing once killed. The easing curves are
 * checked directly, without a tree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene_tree.hpp"
#include "engine/tween.hpp"

using namespace eng;

namespace {
constexpr double FRAME = 1.0 / 60;

// The smallest node with a getter and setter pair, which tween_property takes as member pointers.
class Dot : public Node {
 public:
  Vector2 position() const { return _pos; }
  void set_position(Vector2 p) { _pos = p; }

 private:
  Vector2 _pos;
};
}  // namespace

TEST(Tween, ChainedAndParallelStepsWithCallbacks) {
  SceneTree tree;
  Dot* dot = tree.root()->make_child<Dot>();
  float alpha = 1.0f;
  std::vector<std::string> log;
  // Timeline: the move runs from 0 to 1 s with the fade beside it for the first 0.5 s, then the
  // callback, a pause to 1.5 s, and the second move to 2.5 s. The three runs below add up to 3.05
  // s.
  Tween* tw = tree.create_tween(dot);
  tw->tween_property(dot, &Dot::position, &Dot::set_position, Vector2(100, 0), 1.0);
  tw->parallel().tween_property<float>([&] { return alpha; }, [&](const float& a) { alpha = a; },
                                       0.0f, 0.5);
  tw->tween_callback([&] { log.push_back("moved"); });
  tw->tween_interval(0.5);
  // Relative to where the step starts: (100, 0) plus (0, 50) ends at (100, 50), not at (0, 50).
  tw->tween_property(dot, &Dot::position, &Dot::set_position, Vector2(0, 50), 1.0).as_relative();
  tw->finished.connect([&] { log.push_back("finished"); });

  tree.run_for(0.5, FRAME);
  EXPECT_NEAR(dot->position().x, 50, 2);
  EXPECT_NEAR(alpha, 0.0f, 0.01f);
  tree.run_for(0.55, FRAME);
  EXPECT_EQ(log, std::vector<std::string>{"moved"});
  tree.run_for(2.0, FRAME);
  EXPECT_EQ(dot->position(), Vector2(100, 50));
  EXPECT_EQ(log, (std::vector<std::string>{"moved", "finished"}));
}

TEST(Tween, DiesWithItsOwnerAndStopsWhenKilled) {
  SceneTree tree;
  Dot* dot = tree.root()->make_child<Dot>();
  bool finished = false;
  // A weak reference, because the tree drops the tween during the run and a plain pointer could
  // not be tested afterwards.
  WeakRef<Tween> tw = tree.create_tween(dot);
  tw->tween_property(dot, &Dot::position, &Dot::set_position, Vector2(10, 10), 1.0);
  tw->finished.connect([&] { finished = true; });
  tree.step(FRAME);
  dot->queue_free();
  tree.run_for(2.0, FRAME);
  EXPECT_FALSE(finished);
  EXPECT_FALSE(tw);  // dropped by the tree

  float v = 0;
  Tween* killed = tree.create_tween();
  killed->tween_method<float>([&](const float& x) { v = x; }, 0.0f, 1.0f, 1.0);
  tree.run_for(0.5, FRAME);
  killed->kill();
  float at_kill = v;
  tree.run_for(1.0, FRAME);
  EXPECT_FLOAT_EQ(v, at_kill);
}

TEST(Tween, LoopsAndEasesReachTheirEnds) {
  SceneTree tree;
  int loops = 0;
  float v = 0;
  Tween* tw = tree.create_tween();
  // Three loops of 0.25 s take 0.75 s, so the 1 s run leaves room to show that no fourth one
  // starts.
  tw->set_loops(3).set_trans(Trans::BACK).set_ease(Ease::OUT);
  tw->tween_method<float>([&](const float& x) { v = x; }, 0.0f, 1.0f, 0.25);
  tw->loop_finished.connect([&](int) { ++loops; });
  tree.run_for(1.0, FRAME);
  EXPECT_EQ(loops, 3);
  EXPECT_FLOAT_EQ(v, 1.0f);

  // An endless loop that takes no time must not hang the frame.
  int calls = 0;
  Tween* spin = tree.create_tween();
  // 0 stands for endless looping.
  spin->set_loops(0);
  spin->tween_callback([&] { ++calls; });
  tree.step(FRAME);
  EXPECT_LE(calls, 2);

  for (Trans t : {Trans::LINEAR, Trans::SINE, Trans::QUAD, Trans::CUBIC, Trans::QUART,
                  Trans::QUINT, Trans::EXPO, Trans::CIRC, Trans::BACK, Trans::ELASTIC,
                  Trans::BOUNCE, Trans::SPRING}) {
    for (Ease e : {Ease::IN, Ease::OUT, Ease::IN_OUT, Ease::OUT_IN}) {
      EXPECT_NEAR(ease_value(t, e, 0.0), 0.0, 1e-9);
      EXPECT_NEAR(ease_value(t, e, 1.0), 1.0, 1e-9);
      // Just before the end the curve must already be close to 1, so the last frame does not jump.
      EXPECT_NEAR(ease_value(t, e, 0.999), 1.0, 0.1) << static_cast<int>(t) << "/" << static_cast<int>(e);
    }
  }
}

TEST(Tween, ACallbackRightAfterAnIntervalAlwaysRuns) {
  SceneTree tree;
  // Intervals whose frames do not add up exactly to their length, in both directions.
  for (double interval : {0.1, 0.25, 0.3, 1.0 / 3.0, 0.7}) {
    bool called = false;
    Tween* tw = tree.create_tween();
    tw->tween_interval(interval);
    tw->tween_callback([&] { called = true; });
    // The extra 0.1 s is six frames, enough to absorb the rounding of frame sums but not a
    // callback that is lost.
    tree.run_for(interval + 0.1, FRAME);
    EXPECT_TRUE(called) << interval;
  }
}

