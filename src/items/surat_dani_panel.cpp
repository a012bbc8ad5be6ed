/*
 * Builds the letter reader once and then rewrites the same nodes for each page. buka places the
 * panel on its own layer and waits for selesai, which lanjut emits when pressed on the last page.
 * Every page change goes through ke_halaman, which clamps the index, to _tampilkan, which brings
 * text, photo, buttons and zoom in line with it. The static instance is set and cleared as the
 * panel enters and leaves the tree, and it is what stops a second reader from opening.
 */
#include "items/surat_dani_panel.hpp"

#include <algorithm>
#include <memory>

#include "core/player_profile.hpp"
#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/color_rect.hpp"
#include "engine/input_event.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/resources.hpp"
#include "engine/scene_tree.hpp"
#include "engine/text_format.hpp"
#include "engine/texture_rect.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {

using eng::Color;

constexpr Color KERTAS{0.99f, 0.96f, 0.88f};
constexpr Color TEPI_KERTAS{0.75f, 0.62f, 0.42f};
constexpr Color TINTA{0.18f, 0.2f, 0.32f};
constexpr Color HIJAU_DANI{0.29f, 0.42f, 0.23f};
constexpr float LEBAR_KARTU = 760.0f;
constexpr float TINGGI_KARTU = 630.0f;
constexpr float TINGGI_TEKS = 250.0f;
constexpr float TINGGI_FOTO = 200.0f;
constexpr double VOLUME_TAP = -6.0;

// Presses only, so the release of the same click does not trigger again. The zoom overlay is
// looser and takes any mouse button.
bool tekan_kiri(const eng::InputEvent& e) {
  const auto* mb = e.as<eng::MouseButtonEvent>();
  return mb && mb->pressed && mb->button == eng::MouseButton::LEFT;
}

}  // namespace

SuratDaniPanel::SuratDaniPanel() : eng::Control("SuratDaniPanel") {}

eng::Task<> SuratDaniPanel::buka(eng::SceneTree& tree) {
  // One reader at a time; a second request returns at once without waiting for the first to close.
  if (is_open() || !tree.root()) co_return;
  auto layer = std::make_unique<eng::CanvasLayer>("Surat");
  layer->set_layer(LAYER);
  // Taken while the layer is still owned here, since the next step moves the layer into the tree.
  eng::NodeRef<SuratDaniPanel> panel = layer->add_child(std::make_unique<SuratDaniPanel>());
  // Frees the layer however this ends: closed, or dropped with the caller.
  struct Pembuang {
    eng::NodeRef<eng::CanvasLayer> layer;
    ~Pembuang() {
      // The ref is tested because the tree may already have freed the layer.
      if (layer) layer->queue_free();
    }
  } pembuang{tree.root()->add_child(std::move(layer))};
  // While this waits, pembuang lives in the coroutine's frame, and that keeps the layer up until
  // the letter closes.
  if (panel) co_await panel->selesai.wait();
}

eng::Task<> SuratDaniPanel::buka_nanti(eng::SceneTree& tree) {
  co_await eng::next_frame();
  co_await buka(tree);
}

void SuratDaniPanel::_enter_tree() {
  eng::Control::_enter_tree();
  instance = this;
}

void SuratDaniPanel::_exit_tree() {
  // Cleared only by the panel it points to, so one leaving late cannot wipe the entry of a newer
  // one.
  if (instance.get() == this) instance.reset();
  eng::Control::_exit_tree();
}

