/*
 * Lays out containers and anchored controls and compares the resulting rectangles with numbers
 * worked out by hand. Tests build nodes under the root, set minimum sizes, flags and theme
 * constants, then let the layout run either through a whole step or directly through the GUI, and
 * read the rectangles back relative to the parent. Some then change a size, a flag or the
 * visibility and run the layout again to see that the change travels up and down the tree.
 * Controls freed inside a loop need a step before the next case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/box_container.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/center_container.hpp"
#include "engine/grid_container.hpp"
#include "engine/gui.hpp"
#include "engine/h_flow_container.hpp"
#include "engine/label.hpp"
#include "engine/margin_container.hpp"
#include "engine/panel_container.hpp"
#include "engine/theme.hpp"
#include "support/test_game.hpp"

using namespace eng;
using padaro_test::TestGame;

namespace {

// Rectangles are compared as text, which gives readable failures and rounds to the six decimals
// that to_string prints.
std::string str(const Rect2& r) {
  auto n = [](float v) {
    std::string s = std::to_string(v);
    // Stripping stops at the decimal point, so 100.000000 becomes "100." and then "100", not "1",
    // while 12.500000 becomes "12.5".
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  };
  return "(" + n(r.position.x) + ", " + n(r.position.y) + ", " + n(r.size.x) + ", " + n(r.size.y) + ")";
}

// Describes one child of a container. The defaults fill both axes with a stretch ratio of 1, so a
// case spells out only what differs.
struct Kid {
  Vector2 min;
  int h = Control::SIZE_FILL;
  int v = Control::SIZE_FILL;
  float ratio = 1.0f;
};

Control* add_kid(Node* parent, const Kid& k) {
  auto* c = parent->make_child<Control>();
  c->set_custom_minimum_size(k.min);
  c->set_size_flags_horizontal(k.h);
  c->set_size_flags_vertical(k.v);
  c->set_size_flags_stretch_ratio(k.ratio);
  return c;
}

class UiLayoutTest : public TestGame {
 protected:
  void TearDown() override {
    // The default theme is reached through a static call and not through the tree, so it is reset
    // here separately.
    Theme::reset_default();
    TestGame::TearDown();
  }
  // Runs the layout alone, without a frame, so nodes queued for freeing stay until the next
  // step().
  void update_layout_now() { Gui::of(tree()).update_layout(); }
  // A container placed at the top-left corner with a fixed size.
  template <class C, class... A>
  C* placed(Vector2 size, A&&... args) {
    auto* c = root()->make_child<C>(std::forward<A>(args)...);
    // The size is a wish, not a limit: a container whose minimum is larger grows beyond it, as the
    // flow container below does.
    c->set_size(size);
    return c;
  }
};

using C = Control;

// The separation applies along the box's main axis, which vertical selects.
struct BoxCase {
  const char* name;
  bool vertical;
  Vector2 size;
  int separation;
  BoxAlignment alignment;
  std::vector<Kid> kids;
  // Runs parallel to kids, so each case needs one rectangle per child, relative to the box.
  std::vector<Rect2> expected;
};

// For the ratio case, 304 - 4 leaves 300, split 1 to 2 into 100 and 200. When an equal share of
// 150 is too small for a minimum of 250, that child keeps 250 and the other gets the remaining 50.
// Without expanders the leftover goes to the alignment: 60 + 10 + 40 leaves 190 of 300, so
// centring starts at 95.
TEST_F(UiLayoutTest, BoxContainersPlaceChildrenByMinimumFlagsAndRatios) {
  const std::vector<BoxCase> cases = {
      {"minimum sizes with separation", false, {300, 40}, 4, BoxAlignment::BEGIN,
       {{{50, 10}}, {{60, 20}}},
       {{0, 0, 50, 40}, {54, 0, 60, 40}}},
      {"expand shares the rest by ratio", false, {304, 40}, 4, BoxAlignment::BEGIN,
       {{{0, 0}, C::SIZE_EXPAND_FILL}, {{0, 0}, C::SIZE_EXPAND_FILL, C::SIZE_FILL, 2}},
       {{0, 0, 100, 40}, {104, 0, 200, 40}}},
      {"expand without fill centres in its share", false, {300, 40}, 0, BoxAlignment::BEGIN,
       {{{50, 10}, C::SIZE_EXPAND | C::SIZE_SHRINK_CENTER}, {{100, 10}}},
       {{75, 0, 50, 40}, {200, 0, 100, 40}}},
      {"an expander too small for its share keeps its minimum", false, {300, 40}, 0,
       BoxAlignment::BEGIN,
       {{{250, 10}, C::SIZE_EXPAND_FILL}, {{0, 10}, C::SIZE_EXPAND_FILL}},
       {{0, 0, 250, 40}, {250, 0, 50, 40}}},
      {"centre alignment without expanders", false, {300, 40}, 10, BoxAlignment::CENTER,
       {{{60, 10}}, {{40, 10}}},
       {{95, 0, 60, 40}, {165, 0, 40, 40}}},
      {"end alignment", false, {300, 40}, 10, BoxAlignment::END,
       {{{100, 10}}, {{50, 10}}},
       {{140, 0, 100, 40}, {250, 0, 50, 40}}},
      {"alignment is ignored once something expands", false, {300, 40}, 0, BoxAlignment::END,
       {{{100, 10}}, {{50, 10}, C::SIZE_EXPAND_FILL}},
       {{0, 0, 100, 40}, {100, 0, 200, 40}}},
      {"cross axis: fill, begin, centre, end", false, {400, 100}, 0, BoxAlignment::BEGIN,
       {{{10, 20}}, {{10, 20}, C::SIZE_FILL, C::SIZE_SHRINK_BEGIN},
        {{10, 20}, C::SIZE_FILL, C::SIZE_SHRINK_CENTER}, {{10, 20}, C::SIZE_FILL, C::SIZE_SHRINK_END}},
       {{0, 0, 10, 100}, {10, 0, 10, 20}, {20, 40, 10, 20}, {30, 80, 10, 20}}},
      {"vertical box", true, {200, 300}, 5, BoxAlignment::BEGIN,
       {{{50, 30}}, {{80, 0}, C::SIZE_SHRINK_END, C::SIZE_EXPAND_FILL}},
       {{0, 0, 200, 30}, {120, 35, 80, 265}}},
  };
  for (const BoxCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    // The casts give both branches one type; pointers to the two box classes do not convert to
    // each other.
    BoxContainer* box = tc.vertical ? static_cast<BoxContainer*>(placed<VBoxContainer>(tc.size))
                                    : static_cast<BoxContainer*>(placed<HBoxContainer>(tc.size));
    box->add_theme_constant_override("separation", tc.separation);
    box->set_alignment(tc.alignment);
    std::vector<Control*> kids;
    for (const Kid& k : tc.kids) kids.push_back(add_kid(box, k));
    step();
    for (size_t i = 0; i < kids.size(); ++i) {
      EXPECT_EQ(str(kids[i]->get_rect()), str(tc.expected[i])) << "child " << i;
    }
    box->queue_free();
    // Frees the box for good, so the next case starts under an empty root.
    step();
  }
}

// Columns are 40 and 60 wide and rows 20 and 30 high, so the minimum is 40 + 4 + 60 = 104 by 20 +
// 6 + 30 = 56. Children fill their cell, which is why the first one is 20 high despite its minimum
// of 10.
TEST_F(UiLayoutTest, GridSizesColumnsAndRowsByTheirLargestChild) {
  auto* grid = placed<GridContainer>({300, 200});
  grid->set_columns(2);
  grid->add_theme_constant_override("h_separation", 4);
  grid->add_theme_constant_override("v_separation", 6);
  Control* a = add_kid(grid, {{40, 10}});
  Control* b = add_kid(grid, {{60, 20}});
  Control* c = add_kid(grid, {{30, 30}});
  update_layout_now();
  EXPECT_EQ(grid->get_combined_minimum_size(), Vector2(104, 56));
  EXPECT_EQ(str(a->get_rect()), str({0, 0, 40, 20}));
  EXPECT_EQ(str(b->get_rect()), str({44, 0, 60, 20}));
  EXPECT_EQ(str(c->get_rect()), str({0, 26, 40, 30}));

  // An expanding child widens its whole column to the rest of the width.
  b->set_size_flags_horizontal(Control::SIZE_EXPAND_FILL);
  update_layout_now();
  // The second column takes 300 - 40 - 4 = 256. No child expands vertically, so the rows keep
  // their heights although the grid is 200 high.
  EXPECT_EQ(str(b->get_rect()), str({44, 0, 256, 20}));
  EXPECT_EQ(str(c->get_rect()), str({0, 26, 40, 30}));
}

// Three independent containers share one layout pass; they are moved apart but do not affect each
// other.
TEST_F(UiLayoutTest, MarginCenterAndFlowContainers) {
  auto* margin = placed<MarginContainer>({200, 100});
  margin->add_theme_constant_override("margin_left", 10);
  margin->add_theme_constant_override("margin_top", 5);
  margin->add_theme_constant_override("margin_right", 20);
  margin->add_theme_constant_override("margin_bottom", 15);
  Control* inner = add_kid(margin, {{30, 30}});

  auto* center = placed<CenterContainer>({200, 100});
  center->set_position({0, 200});
  Control* centred = add_kid(center, {{50, 21}});

  auto* flow = placed<HFlowContainer>({100, 10});
  flow->set_position({0, 400});
  flow->add_theme_constant_override("h_separation", 4);
  flow->add_theme_constant_override("v_separation", 2);
  flow->set_alignment(BoxAlignment::CENTER);
  std::vector<Control*> cards;
  // The cards are 10, 20 and 30 high, so each line's height comes from its tallest card.
  for (int i = 0; i < 3; ++i) cards.push_back(add_kid(flow, {{40, 10 + 10 * float(i)}}));
  step();

  // The margins leave 200 - 10 - 20 = 170 by 100 - 5 - 15 = 80 for the child, and add 30 and 20 to
  // its minimum of 30 by 30.
  EXPECT_EQ(str(inner->get_rect()), str({10, 5, 170, 80}));
  EXPECT_EQ(margin->get_combined_minimum_size(), Vector2(60, 50));
  // Centring gives (100 - 21) / 2 = 39.5 vertically, which ends up on the whole pixel 39.
  EXPECT_EQ(str(centred->get_rect()), str({75, 39, 50, 21}));
  // Two cards fit on a line of 100 (40 + 4 + 40), the third wraps and is centred alone.
  EXPECT_EQ(flow->line_count(), 2);
  // The first line is 84 wide, so it starts at (100 - 84) / 2 = 8. The second line starts at 20 +
  // 2 = 22, and the two lines together need 20 + 2 + 30 = 52.
  EXPECT_EQ(str(cards[0]->get_rect()), str({8, 0, 40, 20}));
  EXPECT_EQ(str(cards[1]->get_rect()), str({52, 0, 40, 20}));
  EXPECT_EQ(str(cards[2]->get_rect()), str({30, 22, 40, 30}));
  // The flow's minimum height follows its width, and it grows to it in the same pass.
  EXPECT_EQ(flow->size(), Vector2(100, 52));
}

struct AnchorCase {
  const char* name;
  LayoutPreset preset;
  bool with_offsets;  // set_anchors_and_offsets_preset with a margin of 12
  Rect2 expected;
};

// The control's minimum is 100 by 50 in a parent of 400 by 300. At the top right with a margin of
// 12 it starts at 400 - 100 - 12 = 288; across the bottom it is 400 - 2 * 12 = 376 wide.
TEST_F(UiLayoutTest, AnchorPresetsPlaceAgainstTheParentRect) {
  const std::vector<AnchorCase> cases = {
      {"top left", LayoutPreset::TOP_LEFT, false, {0, 0, 100, 50}},
      {"full rect", LayoutPreset::FULL_RECT, false, {0, 0, 400, 300}},
      {"centre grows both ways", LayoutPreset::CENTER, false, {150, 125, 100, 50}},
      {"bottom right grows up and left", LayoutPreset::BOTTOM_RIGHT, false, {300, 250, 100, 50}},
      {"top wide", LayoutPreset::TOP_WIDE, false, {0, 0, 400, 50}},
      {"top right with margin", LayoutPreset::TOP_RIGHT, true, {288, 12, 100, 50}},
      {"bottom wide with margin", LayoutPreset::BOTTOM_WIDE, true, {12, 238, 376, 50}},
      {"centre with offsets", LayoutPreset::CENTER, true, {150, 125, 100, 50}},
      {"full rect with margin", LayoutPreset::FULL_RECT, true, {12, 12, 376, 276}},
  };
  auto* parent = placed<Control>({400, 300});
  for (const AnchorCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    auto* c = parent->make_child<Control>();
    c->set_custom_minimum_size({100, 50});
    if (tc.with_offsets) {
      c->set_anchors_and_offsets_preset(tc.preset, PresetMode::MINSIZE, 12);
    } else {
      c->set_anchors_preset(tc.preset);
    }
    update_layout_now();
    EXPECT_EQ(str(c->get_rect()), str(tc.expected));
    // The anchors hold when the parent is resized.
    parent->set_size({800, 600});
    update_layout_now();
    // The expected rectangle after the resize follows from the anchors. The parent grows by 400 by
    // 300, so an edge anchored at 1 moves by all of that and one at 0.5 by half: 288 becomes 688,
    // and a centred 150 becomes 350.
    Rect2 scaled = tc.expected;
    if (c->anchor(Side::LEFT) == 1.0f) scaled.position.x += 400;
    if (c->anchor(Side::LEFT) == 0.5f) scaled.position.x += 200;
    if (c->anchor(Side::TOP) == 1.0f) scaled.position.y += 300;
    if (c->anchor(Side::TOP) == 0.5f) scaled.position.y += 150;
    // Differing anchors on an axis mean 0 and 1 in these presets, so the control stretches by the
    // parent's whole growth, as from 376 to 776.
    if (c->anchor(Side::RIGHT) != c->anchor(Side::LEFT)) scaled.size.x += 400;
    if (c->anchor(Side::BOTTOM) != c->anchor(Side::TOP)) scaled.size.y += 300;
    EXPECT_EQ(str(c->get_rect()), str(scaled)) << "after resize";
    // The parent is shared by the cases, so it gets its first size back before the next one.
    parent->set_size({400, 300});
    c->queue_free();
    step();
  }
}

TEST_F(UiLayoutTest, OffsetsFromTheRightEdgeGrowLeftward) {
  // A button anchored to the right edge, 340 to 36 from it, growing leftward when its
  // minimum is wider than that span.
  auto* c = root()->make_child<Control>();
  c->set_anchor(Side::LEFT, 1);
  c->set_anchor(Side::RIGHT, 1);
  // Offsets are left, top, right, bottom. On a screen 1280 wide the edges lie at 940 and 1244,
  // giving a width of 304.
  c->set_offsets(-340, 600, -36, 660);
  c->set_h_grow_direction(GrowDirection::BEGIN);
  update_layout_now();
  EXPECT_EQ(str(c->get_rect()), str({940, 600, 304, 60}));
  c->set_custom_minimum_size({400, 0});
  update_layout_now();
  // The right edge stays at 1244 and the left one moves to 1244 - 400 = 844.
  EXPECT_EQ(str(c->get_rect()), str({844, 600, 400, 60}));
}

// The column needs 100 by 20 + 4 + 30 = 54 and the panel adds 10 on each side, giving 120 by 74.
// Centred on 1280 by 720 it starts at (580, 323).
TEST_F(UiLayoutTest, MinimumSizesPropagateUpAndGrowACentredPanel) {
  auto* layer = root()->make_child<CanvasLayer>();
  auto* panel = layer->make_child<PanelContainer>();
  StyleBoxFlat style;
  style.set_content_margin_all(10);
  panel->add_theme_stylebox_override("panel", style);
  panel->set_anchors_preset(LayoutPreset::CENTER);
  auto* column = panel->make_child<VBoxContainer>();
  column->add_theme_constant_override("separation", 4);
  Control* a = add_kid(column, {{100, 20}});
  add_kid(column, {{50, 30}});
  step();
  EXPECT_EQ(column->get_combined_minimum_size(), Vector2(100, 54));
  EXPECT_EQ(str(panel->get_rect()), str({580, 323, 120, 74}));
  EXPECT_EQ(str(column->get_rect()), str({10, 10, 100, 54}));

  int resized = 0;
  // Connected after the first layout, so the count covers only the change below; the panel must
  // reach its new size in one go and not through a size in between.
  panel->resized.connect([&] { ++resized; });
  a->set_custom_minimum_size({200, 20});
  step();
  EXPECT_EQ(str(panel->get_rect()), str({530, 323, 220, 74}));
  EXPECT_EQ(resized, 1);

  // A hidden child leaves the column; showing it brings it back.
  a->hide();
  step();
  // The hidden child takes its separation with it: 30 + 20 gives a height of 50, not 54.
  EXPECT_EQ(str(panel->get_rect()), str({605, 335, 70, 50}));
  a->show();
  step();
  EXPECT_EQ(panel->size(), Vector2(220, 74));
}

// The label's height depends on its width, so the column has to hand out the width of 120 before
// the height is known.
TEST_F(UiLayoutTest, WrappedLabelTakesTheHeightOfItsLinesAtTheBoxWidth) {
  auto* column = placed<VBoxContainer>({120, 10});
  auto* label = column->make_child<Label>();
  label->set_autowrap_mode(AutowrapMode::WORD);
  label->set_text("satu dua tiga empat lima enam tujuh delapan sembilan sepuluh");
  auto* after = add_kid(column, {{10, 10}});
  update_layout_now();
  // Stops the test if the text did not wrap, since the height check would then prove little.
  ASSERT_GT(label->get_line_count(), 2);
  float height = label->get_line_height() * float(label->get_line_count());
  EXPECT_EQ(label->size(), Vector2(120, std::ceil(height)));
  // No separation is overridden here, so the 4 comes from the theme.
  EXPECT_EQ(after->position().y, label->size().y + 4);
}

TEST_F(UiLayoutTest, LayoutFollowsTheScreenSizeAndSkipsTopLevelChildren) {
  auto* layer = root()->make_child<CanvasLayer>();
  auto* full = layer->make_child<HBoxContainer>();
  full->set_anchors_preset(LayoutPreset::FULL_RECT);
  Control* sorted = add_kid(full, {{10, 10}});
  auto* loose = full->make_child<Control>();
  // A top-level child is left out of the box's row and placed by its own anchors, so it neither
  // takes width from its sibling nor gets stretched.
  loose->set_top_level(true);
  loose->set_anchors_preset(LayoutPreset::BOTTOM_RIGHT);
  loose->set_custom_minimum_size({20, 20});
  step();
  EXPECT_EQ(full->size(), Vector2(1280, 720));
  EXPECT_EQ(str(sorted->get_rect()), str({0, 0, 10, 720}));
  EXPECT_EQ(str(loose->get_rect()), str({1260, 700, 20, 20}));

  // Only the screen size changes; the full rect and the corner control both follow it, the latter
  // to 1600 - 20 = 1580.
  Gui::of(tree()).set_screen_size({1600, 720});
  step();
  EXPECT_EQ(full->size(), Vector2(1600, 720));
  EXPECT_EQ(loose->position(), Vector2(1580, 700));
}

}  // namespace
