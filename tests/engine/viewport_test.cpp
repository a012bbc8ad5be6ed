/*
 * Draws small scene trees through Viewport into a RecordingCanvas and compares the result as text,
 * or as the order in which boxes drew themselves. The fixture owns the tree, viewport and canvas;
 * a test builds nodes below the root and then calls draw() or draw_order(). The Camera2D tests at
 * the end cover the view's centre, smoothing and the choice of the active camera. The expected
 * texts hold whole frames, so they also fix when canvas state is set and reset.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/camera2d.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/canvas_modulate.hpp"
#include "engine/node2d.hpp"
#include "engine/recording_canvas.hpp"
#include "engine/scene_tree.hpp"
#include "engine/viewport.hpp"

using namespace eng;

namespace {

// Draws a unit square and notes its name in the draw log.
class Box : public Node2D {
 public:
  // The log is optional and not owned. Boxes without one are checked through the canvas commands
  // instead.
  Box(std::string name, std::vector<std::string>* log = nullptr, Vector2 position = {})
      : Node2D(std::move(name)), _log(log) {
    set_position(position);
  }

 protected:
  // The rectangle sits at the box's own origin, so a box's place in a dump shows only in the
  // transform pushed around it.
  void _draw(Canvas& canvas) override {
    if (_log) _log->push_back(name());
    canvas.draw_rect({0, 0, 1, 1}, Canvas::WHITE);
  }

 private:
  std::vector<std::string>* _log;
};

// A box that clips what is below it, as a Control with clip_contents does.
class Clipper : public Box {
 public:
  Clipper(std::string name, Vector2 position, CanvasClip clip)
      : Box(std::move(name), nullptr, position), _clip(clip) {}

 protected:
  // Applies to the descendants only; the box's own square is drawn outside this clip.
  std::optional<CanvasClip> _children_clip() const override { return _clip; }

 private:
  CanvasClip _clip;
};

// The order of the members matters: the viewport is built from the tree and the root pointer is
// read from it, so the tree must come before both.
class ViewportTest : public testing::Test {
 protected:
  // One frame's commands, one per line.
  std::string draw() {
    canvas.clear_commands();
    viewport.draw(canvas);
    return canvas.dump();
  }
  std::vector<std::string> draw_order() {
    // Emptied for each call, so a test can draw several frames and compare each one by itself.
    log.clear();
    draw();
    return log;
  }

  std::vector<std::string> log;  // outlives the tree
  SceneTree tree;
  Viewport viewport{tree};
  RecordingCanvas canvas;
  Node* root = tree.root();
};

}  // namespace

TEST_F(ViewportTest, DrawOrderIsLayerThenZThenTreeOrder) {
  root->make_child<Box>("A", &log);
  auto* b = root->make_child<Box>("B", &log);
  b->set_z_index(1);
  b->make_child<Box>("C", &log)->set_z_index(-2);  // relative: -1 in all
  root->make_child<Box>("D", &log);
  auto* top = root->make_child<CanvasLayer>();
  top->set_layer(2);
  top->make_child<Box>("F", &log);
  auto* under = root->make_child<CanvasLayer>();
  under->set_layer(-1);
  under->make_child<Box>("E", &log);
  auto* hud = root->make_child<CanvasLayer>();  // layer 1
  // Layers nested below this box are sorted by their own number, not by that of the layer they sit
  // in: H stays in 1, while W0 goes down to 0.
  auto* g = hud->make_child<Box>("G", &log);
  g->make_child<CanvasLayer>()->make_child<Box>("H", &log);  // a nested layer 1...
  auto* world_level = g->make_child<CanvasLayer>();
  world_level->set_layer(0);
  world_level->make_child<Box>("W0", &log);  // ...and a layer 0 one, drawn after the world
  root->make_child<CanvasLayer>()->make_child<Box>("I", &log);  // layer 1 again, later

  EXPECT_EQ(draw_order(),
            (std::vector<std::string>{"E", "C", "A", "D", "B", "W0", "G", "H", "I", "F"}));
  // The ten boxes; the layers themselves are not counted.
  EXPECT_EQ(viewport.drawn_item_count(), 10u);
}

TEST_F(ViewportTest, HiddenItemsHideTheirItemsButNotTheOverlayLayersBelowThem) {
  auto* hidden = root->make_child<Box>("Hidden", &log);
  hidden->make_child<Box>("Child", &log);
  // A plain Node has no visibility of its own, but the hiding has to reach through it to the box
  // below.
  hidden->make_child<Node>("Plain")->make_child<Box>("Grandchild", &log);
  hidden->make_child<CanvasLayer>()->make_child<Box>("InLayer", &log);
  hidden->hide();
  auto* layer = root->make_child<CanvasLayer>();
  layer->make_child<Box>("InHiddenLayer", &log);
  layer->hide();
  root->make_child<Node>("Group")->make_child<Box>("Shown", &log);

  // An overlay layer under a hidden item still shows; a hidden layer hides its own items.
  EXPECT_EQ(draw_order(), (std::vector<std::string>{"Shown", "InLayer"}));
  hidden->show();
  layer->show();
  // Showing both again restores tree order: the two overlay layers share a number, so the one that
  // comes first in the tree draws first.
  EXPECT_EQ(draw_order(), (std::vector<std::string>{"Hidden", "Child", "Grandchild", "Shown",
                                                    "InLayer", "InHiddenLayer"}));
}

TEST_F(ViewportTest, ChildrenInAPictureAreLeftOutAndPaintedOnAskFromTheItemsOrigin) {
  auto* group = root->make_child<Box>("Group", &log, Vector2{100, 50});
  group->set_modulate({1, 1, 1, 0.5f});
  group->make_child<Box>("Cell", &log, Vector2{3, 4});
  group->make_child<CanvasLayer>()->make_child<Box>("Overlay", &log);
  // Takes Cell out of the frame's own draw list, so it appears only when paint_children() is
  // called.
  group->set_children_in_picture(true);
  group->set_draw_callback([&](Canvas& c) {
    log.push_back("paint");
    // Runs while the viewport is in the middle of drawing the frame, so the nested painting must
    // not disturb the list being walked.
    viewport.paint_children(c, *group);
  });

  // The group draws itself and paints its children from its origin, under the canvas's modulate
  // at the call (here the group's own). The overlay layer stands apart and still shows once.
  EXPECT_EQ(draw_order(), (std::vector<std::string>{"Group", "paint", "Cell", "Overlay"}));
  const std::string frame = draw();
  // The origin is (3, 4), Cell's place within the group, and not (103, 54), its place in the
  // world.
  EXPECT_NE(frame.find("push_transform origin=(3, 4)\nrect (0, 0, 1, 1) #ffffffff"), std::string::npos) << frame;
  // A reset to white just before Cell would lose the half alpha that the group had set on the
  // canvas.
  EXPECT_EQ(frame.find("modulate #ffffffff\npush_transform origin=(3, 4)"), std::string::npos) << frame;
  // Group and Overlay make two; the painted Cell does not count.
  EXPECT_EQ(viewport.drawn_item_count(), 2u) << "the frame's own list comes back after painting";
}

TEST_F(ViewportTest, ModulateMultipliesDownSelfModulateAndBlendStayOnTheItem) {
  auto* parent = root->make_child<Box>("Parent");
  parent->set_modulate({1, 1, 1, 0.5f});
  // Tints the parent's own square only. The child's expected colour still has its green and blue.
  parent->set_self_modulate({1, 0, 0, 1});
  parent->set_blend_mode(BlendMode::ADD);
  parent->make_child<Box>("Child", nullptr, Vector2{10, 0});
  root->make_child<Box>("After", nullptr, Vector2{20, 0});
  canvas.set_modulate({0.5f, 0.5f, 0.5f, 1});  // a fade the window applies on top

  // Colours multiply per channel, and a half is written as 80. Parent: canvas 0.5 times self (1,
  // 0, 0), with alpha 0.5, gives 80000080. Child: the same without the self tint gives 80808080.
  // After: only the canvas's fade, 808080ff. State is written only when it changes, so the last
  // box has no blend line, and the frame ends on the modulate it started with.
  EXPECT_EQ(draw(),
            "modulate #80000080\n"
            "blend add\n"
            "push_transform origin=(0, 0)\n"
            "rect (0, 0, 1, 1) #ffffffff\n"
            "pop_transform\n"
            "modulate #80808080\n"
            "blend mix\n"
            "push_transform origin=(10, 0)\n"
            "rect (0, 0, 1, 1) #ffffffff\n"
            "pop_transform\n"
            "modulate #808080ff\n"
            "push_transform origin=(20, 0)\n"
            "rect (0, 0, 1, 1) #ffffffff\n"
            "pop_transform\n");
}

TEST_F(ViewportTest, TopLevelItemKeepsModulateAndZButNotPlacement) {
  auto* parent = root->make_child<Box>("Parent", nullptr, Vector2{100, 0});
  parent->set_modulate({1, 1, 1, 0.5f});
  parent->set_z_index(2);
  auto* mist = parent->make_child<Box>("Mist", nullptr, Vector2{5, 5});
  // Mist lands at (5, 5), not (105, 5). It still inherits z 2, which puts it after Ground with z
  // 1, and the half alpha, which is why no modulate line stands between it and its parent.
  mist->set_top_level(true);
  root->make_child<Box>("Ground", nullptr, Vector2{0, 9})->set_z_index(1);

  EXPECT_EQ(draw(),
            "push_transform origin=(0, 9)\n"
            "rect (0, 0, 1, 1) #ffffffff\n"
            "pop_transform\n"
            "modulate #ffffff80\n"
            "push_transform origin=(100, 0)\n"
            "rect (0, 0, 1, 1) #ffffffff\n"
            "pop_transform\n"
            "push_transform origin=(5, 5)\n"
            "rect (0, 0, 1, 1) #ffffffff\n"
            "pop_transform\n"
            "modulate #ffffffff\n");
}

TEST_F(ViewportTest, CanvasModulateTintsTheWorldButNotOverlayLayers) {
  auto* off = root->make_child<CanvasModulate>();
  off->set_color({0, 0, 0});
  // Comes first in the tree, so if hidden ones counted, its black would win over the grey below.
  off->hide();  // hidden: not the world's tint
  root->make_child<CanvasModulate>()->set_color({0.5f, 0.5f, 0.5f});
  root->make_child<CanvasModulate>()->set_color({0, 0, 0});  // a second one does nothing
  root->make_child<Box>("World", nullptr, Vector2{1, 0});
  auto* overlay = root->make_child<CanvasLayer>();
  overlay->make_child<Box>("Overlay", nullptr, Vector2{3, 0});
  overlay->make_child<CanvasModulate>()->set_color({0, 0, 0});  // outside the world: nothing
  auto* level0 = root->make_child<CanvasLayer>();
  // A layer numbered 0 shares the world's tint: no modulate line separates its box from the
  // world's, and the reset to white comes only before the overlay.
  level0->set_layer(0);
  level0->make_child<Box>("Level0", nullptr, Vector2{2, 0});

  EXPECT_EQ(draw(),
            "modulate #808080ff\n"
            "push_transform origin=(1, 0)\n"
            "rect (0, 0, 1, 1) #ffffffff\n"
            "pop_transform\n"
            "push_transform origin=(2, 0)\n"
            "rect (0, 0, 1, 1) #ffffffff\n"
            "pop_transform\n"
            "modulate #ffffffff\n"
            "push_transform origin=(3, 0)\n"
            "rect (0, 0, 1, 1) #ffffffff\n"
            "pop_transform\n");
}

// A point p is shown at (p - centre) * zoom + half the size. With the centre at (500, 300), zoom 2
// and size 200 by 100, the player lands at (100, 50) and the tree, 10 to the right, at (120, 50).
TEST_F(ViewportTest, CameraViewMovesTheWorldAndFollowingLayersOnly) {
  viewport.set_size({200, 100});
  auto* player = root->make_child<Box>("Player", nullptr, Vector2{500, 300});
  // The camera has no offset from the player, so the player's position is the centre of the view.
  player->make_child<Camera2D>()->set_zoom({2, 2});
  root->make_child<Box>("Tree", nullptr, Vector2{510, 300});
  root->make_child<CanvasLayer>()->make_child<Box>("Hud", nullptr, Vector2{5, 5});
  auto* glow = root->make_child<CanvasLayer>();
  glow->set_layer(2);
  // Gives this layer the world's transform, so Firefly matches Tree exactly, while Hud stays at
  // its plain (5, 5).
  glow->set_follow_viewport(true);
  glow->make_child<Box>("Firefly", nullptr, Vector2{510, 300});

  EXPECT_EQ(draw(),
            "push_transform origin=(100, 50) scale=(2, 2)\n"
            "rect (0, 0, 1, 1) #ffffffff\n"
            "pop_transform\n"
            "push_transform origin=(120, 50) scale=(2, 2)\n"
            "rect (0, 0, 1, 1) #ffffffff\n"
            "pop_transform\n"
            "push_transform origin=(5, 5)\n"
            "rect (0, 0, 1, 1) #ffffffff\n"
            "pop_transform\n"
            "push_transform origin=(120, 50) scale=(2, 2)\n"
            "rect (0, 0, 1, 1) #ffffffff\n"
            "pop_transform\n");
}

TEST_F(ViewportTest, ClipsWrapDescendantsWhateverTheirDrawOrder) {
  // The rectangle is in the panel's own coordinates. The dump therefore pushes the panel's
  // transform around push_clip and pops it at once, leaving the clip open for the descendants.
  auto* panel = root->make_child<Clipper>("Panel", Vector2{10, 10}, CanvasClip{{0, 0, 50, 20}});
  auto* inner =
      panel->make_child<Clipper>("Inner", Vector2{3, 3}, CanvasClip{{0, 0, 10, 10}, 3.0f});
  inner->make_child<Box>("Icon");
  // Drawn after Sibling, which is outside the panel. The open clips must be closed for Sibling and
  // the panel's opened again for this box, but not Inner's, which is no ancestor of it.
  panel->make_child<Box>("Raised", nullptr, Vector2{2, 2})->set_z_index(5);
  root->make_child<Box>("Sibling")->set_z_index(1);

  EXPECT_EQ(draw(),
            "push_transform origin=(10, 10)\n"  // the panel itself is not clipped
            "rect (0, 0, 1, 1) #ffffffff\n"
            "pop_transform\n"
            "push_transform origin=(10, 10)\n"
            "push_clip (0, 0, 50, 20)\n"
            "pop_transform\n"
            "push_transform origin=(13, 13)\n"
            "rect (0, 0, 1, 1) #ffffffff\n"
            "pop_transform\n"
            "push_transform origin=(13, 13)\n"
            "push_clip (0, 0, 10, 10) radius=3\n"
            "pop_transform\n"
            "push_transform origin=(13, 13)\n"
            "rect (0, 0, 1, 1) #ffffffff\n"
            "pop_transform\n"
            "pop_clip\n"
            "pop_clip\n"
            "push_transform origin=(0, 0)\n"
            "rect (0, 0, 1, 1) #ffffffff\n"
            "pop_transform\n"
            "push_transform origin=(10, 10)\n"  // the raised child comes back inside its clip
            "push_clip (0, 0, 50, 20)\n"
            "pop_transform\n"
            "push_transform origin=(12, 12)\n"
            "rect (0, 0, 1, 1) #ffffffff\n"
            "pop_transform\n"
            "pop_clip\n");
}

// The centre is kept half a view away from each limit, where half a view is (100, 50) divided by
// the zoom. At the bottom right, 1000 - 100 and 500 - 50 give (900, 450); at zoom 2 the top left
// allows (50, 25). If the limits are narrower than the view, as with 150 against 200, no such
// place exists and the centre goes midway, to 75.
TEST(Camera2D, ScreenCentreStaysInsideTheLimits) {
  const Vector2 view{200, 100};
  struct Case {
    const char* what;
    Vector2 position, offset, zoom;
    int right;
    Vector2 centre;
  } cases[] = {
      {"inside", {500, 250}, {}, {1, 1}, 1000, {500, 250}},
      {"top-left corner", {20, 10}, {}, {1, 1}, 1000, {100, 50}},
      {"bottom-right corner", {990, 490}, {}, {1, 1}, 1000, {900, 450}},
      {"offset added", {500, 250}, {30, -20}, {1, 1}, 1000, {530, 230}},
      {"zoom shrinks the view", {20, 10}, {}, {2, 2}, 1000, {50, 25}},
      {"limits narrower than the view", {20, 10}, {}, {1, 1}, 150, {75, 50}},
  };
  for (const Case& c : cases) {
    // A new camera for each row, used without a scene tree, so its position is also its place in
    // the world.
    Camera2D cam;
    cam.set_position(c.position);
    cam.set_offset(c.offset);
    cam.set_zoom(c.zoom);
    cam.set_limit_left(0);
    cam.set_limit_top(0);
    cam.set_limit_right(c.right);
    cam.set_limit_bottom(500);
    EXPECT_EQ(cam.screen_center_position(view), c.centre) << c.what;
  }
}

TEST(Camera2D, SmoothingEasesTowardTheTargetAndResetJumps) {
  SceneTree tree;
  auto* player = tree.root()->make_child<Node2D>();
  player->set_position({100, 0});
  auto* cam = player->make_child<Camera2D>();
  cam->set_position_smoothing_enabled(true);
  cam->set_position_smoothing_speed(5);
  tree.step(0.1);
  EXPECT_EQ(cam->get_screen_center_position(), Vector2(100, 0));  // starts where it is

  player->set_position({200, 0});
  tree.step(0.1);  // half of the remaining distance at 5 per second
  // 0.1 s at speed 5 covers 0.5 of the 100 that remain: 100 + 50 = 150.
  EXPECT_NEAR(cam->get_screen_center_position().x, 150, 0.01);
  // Takes effect at once, without another step.
  cam->reset_smoothing();
  EXPECT_EQ(cam->get_screen_center_position(), Vector2(200, 0));

  // The returned owner keeps the player and its camera alive while they are outside the tree, so
  // the raw pointers stay usable.
  auto moved = tree.root()->remove_child(player);
  player->set_position({900, 0});
  tree.root()->add_child(std::move(moved));
  tree.step(0.1);  // placed anew: no easing from where it was
  // Easing would have given 200 + 0.5 * 700 = 550 instead.
  EXPECT_EQ(cam->get_screen_center_position(), Vector2(900, 0));
}

// Disabling or removing the current camera falls back to the enabled one made current before it,
// so the order of the make_current() calls has to be remembered, not just the latest.
TEST(Camera2D, LastMadeCurrentAmongEnabledCamerasIsActive) {
  SceneTree tree;
  Viewport viewport(tree);
  EXPECT_EQ(viewport.camera(), nullptr);
  auto* a = tree.root()->make_child<Camera2D>("A");
  auto* b = tree.root()->make_child<Camera2D>("B");
  EXPECT_EQ(viewport.camera(), a);  // none made current: the first in tree order
  b->make_current();
  EXPECT_TRUE(b->is_current());
  a->make_current();
  EXPECT_EQ(viewport.camera(), a);
  a->set_enabled(false);
  EXPECT_EQ(viewport.camera(), b);
  a->set_enabled(true);
  // Holds the removed camera until the test ends. It is enabled and was made current last, but
  // outside the tree it must not be chosen.
  auto gone = tree.root()->remove_child(a);
  EXPECT_EQ(viewport.camera(), b);
  b->set_enabled(false);
  EXPECT_EQ(viewport.camera(), nullptr);
  // Without a camera the world is drawn untransformed.
  EXPECT_EQ(viewport.canvas_transform(), Transform2D());
}
