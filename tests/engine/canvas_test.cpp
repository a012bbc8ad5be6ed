#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "engine/image.hpp"
#include "engine/recording_canvas.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/style_box_flat.hpp"

using namespace eng;

namespace {

constexpr Color BLACK{0, 0, 0, 1};
constexpr Color RED{1, 0, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};
constexpr Color WHITE{1, 1, 1, 1};

// A 64×64 software canvas cleared to black, probed pixel by pixel.
class SdlCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer = SdlRenderer::create_software(64, 64);
    ASSERT_TRUE(renderer);
    canvas = std::make_unique<SdlCanvas>(*renderer);
    canvas->clear(BLACK);
  }
  Color px(int x, int y) {
    if (!shot) shot = renderer->read_output();
    return shot->get_pixel(x, y);
  }
  // Left half blue, right half red.
  std::unique_ptr<Texture> halves(int w, int h) {
    Image img = Image::create(w, h, RED);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w / 2; ++x) img.set_pixel(x, y, BLUE);
    return renderer->create_texture(img);
  }

  std::unique_ptr<SdlRenderer> renderer;
  std::unique_ptr<SdlCanvas> canvas;
  std::optional<Image> shot;
};

::testing::AssertionResult near(Color got, Color want, float tolerance = 0.02f) {
  if (std::fabs(got.r - want.r) <= tolerance && std::fabs(got.g - want.g) <= tolerance &&
      std::fabs(got.b - want.b) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b
                                       << ") want (" << want.r << ", " << want.g << ", " << want.b << ")";
}

}  // namespace

TEST(Transform2D, ComposesInverseAndBounds) {
  Transform2D parent = Transform2D::from({100, 50}, 3.14159265f / 2, {2, 2});
  Transform2D child = Transform2D::translation({10, 0});
  // The child's offset is turned and scaled by the parent: (10, 0) → (0, 20) from (100, 50).
  Vector2 p = (parent * child).xform({0, 0});
  EXPECT_NEAR(p.x, 100.0f, 1e-4f);
  EXPECT_NEAR(p.y, 70.0f, 1e-4f);
  Vector2 back = parent.affine_inverse().xform(parent.xform({3, -7}));
  EXPECT_NEAR(back.x, 3.0f, 1e-4f);
  EXPECT_NEAR(back.y, -7.0f, 1e-4f);
  EXPECT_NEAR(parent.rotation(), 3.14159265f / 2, 1e-5f);
  EXPECT_NEAR(parent.scale().x, 2.0f, 1e-5f);
  EXPECT_EQ(Transform2D::scaling({0, 1}).affine_inverse(), Transform2D());
  Rect2 box = Transform2D::from({}, 3.14159265f / 4).xform_rect({-1, -1, 2, 2});
  EXPECT_NEAR(box.size.x, 2.0f * std::sqrt(2.0f), 1e-4f);
}

TEST_F(SdlCanvasTest, FilledRectCoversPixelCentresInside) {
  canvas->draw_rect({10, 10, 20, 20}, RED);
  EXPECT_TRUE(near(px(10, 10), RED));
  EXPECT_TRUE(near(px(29, 29), RED));
  EXPECT_TRUE(near(px(9, 15), BLACK));
  EXPECT_TRUE(near(px(30, 15), BLACK));
  EXPECT_TRUE(near(px(15, 30), BLACK));
}

TEST_F(SdlCanvasTest, ClipRectsCutAndIntersect) {
  canvas->push_clip_rect({0, 0, 20, 64});
  canvas->push_clip_rect({15, 0, 40, 64});
  canvas->draw_rect({0, 10, 64, 10}, RED);
  canvas->pop_clip();
  canvas->draw_rect({0, 30, 64, 10}, BLUE);
  canvas->pop_clip();
  canvas->draw_rect({0, 50, 64, 10}, WHITE);
  EXPECT_TRUE(near(px(14, 15), BLACK));
  EXPECT_TRUE(near(px(17, 15), RED));
  EXPECT_TRUE(near(px(21, 15), BLACK));
  EXPECT_TRUE(near(px(5, 35), BLUE));
  EXPECT_TRUE(near(px(25, 35), BLACK));
  EXPECT_TRUE(near(px(60, 55), WHITE));
  // Triangles are clipped as well as rects.
  canvas->push_clip_rect({0, 0, 32, 64});
  canvas->draw_circle({32, 32}, 8, WHITE);
  canvas->pop_clip();
  shot.reset();
  EXPECT_TRUE(near(px(30, 32), WHITE));
  EXPECT_TRUE(near(px(34, 32), BLACK));
}

TEST_F(SdlCanvasTest, BlendModesAndModulate) {
  canvas->clear(Color(0.2f, 0.2f, 0.2f));
  canvas->set_blend_mode(BlendMode::ADD);
  canvas->draw_rect({0, 0, 16, 16}, Color(0.5f, 0.1f, 0.0f));
  canvas->draw_circle({40, 8}, 6, Color(0.5f, 0.1f, 0.0f));
  canvas->set_blend_mode(BlendMode::MULTIPLY);
  canvas->draw_rect({0, 20, 16, 16}, Color(0.5f, 1.0f, 0.0f));
  canvas->set_blend_mode(BlendMode::MIX);
  canvas->draw_rect({20, 20, 16, 16}, Color(1, 1, 1, 0.5f));
  canvas->set_modulate(Color(0.5f, 0.5f, 1.0f));
  canvas->draw_rect({40, 20, 16, 16}, WHITE);
  EXPECT_TRUE(near(px(8, 8), Color(0.7f, 0.3f, 0.2f)));
  EXPECT_TRUE(near(px(40, 8), Color(0.7f, 0.3f, 0.2f)));
  EXPECT_TRUE(near(px(8, 28), Color(0.1f, 0.2f, 0.0f)));
  EXPECT_TRUE(near(px(28, 28), Color(0.6f, 0.6f, 0.6f)));
  EXPECT_TRUE(near(px(48, 28), Color(0.5f, 0.5f, 1.0f)));
}

