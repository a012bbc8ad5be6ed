/*
 * Draws a small panel with a label and a button into a recording canvas and compares the dumped
 * commands as text, so a change in layout, draw order, colours or text placement shows up as a
 * different line. The fixture puts a viewport over the game's tree, and its draw helper returns
 * one frame's commands. Nodes are built first, then stepped, then drawn.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/recording_canvas.hpp"
#include "engine/viewport.hpp"
#include "support/test_game.hpp"

using namespace eng;
using padaro_test::TestGame;

namespace {

class UiDrawTest : public TestGame {
 protected:
  // The canvas keeps its commands between draws, so it is cleared first and the dump holds this
  // frame alone.
  std::string draw() {
    canvas.clear_commands();
    viewport->draw(canvas);
    return canvas.dump();
  }

  void SetUp() override {
    TestGame::SetUp();
    viewport = std::make_unique<Viewport>(tree());
  }
  void TearDown() override {
    // The viewport was built on the game's tree, so it goes before the base class tears that down.
    viewport.reset();
    TestGame::TearDown();
  }

  std::unique_ptr<Viewport> viewport;
  RecordingCanvas canvas;
};

StyleBoxFlat box(Color bg, Color border, float radius, float border_w, float pad) {
  StyleBoxFlat s;
  s.bg_color = bg;
  s.border_color = border;
  s.set_border_width_all(border_w);
  s.set_corner_radius_all(radius);
  s.set_content_margin_all(pad);
  return s;
}

// Sizes build up from the texts: the button is 49 + 2 * 10 = 69 wide, and the panel adds 14 on
// both sides for 97. Its height is 14 + 21 for the label + 8 + 52 + 14 = 109.
TEST_F(UiDrawTest, PanelWithALabelAndAButton) {
  auto* layer = root()->make_child<CanvasLayer>();
  auto* panel = layer->make_child<PanelContainer>();
  panel->add_theme_stylebox_override("panel", box({1, 0.97f, 0.88f}, {0.55f, 0.33f, 0.15f}, 18, 3, 14));
  panel->set_position({100, 80});
  auto* column = panel->make_child<VBoxContainer>();
  column->add_theme_constant_override("separation", 8);
  auto* title = column->make_child<Label>();
  title->set_text("Halo");
  title->add_theme_font_size_override("font_size", 18);
  title->add_theme_color_override("font_color", {0.27f, 0.16f, 0.08f});
  auto* go = column->make_child<Button>();
  go->set_text("Lanjut");
  go->add_theme_stylebox_override("normal", box({0.3f, 0.68f, 0.32f}, {0.21f, 0.48f, 0.22f}, 16, 3, 10));
  go->add_theme_color_override("font_color", {1, 1, 1});
  go->set_custom_minimum_size({0, 52});
  step();
  EXPECT_EQ(draw(),
            "push_transform origin=(100, 80)\n"
            "style_box (0, 0, 97, 109) bg=#fff7e0ff border=#8c5426ff/3,3,3,3 radius=18,18,18,18 aa\n"
            "pop_transform\n"
            "push_transform origin=(114, 94)\n"  // the column draws nothing
            "pop_transform\n"
            "push_transform origin=(114, 94)\n"
            "string \"Halo\" DejaVuSans 18 at (0, 17) #452914ff width=41\n"
            "pop_transform\n"
            "push_transform origin=(114, 123)\n"
            "style_box (0, 0, 69, 52) bg=#4dad52ff border=#367a38ff/3,3,3,3 radius=16,16,16,16 aa\n"
            "string \"Lanjut\" DejaVuSans 16 at (10, 32) #ffffffff width=49\n"
            "pop_transform\n");

  // A change after the frame's layout still shows in the next drawing, without a frame between.
  go->set_text("Lanjut ke hari berikutnya");
  // No step() comes before this draw, so drawing itself has to settle the pending layout;
  // otherwise the panel would still be 97 wide.
  std::string wider = draw();
  EXPECT_EQ(wider.find("(0, 0, 97, 109)"), std::string::npos) << wider;
  EXPECT_NE(wider.find("\"Lanjut ke hari berikutnya\""), std::string::npos);
}

}  // namespace
