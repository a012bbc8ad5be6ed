/*
 * Shared building blocks for overlay panels: a fresh content layer over a dimmed background, a
 * card that lets touches through, and a fade-in.
 */
#include "stall/isi_panel.hpp"

#include "engine/color_rect.hpp"
#include "engine/scene_tree.hpp"
#include "engine/tween.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

eng::Control* ganti_isi_panel(eng::Control& panel, eng::Control* lama, float redup) {
  if (lama) {
    lama->hide();
    // queue_free() acts later, so the old content is still a child when the new "Isi" is added;
    // the rename leaves that name free and hiding avoids showing both.
    lama->set_name("IsiLama");
    lama->queue_free();
  }
  auto isi = std::make_unique<eng::Control>("Isi");
  isi->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  isi->set_mouse_filter(eng::MouseFilter::IGNORE);
  eng::Control* baru = panel.add_child(std::move(isi));

  auto dim = std::make_unique<eng::ColorRect>("Dim");
  dim->set_color(eng::Color(0, 0, 0, redup));
  dim->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  dim->set_mouse_filter(eng::MouseFilter::IGNORE);
  dim->set_picture_backdrop(true);  // the panel fades in as a picture of its card alone
  baru->add_child(std::move(dim));
  return baru;
}

std::unique_ptr<eng::PanelContainer> panel_tembus(eng::Color isi, eng::Color tepi, float radius,
                                                  float tebal, float pad) {
  auto p = ShopUI::panel(isi, tepi, radius, tebal, pad);
  p->set_mouse_filter(eng::MouseFilter::IGNORE);
  return p;
}

void muncul_pelan(eng::Control& control, double seconds) {
  control.set_modulate(eng::Color(1, 1, 1, 0));
  control.set_animated_as_picture(true);
  // Call this once the control is in the tree: outside it no tween starts, and the control stays
  // at the zero alpha set above.
  if (!control.tree()) return;
  control.tree()
      ->create_tween(&control)
      ->tween_property(static_cast<eng::CanvasItem*>(&control), &eng::CanvasItem::modulate,
                       &eng::CanvasItem::set_modulate, eng::Color(1, 1, 1, 1), seconds);
}

}  // namespace padaro
