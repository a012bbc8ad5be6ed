// A row painted once must look on the screen as the frame would have drawn it, and be painted
// again only when it changes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "engine/canvas.hpp"
#include "engine/control.hpp"
#include "engine/image.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/style_box_flat.hpp"
#include "support/test_game.hpp"
#include "widgets/lukisan_anak.hpp"

namespace padaro {
namespace {

constexpr eng::Color LATAR{1.0f, 0.97f, 0.88f};

// A flat backdrop, and a box with soft round corners and a border, as the reward boxes draw.
class Isian : public eng::Control {
 public:
  explicit Isian(eng::Color warna) : eng::Control("Isian"), _warna(warna) {}

 protected:
  void _draw(eng::Canvas& c) override {
    eng::StyleBoxFlat s;
    s.set_corner_radius_all(9);
    s.bg_color = _warna;
    s.border_color = eng::Color(0.88f, 0.48f, 0.0f);
    s.set_border_width_all(3);
    c.draw_style_box(s, {{0, 0}, size()});
  }

 private:
  eng::Color _warna;
};

class LukisanAnakTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    _layar = eng::SdlRenderer::create_software(96, 72);
    ASSERT_TRUE(_layar);
    auto latar = std::make_unique<Isian>(LATAR);
    latar->set_size({96, 72});
    root()->add_child(std::move(latar));
    auto induk = std::make_unique<eng::Control>("Baris");
    induk->set_size({60, 40});
    _induk = root()->add_child(std::move(induk));
    auto kotak = std::make_unique<Isian>(eng::Color(1.0f, 0.96f, 0.7f));
    kotak->set_size({60, 40});  // flush with the row: its soft rim falls just outside it
    _kotak = _induk->add_child(std::move(kotak));
  }
  void TearDown() override {
    root()->remove_child(_induk);  // textures go before their renderer
    _layar.reset();
    TestGame::TearDown();
  }

  std::optional<eng::Image> gambar() { return draw_frame(*_layar); }

  std::unique_ptr<eng::SdlRenderer> _layar;
  eng::Control* _induk = nullptr;
  eng::Control* _kotak = nullptr;
};

// Placed on whole pixels and between them: every pixel as the frame draws it.
TEST_F(LukisanAnakTest, ThePictureMatchesTheFrameToThePixel) {
  for (const eng::Vector2 tempat : {eng::Vector2{12, 14}, eng::Vector2{12.5f, 14.25f}}) {
    SCOPED_TRACE(testing::Message() << tempat.x << ", " << tempat.y);
    _induk->set_position(tempat);
    _induk->set_children_in_picture(false);
    _induk->set_draw_callback(nullptr);
    const std::optional<eng::Image> biasa = gambar();
    LukisanAnak lukisan;
    lukisan.pasang(*_induk, LATAR);
    const std::optional<eng::Image> lukis = gambar();
    ASSERT_TRUE(biasa && lukis);
    EXPECT_EQ(lukisan.kali_dilukis(), 1);
    int beda = 0;
    for (int y = 0; y < biasa->height(); ++y) {
      for (int x = 0; x < biasa->width(); ++x) {
        const eng::Color a = biasa->get_pixel(x, y), b = lukis->get_pixel(x, y);
        const float d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        if (d > 6.0f / 255) ++beda;
      }
    }
    EXPECT_EQ(beda, 0);
    _induk->set_draw_callback(nullptr);  // lukisan goes out of scope
  }
}

TEST_F(LukisanAnakTest, PaintedAgainOnlyWhenMarkedOrResized) {
  LukisanAnak lukisan;
  lukisan.pasang(*_induk, LATAR);
  _induk->set_position({10, 10});
  gambar();
  gambar();
  EXPECT_EQ(lukisan.kali_dilukis(), 1);
  lukisan.tandai();
  gambar();
  EXPECT_EQ(lukisan.kali_dilukis(), 2);
  _induk->set_size({50, 30});
  gambar();
  gambar();
  EXPECT_EQ(lukisan.kali_dilukis(), 3);
  _induk->set_draw_callback(nullptr);
}

}  // namespace
}  // namespace padaro