TEST_F(SdlCanvasTest, TransformsMoveTurnAndScale) {
  canvas->push_transform(Transform2D::translation({20, 20}));
  canvas->draw_rect({0, 0, 10, 10}, RED);
  canvas->pop_transform();
  canvas->push_transform(Transform2D::from({44, 44}, 3.14159265f / 4));
  canvas->draw_rect({-8, -8, 16, 16}, BLUE);
  canvas->pop_transform();
  canvas->pop_transform();  // unbalanced: ignored
  EXPECT_TRUE(near(px(25, 25), RED));
  EXPECT_TRUE(near(px(15, 15), BLACK));
  // The turned square reaches 11.3 along the axes but not its old corners.
  EXPECT_TRUE(near(px(53, 44), BLUE));
  EXPECT_TRUE(near(px(51, 37), BLACK));
  EXPECT_EQ(canvas->transform(), Transform2D());
}

TEST_F(SdlCanvasTest, TextureRegionsFlipMirrorAndTranspose) {
  auto tex = halves(8, 8);
  ASSERT_TRUE(tex);
  canvas->draw_texture_rect_region(*tex, {0, 0, 16, 16}, {0, 0, 8, 8}, WHITE, true, false);
  canvas->draw_texture_rect_region(*tex, {20, 0, 16, 16}, {0, 0, 4, 8});  // the blue half only
  canvas->draw_texture_rect(*tex, {40, 0, 16, 16}, false, WHITE, true);   // halves now top and bottom
  canvas->push_transform(Transform2D::from({16, 40}, 0.0f, {-1, 1}));     // mirrored by the transform
  canvas->draw_texture_rect(*tex, {0, 0, 16, 16}, false, Color(1, 1, 1, 1));
  canvas->pop_transform();
  canvas->draw_texture_rect(*tex, {20, 40, 24, 8}, true);  // tiled: blue red blue red blue red
  EXPECT_TRUE(near(px(2, 8), RED));
  EXPECT_TRUE(near(px(13, 8), BLUE));
  EXPECT_TRUE(near(px(30, 8), BLUE));
  EXPECT_TRUE(near(px(48, 2), BLUE));
  EXPECT_TRUE(near(px(48, 13), RED));
  EXPECT_TRUE(near(px(2, 48), RED));
  EXPECT_TRUE(near(px(13, 48), BLUE));
  EXPECT_TRUE(near(px(29, 44), BLUE));
  EXPECT_TRUE(near(px(33, 44), RED));
}

// A slightly turned full-screen picture (the opening illustration's sway): SDL's software
// triangles crash on quads this large, so it goes in pieces that keep the picture's mapping.
TEST(SdlCanvasLarge, TurnedFullScreenTexturesDrawInPieces) {
  auto renderer = SdlRenderer::create_software(1280, 720);
  ASSERT_TRUE(renderer);
  Image img = Image::create(1280, 720, RED);
  for (int y = 0; y < 720; ++y)
    for (int x = 0; x < 640; ++x) img.set_pixel(x, y, BLUE);
  auto tex = renderer->create_texture(img);
  ASSERT_TRUE(tex);
  for (bool transpose : {false, true}) {
    SdlCanvas canvas(*renderer);
    canvas.clear(BLACK);
    canvas.push_transform(Transform2D::from({640, 360}, 0.003f, {1.012f, 1.012f}));
    canvas.draw_texture_rect(*tex, {-640, -360, 1280, 720}, false, WHITE, transpose);
    canvas.pop_transform();
    auto shot = renderer->read_output();
    ASSERT_TRUE(shot);
    // Transposed, the halves lie top and bottom.
    EXPECT_TRUE(near(shot->get_pixel(200, 200), BLUE)) << transpose;
    EXPECT_TRUE(near(shot->get_pixel(1100, 200), transpose ? BLUE : RED)) << transpose;
    EXPECT_TRUE(near(shot->get_pixel(200, 600), transpose ? RED : BLUE)) << transpose;
    EXPECT_TRUE(near(shot->get_pixel(1100, 600), RED)) << transpose;
  }
}

TEST_F(SdlCanvasTest, ShapesFillWhereExpected) {
  canvas->draw_circle({16, 16}, 10, WHITE);
  canvas->draw_line({32, 8}, {60, 8}, RED, 4);
  canvas->draw_circle_outline({48, 44}, 12, BLUE, 3);
  const Vector2 ell[] = {{2, 34}, {22, 34}, {22, 40}, {8, 40}, {8, 60}, {2, 60}};
  canvas->draw_colored_polygon(ell, RED);
  EXPECT_TRUE(near(px(16, 16), WHITE));
  EXPECT_TRUE(near(px(24, 16), WHITE));
  EXPECT_TRUE(near(px(27, 16), BLACK));
  EXPECT_TRUE(near(px(45, 7), RED));
  EXPECT_TRUE(near(px(45, 12), BLACK));
  EXPECT_TRUE(near(px(48, 32), BLUE));
  EXPECT_TRUE(near(px(48, 44), BLACK));
  EXPECT_TRUE(near(px(4, 55), RED));
  EXPECT_TRUE(near(px(15, 50), BLACK));  // inside the L's notch
}

