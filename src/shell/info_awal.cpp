/*
 * Greets the player with a card above the title, once per run, and takes it away when its button
 * is pressed. tampilkan_sekali puts the card into a layer of its own, hands the layer to the
 * tree's root and starts a task that waits for the card's signal. In _ready the card builds its
 * dim, its frame, one text block for each entry of ISI and the button, then fades in. The press
 * only emits the signal; the waiting task frees the layer and the card with it.
 */
#include "shell/info_awal.hpp"

#include <memory>
#include <utility>

#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/center_container.hpp"
#include "engine/color_rect.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/rich_text_label.hpp"
#include "engine/task.hpp"
#include "engine/tween.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr Color BIRU_GELAP{0.09f, 0.13f, 0.24f};
constexpr Color BIRU_MUDA{0x5e / 255.0f, 0xc8 / 255.0f, 1.0f};  // #5ec8ff
constexpr Color PUTIH{0.94f, 0.95f, 0.97f};
constexpr Color TOMBOL{0.16f, 0.5f, 0.86f};

// Wraps text in colour and underline tags. The text must be translated before it comes in, or the
// tags would become part of what tr() looks up.
std::string tegas(const std::string& s) { return "[color=#ffe27a][u]" + s + "[/u][/color]"; }

// Frees the card's layer once its button was pressed.
Task<> tutup_setelah(NodeRef<CanvasLayer> layer, NodeRef<InfoAwal> kartu) {
  // The references are parameters by value because this task goes on long after tampilkan_sekali
  // has returned.
  co_await kartu->selesai.wait();
  // Tested again after the wait, during which the layer may have been removed by other means.
  if (layer) layer->queue_free();
}

}  // namespace

// Built on each call instead of kept as a constant, so tr() runs when the card is made. Tags and
// joining spaces stay outside the translated pieces.
std::vector<InfoAwal::Blok> InfoAwal::ISI() {
  return {
      {"Terima kasih!",
       tr("Terima kasih sudah memainkan Padaro Simulator. Dukunganmu sangat berarti.")},
      {"Game santai",
       tr("Padaro Simulator adalah game") + " " + tegas(tr("casual dan santai")) +
           tr(". Tidak ada yang mengejar-ngejarmu: main sesukamu, nikmati hari-hari di padaro, "
              "ngobrol dengan warga, mancing, atau sekadar jalan-jalan.")},
      {"Masih build awal",
       tr("Ini masih versi awal.") + " [bgcolor=#5a4a10]" +
           tegas(tr("Kontennya masih belum banyak, tetapi akan terus diupdate.")) + "[/bgcolor] " +
           tr("Kalau ada bug atau masukan, sampaikan ke developer.")},
      {"Segera hadir",
       tr("Nantikan warga-warga baru, event bulanan, kandidat romansa baru, fitur menikah, dan "
          "masih banyak fitur seru lainnya.")},
      {"Update rutin",
       tr("Game ini diperbarui 1-2 minggu sekali dengan konten baru. Pantau terus, ya!")},
  };
}

void InfoAwal::tampilkan_sekali(SceneTree& tree) {
  if (sudah_tampil) return;
  // Set before the card is built and not reset when it closes, so returning to the title finds it
  // true and shows nothing.
  sudah_tampil = true;
  auto layer = std::make_unique<CanvasLayer>("InfoAwal");
  layer->set_layer(LAYER);
  // The card goes into the layer first and the layer into the tree second, so the card enters the
  // tree already on its raised layer.
  NodeRef<InfoAwal> kartu = layer->add_child(std::make_unique<InfoAwal>());
  // The root owns the layer from here on and the local pointer is empty, so the returned pointer
  // is used for the task.
  CanvasLayer* l = tree.root()->add_child(std::move(layer));
  spawn(*l, tutup_setelah(NodeRef<CanvasLayer>(l), kartu));
}

InfoAwal::InfoAwal() : Control("InfoAwal") {}

