// The demo screen against a committed picture, with a tolerance for font and rasteriser
// differences between machines. PADARO_UPDATE_GOLDEN=1 writes the picture anew.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/engine.hpp"
#include "engine/image.hpp"
#include "engine/scene_registry.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/viewport.hpp"
#include "main/demo_scenes.hpp"
#include "support/test_game.hpp"

using namespace eng;

namespace {
class DemoScreenshot : public padaro_test::TestGame {};

std::optional<Image> render_scene(SceneTree& tree, const std::string& scene, int frames) {
  auto screen = SdlRenderer::create_software(1280, 720);
  if (!screen) return std::nullopt;
  Viewport viewport(tree, screen.get());
  SdlCanvas canvas(*screen);
  if (!tree.change_scene(scene)) return std::nullopt;
  for (int i = 0; i < frames; ++i) tree.step(1.0 / 60);
  canvas.clear(Color(0, 0, 0, 1));
  viewport.draw(canvas);
  auto out = screen->read_output();
  tree.change_scene_to(nullptr);  // textures go before their renderer
  tree.step(0);
  return out;
}


// Compares a shot with its committed picture, or writes the picture anew.
void expect_golden(const Image& shot, const std::string& name) {
  std::string golden = eng::Engine::built_in_data_root() + "/tests/fixtures/golden/" + name;
  if (std::getenv("PADARO_UPDATE_GOLDEN")) {
    ASSERT_TRUE(shot.save_png(golden));
    GTEST_SKIP() << "wrote " << golden;
  }
  auto expected = Image::load(golden);
  ASSERT_TRUE(expected) << golden;
  ASSERT_EQ(expected->width(), shot.width());
  ASSERT_EQ(expected->height(), shot.height());
  // Pixels that differ clearly, and the mean difference over the whole screen.
  size_t off = 0;
  double total = 0;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      Color a = shot.get_pixel(x, y), b = expected->get_pixel(x, y);
      double d = (std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b)) / 3.0;
      total += d;
      off += d > 0.25 ? 1 : 0;
    }
  }
  double pixels = static_cast<double>(shot.width()) * shot.height();
  EXPECT_LT(off / pixels, 0.01) << "more than 1% of the screen differs clearly";
  EXPECT_LT(total / pixels, 0.01);
}
}  // namespace

TEST_F(DemoScreenshot, UiDemoMatchesItsPicture) {
  padaro::register_demo_scenes();
  auto shot = render_scene(tree(), "demo/ui", 5);
  ASSERT_TRUE(shot);
  expect_golden(*shot, "demo_ui.png");
  SceneRegistry::clear();
}

// Every catch of the fishing catalogue drawn by its kind: the eel, the catfish's whiskers, the
// crab, the shoe and the can each look like what they are.
TEST_F(DemoScreenshot, FishDemoMatchesItsPicture) {
  padaro::register_demo_scenes();
  auto shot = render_scene(tree(), "demo/ikan", 5);
  ASSERT_TRUE(shot);
  expect_golden(*shot, "demo_ikan.png");
  SceneRegistry::clear();
}

// Every icon drawn in code, at card and button size, painted once into its own picture.
TEST_F(DemoScreenshot, IconDemoMatchesItsPicture) {
  padaro::register_demo_scenes();
  auto shot = render_scene(tree(), "demo/ikon", 5);
  ASSERT_TRUE(shot);
  expect_golden(*shot, "demo_ikon.png");
  SceneRegistry::clear();
}