// Flat shapes and top-to-bottom gradients are filled row by row: shared edges of their
// triangles must neither leave gaps nor blend twice.
TEST_F(SdlCanvasTest, TranslucentShapesBlendEachPixelOnce) {
  std::vector<Vector2> ring;
  for (int i = 0; i < 28; ++i) {
    const float a = Canvas::TAU * float(i) / 28.0f;
    ring.push_back(Vector2{32, 32} + Vector2{std::cos(a), std::sin(a)} * 20.0f);
  }
  canvas->draw_colored_polygon(ring, Color(1, 1, 1, 0.5f));
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const float r = px(x, y).r, d = Vector2(float(x) + 0.5f, float(y) + 0.5f).distance_to({32, 32});
      if (d < 19.0f) {
        EXPECT_NEAR(r, 0.5f, 0.01f) << x << "," << y;
      } else if (d > 20.5f) {
        EXPECT_NEAR(r, 0.0f, 0.01f) << x << "," << y;
      }
      EXPECT_TRUE(r < 0.01f || std::fabs(r - 0.5f) < 0.01f) << x << "," << y;
    }
  }
  // A slanted ray: opaque red at the top fading to nothing at the bottom, added.
  canvas->clear(BLACK);
  shot.reset();
  canvas->set_blend_mode(BlendMode::ADD);
  const Vector2 ray[] = {{4, 0}, {14, 0}, {40, 64}, {20, 64}};
  const Color fade[] = {RED, RED, Color(1, 0, 0, 0), Color(1, 0, 0, 0)};
  canvas->draw_polygon(ray, fade);
  EXPECT_TRUE(near(px(9, 1), Color(0.98f, 0, 0)));
  EXPECT_TRUE(near(px(20, 32), Color(0.5f, 0, 0)));
  EXPECT_TRUE(near(px(5, 32), BLACK));  // left of the slanted edge
  EXPECT_TRUE(near(px(30, 62), Color(0.03f, 0, 0)));
}

// A shape filled by rows is kept once seen twice and then only moved and coloured anew (the sun
// rays shimmering under a moving camera): each frame must look as the shape drawn afresh, rows
// that were off the screen when it was first seen included.
TEST_F(SdlCanvasTest, RowFilledShapesDrawnAgainLookAsDrawnAfresh) {
  struct Frame {
    Vector2 offset;
    float alpha;
  };
  const Frame frames[] = {
      {{0, -30}, 0.8f},  // the top half above the screen
      {{0, -30}, 0.6f},  // seen again: kept from here on
      {{-5, 10}, 0.6f},  // moved down, the rows first unseen now showing
      {{21, 3}, 0.3f},
      {{-20, 40}, 0.9f},  // mostly off the left and bottom edges
  };
  const Vector2 ray[] = {{4, 0}, {14, 0}, {40, 64}, {20, 64}};
  int n = 0;
  for (const Frame& f : frames) {
    const Color fade[] = {Color(1, 0.8f, 0.5f, f.alpha), Color(1, 0.8f, 0.5f, f.alpha),
                          Color(1, 0.8f, 0.5f, 0), Color(1, 0.8f, 0.5f, 0)};
    auto draw = [&](SdlCanvas& c) {
      c.clear(Color(0.1f, 0.3f, 0.2f, 1));
      c.push_transform(Transform2D::from(f.offset));
      c.set_blend_mode(BlendMode::ADD);
      c.draw_polygon(ray, fade);
      c.set_blend_mode(BlendMode::MIX);
      c.pop_transform();
    };
    draw(*canvas);
    auto fresh = SdlRenderer::create_software(64, 64);
    SdlCanvas once(*fresh);
    draw(once);
    const Image got = *renderer->read_output(), want = *fresh->read_output();
    int differ = 0, lit = 0;
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        differ += got.get_pixel(x, y) == want.get_pixel(x, y) ? 0 : 1;
        lit += near(got.get_pixel(x, y), Color(0.1f, 0.3f, 0.2f), 0.001f) ? 0 : 1;
      }
    }
    EXPECT_EQ(differ, 0) << "frame " << n;
    EXPECT_GT(lit, 0) << "frame " << n;
    ++n;
  }
}

// Opaque pictures are copied without blending and their tinted copy is kept: a new tint
// (the day turning) must show at once, and translucent modulates still blend.
TEST_F(SdlCanvasTest, OpaquePicturesFollowTheTint) {
  auto tex = renderer->create_texture(Image::create(8, 8, Color(1, 1, 1, 1)));
  ASSERT_TRUE(tex);
  EXPECT_TRUE(tex->is_opaque());
  canvas->clear(Color(0, 0, 1, 1));
  canvas->set_modulate(Color(1, 0.5f, 0.5f));
  canvas->draw_texture(*tex, {0, 0});
  canvas->set_modulate(Color(0.5f, 1, 0.5f));
  canvas->draw_texture(*tex, {10, 0});
  canvas->set_modulate(Color(1, 1, 1, 0.5f));
  canvas->draw_texture(*tex, {20, 0});
  EXPECT_TRUE(near(px(4, 4), Color(1, 0.5f, 0.5f)));
  EXPECT_TRUE(near(px(14, 4), Color(0.5f, 1, 0.5f)));
  EXPECT_TRUE(near(px(24, 4), Color(0.5f, 0.5f, 1)));
  EXPECT_FALSE(renderer->create_texture(Image::create(8, 8, Color(1, 1, 1, 0.9f)))->is_opaque());
}

