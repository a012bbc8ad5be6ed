// The widget factory: one colour decides a button's five looks and its text colour.
#include <gtest/gtest.h>

#include <string>

#include "engine/theme.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {
namespace {

using eng::Color;

// Compares channel by channel with a tolerance, since lightened and darkened colours come from
// float arithmetic. 1e-4 is far below one 8-bit step (about 0.004), so no visible difference
// passes.
void expect_color(Color got, Color want, const std::string& what) {
  EXPECT_NEAR(got.r, want.r, 1e-4) << what;
  EXPECT_NEAR(got.g, want.g, 1e-4) << what;
  EXPECT_NEAR(got.b, want.b, 1e-4) << what;
  EXPECT_NEAR(got.a, want.a, 1e-4) << what;
}

// Puts the default theme back after each test, so nothing a test leaves in that shared state
// reaches the next.
class ShopUITest : public ::testing::Test {
 protected:
  void TearDown() override { eng::Theme::reset_default(); }
};

// A grey's luminance equals its channel value, so 0.69 and 0.71 fall just on either side of the
// 0.7 limit. The named colours pin which text each of them gets.
TEST_F(ShopUITest, ButtonTextIsWhiteBelowLuminanceSevenTenthsElseDark) {
  const Color putih(1, 1, 1);
  struct Kasus {
    const char* nama;
    Color warna;
    Color teks;
  } kasus[] = {
      {"HIJAU", ShopUI::HIJAU, putih},      {"ORANYE", ShopUI::ORANYE, putih},
      {"MERAH", ShopUI::MERAH, putih},      {"KAYU", ShopUI::KAYU, putih},
      {"KUNING", ShopUI::KUNING, ShopUI::TEKS}, {"KREM", ShopUI::KREM, ShopUI::TEKS},
      {"beige", Color(0.85f, 0.82f, 0.76f), ShopUI::TEKS},
      {"just below", Color(0.69f, 0.69f, 0.69f), putih},
      {"just above", Color(0.71f, 0.71f, 0.71f), ShopUI::TEKS},
  };
  for (const Kasus& k : kasus) {
    auto b = ShopUI::button("Lanjut", k.warna);
    // Each state has its own colour entry; one left out would let the text change colour while the
    // button is hovered, held or focused.
    for (const char* state : {"font_color", "font_hover_color", "font_pressed_color",
                              "font_focus_color", "font_hover_pressed_color"}) {
      expect_color(b->get_theme_color(state), k.teks, std::string(k.nama) + " " + state);
    }
    // The disabled text does not depend on the button's colour.
    expect_color(b->get_theme_color("font_disabled_color"), ShopUI::NONAKTIF_TEKS, k.nama);
  }
}

TEST_F(ShopUITest, StateBoxesFollowTheColour) {
  auto b = ShopUI::button("Jual", ShopUI::ORANYE);
  const auto* normal = b->get_theme_stylebox("normal");
  const auto* hover = b->get_theme_stylebox("hover");
  const auto* pressed = b->get_theme_stylebox("pressed");
  const auto* focus = b->get_theme_stylebox("focus");
  const auto* disabled = b->get_theme_stylebox("disabled");
  // Stops here if a box is missing, since the lines below dereference all five.
  ASSERT_TRUE(normal && hover && pressed && focus && disabled);

  // The fills derive from the one colour: focus keeps it, hover is 10% lighter, pressed 15%
  // darker, and the normal border 30% darker.
  expect_color(normal->bg_color, ShopUI::ORANYE, "normal fill");
  expect_color(normal->border_color, ShopUI::ORANYE.darkened(0.3f), "normal border");
  expect_color(focus->bg_color, ShopUI::ORANYE, "focus fill");
  expect_color(hover->bg_color, ShopUI::ORANYE.lightened(0.1f), "hover fill");
  expect_color(pressed->bg_color, ShopUI::ORANYE.darkened(0.15f), "pressed fill");
  EXPECT_FLOAT_EQ(normal->radius(eng::Corner::TOP_LEFT), 16);
  EXPECT_FLOAT_EQ(normal->border(eng::Side::BOTTOM), 3);
  EXPECT_FLOAT_EQ(normal->get_content_margin(eng::Side::LEFT), 10);
  EXPECT_FLOAT_EQ(normal->shadow_size, 3);
  EXPECT_FLOAT_EQ(normal->shadow_offset.y, 3);
  EXPECT_NEAR(hover->shadow_color.a, 0.22f, 1e-4);
  // Either way of having no shadow is accepted: no size, or a fully transparent colour.
  EXPECT_TRUE(pressed->shadow_size == 0 || pressed->shadow_color.a == 0);

  // Disabled looks the same whatever the colour.
  expect_color(disabled->bg_color, ShopUI::NONAKTIF_ISI, "disabled fill");
  expect_color(disabled->border_color, ShopUI::NONAKTIF_TEPI, "disabled border");
  EXPECT_TRUE(disabled->shadow_size == 0 || disabled->shadow_color.a == 0);

  // The button never takes focus. The height is a lower bound, so a larger font or margin may
  // still make the button taller.
  EXPECT_EQ(b->focus_mode(), eng::FocusMode::NONE);
  EXPECT_GE(b->get_combined_minimum_size().y, 52);
  EXPECT_EQ(b->get_theme_font_size(), 20);
}

// Yellow takes dark text and red takes white, so this change crosses the luminance limit: warnai
// must choose the text colour again as well as replace the boxes. Hover and pressed are checked
// too, because an old box left there would show yellow only once the button is touched.
TEST_F(ShopUITest, RecolouringReplacesEveryStateAndTheText) {
  auto b = ShopUI::button("Cek", ShopUI::KUNING);
  expect_color(b->get_theme_color("font_color"), ShopUI::TEKS, "yellow text");
  ShopUI::warnai(*b, ShopUI::MERAH);
  expect_color(b->get_theme_stylebox("normal")->bg_color, ShopUI::MERAH, "normal");
  expect_color(b->get_theme_stylebox("hover")->bg_color, ShopUI::MERAH.lightened(0.1f), "hover");
  expect_color(b->get_theme_stylebox("pressed")->bg_color, ShopUI::MERAH.darkened(0.15f), "pressed");
  expect_color(b->get_theme_color("font_hover_color"), Color(1, 1, 1), "red text");
}

// The defaults when no arguments are given: a cream panel with a wooden border, the same width and
// inner margin on all four sides, and a left-aligned dark label at size 18.
TEST_F(ShopUITest, PanelAndLabelDefaults) {
  auto p = ShopUI::panel();
  const auto* s = p->get_theme_stylebox("panel");
  // The panel must carry a style box for the checks below to read.
  ASSERT_NE(s, nullptr);
  expect_color(s->bg_color, ShopUI::KREM, "panel fill");
  expect_color(s->border_color, ShopUI::KAYU, "panel border");
  for (eng::Side side : {eng::Side::LEFT, eng::Side::TOP, eng::Side::RIGHT, eng::Side::BOTTOM}) {
    EXPECT_FLOAT_EQ(s->border(side), 3);
    EXPECT_FLOAT_EQ(s->get_content_margin(side), 14);
  }
  EXPECT_FLOAT_EQ(s->radius(eng::Corner::BOTTOM_RIGHT), 18);

  auto l = ShopUI::label("Stok");
  EXPECT_EQ(l->get_theme_font_size(), 18);
  expect_color(l->get_theme_color("font_color"), ShopUI::TEKS, "label");
  EXPECT_EQ(l->horizontal_alignment(), eng::HAlign::LEFT);
}

}  // namespace
}  // namespace padaro
