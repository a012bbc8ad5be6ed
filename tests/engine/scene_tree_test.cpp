/*
 * Checks the life of nodes in a SceneTree: callback order, lookups, pausing, deferred work,
 * changes during a frame, scene swaps and fixed physics steps. Most tests use a node that writes
 * its callbacks into a log, step the tree by hand and compare the log line by line. The log is
 * declared before the tree because nodes still write to it while the tree is destroyed. Building
 * the nodes logs too, so tests clear the log before the part they measure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/deferred.hpp"
#include "engine/engine.hpp"
#include "engine/scene_registry.hpp"
#include "engine/scene_tree.hpp"

using namespace eng;

namespace {
// Records its callbacks into a shared log.
class Probe : public Node {
 public:
  Probe(std::string name, std::vector<std::string>* log) : Node(std::move(name)), _log(log) {}
  // Hooks that let a test act from inside a callback. They run after the log line is written, so
  // whatever they cause appears below it.
  std::function<void(Probe*)> on_process;
  std::function<void(Probe*)> on_ready;

 protected:
  void _enter_tree() override { _log->push_back("enter " + name()); }
  void _ready() override {
    _log->push_back("ready " + name());
    if (on_ready) on_ready(this);
  }
  void _exit_tree() override { _log->push_back("exit " + name()); }
  void _process(double) override {
    _log->push_back("process " + name());
    if (on_process) on_process(this);
  }
  // Counted, not logged, so that the expected logs do not depend on how many physics steps a frame
  // takes.
  void _physics_process(double) override { ++physics_steps; }

 public:
  int physics_steps = 0;

 private:
  std::vector<std::string>* _log;
};
}  // namespace

// Entering goes parent first and ready children first, so a node can rely on its children in
// _ready. Exits run in the exact reverse of the enter order.
TEST(SceneTree, CallbackOrderEnterTopDownReadyAndExitBottomUp) {
  std::vector<std::string> log;  // outlives the tree, whose teardown logs exits
  SceneTree tree;
  auto a = std::make_unique<Probe>("A", &log);
  // make_child returns the new child, so the chained call puts C under B, while D becomes a second
  // child of A.
  a->make_child<Probe>("B", &log)->make_child<Probe>("C", &log);
  a->make_child<Probe>("D", &log);
  Node* added = tree.root()->add_child(std::move(a));
  EXPECT_EQ(log, (std::vector<std::string>{"enter A", "enter B", "enter C", "enter D", "ready C",
                                           "ready B", "ready D", "ready A"}));
  log.clear();
  // remove_child hands back ownership. The subtree stays alive in "gone" and can be added again
  // below.
  auto gone = tree.root()->remove_child(added);
  EXPECT_EQ(log, (std::vector<std::string>{"exit D", "exit C", "exit B", "exit A"}));
  log.clear();
  tree.root()->add_child(std::move(gone));  // re-entering does not ready again
  EXPECT_EQ(log, (std::vector<std::string>{"enter A", "enter B", "enter C", "enter D"}));
}

TEST(SceneTree, LookupsByNamePathTypeAndGroup) {
  std::vector<std::string> log;  // outlives the tree, whose teardown logs exits
  SceneTree tree;
  Node* map = tree.root()->make_child<Node>("Map");
  Node* markers = map->make_child<Node>("TitikAdegan");
  Probe* spot = markers->make_child<Probe>("TitikAcara", &log);
  Node* dup = map->make_child<Node>("TitikAdegan");  // name clash gets a suffix
  EXPECT_EQ(dup->name(), "TitikAdegan2");
  EXPECT_EQ(map->get_node("TitikAdegan/TitikAcara"), spot);
  // From the spot, the first ".." is its marker folder and the second is the map, whose child is
  // the renamed duplicate.
  EXPECT_EQ(spot->get_node("../../TitikAdegan2"), dup);
  EXPECT_EQ(spot->get_node("/root/Map"), map);
  EXPECT_EQ(map->get_node("Nope/TitikAcara"), nullptr);
  EXPECT_EQ(map->find_descendants<Probe>(), std::vector<Probe*>{spot});
  // The search starts at the parent: the spot is a Node itself but is not returned.
  EXPECT_EQ(spot->find_ancestor<Node>(), markers);

  // Joined in the opposite order to the tree, so the next check can tell tree order from joining
  // order.
  dup->add_to_group("interactable");
  spot->add_to_group("interactable");
  EXPECT_EQ(tree.get_nodes_in_group("interactable"), (std::vector<Node*>{spot, dup}));  // tree order
  // Resetting the returned pointer destroys the node, which must also take it out of the group.
  map->remove_child(dup).reset();
  EXPECT_EQ(tree.get_nodes_in_group("interactable"), std::vector<Node*>{spot});
}

TEST(SceneTree, PauseAndProcessModes) {
  std::vector<std::string> log;  // outlives the tree, whose teardown logs exits
  SceneTree tree;
  auto* world = tree.root()->make_child<Probe>("World", &log);
  auto* child = world->make_child<Probe>("Child", &log);  // inherits pausable
  auto* overlay = tree.root()->make_child<Probe>("Overlay", &log);
  overlay->set_process_mode(ProcessMode::ALWAYS);
  auto* menu = tree.root()->make_child<Probe>("Menu", &log);
  menu->set_process_mode(ProcessMode::WHEN_PAUSED);
  auto* off = tree.root()->make_child<Probe>("Off", &log);
  off->set_process(false);
  // Drops the enter and ready lines written while the nodes were built.
  log.clear();
  tree.step(1.0 / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"process World", "process Child", "process Overlay"}));
  log.clear();
  // The world is pausable and its child inherits that, so both fall silent. The WHEN_PAUSED menu
  // takes the opposite turn, and the node with processing switched off is absent from both logs.
  tree.set_pause(true);
  tree.step(1.0 / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"process Overlay", "process Menu"}));
  (void)child;
}

TEST(SceneTree, DeferredCallsRunOnceAfterProcessAndFreesAtFrameEnd) {
  std::vector<std::string> log;  // outlives the tree, whose teardown logs exits
  SceneTree tree;
  auto* a = tree.root()->make_child<Probe>("A", &log);
  auto* b = tree.root()->make_child<Probe>("B", &log);
  // Unlike the raw pointer, this reference turns false once the node is destroyed, so it can be
  // tested after the step.
  NodeRef<Probe> b_ref = b;
  a->on_process = [&](Probe*) {
    call_deferred([&] { log.push_back("deferred"); });
    b->queue_free();  // still processed this frame: freeing waits for the frame's end
  };
  log.clear();
  tree.step(1.0 / 60);
  // The deferred call runs after the process pass but before queued nodes are freed, so such a
  // call can still reach a node that is about to go.
  EXPECT_EQ(log, (std::vector<std::string>{"process A", "deferred", "exit B"}));
  EXPECT_FALSE(b_ref);
  log.clear();
  // The hook holds a raw pointer to B, which no longer exists, so it must be dropped before the
  // next step.
  a->on_process = nullptr;
  tree.step(1.0 / 60);
  EXPECT_EQ(log, std::vector<std::string>{"process A"});
}

TEST(SceneTree, NodesAddedOrFreedDuringProcessAreSafe) {
  std::vector<std::string> log;  // outlives the tree, whose teardown logs exits
  SceneTree tree;
  auto* a = tree.root()->make_child<Probe>("A", &log);
  auto* b = tree.root()->make_child<Probe>("B", &log);
  a->on_process = [&](Probe* self) {
    // Removing and destroying a later sibling at once must not leave the walk a dangling node.
    if (Node* victim = self->parent()->find_child("B")) self->parent()->remove_child(victim).reset();
    self->parent()->make_child<Probe>("New", &log);
    // Has to stay the last statement: it destroys the lambda that is running, together with its
    // captures.
    self->on_process = nullptr;
  };
  (void)b;
  log.clear();
  tree.step(1.0 / 60);
  // The new node enters and gets ready at once, but its first process call waits for the next
  // step.
  EXPECT_EQ(log, (std::vector<std::string>{"process A", "exit B", "enter New", "ready New"}));
  log.clear();
  tree.step(1.0 / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"process A", "process New"}));
}

TEST(SceneTree, ReparentKeepsTheNodeAndChangeSceneSwapsAtFrameEnd) {
  std::vector<std::string> log;  // outlives the tree, whose teardown logs exits
  SceneTree tree;
  auto* a = tree.root()->make_child<Node>("A");
  auto* b = tree.root()->make_child<Node>("B");
  auto* p = a->make_child<Probe>("P", &log);
  NodeRef<Probe> ref = p;
  // Moves the same object to the new parent, so raw pointers and references to it stay valid.
  p->reparent(b);
  EXPECT_EQ(ref.get(), p);
  EXPECT_EQ(p->parent(), b);

  SceneRegistry::register_scene("scenes/test_a", [&] { return std::make_unique<Probe>("SceneA", &log); });
  EXPECT_FALSE(tree.change_scene("scenes/missing"));
  ASSERT_TRUE(tree.change_scene("scenes/test_a"));
  // change_scene only queues the swap. The current scene is still null until a step ends, and a
  // step of zero seconds is enough for that.
  EXPECT_EQ(tree.current_scene(), nullptr);
  tree.step(0);
  ASSERT_NE(tree.current_scene(), nullptr);
  EXPECT_EQ(tree.current_scene()->name(), "SceneA");
  NodeRef<Node> first = tree.current_scene();
  ASSERT_TRUE(tree.reload_current_scene());
  tree.step(0);
  EXPECT_FALSE(first);  // the old instance is gone
  EXPECT_NE(tree.current_scene(), nullptr);
  // The registered factory captures this test's local log by reference, so it must not outlive the
  // test.
  SceneRegistry::clear();
}

TEST(SceneTree, FixedPhysicsStepsFollowRealTime) {
  std::vector<std::string> log;  // outlives the tree, whose teardown logs exits
  SceneTree tree;
  auto* p = tree.root()->make_child<Probe>("P", &log);
  for (int i = 0; i < 30; ++i) tree.step(1.0 / 30);  // one second at 30 fps
  // Each frame of 1/30 s has to hold two physics steps, which makes 60 in one second.
  EXPECT_EQ(p->physics_steps, 60);
  // Scaling time does not change the number of steps: 60 more frames give 60 more steps, while
  // game time grows by 1.7 seconds.
  Engine::time_scale = 1.7;
  for (int i = 0; i < 60; ++i) tree.step(1.0 / 60);
  // time_scale is shared by the whole process, so it goes back to 1 for later tests.
  Engine::time_scale = 1.0;
  EXPECT_EQ(p->physics_steps, 120);
  EXPECT_NEAR(tree.game_time(), 1.0 + 1.7, 1e-6);
}