// A tinted map picture under a moving camera: each frame shows the part in view multiplied by
// the tint, wherever the view lies on the picture's tiles, and a tint change reaches tiles
// tinted before.
TEST_F(SdlCanvasTest, TintedPicturesFollowAMovingView) {
  Image img = Image::create(300, 90, BLACK);
  for (int y = 0; y < 90; ++y)
    for (int x = 0; x < 300; ++x) img.set_pixel(x, y, Color(float(x) / 300.0f, float(y) / 90.0f, 0.5f, 1));
  auto tex = renderer->create_texture(img);
  ASSERT_TRUE(tex && tex->is_opaque());
  struct Frame {
    Vector2 at;
    Color tint;
  };
  const Frame frames[] = {{{-10, -3}, Color(0.5f, 1, 0.8f)},
                          {{-150, -20}, Color(0.5f, 1, 0.8f)},
                          {{-236, -26}, Color(0.5f, 1, 0.8f)},
                          {{-150, -20}, Color(1, 0.3f, 0.6f)}};
  for (const Frame& f : frames) {
    canvas->clear(BLACK);
    canvas->set_modulate(f.tint);
    canvas->draw_texture(*tex, f.at);
    shot.reset();
    for (Vector2 p : {Vector2{0, 0}, Vector2{63, 63}, Vector2{31, 17}, Vector2{50, 5}}) {
      const Color src = img.get_pixel(int(p.x - f.at.x), int(p.y - f.at.y));
      EXPECT_TRUE(near(px(int(p.x), int(p.y)), Color(src.r * f.tint.r, src.g * f.tint.g, src.b * f.tint.b)))
          << "at " << f.at.x << "," << f.at.y << " pixel " << p.x << "," << p.y;
    }
  }
}

// A backdrop painted into an opaque target is copied over what lies below, tinted like any
// opaque picture: nothing of the screen under it may show through.
TEST_F(SdlCanvasTest, AnOpaqueTargetCoversWhatLiesBelow) {
  auto latar = renderer->create_opaque_target(8, 8);
  ASSERT_TRUE(latar);
  EXPECT_TRUE(latar->is_opaque());
  EXPECT_FALSE(renderer->create_render_target(8, 8)->is_opaque());
  canvas->begin_target(*latar);
  canvas->clear(Color(0, 1, 0, 1));
  canvas->end_target();
  canvas->clear(Color(1, 0, 0, 1));
  canvas->draw_texture(*latar, {0, 0});
  canvas->set_modulate(Color(0.5f, 0.5f, 0.5f));
  canvas->draw_texture(*latar, {10, 0});
  EXPECT_TRUE(near(px(4, 4), Color(0, 1, 0)));
  EXPECT_TRUE(near(px(14, 4), Color(0, 0.5f, 0)));
}

// A picture painted once while its window fades in must come out at full strength; the fade
// applies when the picture is drawn, and the fade in effect comes back after the target.
TEST_F(SdlCanvasTest, PaintingIntoATargetIgnoresTheModulateOutsideIt) {
  auto lukisan = renderer->create_render_target(8, 8);
  ASSERT_TRUE(lukisan);
  canvas->clear(Color(0, 0, 0, 1));
  canvas->set_modulate(Color(1, 1, 1, 0.1f));
  canvas->begin_target(*lukisan);
  EXPECT_EQ(canvas->modulate(), Canvas::WHITE);
  canvas->draw_rect({0, 0, 8, 8}, Color(1, 0, 0, 1));
  canvas->end_target();
  EXPECT_EQ(canvas->modulate(), Color(1, 1, 1, 0.1f));
  canvas->set_modulate(Canvas::WHITE);
  canvas->draw_texture(*lukisan, {0, 0});
  EXPECT_TRUE(near(px(4, 4), Color(1, 0, 0)));
}

// Glows are added at their drawn size from a kept copy: each draw must take its own tint and
// alpha, and a clip still cuts them.
TEST_F(SdlCanvasTest, AddedPicturesTakeTheirOwnTint) {
  auto tex = renderer->create_texture(Image::create(8, 8, Color(1, 1, 1, 0.5f)));
  ASSERT_TRUE(tex);
  canvas->clear(Color(0.2f, 0.2f, 0.2f));
  canvas->set_blend_mode(BlendMode::ADD);
  canvas->draw_texture_rect(*tex, {0, 0, 16, 16}, false, Color(1, 0.5f, 0, 1));
  canvas->draw_texture_rect(*tex, {20, 0, 16, 16}, false, Color(1, 0.5f, 0, 0.5f));
  canvas->draw_texture_rect(*tex, {40, 0, 16, 16}, false, Color(0, 0, 1, 1));
  canvas->push_clip_rect({0, 30, 8, 30});
  canvas->draw_texture_rect(*tex, {0, 30, 16, 16}, false, Color(1, 1, 1, 1));
  canvas->pop_clip();
  EXPECT_TRUE(near(px(8, 8), Color(0.7f, 0.45f, 0.2f)));
  EXPECT_TRUE(near(px(28, 8), Color(0.45f, 0.325f, 0.2f)));
  EXPECT_TRUE(near(px(48, 8), Color(0.2f, 0.2f, 0.7f)));
  EXPECT_TRUE(near(px(4, 38), Color(0.7f, 0.7f, 0.7f)));
  EXPECT_TRUE(near(px(12, 38), Color(0.2f, 0.2f, 0.2f)));  // outside the clip
}

