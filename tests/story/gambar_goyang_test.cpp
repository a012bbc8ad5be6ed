// The leaning picture: cover-fitted over its area, and leaning clockwise by stepping its strips
// (the right side lower), as a turned picture would.
#include <gtest/gtest.h>

#include <optional>

#include "engine/image.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/texture.hpp"
#include "engine/viewport.hpp"
#include "story/gambar_goyang.hpp"
#include "support/test_game.hpp"

using namespace padaro;

namespace {

class GambarGoyangTest : public padaro_test::TestGame {};

TEST_F(GambarGoyangTest, CoversItsAreaAndLeansClockwise) {
  auto layar = eng::SdlRenderer::create_software(1280, 720);
  if (!layar) GTEST_SKIP() << "no software renderer";
  // A 16:10 picture, top half blue and bottom half red, shown on a 16:9 area: its middle rows.
  eng::Image img = eng::Image::create(1280, 800, eng::Color(1, 0, 0, 1));
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 1280; ++x) img.set_pixel(x, y, eng::Color(0, 0, 1, 1));
  auto tex = layar->create_texture(img);
  ASSERT_TRUE(tex);
  auto* gambar = root()->make_child<GambarGoyang>();
  gambar->set_texture(tex.get());
  gambar->set_size({1280, 720});
  eng::Viewport viewport(tree(), layar.get());
  auto warna = [&](float miring, int x, int y) {
    gambar->set_miring(miring);
    eng::SdlCanvas canvas(*layar);
    canvas.clear(eng::Color(0, 0, 0, 1));
    viewport.draw(canvas);
    return layar->read_output()->get_pixel(x, y);
  };
  struct Case {
    float miring;
    int x, y;
    bool biru;
  };
  const Case cases[] = {
      {0.0f, 40, 2, true},     {0.0f, 40, 717, false},  {0.0f, 640, 355, true},  {0.0f, 640, 365, false},
      {0.01f, 40, 352, true},  {0.01f, 40, 358, false}, {0.01f, 1240, 362, true}, {0.01f, 1240, 368, false},
      {-0.01f, 40, 362, true}, {-0.01f, 1240, 358, false},
  };
  for (const Case& c : cases) {
    const eng::Color w = warna(c.miring, c.x, c.y);
    EXPECT_EQ(w.b > 0.5f, c.biru) << c.miring << " at " << c.x << "," << c.y;
    EXPECT_GT(w.r + w.b, 0.9f);  // never the black behind it
  }
  gambar->set_texture(nullptr);
}

}  // namespace
