/*
 * Builds a shop window with a scrolling card grid on the left and the picked card's detail on the
 * right, and keeps it centred and small enough for the screen. _ready() creates the frame, then
 * asks the subclass for cards through _fill_cards(); select() clears the detail and asks for new
 * content through _fill_detail(), which the subclass assembles from the detail_ helpers. The maps
 * from key to card and label let later calls restyle or rewrite one card without a rebuild. A
 * change of content ends in _refit(), which measures a frame later, once removed nodes are gone.
 */
#include "shops/grid_detail_window.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/font.hpp"
#include "engine/grid_container.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/scene_tree.hpp"
#include "engine/text_format.hpp"
#include "engine/texture_rect.hpp"
#include "engine/tween.hpp"
#include "items/item_icon.hpp"
#include "stall/padaro_state.hpp"
#include "widgets/ketuk.hpp"
#include "widgets/swipe_scroll.hpp"

namespace padaro {

using namespace eng;

namespace {

constexpr Color KARTU{1.0f, 1.0f, 1.0f};
constexpr Color KARTU_TEPI{0.88f, 0.8f, 0.66f};
constexpr Color KARTU_PILIH{1.0f, 0.95f, 0.78f};
constexpr Color PANEL_GRID{0.97f, 0.92f, 0.8f};
constexpr Color BIRU_STOK{0.2f, 0.42f, 0.75f};

constexpr size_t NAMA_PENDEK = 16;  // characters that still fit a card at the larger size

std::unique_ptr<Label> label_tengah(const std::string& text, int size, Color warna) {
  return ShopUI::label(text, size, warna, HAlign::CENTER);
}

// Counts characters, not bytes, by skipping UTF-8 continuation bytes, whose top two bits are 10: é
// is the bytes C3 A9 and counts as 1.
size_t panjang_utf8(const std::string& s) {
  return size_t(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

// The length only picks the starting size: 16 characters begin at 17, 17 characters at 14. The
// font's real measurement then decides. Without a default font the starting size stands, and at
// UKURAN_NAMA_MIN the loop stops even if the name is still too wide.
int GridDetailWindow::ukuran_nama(const std::string& nama) {
  int ukuran = panjang_utf8(nama) <= NAMA_PENDEK ? 17 : 14;
  // Set smaller still until it fits the card: a centred name cut by the card loses both ends.
  if (const Font* f = Font::get_default()) {
    while (ukuran > UKURAN_NAMA_MIN && f->get_string_size(nama, ukuran).x > LEBAR_NAMA) --ukuran;
  }
  return ukuran;
}

GridDetailWindow::GridDetailWindow() : Control("GridDetailWindow") {}
GridDetailWindow::~GridDetailWindow() = default;

// Shrinks to fit inside the margins but never enlarges. The position centres the unscaled size,
// because _pasang() scales around the middle: an 800 high window on a 720 high screen gets y =
// -40, and the scale then pulls its top edge back into view. An empty size returns the default
// Letak, which also avoids dividing by zero.
GridDetailWindow::Letak GridDetailWindow::hitung_letak(Vector2 layar, Vector2 w) {
  Letak l;
  if (w.x <= 0 || w.y <= 0) return l;
  l.skala = std::min({1.0f, (layar.x - 2 * MARGIN_LAYAR) / w.x, (layar.y - 2 * MARGIN_LAYAR) / w.y});
  l.posisi = Vector2{std::round((layar.x - w.x) / 2), std::round((layar.y - w.y) / 2)};
  return l;
}

void GridDetailWindow::_ready() {
  // The whole screen, dimmed; nothing beneath takes the pointer while the window is open.
  ShopUI::redupkan(*this, 0.45f);

  auto outer = ShopUI::panel(ShopUI::KREM, ShopUI::KAYU, 18, 4, 16);
  outer->set_name("Jendela");
  // add_child() takes over the unique_ptr and hands back a plain pointer, so the members kept from
  // here on do not own their nodes.
  _outer = add_child(std::move(outer));
  auto list = std::make_unique<VBoxContainer>("Isi");
  list->add_theme_constant_override("separation", 10);
  _list = _outer->add_child(std::move(list));

  auto head = std::make_unique<HBoxContainer>("Kepala");
  head->add_theme_constant_override("separation", 10);
  _head = _list->add_child(std::move(head));
  auto judul = ShopUI::label(title, 28, ShopUI::KAYU);
  judul->set_name("Judul");
  judul->set_size_flags_horizontal(SIZE_EXPAND_FILL);
  _head->add_child(std::move(judul));
  auto uang = ShopUI::label("", 19, HIJAU_UANG);
  uang->set_name("Uang");
  uang->set_auto_translate(false);
  _money_label = _head->add_child(std::move(uang));
  auto tutup = ShopUI::button("✕", ShopUI::MERAH, 18, {44, 40});
  tutup->set_name("Tutup");
  // The button only emits closed; nothing in this class removes the window.
  tutup->pressed.connect(*this, [this] { closed.emit(); });
  _head->add_child(std::move(tutup));

  auto body = std::make_unique<HBoxContainer>("Badan");
  body->add_theme_constant_override("separation", 14);
  HBoxContainer* b = _list->add_child(std::move(body));
  auto kiri = ShopUI::panel(PANEL_GRID, KARTU_TEPI, 14, 2, 8);
  PanelContainer* k = b->add_child(std::move(kiri));
  auto scroll = std::make_unique<SwipeScroll>("Gulir");
  // Room for three cards, the two 8 px gaps between them and 14 px to spare. The height is a fixed
  // minimum, so further cards scroll instead of making the window taller.
  scroll->set_custom_minimum_size({3 * CARD_SIZE.x + 30, 480});
  scroll->set_horizontal_scroll_mode(ScrollMode::DISABLED);
  _scroll = k->add_child(std::move(scroll));
  auto grid = std::make_unique<GridContainer>("Kartu");
  grid->set_columns(3);
  grid->add_theme_constant_override("h_separation", 8);
  grid->add_theme_constant_override("v_separation", 8);
  _grid = _scroll->add_child(std::move(grid));
  auto kanan = ShopUI::panel(KARTU, KARTU_TEPI, 14, 2, 12);
  kanan->set_custom_minimum_size({360, 0});
  PanelContainer* kn = b->add_child(std::move(kanan));
  auto detail = std::make_unique<VBoxContainer>("Detail");
  detail->add_theme_constant_override("separation", 8);
  _detail = kn->add_child(std::move(detail));

  // The grid and the detail column must both exist by now, since the subclass adds to them from
  // here on.
  _fill_cards();
  // A key chosen before the window opened is kept; otherwise the first card is picked.
  if (selected.empty() && !_card_order.empty()) selected = _card_order.front();
  select(selected);
  _update_money();
  // select() returns early when there is no card to pick, so the first fit is started here as
  // well.
  spawn(*this, _refit_nanti());
}

void GridDetailWindow::add_card(const std::string& key, const std::string& icon_id, const std::string& nama,
                                const std::string& sub, const std::string& stok, const Texture* tekstur) {
  auto card = std::make_unique<PanelContainer>("Kartu_" + key);
  card->set_custom_minimum_size({CARD_SIZE.x, CARD_SIZE.y + (stok.empty() ? 0.0f : 22.0f)});
  card->set_mouse_filter(MouseFilter::PASS);  // a drag on a card still scrolls the grid
  auto isi = std::make_unique<VBoxContainer>("Isi");
  isi->set_alignment(BoxAlignment::CENTER);
  isi->add_theme_constant_override("separation", 2);
  // The card's content ignores the pointer so that a tap on the icon or a text reaches the card
  // itself.
  isi->set_mouse_filter(MouseFilter::IGNORE);
  VBoxContainer* v = card->add_child(std::move(isi));
  if (tekstur) {
    auto gambar = std::make_unique<TextureRect>("Gambar");
    gambar->set_texture(tekstur);
    gambar->set_expand_mode(ExpandMode::IGNORE_SIZE);
    gambar->set_stretch_mode(StretchMode::KEEP_ASPECT_CENTERED);
    gambar->set_custom_minimum_size({0, 110});
    gambar->set_mouse_filter(MouseFilter::IGNORE);
    v->add_child(std::move(gambar));
  } else {
    auto ikon = std::make_unique<ItemIcon>();
    ikon->set_item_id(icon_id);
    ikon->set_custom_minimum_size({0, 74});
    v->add_child(std::move(ikon));
  }
  // Measured on the translated name, as that is what the label shows, while the label itself gets
  // the untranslated text.
  auto n = label_tengah(nama, ukuran_nama(tr(nama)), ShopUI::TEKS);
  // A name still too wide at the smallest size is cut at the card's edge and does not widen the
  // grid.
  n->set_clip_text(true);
  n->set_mouse_filter(MouseFilter::IGNORE);
  v->add_child(std::move(n));
  auto s = label_tengah(sub, 14, TEKS_REDUP);
  // A long price line (a package with its content, the week's mark and a discount) wraps
  // inside the card instead of widening the grid, which would shrink the whole window.
  s->set_autowrap_mode(AutowrapMode::WORD);
  s->set_mouse_filter(MouseFilter::IGNORE);
  _card_sub[key] = v->add_child(std::move(s));
  // Only a card created with a stock text gets this label; for other cards set_card_stok() finds
  // no entry and does nothing.
  if (!stok.empty()) {
    auto st = label_tengah(stok, 14, BIRU_STOK);
    st->set_mouse_filter(MouseFilter::IGNORE);
    _card_stok[key] = v->add_child(std::move(st));
  }
  PanelContainer* c = _grid->add_child(std::move(card));
  _style_card(*c, false);
  _cards[key] = c;
  _card_order.push_back(key);
  // The lambda keeps its own copy of key, because the argument may be a temporary that is gone by
  // the time of the tap.
  saat_diketuk(*c, *this, [this, key] { select(key); }, BATAS_KETUK);
}

void GridDetailWindow::set_card_stok(const std::string& key, const std::string& text) {
  auto it = _card_stok.find(key);
  if (it != _card_stok.end()) it->second->set_text(text);
}

std::string GridDetailWindow::card_sub(const std::string& key) const {
  auto it = _card_sub.find(key);
  return it != _card_sub.end() && it->second ? it->second->text() : std::string();
}

void GridDetailWindow::set_card_sub(const std::string& key, const std::string& text) {
  auto it = _card_sub.find(key);
  if (it != _card_sub.end()) it->second->set_text(text);
}

void GridDetailWindow::_style_card(PanelContainer& card, bool terpilih) {
  card.add_theme_stylebox_override(
      "panel", terpilih ? ShopUI::box(KARTU_PILIH, ShopUI::ORANYE, 14, 3, 8) : ShopUI::box(KARTU, KARTU_TEPI, 14, 2, 8));
}

// An unknown key changes nothing. Picking the current card again is allowed and rebuilds its
// detail from scratch.
void GridDetailWindow::select(const std::string& key) {
  auto it = _cards.find(key);
  if (it == _cards.end()) return;
  // The old card must lose its highlight before selected is overwritten, as selected is the only
  // record of which card has it.
  if (auto lama = _cards.find(selected); lama != _cards.end()) _style_card(*lama->second, false);
  selected = key;
  _style_card(*it->second, true);
  // queue_free() removes a row later, not at once, so the loop can walk the child list
  // undisturbed. Hiding the rows first keeps the old ones from showing beside the new.
  for (const auto& child : _detail->children()) {
    if (auto* c = dynamic_cast<Control*>(child.get())) c->hide();
    child->queue_free();
  }
  // selected is already the new key here, which the shops rely on when they look up the item to
  // price while filling the detail.
  _fill_detail(key);
  _refit();
}

void GridDetailWindow::detail_header(const std::string& icon_id, const std::string& nama, const std::string& sub) {
  auto ikon = std::make_unique<ItemIcon>();
  ikon->set_item_id(icon_id);
  ikon->set_custom_minimum_size({0, 130});
  _detail->add_child(std::move(ikon));
  _detail->add_child(label_tengah(nama, 26, ShopUI::KAYU));
  if (!sub.empty()) _detail->add_child(label_tengah(sub, 15, TEKS_REDUP));
}

// The title takes the spare width and so pushes the value to the right edge. The returned value
// label lets the caller rewrite the number later, but it lasts only until the detail is next
// cleared.
Label* GridDetailWindow::detail_row(const std::string& judul, const std::string& nilai, Color warna) {
  auto baris = std::make_unique<HBoxContainer>("Baris");
  auto j = ShopUI::label(judul, 17, TEKS_REDUP);
  j->set_size_flags_horizontal(SIZE_EXPAND_FILL);
  baris->add_child(std::move(j));
  auto v = ShopUI::label(nilai, 18, warna, HAlign::RIGHT);
  v->set_auto_translate(false);
  Label* out = baris->add_child(std::move(v));
  _detail->add_child(std::move(baris));
  return out;
}

// Holds no quantity itself: the callbacks change and limit the number, and the caller writes it
// into the returned label, which starts empty.
Label* GridDetailWindow::detail_stepper(std::function<void()> on_minus, std::function<void()> on_plus,
                                        Color color_minus, Color color_plus) {
  auto baris = std::make_unique<HBoxContainer>("Jumlah");
  baris->set_alignment(BoxAlignment::CENTER);
  baris->add_theme_constant_override("separation", 10);
  auto minus = ShopUI::button("−", color_minus, 24, {56, 50});
  minus->set_name("Kurang");
  minus->pressed.connect(*this, std::move(on_minus));
  baris->add_child(std::move(minus));
  auto nilai = ShopUI::label("", 24, ShopUI::TEKS, HAlign::CENTER);
  nilai->set_auto_translate(false);
  nilai->set_custom_minimum_size({130, 0});
  Label* out = baris->add_child(std::move(nilai));
  auto plus = ShopUI::button("+", color_plus, 24, {56, 50});
  plus->set_name("Tambah");
  plus->pressed.connect(*this, std::move(on_plus));
  baris->add_child(std::move(plus));
  _detail->add_child(std::move(baris));
  return out;
}

// Takes up the free height, so whatever is added after it sits at the bottom of the detail column.
void GridDetailWindow::spacer() {
  auto s = std::make_unique<Control>("Jarak");
  s->set_size_flags_vertical(SIZE_EXPAND_FILL);
  s->set_mouse_filter(MouseFilter::IGNORE);
  _detail->add_child(std::move(s));
}

GridDetailWindow::TombolBayar GridDetailWindow::detail_tombol_bayar(std::function<void(std::string_view)> bayar,
                                                                    bool dengan_cash) {
  TombolBayar t;
  auto baris = std::make_unique<HBoxContainer>("Bayar");
  baris->add_theme_constant_override("separation", 10);
  auto pasang = [&](const char* teks, Color warna, const char* metode) {
    auto b = ShopUI::button(teks, warna, 18);
    b->set_size_flags_horizontal(SIZE_EXPAND_FILL);
    // bayar is copied into each button's handler, since the parameter ends with this call. metode
    // may stay a bare pointer because it points to a string literal.
    b->pressed.connect(*this, [bayar, metode] { bayar(metode); });
    return baris->add_child(std::move(b));
  };
  if (dengan_cash) t.cash = pasang("Bayar Cash", ShopUI::HIJAU, "cash");
  t.qris = pasang("Bayar QRIS", ShopUI::ORANYE, "qris");
  _detail->add_child(std::move(baris));
  return t;
}

// An online shop gets a delivery row and QRIS alone, any other shop gets both buttons and no
// delivery row. The amounts start empty, so the caller has to fill them after this returns.
GridDetailWindow::KakiBayar GridDetailWindow::detail_kaki_bayar(std::function<void(std::string_view)> bayar,
                                                                bool online) {
  KakiBayar k;
  if (online) {
    auto catatan = ShopUI::label("Pesanan online: barang LANGSUNG masuk (instan).", 15, BIRU_STOK);
    catatan->set_autowrap_mode(AutowrapMode::WORD);
    _detail->add_child(std::move(catatan));
    k.ongkir = detail_row("Ongkos kirim", "");
  }
  k.total = detail_row("Total", "", ShopUI::KAYU);
  k.tombol = detail_tombol_bayar(std::move(bayar), !online);
  return k;
}

void GridDetailWindow::atur_tombol(Button* tombol, bool aktif, const std::string& teks) {
  // Accepting null lets a caller update both buttons without asking whether the cash one was made.
  if (!tombol) return;
  tombol->set_disabled(!aktif);
  tombol->set_text(teks);
}

// One source has to cover the whole total, and an exact match is enough. For a total of 10,000
// with 6,000 in cash and 12,000 in the bank, cash is turned off and QRIS stays on.
void GridDetailWindow::atur_tombol_bayar(Button* cash, Button* qris, int64_t total) {
  const bool cash_cukup = PadaroState::total_kas() >= total;
  const bool bank_cukup = PadaroState::saldo_bank >= total;
  atur_tombol(cash, cash_cukup, cash_cukup ? "Bayar Cash" : "Cash kurang");
  atur_tombol(qris, bank_cukup, bank_cukup ? "Bayar QRIS" : "Saldo kurang");
}

void GridDetailWindow::denyut(Control* c) {
  if (!c || !tree()) return;
  // Scaling starts from the pivot, so without this the control would grow out of its top left
  // corner.
  c->set_pivot_offset(c->size() / 2);
  Tween* tw = tree()->create_tween(c);
  tw->tween_property(c, &Control::scale, &Control::set_scale, Vector2{1.06f, 1.06f}, 0.06);
  tw->tween_property(c, &Control::scale, &Control::set_scale, Vector2{1.0f, 1.0f}, 0.1);
}

void GridDetailWindow::_update_money() {
  if (!_money_label) return;
  _money_label->set_text(trf("Cash %s · Bank %s", PadaroState::rupiah(PadaroState::total_kas()),
                                 PadaroState::rupiah(PadaroState::saldo_bank)));
}

void GridDetailWindow::rebuild_cards(const std::string& keep) {
  // The nodes are only queued for deletion, so they are hidden as well. The maps have to be
  // emptied before the refill, or they would keep pointers to the old cards and _card_order would
  // list keys twice.
  for (const auto& [key, card] : _cards) card->queue_free();
  for (const auto& [key, card] : _cards) card->hide();
  _cards.clear();
  _card_order.clear();
  _card_sub.clear();
  _card_stok.clear();
  selected.clear();
  for (const auto& child : _detail->children()) {
    if (auto* c = dynamic_cast<Control*>(child.get())) c->hide();
    child->queue_free();
  }
  _fill_cards();
  if (_cards.count(keep)) select(keep);
  else if (!_card_order.empty()) select(_card_order.front());
  _refit();
}

void GridDetailWindow::_refit() {
  if (!is_inside_tree()) return;
  spawn(*this, _refit_nanti());
}

Task<> GridDetailWindow::_refit_nanti() {
  // Read before the wait and put back after the new layout, so a pick far down the grid keeps its
  // place. Several of these tasks may overlap; each one measures the content as it is when it
  // resumes.
  const int gulir = _scroll ? _scroll->get_v_scroll() : 0;
  co_await next_frame();  // the detail rows that were removed are gone by then
  _pasang(size());
  if (_scroll) _scroll->set_v_scroll(gulir);
}

// Resizes first, because the placement is worked out from the resulting size. The pivot in the
// middle keeps a scaled window centred: 1000 wide on a 1280 screen sits at x = 140, and at scale
// 0.8 it is drawn from 240 to 1040, with 240 free on both sides.
void GridDetailWindow::_pasang(Vector2 layar) {
  if (!_outer) return;
  _outer->set_size(_outer->get_combined_minimum_size());  // shrink to the content
  const Vector2 w = _outer->size();
  if (w.x <= 0 || w.y <= 0) return;
  const Letak l = hitung_letak(layar, w);
  _outer->set_position(l.posisi);
  _outer->set_pivot_offset(w / 2);
  _outer->set_scale({l.skala, l.skala});
}

}  // namespace padaro
