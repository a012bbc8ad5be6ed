#include "widgets/info_kartu.hpp"

#include <utility>

#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/center_container.hpp"
#include "engine/color_rect.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/rich_text_label.hpp"
#include "engine/tween.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr Color JUDUL_WARNA = ShopUI::ORANYE.darkened(0.35f);

// Puts a card in its own layer at the root and answers with what the card's buttons set.
Task<int> buka(SceneTree& tree, std::unique_ptr<InfoKartu> kartu, int layer_) {
  auto layer = std::make_unique<CanvasLayer>("InfoKartu");
  layer->set_layer(layer_);
  // Askers run over a paused world too (the open stall, panels over the calendar); a paused
  // card would never fade in and would block the screen unseen.
  layer->set_process_mode(ProcessMode::ALWAYS);
  NodeRef<InfoKartu> ref = layer->add_child(std::move(kartu));
  // Frees the layer however this ends: answered, or dropped because the asker was freed (a
  // card left behind would cover the screen with a button that answers nobody).
  struct Pembuang {
    NodeRef<CanvasLayer> layer;
    ~Pembuang() {
      if (layer) layer->queue_free();
    }
  } pembuang{tree.root()->add_child(std::move(layer))};
  co_await ref->selesai.wait();
  co_return ref ? ref->hasil : 0;
}

}  // namespace

Task<> InfoKartu::tampilkan(SceneTree& tree, std::string judul, std::string isi,
                            std::string tombol, int layer_) {
  auto kartu = std::make_unique<InfoKartu>(std::move(judul), std::move(isi), std::move(tombol),
                                           std::string());
  co_await buka(tree, std::move(kartu), layer_);
}

Task<int> InfoKartu::pilih(SceneTree& tree, std::string judul, std::string isi,
                           std::string tombol_a, std::string tombol_b, int layer_) {
  auto kartu = std::make_unique<InfoKartu>(std::move(judul), std::move(isi), std::move(tombol_a),
                                           std::move(tombol_b));
  co_return co_await buka(tree, std::move(kartu), layer_);
}

InfoKartu::InfoKartu(std::string judul, std::string isi, std::string tombol, std::string tombol2)
    : Control("InfoKartu"),
      _judul_teks(std::move(judul)),
      _isi_teks(std::move(isi)),
      _tombol_teks(std::move(tombol)),
      _tombol2_teks(std::move(tombol2)) {}

void InfoKartu::_ready() {
  // Covers the screen and takes every pointer event: nothing below can be touched.
  set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  set_mouse_filter(MouseFilter::STOP);
  set_press_guard(ShopUI::JEDA_KETUK);
  set_modal(true);

  auto dim = std::make_unique<ColorRect>("Dim");
  dim->set_color(Color(0, 0, 0, 0.5f));
  dim->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  add_child(std::move(dim));

  auto tengah = std::make_unique<CenterContainer>("Tengah");
  tengah->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  CenterContainer* t = add_child(std::move(tengah));

  auto panel = ShopUI::panel(ShopUI::KREM, ShopUI::ORANYE, 18, 3, 22);
  panel->set_name("Kartu");
  panel->set_custom_minimum_size({LEBAR_MIN, 0});
  PanelContainer* p = t->add_child(std::move(panel));

  auto kolom = std::make_unique<VBoxContainer>("Isi");
  kolom->add_theme_constant_override("separation", 14);
  VBoxContainer* k = p->add_child(std::move(kolom));

  auto judul = ShopUI::label(_judul_teks, 26, JUDUL_WARNA);
  judul->set_name("Judul");
  k->add_child(std::move(judul));

  auto isi = std::make_unique<RichTextLabel>("Body");
  isi->set_text(_isi_teks);
  isi->set_fit_content(true);
  isi->set_autowrap_mode(AutowrapMode::WORD);
  isi->add_theme_font_size_override("normal_font_size", 19);
  isi->add_theme_font_size_override("bold_font_size", 19);
  isi->add_theme_color_override("default_color", ShopUI::TEKS);
  k->add_child(std::move(isi));

  auto baris = std::make_unique<HBoxContainer>("Tombol");
  baris->set_alignment(BoxAlignment::END);
  baris->add_theme_constant_override("separation", 12);
  HBoxContainer* b = k->add_child(std::move(baris));

  const bool dua = !_tombol2_teks.empty();
  auto pertama = ShopUI::button(_tombol_teks, dua ? NETRAL : ShopUI::HIJAU);
  pertama->set_custom_minimum_size({160, 52});
  pertama->pressed.connect(*this, [this] { _jawab(0); });
  b->add_child(std::move(pertama));
  if (dua) {
    auto kedua = ShopUI::button(_tombol2_teks, ShopUI::HIJAU);
    kedua->set_custom_minimum_size({160, 52});
    kedua->pressed.connect(*this, [this] { _jawab(1); });
    b->add_child(std::move(kedua));
  }

  set_modulate(Color(1, 1, 1, 0));
  if (tree()) {
    Tween* tween = tree()->create_tween(this);
    tween->tween_property<Color>([this] { return modulate(); },
                                 [this](const Color& c) { set_modulate(c); }, Color(1, 1, 1, 1),
                                 MUNCUL);
  }
}

void InfoKartu::_jawab(int nilai) {
  // A second press in the same frame must not answer twice.
  if (_dijawab) return;
  _dijawab = true;
  hasil = nilai;
  selesai.emit();
}

}  // namespace padaro
