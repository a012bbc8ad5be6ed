// A panel animated as a picture must look on the screen as its own drawing would, faded or
// scaled as one piece, and be painted only when something below it changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/canvas.hpp"
#include "engine/center_container.hpp"
#include "engine/color_rect.hpp"
#include "engine/control.hpp"
#include "engine/image.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/style_box_flat.hpp"
#include "engine/viewport.hpp"

using namespace eng;

namespace {

class AnimatedPictureTest : public testing::Test {
 protected:
  void SetUp() override {
    screen = SdlRenderer::create_software(160, 120);
    ASSERT_TRUE(screen);
    tree.emplace();
    viewport.emplace(*tree, screen.get());
    auto back = std::make_unique<ColorRect>("Back");
    back->set_color(Color(0.2f, 0.5f, 0.3f));
    back->set_size({160, 120});
    tree->root()->add_child(std::move(back));
    auto p = std::make_unique<Control>("Panel");
    p->set_position({20, 10});
    p->set_size({100, 80});
    p->set_animated_as_picture(true);
    p->set_draw_callback([this](Canvas& c) {
      ++paints;
      StyleBoxFlat s;
      s.set_corner_radius_all(14);
      s.bg_color = Color(1.0f, 0.95f, 0.8f);
      s.border_color = Color(0.5f, 0.3f, 0.1f);
      s.set_border_width_all(4);
      c.draw_style_box(s, {{0, 0}, panel->size()});
    });
    panel = tree->root()->add_child(std::move(p));
    // See-through over the panel: a fade of the whole must not show the panel through it.
    auto glass = std::make_unique<ColorRect>("Glass");
    glass->set_color(Color(0.1f, 0.2f, 0.9f, 0.5f));
    glass->set_position({30, 20});
    glass->set_size({40, 30});
    this->glass = panel->add_child(std::move(glass));
  }
  void TearDown() override {
    viewport.reset();  // its pictures go before the renderer
    tree.reset();
  }

  Image draw() {
    SdlCanvas canvas(*screen);
    canvas.clear(Color(0, 0, 0, 1));
    viewport->draw(canvas);
    std::optional<Image> out = screen->read_output();
    EXPECT_TRUE(out);
    return out ? *out : Image::create(1, 1);
  }

