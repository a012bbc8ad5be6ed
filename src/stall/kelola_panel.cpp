/*
 * Builds the cards and the detail pane from the stall's state and writes the prices the player
 * picks back into it. Drink ids, dish ids and the oil key share one space of card keys, and each
 * lookup tries the drinks first. _fill_detail lays out labels, some of them empty, and
 * _segarkan_harga then writes the price figures into them. ubah_harga and pakai_saran store a
 * price, call _segarkan_harga and emit changed last, so a listener already finds the new price in
 * the state. The label and button members are plain pointers into the current detail, null where
 * it has no such part.
 */
#include "stall/kelola_panel.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "drinks/bahan_minuman.hpp"
#include "drinks/minuman_data.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/text_format.hpp"
#include "stall/market_price.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/padaro_state.hpp"
#include "stall/resep_lauk.hpp"
#include "stall/saran_harga.hpp"

namespace padaro {

namespace {

constexpr const char* TAB_MAKANAN = "makanan";
constexpr const char* TAB_MINUMAN = "minuman";
constexpr eng::Color BEIGE{0.88f, 0.84f, 0.76f};
constexpr eng::Color COKLAT{0.4f, 0.3f, 0.2f};
constexpr eng::Color BIRU_SARAN{0.15f, 0.4f, 0.75f};
constexpr eng::Color BIRU_MURAH{0.2f, 0.45f, 0.8f};
constexpr eng::Color TOMBOL_SARAN{0.25f, 0.5f, 0.8f};
const eng::Color HIJAU_UNTUNG = ShopUI::HIJAU.darkened(0.2f);

// Uses find so that merely looking at an id adds no entry; an id without one counts as 0.
int64_t stok(const std::string& id) {
  auto it = PadaroState::stok.find(id);
  return it != PadaroState::stok.end() ? it->second : 0;
}

eng::Color warna_stok(int64_t n) { return n <= KelolaPanel::STOK_MENIPIS ? ShopUI::MERAH : ShopUI::TEKS; }

// For display only: 250 becomes 99. Colour choices take the uncapped count.
int64_t tampil(int64_t n) { return std::min(n, KelolaPanel::MAKS_TAMPIL); }

// A negative index means the key is no drink, which is how the callers fall through to the dishes.
int idx_minuman(const std::string& key) { return MinumanData::idx_dari_id(key); }

}  // namespace

KelolaPanel::KelolaPanel() { title = JUDUL; }

eng::Task<> KelolaPanel::buka(eng::SceneTree& tree, const PadaroMenu* menu, std::function<void()> on_changed) {
  auto w = std::make_unique<KelolaPanel>();
  w->menu = menu;
  // An empty function is left unconnected, since calling one would throw.
  if (on_changed) w->changed.connect(std::move(on_changed));
  // The stall keeps the player still already.
  co_await buka_jendela(tree, std::move(w), Kendali::BIARKAN);
}

void KelolaPanel::_ready() {
  // Chosen before the base's set-up runs, so whatever that builds already has a menu to read.
  if (!menu) menu = &PadaroMenu::muat();
  GridDetailWindow::_ready();
}

int64_t KelolaPanel::harga_digeser(int64_t sekarang, int64_t d, int64_t harga_modal, int64_t harga_daftar) {
  const int64_t bawah = std::max<int64_t>(harga_modal, LANGKAH_HARGA);
  // Never below bawah, because std::clamp is undefined when its limits are crossed, as they would
  // be for a dish whose cost is more than four times its list price.
  const int64_t atas = std::max(bawah, 4 * harga_daftar);
  // With cost 3200 and list price 5000 the limits are 3200 and 20000. A step of -500 from 3500
  // gives 3000, clamped to 3200; 3200 / 500 = 6.4 then rounds to 6, so the result is 3000.
  const int64_t h = std::clamp(sekarang + d, bawah, atas);
  // After the clamp, as the price list always did: a limit off the 500 grid can be passed.
  return std::llround(static_cast<double>(h) / LANGKAH_HARGA) * LANGKAH_HARGA;
}

// --- Tabs and cards ----------------------------------------------------------------------------

eng::Button* KelolaPanel::tombol_tab(const std::string& tab) const {
  // The row is first built by _fill_cards, and only with the drinks corner, so callers must expect
  // null.
  if (!_tabs) return nullptr;
  return dynamic_cast<eng::Button*>(_tabs->find_child(tab == TAB_MINUMAN ? "TabMinuman" : "TabMakanan"));
}

// Paints both tab buttons from _tab. It runs on each fill of the cards, so a change of tab needs
// no styling of its own.
void KelolaPanel::_gaya_tab() {
  for (const char* t : {TAB_MAKANAN, TAB_MINUMAN}) {
    eng::Button* b = tombol_tab(t);
    if (!b) continue;
    const bool aktif = _tab == t;
    const eng::Color isi = aktif ? ShopUI::ORANYE : BEIGE;
    const eng::Color teks = aktif ? eng::Color(1, 1, 1) : COKLAT;
    const eng::StyleBoxFlat kotak = ShopUI::box(isi, isi.darkened(0.3f), 12, 3, 6);
    // The same box goes on each of these states, or hovering or focusing a tab would show a
    // different look from the one that marks it active.
    for (const char* k : {"normal", "hover", "pressed", "focus"}) b->add_theme_stylebox_override(k, kotak);
    for (const char* k : {"font_color", "font_hover_color", "font_pressed_color", "font_focus_color"}) {
      b->add_theme_color_override(k, teks);
    }
  }
}

void KelolaPanel::pilih_tab(const std::string& tab) {
  if (tab == _tab || !BahanMinuman::punya_stall() || (tab != TAB_MAKANAN && tab != TAB_MINUMAN)) return;
  // Set before the rebuild, because _fill_cards reads _tab to decide which cards to add.
  _tab = tab;
  Sfx::play(this, "tap", -6.0);
  rebuild_cards("");
}

std::string KelolaPanel::_baris_kartu(const std::string& key) const {
  if (const int i = idx_minuman(key); i >= 0) {
    return trf("Bisa %d · %s", tampil(MinumanData::bisa_dibuat(i)), PadaroState::rupiah(MinumanData::harga(i)));
  }
  return trf("Stok %d · %s", stok(key), PadaroState::rupiah(menu ? menu->harga(key) : 0));
}

void KelolaPanel::_fill_cards() {
  // Cleared so that _segarkan_harga, which tests them for null, cannot write into labels of an
  // earlier detail.
  _lbl_harga = _lbl_untung = _lbl_saran = _lbl_rentang = nullptr;
  _btn_saran = nullptr;
  const bool stall = BahanMinuman::punya_stall();
  // The row is built once, on the first fill that finds the drinks corner; later fills only
  // restyle it.
  if (stall && !_tabs && _head) {
    auto baris = std::make_unique<eng::HBoxContainer>("Tab");
    baris->add_theme_constant_override("separation", 6);
    for (const char* t : {TAB_MAKANAN, TAB_MINUMAN}) {
      // Turned into a string so the text is compared, not the two pointers.
      auto b = ShopUI::button(t == std::string(TAB_MAKANAN) ? "Makanan" : "Minuman", ShopUI::ORANYE, 18, {130, 40});
      b->set_name(t == std::string(TAB_MAKANAN) ? "TabMakanan" : "TabMinuman");
      // The handler outlives this loop, so it captures its own copy of the name.
      const std::string tab = t;
      b->pressed.connect(*this, [this, tab] { pilih_tab(tab); });
      baris->add_child(std::move(b));
    }
    _tabs = _head->add_child(std::move(baris));
    _head->move_child(_tabs, 1);
  }
  _gaya_tab();
  // The corner is tested along with the tab, so without it the food cards are shown whatever _tab
  // says.
  if (stall && _tab == TAB_MINUMAN) {
    for (int i = 0; i < MinumanData::JUMLAH; ++i) {
      const std::string key = MinumanData::id_menu(i);
      add_card(key, MinumanData::panas(i) ? "minuman_panas" : "minuman_es", MinumanData::nama(i), _baris_kartu(key));
    }
    return;
  }
  if (!menu) return;
  for (const MenuItem& m : menu->items) {
    // A dish whose recipe is still closed gets no card, so the grid can be shorter than the menu.
    if (!ResepLauk::terbuka(m.id)) continue;
    add_card(m.id, m.id, m.nama, _baris_kartu(m.id));
  }
  // The oil is no menu item: its number is how many more fryings it lasts, and it has no price.
  add_card(KUNCI_MINYAK, KUNCI_MINYAK, "Minyak Goreng", trf("%dx masak", PadaroState::minyak));
}

// --- The detail --------------------------------------------------------------------------------

void KelolaPanel::_catatan(const std::string& teks, int ukuran, eng::Color warna) {
  // Wrapping needs a width to break at; the minimum of 320 provides it.
  auto l = ShopUI::label(teks, ukuran, warna, eng::HAlign::CENTER);
  l->set_autowrap_mode(eng::AutowrapMode::WORD);
  l->set_custom_minimum_size({320, 0});
  _detail->add_child(std::move(l));
}

// Lays out the price part with blank texts. _segarkan_harga has to run afterwards to fill them and
// to set the state of the suggestion button.
void KelolaPanel::_detail_harga(bool minuman) {
  spacer();
  _detail->add_child(ShopUI::label("Harga jual", 15, {0.5f, 0.4f, 0.3f}, eng::HAlign::CENTER));
  _lbl_harga = detail_stepper([this] { ubah_harga(-LANGKAH_HARGA); }, [this] { ubah_harga(LANGKAH_HARGA); });
  if (SaranHarga::punya()) {
    auto saran = ShopUI::label_tetap("", 16, BIRU_SARAN, eng::HAlign::CENTER);
    _lbl_saran = _detail->add_child(std::move(saran));
    auto rentang = ShopUI::label_tetap("", 13, {0.5f, 0.42f, 0.34f}, eng::HAlign::CENTER);
    _lbl_rentang = _detail->add_child(std::move(rentang));
    auto b = ShopUI::button("Pakai saran harga", TOMBOL_SARAN, 15, {0, 36});
    b->set_name("PakaiSaran");
    b->pressed.connect(*this, [this] { pakai_saran(); });
    _btn_saran = _detail->add_child(std::move(b));
  } else {
    _catatan("Beli Catatan Pasar di Toko Perabotan Mei untuk melihat saran harga jual.", 13, {0.6f, 0.5f, 0.4f});
  }
  _catatan(minuman ? "Bahan minuman dibeli di Bu Lala (Pasar). Air putih gratis."
                   : "Beli bahan di Pasar: Kang Cecep (ayam & ikan), Bu Lala (lainnya).",
           14, {0.55f, 0.45f, 0.35f});
}

// Handles the oil, then a drink, then a dish. The oil branch returns with the price pointers still
// null, as it has neither stepper nor profit row.
void KelolaPanel::_fill_detail(const std::string& key) {
  _lbl_harga = _lbl_untung = _lbl_saran = _lbl_rentang = nullptr;
  _btn_saran = nullptr;
  if (key == KUNCI_MINYAK) {
    detail_header(KUNCI_MINYAK, "Minyak Goreng", "Kebutuhan dapur (tidak dijual)");
    detail_row("Sisa", trf("cukup %dx masak", PadaroState::minyak), warna_stok(PadaroState::minyak));
    detail_row("Dipakai", tr("1x setiap menggoreng"));
    spacer();
    _catatan("Beli di Bu Lala (Pasar).\nMinyak 1 L = 10x masak.", 15, {0.55f, 0.45f, 0.35f});
    return;
  }
  if (const int i = idx_minuman(key); i >= 0) {
    const bool panas = MinumanData::panas(i);
    detail_header(panas ? "minuman_panas" : "minuman_es", MinumanData::nama(i), panas ? "Minuman panas" : "Minuman es");
    auto bahan = ShopUI::label_tetap(MinumanData::bahan_teks(i), 14, {0.45f, 0.38f, 0.3f}, eng::HAlign::CENTER);
    bahan->set_autowrap_mode(eng::AutowrapMode::WORD);
    bahan->set_custom_minimum_size({320, 0});
    _detail->add_child(std::move(bahan));
    const int64_t bisa = MinumanData::bisa_dibuat(i);
    detail_row("Bisa dibuat", trf("%d gelas", tampil(bisa)), warna_stok(bisa));
    detail_row("Modal / gelas", PadaroState::rupiah(MinumanData::modal(i)));
    // Left blank here; _segarkan_harga writes the amount and its colour once the stepper exists
    // too.
    _lbl_untung = detail_row("Untung / gelas", "");
    _detail_harga(true);
    _segarkan_harga();
    return;
  }
  const MenuItem* m = menu ? menu->get_item(key) : nullptr;
  // An unknown key adds no rows and leaves the price pointers null.
  if (!m) return;
  detail_header(key, m->nama, "");
  const int64_t n = stok(key);
  detail_row("Stok", trf("%d porsi", n), warna_stok(n));
  const std::string persen = MarketPrice::teks_persen(key, m->harga_modal);
  detail_row("Modal / porsi", PadaroState::rupiah(MarketPrice::harga(key, m->harga_modal)) +
                                  (persen.empty() ? tr(" (normal)") : trf(" (%s dari normal)", persen)));
  _lbl_untung = detail_row("Untung / porsi", "");
  _detail_harga(false);
  _segarkan_harga();
}

// --- Prices ------------------------------------------------------------------------------------

void KelolaPanel::_segarkan_harga() {
  // Works on selected rather than on a key passed in, so selected must already name the card whose
  // detail is being filled.
  const std::string& key = selected;
  const int i = idx_minuman(key);
  const MenuItem* m = i < 0 && menu ? menu->get_item(key) : nullptr;
  if (i < 0 && !m) return;
  const int64_t harga = i >= 0 ? MinumanData::harga(i) : menu->harga(key);
  // A dish's profit uses this week's market cost, while the stepper's lower limit uses the list
  // cost, so a loss is possible: list cost 3000 at multiplier 1.3 is 3900, and a price of 3500
  // shows -400 in red.
  const int64_t modal = i >= 0 ? MinumanData::modal(i) : MarketPrice::harga(key, m->harga_modal);
  if (_lbl_harga) _lbl_harga->set_text(PadaroState::rupiah(harga));
  if (_lbl_untung) {
    _lbl_untung->set_text(PadaroState::rupiah(harga - modal));
    // Breaking even counts as red; only a real gain is green.
    _lbl_untung->add_theme_color_override("font_color", harga - modal > 0 ? HIJAU_UNTUNG : ShopUI::MERAH);
  }
  if (SaranHarga::punya() && _lbl_saran) {
    const int64_t saran = i >= 0 ? MinumanData::saran(i) : SaranHarga::saran(*m);
    const int64_t bawah = i >= 0 ? MinumanData::batas_bawah(i) : SaranHarga::batas_bawah(*m);
    const int64_t atas = i >= 0 ? MinumanData::batas_atas(i) : SaranHarga::batas_atas(*m);
    const int status = i >= 0 ? MinumanData::status(i, harga) : SaranHarga::status(*m, harga);
    _lbl_saran->set_text(trf("Saran harga: %s", PadaroState::rupiah(saran)));
    if (_lbl_rentang) {
      _lbl_rentang->set_text(trf("Rentang wajar: %s - %s", PadaroState::rupiah(bawah), PadaroState::rupiah(atas)));
    }
    if (_lbl_harga) {
      // A negative status, a price on the cheap side, is blue, a positive one red and zero green.
      _lbl_harga->add_theme_color_override("font_color", status < 0 ? BIRU_MURAH : status > 0 ? ShopUI::MERAH : HIJAU_UNTUNG);
    }
    // Disabled while the price already equals the suggestion, when pressing it would change
    // nothing.
    if (_btn_saran) _btn_saran->set_disabled(harga == saran);
  }
  // The card repeats the price, so its line is rewritten here without rebuilding the grid.
  set_card_sub(key, _baris_kartu(key));
}

void KelolaPanel::ubah_harga(int64_t d) {
  const std::string key = selected;
  if (const int i = idx_minuman(key); i >= 0) {
    // The plain sum is handed over for a drink; harga_digeser and its limits serve dishes only.
    MinumanData::set_harga(i, MinumanData::harga(i) + d);
  } else if (const MenuItem* m = menu ? menu->get_item(key) : nullptr) {
    PadaroState::harga[key] = harga_digeser(menu->harga(key), d, m->harga_modal, m->harga);
  } else {
    // The oil and unknown keys end here, so changed is not emitted when no price was stored.
    return;
  }
  _segarkan_harga();
  changed.emit();
}

void KelolaPanel::pakai_saran() {
  const std::string key = selected;
  if (const int i = idx_minuman(key); i >= 0) {
    MinumanData::set_harga(i, MinumanData::saran(i));
  } else if (const MenuItem* m = menu ? menu->get_item(key) : nullptr) {
    // Stored as it is, without the stepper's rounding. A suggestion of 4200 would stay 4200 until
    // the next step, when 4200 + 500 = 4700 lands on 4500, limits permitting.
    PadaroState::harga[key] = SaranHarga::saran(*m);
  } else {
    return;
  }
  _segarkan_harga();
  changed.emit();
}

}  // namespace padaro