void SuratDaniPanel::_ready() {
  // Loaded once for the panel's life. Together with the next line it keeps _isi from being empty,
  // which the clamp in ke_halaman and the indexing in _tampilkan rely on.
  _isi = SuratDani::HALAMAN();
  if (_isi.empty()) _isi.push_back({});  // a letter without content still closes
  // Without the image file, pages marked with a photo show neither photo nor hint.
  _ada_foto = eng::Resources::exists(SuratDani::FOTO);
  set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);

  eng::Control* tengah = ShopUI::latar_modal(*this, 0.6f);
  auto kartu = ShopUI::panel(KERTAS, TEPI_KERTAS, 10, 3, 24);
  kartu->set_custom_minimum_size({LEBAR_KARTU, TINGGI_KARTU});  // one size for every page
  auto isi = std::make_unique<eng::VBoxContainer>("Isi");
  isi->add_theme_constant_override("separation", 10);

  auto atas = std::make_unique<eng::HBoxContainer>("Atas");
  auto judul = ShopUI::label(SuratDani::NAMA, 24, HIJAU_DANI);
  judul->set_size_flags_horizontal(SIZE_EXPAND_FILL);
  atas->add_child(std::move(judul));
  auto nomor = ShopUI::label("", 16, TEPI_KERTAS.darkened(0.3f), eng::HAlign::RIGHT);
  // The text set later is already translated, so the label must not translate it again; the same
  // goes for the page text.
  nomor->set_auto_translate(false);
  _nomor = atas->add_child(std::move(nomor));
  isi->add_child(std::move(atas));

  auto teks = ShopUI::label("", 18, TINTA);
  teks->set_auto_translate(false);
  teks->set_autowrap_mode(eng::AutowrapMode::WORD);
  teks->set_custom_minimum_size({0, TINGGI_TEKS});
  _teks = isi->add_child(std::move(teks));

  auto foto = std::make_unique<eng::TextureRect>("Foto");
  if (_ada_foto) foto->set_texture_path(SuratDani::FOTO);
  foto->set_expand_mode(eng::ExpandMode::IGNORE_SIZE);
  foto->set_stretch_mode(eng::StretchMode::KEEP_ASPECT_CENTERED);
  foto->set_custom_minimum_size({0, TINGGI_FOTO});
  // The photo has to catch the mouse itself for its press handler to run.
  foto->set_mouse_filter(eng::MouseFilter::STOP);
  foto->gui_input.connect(*this, [this](const eng::InputEvent& e) {
    if (tekan_kiri(e)) perbesar_foto();
  });
  _foto = isi->add_child(std::move(foto));
  _petunjuk = isi->add_child(ShopUI::label(PETUNJUK_FOTO, 14, TEPI_KERTAS.darkened(0.3f), eng::HAlign::CENTER));

  auto isi_sisa = std::make_unique<eng::Control>("Sisa");
  // This empty filler takes the spare height, so the buttons stay at the bottom whether or not the
  // photo is shown.
  isi_sisa->set_size_flags_vertical(SIZE_EXPAND_FILL);
  isi_sisa->set_mouse_filter(eng::MouseFilter::IGNORE);
  isi->add_child(std::move(isi_sisa));
  auto bawah = std::make_unique<eng::HBoxContainer>("Tombol");
  bawah->add_theme_constant_override("separation", 12);
  auto mundur = ShopUI::button("◀ Sebelumnya", TEPI_KERTAS, 18, {200, 48});
  mundur->pressed.connect(*this, [this] { sebelumnya(); });
  _sebelumnya = bawah->add_child(std::move(mundur));
  auto jarak = std::make_unique<eng::Control>("Jarak");
  // The same idea sideways: the gap pushes the two buttons to opposite edges.
  jarak->set_size_flags_horizontal(SIZE_EXPAND_FILL);
  jarak->set_mouse_filter(eng::MouseFilter::IGNORE);
  bawah->add_child(std::move(jarak));
  auto maju = ShopUI::button("Lanjut ▶", HIJAU_DANI, 18, {200, 48});
  maju->pressed.connect(*this, [this] { lanjut(); });
  _lanjut = bawah->add_child(std::move(maju));
  isi->add_child(std::move(bawah));
  kartu->add_child(std::move(isi));
  tengah->add_child(std::move(kartu));

  // The enlarged photo over the letter: darker still, fitted inside a margin; any press returns.
  auto zoom = std::make_unique<eng::Control>("Zoom");
  zoom->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  // Covers the whole panel and stops the mouse, so a press that closes the photo does not also
  // turn a page. The children ignore the mouse to let the press reach this node.
  zoom->set_mouse_filter(eng::MouseFilter::STOP);
  zoom->gui_input.connect(*this, [this](const eng::InputEvent& e) {
    const auto* mb = e.as<eng::MouseButtonEvent>();
    if (mb && mb->pressed) _zoom->hide();
  });
  auto gelap = std::make_unique<eng::ColorRect>("Gelap");
  gelap->set_color(Color(0, 0, 0, 0.85f));
  gelap->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  gelap->set_mouse_filter(eng::MouseFilter::IGNORE);
  zoom->add_child(std::move(gelap));
  auto besar = std::make_unique<eng::TextureRect>("FotoBesar");
  if (_ada_foto) besar->set_texture_path(SuratDani::FOTO);
  besar->set_expand_mode(eng::ExpandMode::IGNORE_SIZE);
  besar->set_stretch_mode(eng::StretchMode::KEEP_ASPECT_CENTERED);
  besar->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  // An equal inset on all sides: a panel of 1280 by 720 leaves 1200 by 640 for the photo.
  besar->set_offsets(MARGIN_ZOOM, MARGIN_ZOOM, -MARGIN_ZOOM, -MARGIN_ZOOM);
  besar->set_mouse_filter(eng::MouseFilter::IGNORE);
  zoom->add_child(std::move(besar));
  auto hint = ShopUI::label(PETUNJUK_ZOOM, 16, Color(1, 1, 1, 0.9f), eng::HAlign::CENTER);
  hint->set_anchors_and_offsets_preset(eng::LayoutPreset::BOTTOM_WIDE);
  // Measured from the bottom edge, the hint spans -32 to -12, a strip 20 high inside the 40
  // margin, clear of the photo.
  hint->set_offsets(0, -MARGIN_ZOOM + 8, 0, -12);
  hint->set_mouse_filter(eng::MouseFilter::IGNORE);
  zoom->add_child(std::move(hint));
  // Added after the card, so it is drawn on top of it.
  _zoom = add_child(std::move(zoom));
  _zoom->hide();

  // Must come last, because it fills nodes that are created above.
  ke_halaman(0);
}

