// The apps whose screens come with later issues: each opens as its header (portrait) or its
// top row (landscape, after the turn) over an empty list, so the phone's paths all work.
#include <memory>
#include <string>

#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "phone/phone_ui.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {

eng::Color warna(std::string_view id) {
  const PhoneUI::App* a = PhoneUI::app(id);
  return a ? a->warna : ShopUI::KAYU;
}

}  // namespace

eng::HBoxContainer* PhoneUI::_landscape_atas(const std::string& judul, eng::Color w, std::function<void()> kembali_ke) {
  _clear();
  auto baris = std::make_unique<eng::HBoxContainer>("Atas");
  baris->add_theme_constant_override("separation", 10);
  auto kembali = ShopUI::button("‹", w, 24, {44, 40});
  kembali->set_auto_translate(false);
  if (kembali_ke) kembali->pressed.connect(*this, std::move(kembali_ke));
  else kembali->pressed.connect(*this, [this] { _tutup_kontak(); });
  baris->add_child(std::move(kembali));
  auto l = ShopUI::label(judul, 22, w.darkened(0.15f));
  l->set_size_flags_vertical(eng::Control::SIZE_FILL);
  l->set_vertical_alignment(eng::VAlign::CENTER);
  baris->add_child(std::move(l));
  return _screen->add_child(std::move(baris));
}

void PhoneUI::_review() {
  _app_header("Review", warna("review"));
  _scroll_list();
}

void PhoneUI::_ojek() {
  _app_header("Ojek", warna("ojek"));
  _scroll_list();
}

void PhoneUI::_order() {
  _app_header("Order", warna("order"));
  _scroll_list();
}

void PhoneUI::_peta() {
  _landscape_atas("Peta", warna("peta"));
  _scroll_list();
}

void PhoneUI::_wiki() {
  _landscape_atas("Wiki", warna("wiki"));
  _scroll_list();
}

void PhoneUI::_resep() {
  _landscape_atas("Resep", warna("resep"));
  _scroll_list();
}

}  // namespace padaro