  std::unique_ptr<SdlRenderer> screen;
  std::optional<SceneTree> tree;
  std::optional<Viewport> viewport;
  Control* panel = nullptr;
  Control* glass = nullptr;
  int paints = 0;
};

float difference(Color a, Color b) {
  return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

// Pixels of a faded frame off the resting frame mixed over what is behind by alpha.
int off_from_mix(const Image& faded, const Image& behind, const Image& rest, float alpha) {
  int off = 0;
  for (int y = 0; y < rest.height(); ++y) {
    for (int x = 0; x < rest.width(); ++x) {
      const Color want = behind.get_pixel(x, y).lerp(rest.get_pixel(x, y), alpha);
      if (difference(faded.get_pixel(x, y), want) > 3.0f / 255) ++off;
    }
  }
  return off;
}

TEST_F(AnimatedPictureTest, AFadeMixesTheRestingDrawingOverWhatIsBehindAsOnePiece) {
  const Image rest = draw();
  panel->hide();
  const Image behind = draw();
  panel->show();
  for (const float alpha : {0.25f, 0.5f, 0.9f}) {
    SCOPED_TRACE(alpha);
    panel->set_modulate(Color(1, 1, 1, alpha));
    EXPECT_EQ(off_from_mix(draw(), behind, rest, alpha), 0);
  }
  // At rest again it is drawn as ever, to the pixel.
  panel->set_modulate(Canvas::WHITE);
  const Image again = draw();
  int off = 0;
  for (int y = 0; y < rest.height(); ++y) {
    for (int x = 0; x < rest.width(); ++x) off += rest.get_pixel(x, y) != again.get_pixel(x, y);
  }
  EXPECT_EQ(off, 0);
}

TEST_F(AnimatedPictureTest, PaintedOnceWhileItMovesAndFadesAndAgainWhenSomethingBelowChanges) {
  for (int i = 1; i <= 4; ++i) {
    panel->set_modulate(Color(1, 1, 1, 0.2f * float(i)));
    panel->set_position({20, 10.0f + float(i)});  // a panel sliding in as it fades
    draw();
  }
  EXPECT_EQ(paints, 1);
  glass->set_size({50, 30});
  draw();
  EXPECT_EQ(paints, 2);
  glass->hide();
  draw();
  EXPECT_EQ(paints, 3);
  // At rest it is drawn every frame, as any item.
  panel->set_modulate(Canvas::WHITE);
  draw();
  draw();
  EXPECT_EQ(paints, 5);
}

TEST_F(AnimatedPictureTest, AClippedViewOfWideContentShowsInTheFadeAsAtRest) {
  // A view scrolled into content far wider and taller than the panel, as the phone's map.
  auto view = std::make_unique<Control>("View");
  view->set_position({60, 40});  // sticking out of the panel: only the view bounds what shows
  view->set_size({70, 30});
  view->set_clip_contents(true);
  Control* v = panel->add_child(std::move(view));
  auto wide = std::make_unique<ColorRect>("Wide");
  wide->set_color(Color(0.8f, 0.2f, 0.2f));
  wide->set_position({-900, -300});
  wide->set_size({2000, 700});
  ColorRect* w = v->add_child(std::move(wide));
  auto mark = std::make_unique<ColorRect>("Mark");
  mark->set_color(Color(0.1f, 0.1f, 0.1f));
  mark->set_size({20, 10});
  ColorRect* m = w->add_child(std::move(mark));
  for (const Vector2 at : {Vector2{905, 305}, Vector2{955, 318}}) {  // at the view's left, then past its right
    SCOPED_TRACE(at.x);
    m->set_position(at);
    panel->set_modulate(Canvas::WHITE);
    const Image rest = draw();
    panel->hide();
    const Image behind = draw();
    panel->show();
    panel->set_modulate(Color(1, 1, 1, 0.5f));
    EXPECT_EQ(off_from_mix(draw(), behind, rest, 0.5f), 0);
  }
}

TEST_F(AnimatedPictureTest, ADimmedPanelFadesAsOnePieceThoughItsDimIsFilledAroundItsCard) {
  // A screenful: the dim (a backdrop, left out of the picture and filled around it) and a card
  // centred on it by a layout-only container, as the stall's panels are built.
  panel->hide();
  auto screenful = std::make_unique<Control>("Dimmed");
  screenful->set_size({160, 120});
  screenful->set_animated_as_picture(true);
  Control* d = tree->root()->add_child(std::move(screenful));
  auto dim = std::make_unique<ColorRect>("Dim");
  dim->set_color(Color(0, 0, 0, 0.5f));
  dim->set_size({160, 120});
  dim->set_picture_backdrop(true);
  d->add_child(std::move(dim));
  auto centre = std::make_unique<CenterContainer>("Centre");
  centre->set_size({160, 120});
  Control* c = d->add_child(std::move(centre));
  auto card = std::make_unique<ColorRect>("Card");
  card->set_color(Color(0.9f, 0.8f, 0.3f, 0.8f));  // see-through: the dim must show through it
  card->set_custom_minimum_size({50, 30});
  c->add_child(std::move(card));
  tree->step(0.0);  // lays the card out in the middle
  const Image rest = draw();
  d->hide();
  const Image behind = draw();
  d->show();
  for (const float alpha : {0.1f, 0.5f, 0.9f}) {
    SCOPED_TRACE(alpha);
    d->set_modulate(Color(1, 1, 1, alpha));
    EXPECT_EQ(off_from_mix(draw(), behind, rest, alpha), 0);
  }
}

TEST_F(AnimatedPictureTest, AScaledPanelIsItsPictureScaledAboutItsPivot) {
  panel->set_pivot_offset({50, 40});
  panel->set_scale({0.5f, 0.5f});
  const Image shot = draw();
  EXPECT_EQ(paints, 1);
  const Color fill(1.0f, 0.95f, 0.8f), back(0.2f, 0.5f, 0.3f);
  // Half size about its centre (70, 50): the panel spans 45–95 across and 30–70 down. Its fill
  // stays, a point of the unscaled panel outside the half-size one shows what is behind, and
  // the glass has moved and shrunk with it.
  EXPECT_LT(difference(shot.get_pixel(85, 60), fill), 3.0f / 255);
  EXPECT_LT(difference(shot.get_pixel(25, 15), back), 3.0f / 255);
  EXPECT_LT(difference(shot.get_pixel(70, 47), fill.lerp(Color(0.1f, 0.2f, 0.9f), 0.5f)), 3.0f / 255);
}

}  // namespace
