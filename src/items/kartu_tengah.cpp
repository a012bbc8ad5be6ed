/*
 * Builds the dimmed screen with its centred card, and the outfit cards that go inside it. A
 * subclass calls bangun first, since _isi and _kepala are null until then, and adds its own rows
 * to them. After changing the content it calls pasang_nanti, which starts _pasang to measure,
 * centre and scale the card on a later frame. The node tree owns the widgets; the members only
 * point into it.
 */
#include "items/kartu_tengah.hpp"

#include <algorithm>
#include <cmath>

#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/scene_tree.hpp"
#include "engine/texture_rect.hpp"
#include "items/outfit_data.hpp"
#include "items/outfit_tampil.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

using namespace eng;

namespace {
// Longest name, in characters, that keeps font size 15: "Jaket Petualang" (15) does, "Cardigan
// Lavender" (17) drops to 13.
constexpr size_t NAMA_PENDEK = 16;
// Counts characters by skipping UTF-8 continuation bytes (10xxxxxx), so the two bytes C3 A9 of "é"
// count once.
size_t panjang_utf8(const std::string& s) {
  return size_t(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
}  // namespace

KartuTengah::KartuTengah(std::string name) : Control(std::move(name)) {}

void KartuTengah::bangun(const std::string& judul, float lebar_min, bool tutup_, float gelap) {
  ShopUI::redupkan(*this, gelap);
  auto kartu = ShopUI::panel(ShopUI::KREM, ShopUI::KAYU, 18, 4, 16);
  kartu->set_name("Kartu");
  kartu->set_custom_minimum_size({lebar_min, 0});
  _kartu = add_child(std::move(kartu));
  auto isi = std::make_unique<VBoxContainer>("Isi");
  isi->add_theme_constant_override("separation", 10);
  _isi = _kartu->add_child(std::move(isi));
  auto kepala = std::make_unique<HBoxContainer>("Kepala");
  kepala->add_theme_constant_override("separation", 10);
  _kepala = _isi->add_child(std::move(kepala));
  auto j = ShopUI::label(judul, 28, ShopUI::KAYU);
  j->set_size_flags_horizontal(SIZE_EXPAND_FILL);
  j->set_auto_translate(false);  // the caller gives it translated, with its figures in
  _kepala->add_child(std::move(j));
  if (tutup_) {
    auto tutup = ShopUI::button("✕", ShopUI::MERAH, 18, {44, 40});
    tutup->set_name("Tutup");
    tutup->pressed.connect(*this, [this] { closed.emit(); });
    _kepala->add_child(std::move(tutup));
  }
  pasang_nanti();
}

void KartuTengah::pasang_nanti() {
  // Outside the tree the request is dropped, not kept for later. Overlapping runs do no harm: each
  // one works from the sizes it finds.
  if (is_inside_tree()) spawn(*this, _pasang());
}

Task<> KartuTengah::_pasang() {
  co_await next_frame();  // the rows that were removed are gone by then
  // A window opened this frame gets the screen's size from its first layout.
  for (int i = 0; i < 10 && (size().x <= 0 || size().y <= 0); ++i) co_await next_frame();
  if (!_kartu) co_return;
  // Set back to the minimum each time, so the card also shrinks when rows have gone.
  _kartu->set_size(_kartu->get_combined_minimum_size());
  const Vector2 w = _kartu->size(), layar = size();
  if (w.x <= 0 || w.y <= 0 || layar.x <= 0 || layar.y <= 0) co_return;
  // The 1 keeps a small card from being enlarged. A 760x600 card on an 800x480 screen gets min(1,
  // 780/760, 460/600), about 0.77.
  const float skala = std::min({1.0f, (layar.x - 2 * MARGIN) / w.x, (layar.y - 2 * MARGIN) / w.y});
  // Centred with the unscaled size, because the pivot set next is the card's middle and scaling
  // leaves that point in place. In the same example y is -60, and the scaled card's top lands at
  // 10, which is MARGIN.
  _kartu->set_position({std::round((layar.x - w.x) / 2), std::round((layar.y - w.y) / 2)});
  _kartu->set_pivot_offset(w / 2);
  _kartu->set_scale({skala, skala});
}

std::unique_ptr<PanelContainer> KartuTengah::kartu_outfit(const std::string& id, const std::string& status,
                                                          Color warna_status, bool gelap, bool sorot,
                                                          Vector2 ukuran) {
  auto kartu = sorot ? ShopUI::panel(SOROT, ShopUI::ORANYE, 12, 3, 6) : ShopUI::panel(Color(1, 1, 1), ABU, 12, 2, 6);
  kartu->set_name("Kartu_" + id);
  kartu->set_custom_minimum_size(ukuran);
  kartu->set_mouse_filter(MouseFilter::PASS);  // a drag on a card still scrolls the grid
  auto v = std::make_unique<VBoxContainer>("Isi");
  v->set_alignment(BoxAlignment::CENTER);
  v->set_mouse_filter(MouseFilter::IGNORE);
  VBoxContainer* isi = kartu->add_child(std::move(v));
  // Without a texture the card simply has no picture row; the name and status still show.
  if (const Texture* t = preview_tekstur(*this, id)) {
    auto g = std::make_unique<TextureRect>("Preview");
    g->set_texture(t);
    g->set_expand_mode(ExpandMode::IGNORE_SIZE);
    g->set_stretch_mode(StretchMode::KEEP_ASPECT_CENTERED);
    g->set_custom_minimum_size({0, 110});
    g->set_mouse_filter(MouseFilter::IGNORE);
    if (gelap) g->set_self_modulate(Color(0.12f, 0.12f, 0.12f));
    isi->add_child(std::move(g));
  }
  const std::string nama = OutfitData::nama(id);
  auto n = ShopUI::label(nama, panjang_utf8(nama) > NAMA_PENDEK ? 13 : 15, ShopUI::TEKS, HAlign::CENTER);
  // Wrapping keeps a long name from widening the card beyond its grid column.
  n->set_autowrap_mode(AutowrapMode::WORD);
  n->set_mouse_filter(MouseFilter::IGNORE);
  isi->add_child(std::move(n));
  if (!status.empty()) {
    auto s = ShopUI::label(status, 14, warna_status, HAlign::CENTER);
    s->set_name("Status");
    s->set_mouse_filter(MouseFilter::IGNORE);
    isi->add_child(std::move(s));
  }
  return kartu;
}

}  // namespace padaro