// Translucent pictures (text, characters) drawn again come from a kept copy: each draw must
// still mix with its own tint and alpha.
TEST_F(SdlCanvasTest, MixedPicturesKeepTheirLookWhenDrawnAgain) {
  auto tex = renderer->create_texture(Image::create(8, 8, Color(1, 1, 1, 0.5f)));
  ASSERT_TRUE(tex);
  canvas->clear(Color(0, 0, 1, 1));
  for (int i = 0; i < 3; ++i) canvas->draw_texture(*tex, {float(10 * i), 0}, Color(1, 0, 0, 1));
  canvas->draw_texture(*tex, {30, 0}, Color(1, 0, 0, 0.5f));
  canvas->draw_texture(*tex, {40, 0}, Color(0, 1, 0, 1));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(near(px(10 * i + 4, 4), Color(0.5f, 0, 0.5f))) << i;
  EXPECT_TRUE(near(px(34, 4), Color(0.25f, 0, 0.75f)));
  EXPECT_TRUE(near(px(44, 4), Color(0, 0.5f, 0.5f)));
}

TEST_F(SdlCanvasTest, StyleBoxBorderFillAndShadow) {
  canvas->clear(WHITE);
  StyleBoxFlat style;
  style.bg_color = Color(0.9f, 0.9f, 0.5f);
  style.border_color = RED;
  style.set_border_width_all(4);
  style.set_corner_radius_all(12);
  style.shadow_color = Color(0, 0, 0, 0.5f);
  style.shadow_size = 4;
  style.shadow_offset = {0, 4};
  style.draw(*canvas, {8, 8, 48, 40});
  EXPECT_TRUE(near(px(32, 28), style.bg_color));
  EXPECT_TRUE(near(px(10, 28), RED));
  EXPECT_TRUE(near(px(32, 10), RED));
  EXPECT_TRUE(near(px(8, 8), WHITE));  // the rounded corner leaves the background
  EXPECT_LT(px(32, 50).r, 0.9f);      // shadow below the box
  EXPECT_TRUE(near(px(32, 62), WHITE));
  EXPECT_FLOAT_EQ(style.get_content_margin(Side::LEFT), 4.0f);
  style.content_margin[int(Side::LEFT)] = 10;
  EXPECT_EQ(style.get_minimum_size(), Vector2(14, 8));
}

TEST_F(SdlCanvasTest, RoundedClipCutsCornersUnderRotationToo) {
  canvas->push_clip_rounded({8, 8, 32, 32}, 16);
  canvas->draw_rect({0, 0, 64, 64}, WHITE);
  canvas->pop_clip();
  canvas->push_transform(Transform2D::from({52, 52}, 0.3f));
  canvas->push_clip_rounded({-8, -8, 16, 16}, 2);
  canvas->draw_rect({-20, -20, 40, 40}, RED);
  canvas->pop_clip();
  canvas->pop_transform();
  EXPECT_TRUE(near(px(24, 24), WHITE));
  EXPECT_TRUE(near(px(24, 9), WHITE));
  EXPECT_TRUE(near(px(9, 9), BLACK));
  EXPECT_TRUE(near(px(38, 38), BLACK));
  EXPECT_TRUE(near(px(41, 24), BLACK));
  EXPECT_TRUE(near(px(52, 52), RED));
  EXPECT_TRUE(near(px(44, 44), BLACK));  // the turned clip's bounding-box corner stays clear
}

TEST_F(SdlCanvasTest, RenderTargetsDrawAndReadBack) {
  auto target = renderer->create_render_target(16, 16);
  ASSERT_TRUE(target);
  canvas->push_transform(Transform2D::translation({30, 30}));  // not applied inside the target
  canvas->begin_target(*target);
  canvas->clear(RED);
  canvas->draw_rect({0, 0, 8, 16}, BLUE);
  canvas->end_target();
  canvas->draw_texture(*target, {0, 0});
  canvas->pop_transform();
  std::optional<Image> back = target->to_image();
  ASSERT_TRUE(back);
  EXPECT_TRUE(near(back->get_pixel(4, 4), BLUE));
  EXPECT_TRUE(near(back->get_pixel(12, 4), RED));
  EXPECT_TRUE(near(px(34, 34), BLUE));
  EXPECT_TRUE(near(px(42, 34), RED));
  EXPECT_TRUE(near(px(4, 4), BLACK));

  // A texture that is not a target draws nothing, and begin/end still pair up.
  auto plain = halves(4, 4);
  canvas->begin_target(*plain);
  canvas->draw_rect({0, 0, 64, 64}, WHITE);
  canvas->end_target();
  canvas->draw_rect({0, 0, 2, 2}, WHITE);
  shot.reset();
  EXPECT_TRUE(near(px(0, 0), WHITE));
  EXPECT_TRUE(near(px(20, 20), BLACK));
}