bool SuratDaniPanel::foto_tampil() const { return _foto && _foto->is_visible(); }
bool SuratDaniPanel::zoom_tampil() const { return _zoom && _zoom->is_visible(); }

std::string SuratDaniPanel::teks_halaman(int i) const {
  if (i < 0 || i >= jumlah_halaman()) return {};
  const std::string& t = _isi[static_cast<size_t>(i)].teks;
  // Translation comes first, since the lookup needs the text with its placeholders still in it;
  // filling them beforehand would miss the entry. An empty page skips both steps.
  return t.empty() ? std::string() : PlayerProfile::format(tr(t), "dani");
}

void SuratDaniPanel::ke_halaman(int i) {
  // Out-of-range requests land on the nearest page: with four pages, 9 gives index 3 and -1 gives
  // 0.
  _halaman = std::clamp(i, 0, jumlah_halaman() - 1);
  _tampilkan();
}

void SuratDaniPanel::lanjut() {
  // On the last page the button ends the reading: no tap sound and no page change, only the signal
  // buka waits for.
  if (_halaman >= jumlah_halaman() - 1) {
    selesai.emit();
    return;
  }
  Sfx::play(this, "tap", VOLUME_TAP);
  ke_halaman(_halaman + 1);
}

void SuratDaniPanel::sebelumnya() {
  if (_halaman == 0) return;
  Sfx::play(this, "tap", VOLUME_TAP);
  ke_halaman(_halaman - 1);
}

void SuratDaniPanel::_tampilkan() {
  // Until _ready has created the nodes there is nothing to fill; _teks stands for all of them.
  if (!_teks) return;
  const bool terakhir = _halaman == jumlah_halaman() - 1;
  _nomor->set_text(trf("%d / %d", _halaman + 1, jumlah_halaman()));
  _teks->set_text(teks_halaman(_halaman));
  const bool foto = _ada_foto && _isi[static_cast<size_t>(_halaman)].foto;
  _foto->set_visible(foto);
  _petunjuk->set_visible(foto);
  _sebelumnya->set_disabled(_halaman == 0);
  _lanjut->set_text(terakhir ? "Tutup" : "Lanjut ▶");
  // The context is set only for the closing word and cleared otherwise, because the same button
  // carries both texts as the reader pages back and forth.
  _lanjut->set_translation_context(terakhir ? KONTEKS_TOMBOL : "");
  // A page change also closes an enlarged photo, so it cannot stay over a page that has none.
  _zoom->hide();
}

void SuratDaniPanel::perbesar_foto() {
  if (!foto_tampil()) return;
  Sfx::play(this, "tap", VOLUME_TAP);
  _zoom->show();
}

}  // namespace padaro
