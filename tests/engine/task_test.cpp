/*
 * Runs coroutine tasks inside a SceneTree that is stepped by hand, and checks when they resume and
 * when they are destroyed. The helpers in the anonymous namespace are the coroutines; they report
 * through pointers to locals of the test. A test spawns them on an owner node, advances the tree
 * by fixed frames, and then looks at the recorded values and the live task count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/scene_tree.hpp"
#include "engine/task.hpp"
#include "engine/tween.hpp"

using namespace eng;

namespace {
constexpr double FRAME = 1.0 / 60;

Task<int> add_later(double seconds, int a, int b) {
  co_await wait_seconds(seconds);
  co_return a + b;
}

// A coroutine frame copies the pointer, not the vector, so the vector must outlive the task. The
// same holds for the other helpers that take pointers.
Task<> sum_then_log(std::vector<std::string>* log) {
  log->push_back("start");
  int v = co_await add_later(0.5, 2, 3);
  log->push_back("sum " + std::to_string(v));
}

Task<> wait_then_touch(double seconds, Node* node, bool* touched) {
  co_await wait_seconds(seconds);
  node->set_name("touched");  // would be a use-after-free if resumed after the node is freed
  *touched = true;
}

Task<> wait_signal(Signal<int, std::string>* sig, std::string* out) {
  auto [n, s] = co_await sig->wait();
  *out = s + std::to_string(n);
}

Task<> inner_waits_forever(Signal<>* sig) { co_await sig->wait(); }

// Puts a second coroutine between the owner and the wait, so that the test can see whether
// destroying the outer one also destroys the inner one.
Task<> outer_awaits_inner(Signal<>* sig) { co_await inner_waits_forever(sig); }

Task<> count_frames(std::vector<uint64_t>* frames) {
  for (int i = 0; i < 3; ++i) {
    co_await next_frame();
    frames->push_back(SceneTree::current()->frame());
  }
}

Task<> mark_after(double seconds, WaitOptions opt, double* when) {
  co_await wait_seconds(seconds, opt);
  *when = SceneTree::current()->real_time();
}

Task<> await_tween(Tween* tw, double* when) {
  co_await tw->wait();
  *when = SceneTree::current()->real_time();
}
}  // namespace

TEST(Task, NestedTasksReturnValuesAfterGameTime) {
  SceneTree tree;
  std::vector<std::string> log;
  spawn(*tree.root(), sum_then_log(&log));
  EXPECT_EQ(log, std::vector<std::string>{"start"});  // runs up to its first wait at once
  // The wait is 0.5 s: after 0.45 s the sum is still pending, and the next 0.1 s carries the total
  // to 0.55 s.
  tree.run_for(0.45, FRAME);
  EXPECT_EQ(log.size(), 1u);
  tree.run_for(0.1, FRAME);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "sum 5"}));
  EXPECT_EQ(live_task_count(), 0u);
}

TEST(Task, OwnerFreedMidWaitNeverResumes) {
  SceneTree tree;
  bool touched = false;
  Node* owner = tree.root()->make_child<Node>("Owner");
  spawn(*owner, wait_then_touch(1.0, owner, &touched));
  EXPECT_EQ(live_task_count(), 1u);
  tree.step(FRAME);
  owner->queue_free();
  tree.step(FRAME);
  EXPECT_EQ(live_task_count(), 0u);  // destroyed with its owner, frame freed (ASan checks)
  tree.run_for(2.0, FRAME);
  EXPECT_FALSE(touched);

  // An owner already gone drops the task without running it.
  Node* other = tree.root()->make_child<Node>("Other");
  other->release_lifetime();
  spawn(*other, wait_then_touch(0.0, other, &touched));
  EXPECT_EQ(live_task_count(), 0u);
}

TEST(Task, AwaitsSignalsAndOwnsAwaitedTasks) {
  SceneTree tree;
  Signal<int, std::string> sig;
  std::string out;
  spawn(*tree.root(), wait_signal(&sig, &out));
  // The task resumes inside emit, since the result is there without a step of the tree.
  sig.emit(7, "hari ");
  EXPECT_EQ(out, "hari 7");
  EXPECT_EQ(sig.connection_count(), 0u);

  Signal<> never;
  {
    Node* owner = tree.root()->make_child<Node>("Owner");
    spawn(*owner, outer_awaits_inner(&never));
    // Spawning ran both coroutines up to the wait, so the connection exists before any frame.
    EXPECT_EQ(never.connection_count(), 1u);
    owner->queue_free();
    tree.step(FRAME);
  }
  // The inner task went with the outer one, and took its connection along.
  EXPECT_EQ(never.connection_count(), 0u);
  EXPECT_EQ(live_task_count(), 0u);
}

TEST(Task, NextFrameResumesOncePerFrame) {
  SceneTree tree;
  std::vector<uint64_t> frames;
  // Moves the frame counter to 1 before the spawn, so the three waits end in frames 2, 3 and 4;
  // the two steps left over add nothing.
  tree.step(FRAME);
  spawn(*tree.root(), count_frames(&frames));
  tree.run_for(5 * FRAME, FRAME);
  EXPECT_EQ(frames, (std::vector<uint64_t>{2, 3, 4}));
}

TEST(Task, GameTimeWaitsAndTweensScaleRealTimeWaitsDoNot) {
  SceneTree tree;
  // The scale is shared by the whole program, so it must go back to 1.0 before the test ends, or
  // later tests would run at the wrong speed.
  Engine::time_scale = 1.7;
  double game_wait = -1, real_wait = -1, tween_done = -1;
  float value = 0;
  spawn(*tree.root(), mark_after(1.7, {}, &game_wait));
  spawn(*tree.root(), mark_after(1.0, {.real_time = true}, &real_wait));
  Tween* tw = tree.create_tween(tree.root());
  tw->tween_property<float>([&] { return value; }, [&](const float& v) { value = v; }, 10.0f, 1.7);
  spawn(*tree.root(), await_tween(tw, &tween_done));
  tree.run_for(2.0, FRAME);
  Engine::time_scale = 1.0;
  // 1.7 s of game time pass in 1 s of real time, as do the tween's 1.7 s.
  EXPECT_NEAR(game_wait, 1.0, 2 * FRAME);
  EXPECT_NEAR(real_wait, 1.0, 2 * FRAME);
  EXPECT_NEAR(tween_done, 1.0, 2 * FRAME);
  EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST(Task, PausedTreeHoldsGameWaitsUnlessAskedOtherwise) {
  SceneTree tree;
  // A value of -1 means not resumed yet, which the check on held relies on.
  double held = -1, runs = -1;
  spawn(*tree.root(), mark_after(0.5, {}, &held));
  spawn(*tree.root(), mark_after(0.5, {.while_paused = true}, &runs));
  tree.set_pause(true);
  tree.run_for(1.0, FRAME);
  EXPECT_LT(held, 0);
  EXPECT_GT(runs, 0);
  tree.set_pause(false);
  tree.run_for(0.6, FRAME);
  // Real time also runs during the pause: 1.0 s paused plus the 0.5 s wait gives 1.5 s, within two
  // frames.
  EXPECT_NEAR(held, 1.5, 2 * FRAME);
}