TEST(Image, PixelsBlitAndFiles) {
  Image img = Image::create(4, 4, BLUE);
  img.set_pixel(1, 2, RED);
  img.set_pixel(9, 9, RED);  // outside: ignored
  EXPECT_EQ(img.get_pixel(1, 2), RED);
  EXPECT_EQ(img.get_pixel(-1, 0), Color(0, 0, 0, 0));
  Image dst = Image::create(3, 3, WHITE);
  dst.blit(img, 0, 1, 4, 4, -1, 0);  // clipped on every side
  EXPECT_EQ(dst.get_pixel(0, 1), RED);
  EXPECT_EQ(dst.get_pixel(2, 2), BLUE);
  EXPECT_TRUE(Image::create(0, 5).is_empty());

  auto dir = std::filesystem::temp_directory_path() / ("padaro_image_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(img.save_png((dir / "a.png").string()));
  ASSERT_TRUE(img.save_jpg((dir / "a.jpg").string(), 95));
  auto png = Image::load((dir / "a.png").string());
  auto jpg = Image::load((dir / "a.jpg").string());
  ASSERT_TRUE(png && jpg);
  EXPECT_EQ(png->get_pixel(1, 2), RED);
  EXPECT_TRUE(near(jpg->get_pixel(3, 0), BLUE, 0.1f));
  EXPECT_FALSE(Image::load((dir / "missing.png").string()));
  const char junk[] = "not a picture";
  EXPECT_FALSE(Image::load_from_memory(junk, sizeof junk));
  std::filesystem::remove_all(dir);
}

TEST(RenderContext, TexturesByPathAreCachedAndScreenshotsSave) {
  auto ctx = RenderContext::create_headless(8, 8);
  ASSERT_TRUE(ctx);
  auto dir = std::filesystem::temp_directory_path() / ("padaro_ctx_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string path = (dir / "t.png").string();
  ASSERT_TRUE(Image::create(3, 2, RED).save_png(path));
  Texture* tex = ctx->load_texture(path);
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex, ctx->load_texture(path));
  EXPECT_EQ(tex->size(), Vector2(3, 2));
  EXPECT_EQ(tex->path(), path);
  EXPECT_EQ(ctx->load_texture((dir / "none.png").string()), nullptr);
  EXPECT_TRUE(near(tex->to_image()->get_pixel(2, 1), RED));
  EXPECT_TRUE(ctx->save_screenshot((dir / "shot.jpg").string()));
  EXPECT_TRUE(ctx->save_screenshot((dir / "shot.png").string()));
  EXPECT_EQ(Image::load((dir / "shot.png").string())->width(), 8);
  std::filesystem::remove_all(dir);
}

// Map pictures: decoded ahead on a worker they load as they would at once; they stay within the
// budget, the longest unused freed first, and the generation tells holders to ask again.
TEST(RenderContext, PicturesDecodeAheadAndStayWithinTheBudget) {
  auto ctx = RenderContext::create_headless(8, 8);
  ASSERT_TRUE(ctx);
  auto dir = std::filesystem::temp_directory_path() / ("padaro_big_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // Each picture a third of the budget (and a little more): three never fit together.
  const int side = int(std::sqrt(double(RenderContext::TEXTURE_BUDGET) / 4.0 / 3.0)) + 8;
  const size_t one = size_t(side) * size_t(side) * 4u;
  std::vector<std::string> paths;
  for (int i = 0; i < 4; ++i) {
    paths.push_back((dir / ("peta" + std::to_string(i) + ".png")).string());
    ASSERT_TRUE(Image::create(side, side, i % 2 ? RED : BLUE).save_png(paths.back()));
  }
  ctx->prefetch_texture(paths[0]);
  ctx->prefetch_texture((dir / "none.png").string());
  Texture* first = ctx->load_texture(paths[0]);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->size(), Vector2(float(side), float(side)));
  EXPECT_TRUE(first->is_opaque());
  EXPECT_TRUE(near(first->to_image()->get_pixel(side - 1, side - 1), BLUE));
  EXPECT_EQ(ctx->load_texture((dir / "none.png").string()), nullptr);

  // Drawn this frame or the one before: kept even over the budget.
  SdlCanvas canvas(static_cast<SdlRenderer&>(*ctx));
  const uint64_t generation = ctx->texture_generation();
  Texture* second = ctx->load_texture(paths[1]);
  ctx->present();
  canvas.draw_texture(*first, {0, 0});
  Texture* third = ctx->load_texture(paths[2]);
  EXPECT_EQ(ctx->texture_generation(), generation);
  EXPECT_EQ(ctx->loaded_bytes(), 3 * one);

  // Two frames later only the second was not drawn again: the oldest undrawn goes first.
  ctx->present();
  canvas.draw_texture(*first, {0, 0});
  ctx->present();
  canvas.draw_texture(*first, {0, 0});
  canvas.draw_texture(*third, {0, 0});
  Texture* fourth = ctx->load_texture(paths[3]);
  ASSERT_TRUE(fourth);
  EXPECT_NE(ctx->texture_generation(), generation);
  EXPECT_EQ(ctx->loaded_bytes(), 3 * one);  // still over: the rest is in use
  EXPECT_EQ(ctx->load_texture(paths[0]), first);
  EXPECT_EQ(ctx->load_texture(paths[2]), third);

  // Once nothing is drawn for two frames, the budget holds again, and already when the next
  // picture starts decoding: the old ones and the new one never stand side by side.
  ctx->present();
  ctx->present();
  ctx->prefetch_texture(paths[1]);
  EXPECT_LE(ctx->loaded_bytes(), RenderContext::TEXTURE_BUDGET);
  Texture* again = ctx->load_texture(paths[1]);  // freed, then loaded anew
  ASSERT_TRUE(again);
  EXPECT_TRUE(near(again->to_image()->get_pixel(0, 0), RED));
  EXPECT_LE(ctx->loaded_bytes(), RenderContext::TEXTURE_BUDGET);
  (void)second;
  std::filesystem::remove_all(dir);
}

// A map's pictures decoded ahead are made into textures before anything draws them, a few at a
// time, earliest asked first; their sizes are known from the files without decoding; and the map
// about to show a loaded picture keeps it in the budget.
TEST(RenderContext, PicturesDecodedAheadAreMadeEarliestFirstAndKept) {
  auto ctx = RenderContext::create_headless(8, 8);
  ASSERT_TRUE(ctx);
  auto dir = std::filesystem::temp_directory_path() / ("padaro_ahead_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string png = (dir / "a.png").string(), jpg = (dir / "b.jpg").string(), small = (dir / "c.png").string();
  ASSERT_TRUE(Image::create(64, 32, RED).save_png(png));
  ASSERT_TRUE(Image::create(40, 24, BLUE).save_jpg(jpg, 90));
  ASSERT_TRUE(Image::create(8, 8, RED).save_png(small));
  {
    std::ofstream junk(dir / "junk.png");
    junk << "not a picture";
  }
  const std::pair<std::string, std::optional<Vector2>> sizes[] = {{png, Vector2(64, 32)},
                                                                   {jpg, Vector2(40, 24)},
                                                                   {(dir / "junk.png").string(), std::nullopt},
                                                                   {(dir / "none.png").string(), std::nullopt}};
  for (const auto& [path, size] : sizes) EXPECT_EQ(ctx->picture_size(path), size) << path;
  EXPECT_EQ(ctx->loaded_bytes(), 0u);  // nothing decoded for it

  ctx->set_decodes_in_order(true);
  for (const std::string& path : {small, png, jpg}) ctx->prefetch_texture(path);
  EXPECT_TRUE(ctx->make_decoded(1));  // one at least: the earliest
  EXPECT_FALSE(ctx->is_prefetched(small));
  EXPECT_TRUE(ctx->is_prefetched(png) && ctx->is_prefetched(jpg));
  EXPECT_TRUE(ctx->make_decoded(64 * 32 * 4 + 1));  // the rest, up to the bytes asked
  EXPECT_FALSE(ctx->decodes_pending());
  EXPECT_FALSE(ctx->make_decoded(1));
  EXPECT_EQ(ctx->loaded_bytes(), size_t(64 * 32 + 40 * 24 + 8 * 8) * 4u);
  Texture* made = ctx->load_texture(png);
  ASSERT_TRUE(made);
  EXPECT_TRUE(near(made->to_image()->get_pixel(63, 31), RED));
  EXPECT_EQ(ctx->picture_size(png), made->size());

  // Two pictures out of use, the older one about to be shown again: the next big one frees the
  // other, though younger.
  auto big = RenderContext::create_headless(8, 8);
  ASSERT_TRUE(big);
  const int side = int(std::sqrt(double(RenderContext::TEXTURE_BUDGET) / 4.0 / 3.0)) + 8;
  std::vector<std::string> maps;
  for (int i = 0; i < 3; ++i) {
    maps.push_back((dir / ("peta" + std::to_string(i) + ".png")).string());
    ASSERT_TRUE(Image::create(side, side, BLUE).save_png(maps.back()));
  }
  const uint64_t shown = big->load_texture(maps[0])->serial();
  big->present();
  big->load_texture(maps[1]);
  big->present();
  big->present();
  big->prefetch_texture(maps[0]);
  ASSERT_TRUE(big->load_texture(maps[2]));
  EXPECT_EQ(big->load_texture(maps[0])->serial(), shown);
  EXPECT_EQ(big->loaded_bytes(), 2 * size_t(side) * size_t(side) * 4u);
  std::filesystem::remove_all(dir);
}

// A picture decoded ahead (a door's sheets for villagers who never show) holds its memory until
// loaded: it counts in the budget as one drawn in the frame it was asked for, and one never
// loaded goes in its turn, oldest first among the undrawn.
TEST(RenderContext, PicturesDecodedAheadCountInTheBudget) {
  auto dir = std::filesystem::temp_directory_path() / ("padaro_ahead_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const int side = int(std::sqrt(double(RenderContext::TEXTURE_BUDGET) / 4.0 / 3.0)) + 8;
  const size_t one = size_t(side) * size_t(side) * 4u;
  std::vector<std::string> paths;
  for (int i = 0; i < 4; ++i) {
    paths.push_back((dir / ("lembar" + std::to_string(i) + ".png")).string());
    ASSERT_TRUE(Image::create(side, side, RED).save_png(paths.back()));
  }
  struct Case {
    const char* name;
    bool older_loaded;  // a picture loaded and left undrawn before the one decoded ahead
    int frames;         // frames shown between asking and the pictures that crowd it
    bool kept;          // the one decoded ahead is still there after
  };
  const Case cases[] = {
      {"asked this frame", false, 0, true},
      {"asked the frame before", false, 1, true},
      {"asked two frames before", false, 2, false},
      {"long asked, never loaded", false, 6, false},
      {"an older undrawn picture goes first", true, 3, true},
  };
  for (const Case& c : cases) {
    auto ctx = RenderContext::create_headless(8, 8);
    ASSERT_TRUE(ctx);
    if (c.older_loaded) {
      ASSERT_TRUE(ctx->load_texture(paths[3]));
      for (int i = 0; i < 3; ++i) ctx->present();
    }
    ctx->prefetch_texture(paths[0]);
    // Counted once it is decoded, before anything loads it.
    const size_t before = ctx->loaded_bytes();
    for (int i = 0; i < 2000 && ctx->loaded_bytes() == before; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(ctx->loaded_bytes(), before + one) << c.name;
    for (int i = 0; i < c.frames; ++i) ctx->present();
    // Pictures drawn now, over the budget by one: one of the older ones must go.
    ASSERT_TRUE(ctx->load_texture(paths[1]));
    if (!c.older_loaded) {
      ASSERT_TRUE(ctx->load_texture(paths[2]));
    }
    EXPECT_EQ(ctx->is_prefetched(paths[0]), c.kept) << c.name;
    if (c.older_loaded) {
      EXPECT_FALSE(ctx->is_loaded(paths[3])) << c.name;
    }
    if (c.kept) {
      // Kept, it loads as the picture it is.
      EXPECT_TRUE(near(ctx->load_texture(paths[0])->to_image()->get_pixel(0, 0), RED)) << c.name;
    } else {
      EXPECT_LE(ctx->loaded_bytes(), RenderContext::TEXTURE_BUDGET) << c.name;
    }
  }
  std::filesystem::remove_all(dir);
}

// A map picture's tinted copy doubles its memory: it is kept while the picture is drawn under
// the light, goes two frames after it was last drawn so (a map left behind, plain day), and the
// next map's picture takes it over. Whatever copy it draws from, each frame shows the picture
// times its tint.
TEST(RenderContext, TintedCopiesLastOnlyWhileDrawnTinted) {
  auto ctx = RenderContext::create_headless(16, 16);
  ASSERT_TRUE(ctx);
  auto& sdl = static_cast<SdlRenderer&>(*ctx);
  auto dir = std::filesystem::temp_directory_path() / ("padaro_tint_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const Color colours[] = {Color(0.2f, 0.6f, 1.0f), Color(1.0f, 0.8f, 0.4f), Color(0.6f, 1.0f, 0.2f)};
  std::vector<Texture*> maps;
  for (int i = 0; i < 3; ++i) {
    const std::string path = (dir / ("peta" + std::to_string(i) + ".png")).string();
    ASSERT_TRUE(Image::create(i < 2 ? 96 : 80, 96, colours[i]).save_png(path));
    maps.push_back(ctx->load_texture(path));
    ASSERT_TRUE(maps.back() && maps.back()->is_opaque());
  }
  const size_t pictures = ctx->loaded_bytes();
  SdlCanvas canvas(sdl);
  const Color night(0.5f, 0.5f, 0.8f), dusk(1.0f, 0.6f, 0.5f), day(1, 1, 1);
  struct Draw {
    int map;
    Color tint;
  };
  struct Frame {
    std::vector<Draw> draws;
    std::vector<bool> copies;  // which of the three hold a tinted copy once the frame is shown
  };
  const Frame frames[] = {
      {{{0, night}}, {true, false, false}},
      {{{0, night}, {1, dusk}}, {true, true, false}},  // both in one frame: both kept
      {{{1, dusk}, {0, night}}, {true, true, false}},
      {{{1, dusk}}, {true, true, false}},               // drawn the frame before: still kept
      {{{1, dusk}}, {false, true, false}},              // two frames undrawn: gone
      {{{1, day}}, {false, true, false}},               // plain day needs no copy...
      {{{1, day}}, {false, false, false}},              // ...so it goes too
      {{{0, dusk}}, {true, false, false}},
      {{{1, night}}, {false, true, false}},             // the next map takes the copy over
      {{{0, night}}, {true, false, false}},             // and back: tinted anew, not the other's
      {{{2, dusk}}, {false, false, true}},              // another size: a copy of its own
  };
  int n = 0;
  for (const Frame& f : frames) {
    for (const Draw& d : f.draws) {
      canvas.clear(BLACK);
      canvas.set_modulate(d.tint);
      canvas.draw_texture(*maps[size_t(d.map)], {-24, -40});
      const Color src = colours[d.map];
      EXPECT_TRUE(near(ctx->read_output()->get_pixel(8, 8), Color(src.r * d.tint.r, src.g * d.tint.g, src.b * d.tint.b)))
          << "frame " << n << " map " << d.map;
    }
    ctx->present();
    size_t copies = 0;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(maps[size_t(i)]->has_tinted_copy(), f.copies[size_t(i)]) << "frame " << n << " map " << i;
      if (maps[size_t(i)]->has_tinted_copy()) copies += size_t(maps[size_t(i)]->width()) * 96u * 4u;
    }
    EXPECT_EQ(ctx->loaded_bytes(), pictures + copies) << "frame " << n;
    ++n;
  }
  std::filesystem::remove_all(dir);
}

TEST(RecordingCanvas, ListsCommandsWithMeasuredText) {
  auto ctx = RenderContext::create_headless(4, 4);
  auto tex = ctx->create_texture(Image::create(64, 32));
  RecordingCanvas rec;
  rec.draw_rect({1, 2, 3, 4}, RED);
  rec.push_transform(Transform2D::from({10, 20}, 0.5f));
  rec.draw_circle({0, 0}, 5.5f, BLUE);
  rec.draw_line({0, 0}, {3, 4}, WHITE, 2, true);
  rec.pop_transform();
  rec.push_clip_rounded({0, 0, 40, 40}, 8);
  rec.draw_texture_rect_region(*tex, {0, 0, 32, 16}, {0, 0, 32, 16}, Color(1, 1, 1, 0.5f), true);
  rec.pop_clip();
  rec.set_blend_mode(BlendMode::ADD);
  rec.draw_string(nullptr, {0, 30}, "Halo", HAlign::CENTER, 100, 17, BLACK);
  // The centred position comes from the font's own measure.
  float w = Font::get_default()->get_string_size("Halo", 17).x;
  std::string x = std::to_string(int(std::floor((100 - w) / 2)));
  EXPECT_EQ(rec.dump(),
            "rect (1, 2, 3, 4) #ff0000ff\n"
            "push_transform origin=(10, 20) rotation=0.5\n"
            "circle (0, 0) r=5.5 #0000ffff aa\n"
            "line (0, 0) (3, 4) #ffffffff width=2 aa\n"
            "pop_transform\n"
            "push_clip (0, 0, 40, 40) radius=8\n"
            "texture <64x32> (0, 0, 32, 16) src=(0, 0, 32, 16) #ffffff80 flip_h\n"
            "pop_clip\n"
            "blend add\n"
            "string \"Halo\" DejaVuSans 17 at (" + x + ", 30) #000000ff width=" +
                std::to_string(int(w)) + "\n");
}
