/*
 * Nests a centring container, a panel and a column under the given parent, and makes the text
 * lines and button row that callers add to that column. The containers and lines ignore the mouse,
 * leaving presses to the buttons.
 */
#include "activities/kartu_aktivitas.hpp"

#include "engine/box_container.hpp"
#include "engine/center_container.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"

namespace padaro::kartu_aktivitas {

eng::VBoxContainer* buat(eng::Control& parent, const char* nama, eng::Control*& simpan, float lebar_min) {
  auto tengah = std::make_unique<eng::CenterContainer>(nama);
  tengah->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  tengah->set_mouse_filter(eng::MouseFilter::IGNORE);
  // The parent takes ownership; the raw pointers kept from here on are valid only while the card
  // is in the tree.
  eng::CenterContainer* t = parent.add_child(std::move(tengah));
  auto panel = ShopUI::panel(ShopUI::KREM, ShopUI::KAYU, 18, 3, 22);
  panel->set_mouse_filter(eng::MouseFilter::IGNORE);
  eng::PanelContainer* p = t->add_child(std::move(panel));
  auto kolom = std::make_unique<eng::VBoxContainer>("Isi");
  kolom->add_theme_constant_override("separation", 10);
  kolom->set_mouse_filter(eng::MouseFilter::IGNORE);
  kolom->set_custom_minimum_size({lebar_min, 0});
  // The outermost node is handed out because removing it takes the panel and column along.
  simpan = t;
  return p->add_child(std::move(kolom));
}

std::unique_ptr<eng::Label> baris(std::string teks, int ukuran, eng::Color warna, bool teks_jadi) {
  auto l = ShopUI::label(std::move(teks), ukuran, warna, eng::HAlign::CENTER);
  l->set_mouse_filter(eng::MouseFilter::IGNORE);
  // Finished text must not be looked up as a translation key again.
  if (teks_jadi) l->set_auto_translate(false);
  return l;
}

std::unique_ptr<eng::HBoxContainer> deret_tombol() {
  auto tombol = std::make_unique<eng::HBoxContainer>("Tombol");
  tombol->add_theme_constant_override("separation", 14);
  tombol->set_alignment(eng::BoxAlignment::CENTER);
  tombol->set_mouse_filter(eng::MouseFilter::IGNORE);
  return tombol;
}

}  // namespace padaro::kartu_aktivitas
