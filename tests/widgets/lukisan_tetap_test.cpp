// A picture painted once must look on the screen as its shapes would have drawn straight there:
// soft white puffs over a sky keep their rims and the brighter overlaps, a backdrop covers all.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include "engine/canvas.hpp"
#include "engine/control.hpp"
#include "engine/image.hpp"
#include "engine/sdl_renderer.hpp"
#include "support/test_game.hpp"
#include "widgets/lukisan_tetap.hpp"

namespace padaro {
namespace {

constexpr eng::Color LANGIT{0.53f, 0.78f, 0.95f};
constexpr eng::Color AWAN{1, 1, 1, 0.85f};

// Two overlapping translucent puffs.
void awan(eng::Canvas& c) {
  c.draw_circle({20, 18}, 13, AWAN);
  c.draw_circle({34, 22}, 10, AWAN);
}

class Langit : public eng::Control {
 public:
  Langit() : eng::Control("Langit") {}
  std::function<void(eng::Canvas&)> isi;

 protected:
  void _draw(eng::Canvas& c) override {
    c.draw_rect({{0, 0}, size()}, LANGIT);
    if (isi) isi(c);
  }
};

class LukisanTetapTest : public padaro_test::TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    _layar = eng::SdlRenderer::create_software(80, 60);
    ASSERT_TRUE(_layar);
    auto langit = std::make_unique<Langit>();
    langit->set_size({80, 60});
    _langit = root()->add_child(std::move(langit));
  }
  void TearDown() override {
    root()->remove_child(_langit);
    _layar.reset();
    TestGame::TearDown();
  }
  std::optional<eng::Image> gambar() { return draw_frame(*_layar); }
  // Drawn through the picture twice, the sky looks as drawn straight, painted once.
  void seperti_langsung(const std::optional<eng::Image>& langsung, const LukisanTetap& lukisan) {
    const std::optional<eng::Image> sekali = gambar();
    const std::optional<eng::Image> lagi = gambar();
    ASSERT_TRUE(langsung && sekali && lagi);
    EXPECT_EQ(beda(*langsung, *sekali), 0);
    EXPECT_EQ(beda(*langsung, *lagi), 0);
    EXPECT_EQ(lukisan.kali_dilukis(), 1);
  }
  static int beda(const eng::Image& a, const eng::Image& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) {
        const eng::Color p = a.get_pixel(x, y), q = b.get_pixel(x, y);
        if (std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 6.0f / 255) ++n;
      }
    }
    return n;
  }

  std::unique_ptr<eng::SdlRenderer> _layar;
  Langit* _langit = nullptr;
};

TEST_F(LukisanTetapTest, WhitePuffsLookAsDrawnStraightOntoTheSky) {
  const eng::Vector2 di{9, 11};
  _langit->isi = [&](eng::Canvas& c) {
    c.push_transform(eng::Transform2D::translation(di));
    awan(c);
    c.pop_transform();
  };
  const std::optional<eng::Image> langsung = gambar();
  LukisanTetap lukisan(LukisanTetap::Latar::PUTIH);
  _langit->isi = [&](eng::Canvas& c) { lukisan.gambar(*_langit, c, {50, 40}, awan, di); };
  seperti_langsung(langsung, lukisan);
  _langit->isi = nullptr;
}

// A translucent coloured shape (a patch of mist) painted once and drawn twice overlapping with a
// fade's opacity looks as the faded shape drawn straight twice, by day and under the night's
// tint, and stays painted once.
TEST_F(LukisanTetapTest, TranslucentShapesFadeAsDrawnStraight) {
  constexpr eng::Color KABUT{1.0f, 0.97f, 0.92f, 0.5f};
  auto kabut = [](eng::Color warna) {
    return [warna](eng::Canvas& c) {
      c.draw_colored_polygon(std::array<eng::Vector2, 5>{{{4, 10}, {30, 3.5f}, {44, 14}, {30, 26}, {12, 24.5f}}},
                             warna);
    };
  };
  const struct {
    const char* kapan;
    eng::Color tint;
  } kasus[] = {{"day", eng::Color(1, 1, 1)}, {"night", eng::Color(0.35f, 0.4f, 0.65f)}};
  const eng::Vector2 di{13, 17}, di2{24, 23};
  for (const auto& k : kasus) {
    SCOPED_TRACE(k.kapan);
    const float pudar = 0.6f;
    _langit->isi = [&](eng::Canvas& c) {
      c.set_modulate(k.tint);
      for (eng::Vector2 p : {di, di2}) {
        c.push_transform(eng::Transform2D::translation(p));
        kabut(eng::Color(KABUT.r, KABUT.g, KABUT.b, KABUT.a * pudar))(c);
        c.pop_transform();
      }
      c.set_modulate(eng::Color(1, 1, 1));
    };
    const std::optional<eng::Image> langsung = gambar();
    LukisanTetap lukisan(LukisanTetap::Latar::TEMBUS);
    _langit->isi = [&](eng::Canvas& c) {
      c.set_modulate(k.tint);
      for (eng::Vector2 p : {di, di2}) lukisan.gambar(*_langit, c, {50, 32}, kabut(KABUT), p, eng::Color(1, 1, 1, pudar));
      c.set_modulate(eng::Color(1, 1, 1));
    };
    seperti_langsung(langsung, lukisan);
  }
  _langit->isi = nullptr;
}

}  // namespace
}  // namespace padaro
