/*
 * Builds the styled widgets that panels share, with one style box recipe shaping both panels and
 * button states. Fresh widgets pass to the caller as unique pointers, while the recolouring
 * helpers change a button in place. Flattening a button works on the boxes that colouring it
 * installed, so it has to come second. The two modal helpers lay a dimmed full-screen back whose
 * dim must sit beneath the window's content.
 */
#include "widgets/shop_ui.hpp"

#include <string_view>
#include <utility>

#include "engine/center_container.hpp"
#include "engine/color_rect.hpp"

namespace padaro {

eng::StyleBoxFlat ShopUI::box(eng::Color bg, eng::Color border, float radius, float border_w,
                              float pad) {
  eng::StyleBoxFlat s;
  s.bg_color = bg;
  s.border_color = border;
  s.set_border_width_all(border_w);
  s.set_corner_radius_all(radius);
  s.set_content_margin_all(pad);
  return s;
}

std::unique_ptr<eng::PanelContainer> ShopUI::panel(eng::Color bg, eng::Color border, float radius,
                                                   float border_w, float pad) {
  auto p = std::make_unique<eng::PanelContainer>();
  p->add_theme_stylebox_override("panel", box(bg, border, radius, border_w, pad));
  return p;
}

std::unique_ptr<eng::Label> ShopUI::label(std::string text, int size, eng::Color color,
                                          eng::HAlign align) {
  auto l = std::make_unique<eng::Label>();
  l->set_text(std::move(text));
  l->add_theme_font_size_override("font_size", size);
  l->add_theme_color_override("font_color", color);
  l->set_horizontal_alignment(align);
  return l;
}

std::unique_ptr<eng::Label> ShopUI::label_tetap(std::string text, int size, eng::Color color, eng::HAlign align) {
  auto l = label(std::move(text), size, color, align);
  l->set_auto_translate(false);
  return l;
}

std::unique_ptr<eng::Button> ShopUI::button(std::string text, eng::Color color, int size,
                                            eng::Vector2 min_size) {
  auto b = std::make_unique<eng::Button>();
  b->set_text(std::move(text));
  b->set_custom_minimum_size(min_size);
  b->add_theme_font_size_override("font_size", size);
  // Without focus, a tapped button does not take the keyboard focus away from the control that has
  // it.
  b->set_focus_mode(eng::FocusMode::NONE);
  warnai(*b, color);
  return b;
}

eng::Color ShopUI::warna_teks(eng::Color color) {
  // The limit itself counts as light. Weighing the raw channels, ORANYE comes to about 0.66 and
  // gets white, while KUNING comes to about 0.85 and gets TEKS.
  return color.luminance() < BATAS_TERANG ? eng::Color(1, 1, 1) : TEKS;
}

void ShopUI::warnai(eng::Button& b, eng::Color color) {
  struct Keadaan {
    const char* nama;
    eng::Color isi;
    eng::Color tepi;
    float bayangan;  // alpha of the drop shadow; 0 draws none
  };
  // Each border is darkened from its own state's fill, not from the base colour, so fill and edge
  // shift together on hover and press. The disabled entry ignores the colour passed in.
  const Keadaan keadaan[] = {
      {"normal", color, color.darkened(0.3f), 0.22f},
      {"focus", color, color.darkened(0.3f), 0.22f},
      {"hover", color.lightened(0.1f), color.lightened(0.1f).darkened(0.3f), 0.22f},
      {"pressed", color.darkened(0.15f), color.darkened(0.15f).darkened(0.3f), 0.0f},
      {"disabled", NONAKTIF_ISI, NONAKTIF_TEPI, 0.0f},
  };
  for (const Keadaan& k : keadaan) {
    eng::StyleBoxFlat s = box(k.isi, k.tepi, 16, 3, 10);
    s.shadow_size = 3;
    s.shadow_offset = {0, 3};
    s.shadow_color = eng::Color(0, 0, 0, k.bayangan);
    if (k.bayangan <= 0) s.shadow_size = 0;
    b.add_theme_stylebox_override(k.nama, s);
    // Held under the pointer is still pressed, not the theme's own hover-pressed box.
    if (std::string_view(k.nama) == "pressed") b.add_theme_stylebox_override("hover_pressed", s);
  }

  // Chosen once from the base colour, so the label does not flip between white and dark when the
  // lighter hover fill or the darker pressed fill crosses the limit.
  const eng::Color teks = warna_teks(color);
  for (const char* nama : {"font_color", "font_hover_color", "font_pressed_color",
                           "font_focus_color", "font_hover_pressed_color"}) {
    b.add_theme_color_override(nama, teks);
  }
  b.add_theme_color_override("font_disabled_color", NONAKTIF_TEKS);
}

void ShopUI::redupkan(eng::Control& jendela, float gelap) {
  jendela.set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  jendela.set_mouse_filter(eng::MouseFilter::STOP);
  jendela.set_press_guard(JEDA_KETUK);
  auto dim = std::make_unique<eng::ColorRect>("Dim");
  dim->set_color(eng::Color(0, 0, 0, gelap));
  dim->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  // The dim lets presses through to the window behind it, which stops them and applies the press
  // guard.
  dim->set_mouse_filter(eng::MouseFilter::IGNORE);
  // Children draw in order, so call this before adding the window's content, or the dim would
  // cover what was added earlier.
  jendela.add_child(std::move(dim));
}

void ShopUI::ratakan(eng::Button& b) {
  for (const char* nama : {"normal", "focus", "hover", "pressed", "hover_pressed", "disabled"}) {
    // States without an override are skipped, so a button that was never coloured keeps the boxes
    // of its theme.
    if (!b.has_theme_stylebox_override(nama)) continue;
    // This is a copy, so the changes show only once it is set as the override again below.
    eng::StyleBoxFlat s = *b.get_theme_stylebox(nama);
    s.shadow_size = 0;
    s.shadow_offset = {};
    s.anti_aliased = false;
    s.set_border_width_all(0);
    b.add_theme_stylebox_override(nama, s);
  }
}

eng::Control* ShopUI::latar_modal(eng::Node& induk, float gelap) {
  auto akar = std::make_unique<eng::Control>("Akar");
  akar->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  akar->set_mouse_filter(eng::MouseFilter::STOP);
  akar->set_press_guard(JEDA_KETUK);
  akar->set_modal(true);
  // The parent owns the root from here on, and the plain pointer is kept only to hang the children
  // on it.
  eng::Control* a = induk.add_child(std::move(akar));

  auto dim = std::make_unique<eng::ColorRect>("Dim");
  dim->set_color(eng::Color(0, 0, 0, gelap));
  dim->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  a->add_child(std::move(dim));

  auto tengah = std::make_unique<eng::CenterContainer>("Tengah");
  tengah->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  tengah->set_mouse_filter(eng::MouseFilter::IGNORE);
  // The caller puts its window into this box. To close the whole modal, remove the box's parent,
  // since freeing the box alone would leave the root and its dim in place.
  return a->add_child(std::move(tengah));
}

}  // namespace padaro
