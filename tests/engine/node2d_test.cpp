/*
 * Checks how canvas nodes combine their placement, visibility and z index with those of their
 * ancestors, and which draw commands sprites produce. The nodes belong to a SceneTree and the
 * tests hold plain pointers to them. Plain nodes pass these chains through, while a CanvasLayer
 * starts them afresh. Sprites are drawn through a Viewport with a headless render context into a
 * RecordingCanvas, so pictures are compared as lines of text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/canvas_layer.hpp"
#include "engine/image.hpp"
#include "engine/log.hpp"
#include "engine/node2d.hpp"
#include "engine/recording_canvas.hpp"
#include "engine/render_context.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite2d.hpp"
#include "engine/texture.hpp"
#include "engine/tween.hpp"
#include "engine/viewport.hpp"
#include "support/temp_data_root.hpp"

using namespace eng;

namespace {

// Pi radians, so HALF_TURN / 2 is a quarter turn.
constexpr float HALF_TURN = std::numbers::pi_v<float>;

// Compares by distance because rotation goes through float sines and cosines, which leave tiny
// remainders where the exact result is 0. Returning an AssertionResult lets a failure print both
// points.
testing::AssertionResult near(Vector2 actual, Vector2 expected) {
  if (actual.distance_to(expected) < 1e-3f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") != ("
                                     << expected.x << ", " << expected.y << ")";
}

// The command lines of one draw that start with prefix.
std::vector<std::string> drawn(Viewport& viewport, std::string_view prefix) {
  // Each call draws the viewport once into a new canvas, so calling it twice stands for two frames
  // and nothing is left over from the first.
  RecordingCanvas canvas;
  viewport.draw(canvas);
  std::vector<std::string> out;
  for (const std::string& line : canvas.commands()) {
    if (line.starts_with(prefix)) out.push_back(line);
  }
  return out;
}

}  // namespace

TEST(Node2D, GlobalPlacementFollowsTheCanvasChain) {
  SceneTree tree;
  auto* parent = tree.root()->make_child<Node2D>("Parent");
  parent->set_position({100, 50});
  parent->set_rotation(HALF_TURN / 2);  // x now points down the screen
  parent->set_scale({2, 2});
  Node* group = parent->make_child<Node>("Group");  // plain nodes pass the chain through
  auto* child = group->make_child<Node2D>("Child");
  child->set_position({10, 0});
  auto* top = group->make_child<Node2D>("Top");
  top->set_top_level(true);
  top->set_position({5, 5});
  // Neither the layer's offset of 300 nor the parent's scale and rotation shows up in the global
  // position of a node below it.
  auto* layer = parent->make_child<CanvasLayer>("Layer");
  layer->set_offset({300, 0});
  auto* in_layer = layer->make_child<Node2D>("InLayer");
  in_layer->set_position({7, 0});

  // The child's (10, 0) is scaled to (20, 0), turned a quarter to (0, 20) and moved by (100, 50),
  // which gives (100, 70).
  EXPECT_TRUE(near(child->global_position(), {100, 70}));
  EXPECT_TRUE(near(top->global_position(), {5, 5}));         // ignores its parents
  EXPECT_TRUE(near(in_layer->global_position(), {7, 0}));    // in its layer's coordinates
  EXPECT_TRUE(near(child->to_local(child->to_global({3, -4})), {3, -4}));

  // Runs the chain backwards: (0, 0) less (100, 50) is (-100, -50), turned back it is (-50, 100),
  // and divided by the scale 2 it is (-25, 50).
  child->set_global_position({0, 0});
  EXPECT_TRUE(near(child->position(), {-25, 50}));
  EXPECT_TRUE(near(child->global_position(), {0, 0}));
  parent->translate({10, 0});  // moving an ancestor moves the child at once
  EXPECT_TRUE(near(child->global_position(), {10, 0}));
  top->set_global_position({1, 2});
  EXPECT_TRUE(near(top->position(), {1, 2}));
}

TEST(Node2D, TweensDrivePlacementAndColourThroughTheirAccessors) {
  SceneTree tree;
  auto* node = tree.root()->make_child<Node2D>();
  Tween* tw = tree.create_tween(node);
  // The tween reads and writes through the getter and setter given here, so whatever set_position
  // does besides storing the value also happens on each step. parallel() makes the next tween run
  // beside this one instead of after it.
  tw->tween_property(node, &Node2D::position, &Node2D::set_position, Vector2(100, 0), 0.5);
  tw->parallel().tween_property(node, &Node2D::scale, &Node2D::set_scale, Vector2(2, 2), 0.5);
  // The modulate accessors belong to CanvasItem, so the node is passed as one too and the object
  // and both member pointers name the same class.
  auto* item = static_cast<CanvasItem*>(node);
  tw->parallel().tween_property(item, &CanvasItem::modulate, &CanvasItem::set_modulate,
                                Color(1, 1, 1, 0), 0.5);
  // Runs for twice the tween length, so the exact comparisons below look at the end values and not
  // at a point on the way.
  tree.run_for(1.0);
  EXPECT_EQ(node->position(), Vector2(100, 0));
  // The point (1, 0) is scaled to 2 and moved by 100, so 102 needs both the new scale and the new
  // position.
  EXPECT_TRUE(near(node->to_global({1, 0}), {102, 0}));  // the cached local transform kept up
  EXPECT_EQ(node->modulate().a, 0.0f);
}

TEST(CanvasItem, VisibilityInTreeLooksThroughAncestorsUpToTheLayer) {
  SceneTree tree;
  auto* hidden = tree.root()->make_child<Node2D>("Hidden");
  Node* plain = hidden->make_child<Node>("Plain");
  auto* under_hidden = plain->make_child<Node2D>("UnderHidden");
  auto* layer_below_hidden = hidden->make_child<CanvasLayer>()->make_child<Node2D>();
  auto* hidden_layer = tree.root()->make_child<CanvasLayer>();
  auto* in_hidden_layer = hidden_layer->make_child<Node2D>();
  auto* shown = tree.root()->make_child<Node2D>("Shown");
  int changes = 0;
  hidden->visibility_changed.connect([&] { ++changes; });
  // Hiding twice must raise the signal once, since the second call changes nothing; the counter is
  // checked after the table.
  hidden->hide();
  hidden->hide();
  hidden_layer->hide();
  // Never added to a tree, so it does not count as visible in one, although nobody has hidden it.
  Node2D outside;

  struct Case {
    const char* what;
    const CanvasItem* item;
    bool visible;
  } cases[] = {
      {"hidden itself", hidden, false},
      {"below a hidden item, through a plain node", under_hidden, false},
      {"in an overlay layer below a hidden item", layer_below_hidden, true},
      {"in a hidden layer", in_hidden_layer, false},
      {"visible chain", shown, true},
      {"outside any tree", &outside, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.item->is_visible_in_tree(), c.visible) << c.what;
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(under_hidden->is_visible());  // its own flag is untouched
}

// Each row sums z indices up the ancestors until an absolute item or a layer ends the walk. The
// relative node gives 2 + 3 = 5, and the one below the absolute item gives 10 + 1 = 11 without the
// outer 2.
TEST(CanvasItem, AbsoluteZAddsUpRelativeIndices) {
  SceneTree tree;
  auto* a = tree.root()->make_child<Node2D>();
  a->set_z_index(2);
  auto* relative = a->make_child<Node2D>();
  relative->set_z_index(3);
  auto* absolute = a->make_child<Node2D>();
  absolute->set_z_index(10);
  absolute->set_z_as_relative(false);
  auto* below_absolute = absolute->make_child<Node2D>();
  below_absolute->set_z_index(1);
  auto* high = a->make_child<Node2D>();
  // Already at the limit by itself, so the parent's 2 would push the sum over it. This tests the
  // clamp on the sum, while 9999 further down goes through the setter.
  high->set_z_index(CanvasItem::Z_MAX);
  auto* in_layer = a->make_child<CanvasLayer>()->make_child<Node2D>();
  in_layer->set_z_index(1);
  auto* clamped = tree.root()->make_child<Node2D>();
  clamped->set_z_index(9999);

  struct Case {
    const char* what;
    const CanvasItem* item;
    int z;
  } cases[] = {
      {"relative adds the parent's", relative, 5},
      {"absolute ignores the parent's", absolute, 10},
      {"relative to an absolute parent", below_absolute, 11},
      {"sum clamped", high, CanvasItem::Z_MAX},
      {"a layer starts again at 0", in_layer, 1},
      {"setter clamps", clamped, CanvasItem::Z_MAX},
  };
  for (const Case& c : cases) EXPECT_EQ(c.item->absolute_z_index(), c.z) << c.what;
}

// The viewport is built from tree and context, so both must stay declared before it: members are
// constructed in this order and destroyed in reverse.
class Sprite2DTest : public testing::Test {
 protected:
  std::unique_ptr<RenderContext> context = RenderContext::create_headless(8, 8);
  SceneTree tree;
  Viewport viewport{tree, context.get()};
};

TEST_F(Sprite2DTest, DrawsTheChosenPartOfItsTexture) {
  ASSERT_TRUE(context);
  // A texture made from an image has no path and is recorded by its size, <32x16>, while one
  // loaded from a file is recorded by its path in quotes.
  std::unique_ptr<Texture> texture = context->create_texture(Image::create(32, 16));
  ASSERT_TRUE(texture);
  struct Case {
    const char* what;
    std::function<void(Sprite2D&)> setup;
    const char* line;
  } cases[] = {
      {"centred", [](Sprite2D&) {}, "texture <32x16> (-16, -8, 32, 16)"},
      {"corner at the node, offset",
       [](Sprite2D& s) {
         s.set_centered(false);
         s.set_offset({4, 2});
       },
       "texture <32x16> (4, 2, 32, 16)"},
      {"flipped",
       [](Sprite2D& s) {
         s.set_flip_h(true);
         s.set_flip_v(true);
       },
       "texture <32x16> (-16, -8, 32, 16) flip_h flip_v"},
      {"region",
       [](Sprite2D& s) {
         s.set_region_enabled(true);
         // The drawn size follows the region and not the whole texture, so centring 16 by 16 gives
         // the corner (-8, -8).
         s.set_region_rect({8, 0, 16, 16});
       },
       "texture <32x16> (-8, -8, 16, 16) src=(8, 0, 16, 16)"},
      {"grid frame",
       [](Sprite2D& s) {
         // Two columns and two rows split 32 by 16 into frames of 16 by 8. Frame 3 is column 1 of
         // row 1, so its source starts at (16, 8).
         s.set_hframes(2);
         s.set_vframes(2);
         s.set_frame(3);
       },
       "texture <32x16> (-8, -4, 16, 8) src=(16, 8, 16, 8)"},
      {"grid inside a region, frame clamped",
       [](Sprite2D& s) {
         s.set_region_enabled(true);
         // The grid divides the region, not the texture: two columns of 32 by 8 give frames of 16
         // by 8. Frame 7 is clamped to the last one, 1, whose source is x = 0 + 16 and y = 8,
         // counted from the region's corner.
         s.set_region_rect({0, 8, 32, 8});
         s.set_hframes(2);
         s.set_frame(7);
       },
       "texture <32x16> (-8, -4, 16, 8) src=(16, 8, 16, 8)"},
  };
  for (const Case& c : cases) {
    auto* sprite = tree.root()->make_child<Sprite2D>();
    sprite->set_texture(texture.get());
    c.setup(*sprite);
    EXPECT_EQ(drawn(viewport, "texture"), std::vector<std::string>{c.line}) << c.what;
    // remove_child hands over ownership and reset() destroys the sprite at once. Without this the
    // next row would draw the earlier sprites too and find more than one line.
    tree.root()->remove_child(sprite).reset();
  }
}

TEST_F(Sprite2DTest, TexturePathLoadsOnceARenderContextIsThere) {
  test_support::TempDataRoot data;
  ASSERT_TRUE(Image::create(4, 2).save_png(data.prepare("assets/base.png").string()));
  // Without a render context the path is only remembered: the rectangle is empty and nothing is
  // drawn. Setting a context later is enough to load it, with no second set_texture_path.
  viewport.set_render_context(nullptr);
  auto* map = tree.root()->make_child<Node2D>();
  map->set_scale({2, 2});
  auto* base = map->make_child<Sprite2D>("BaseMap");
  base->set_texture_path("assets/base.png");
  base->set_centered(false);
  EXPECT_EQ(base->get_rect(), Rect2());
  EXPECT_TRUE(drawn(viewport, "texture").empty());

  viewport.set_render_context(context.get());
  EXPECT_EQ(base->get_rect(), Rect2(0, 0, 4, 2));
  EXPECT_EQ(drawn(viewport, "texture"),
            std::vector<std::string>{"texture \"assets/base.png\" (0, 0, 4, 2)"});
  // The rectangle ends at (4, 2), and the parent's scale of 2 makes that (8, 4).
  EXPECT_TRUE(near(base->to_global(base->get_rect().end()), {8, 4}));  // the map's extent

  log::Capture capture;
  base->set_texture_path("assets/missing.png");
  // Drawing twice checks that a file that failed to load is reported once and not on every frame.
  // The empty result also shows that the earlier texture is no longer drawn.
  EXPECT_TRUE(drawn(viewport, "texture").empty());
  EXPECT_TRUE(drawn(viewport, "texture").empty());
  EXPECT_EQ(capture.count(log::Level::WARNING), 1u);
  EXPECT_TRUE(capture.contains("assets/missing.png"));
}