void InfoAwal::_ready() {
  // Covers the screen and takes every pointer event: the title waits below until it is read.
  set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  set_mouse_filter(MouseFilter::STOP);
  // Together with set_process_always on the tween below, this keeps both button and fade-in
  // working while the tree is paused.
  set_process_mode(ProcessMode::ALWAYS);
  // The title's own tap that started the game must not also press "Mengerti" unread.
  set_press_guard(ShopUI::JEDA_KETUK);

  // Added before the card so that it is drawn beneath it.
  auto dim = std::make_unique<ColorRect>("Dim");
  dim->set_color(Color(0, 0, 0, 0.6f));
  dim->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  add_child(std::move(dim));

  auto tengah = std::make_unique<CenterContainer>("Tengah");
  tengah->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
  CenterContainer* t = add_child(std::move(tengah));

  auto panel = ShopUI::panel(BIRU_GELAP, BIRU_MUDA, 18, 3, 22);
  panel->set_name("Kartu");
  // Only the width has a minimum; the height follows from the text.
  panel->set_custom_minimum_size({LEBAR_MIN, 0});
  PanelContainer* p = t->add_child(std::move(panel));
  // The tween's step function holds this reference instead of the raw pointer, since the panel may
  // be gone while the tween still exists.
  NodeRef<PanelContainer> kartu(p);

  auto kolom = std::make_unique<VBoxContainer>("Isi");
  kolom->add_theme_constant_override("separation", 10);
  VBoxContainer* k = p->add_child(std::move(kolom));

  auto pita = ShopUI::panel(BIRU_MUDA.darkened(0.45f), BIRU_MUDA, 10, 2, 6);
  pita->set_name("Pita");
  auto kepala = ShopUI::label("[ INFORMASI ]", 20, BIRU_MUDA, HAlign::CENTER);
  pita->add_child(std::move(kepala));
  k->add_child(std::move(pita));

  for (const Blok& b : ISI()) {
    auto blok = std::make_unique<VBoxContainer>("Blok");
    blok->add_theme_constant_override("separation", 2);
    VBoxContainer* bk = k->add_child(std::move(blok));

    bk->add_child(ShopUI::label(b.judul, 20, BIRU_MUDA));

    auto isi = std::make_unique<RichTextLabel>("Body");
    isi->set_auto_translate(false);  // its pieces were translated one by one
    isi->set_text(b.isi);
    // The body takes the height of its wrapped text, so a longer translation makes the card taller
    // instead of being cut off.
    isi->set_fit_content(true);
    isi->set_autowrap_mode(AutowrapMode::WORD);
    isi->add_theme_font_size_override("normal_font_size", 17);
    isi->add_theme_font_size_override("bold_font_size", 17);
    isi->add_theme_color_override("default_color", PUTIH);
    bk->add_child(std::move(isi));
  }

  auto baris = std::make_unique<HBoxContainer>("Tombol");
  baris->set_alignment(BoxAlignment::CENTER);
  HBoxContainer* br = k->add_child(std::move(baris));
  auto tombol = ShopUI::button("Mengerti", TOMBOL);
  tombol->set_custom_minimum_size({220, 52});
  tombol->pressed.connect(*this, [this] {
    // A second press in the same frame must not close twice.
    if (_ditutup) return;
    _ditutup = true;
    selesai.emit();
  });
  br->add_child(std::move(tombol));

  // Start values are set before the tween exists, so the card is not seen at full size and opacity
  // first.
  set_modulate(Color(1, 1, 1, 0));
  p->set_scale({SKALA_AWAL, SKALA_AWAL});
  if (tree()) {
    Tween* tween = tree()->create_tween(this);
    // Parallel makes fade and growth share the same 0.25 seconds; in sequence they would take 0.5.
    tween->set_parallel(true).set_trans(Trans::QUAD).set_ease(Ease::OUT).set_process_always();
    tween->tween_property<Color>([this] { return modulate(); },
                                 [this](const Color& c) { set_modulate(c); }, Color(1, 1, 1, 1),
                                 MUNCUL);
    tween->tween_method<float>(
        [kartu](const float& s) {
          if (!kartu) return;
          // Recomputed at every step because the container settles the panel's size only during
          // layout. Half the size keeps the growth centred: a panel of 860 by 600 turns on the
          // point 430, 300.
          kartu->set_pivot_offset(kartu->size() * 0.5f);
          kartu->set_scale({s, s});
        },
        SKALA_AWAL, 1.0f, MUNCUL);
  }
}

}  // namespace padaro
