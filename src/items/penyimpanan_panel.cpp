/*
 * Fills a two-tab window that moves items between the bag and the storage box. The current mode
 * names the source side, and the card list, the amount limit and the direction of a transfer all
 * follow from it. Changing tab and completing a transfer both end in _segarkan, which rebuilds the
 * cards and puts a message in the detail area when there are none. The chosen amount belongs to
 * the item on show and starts again at 1 each time its detail is filled.
 */
#include "items/penyimpanan_panel.hpp"

#include <algorithm>

#include "activities/fish_db.hpp"
#include "core/inventory.hpp"
#include "core/sfx.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/text_format.hpp"
#include "items/penyimpanan.hpp"
#include "stall/nasi_bungkus.hpp"

namespace padaro {

namespace {

std::string kali(int64_t n) { return eng::formatv("×%d", n); }

constexpr eng::Color ABU{0.62f, 0.6f, 0.56f};

}  // namespace

PenyimpananPanel::PenyimpananPanel() {
  set_name("PenyimpananPanel");
  title = JUDUL;
}

eng::Task<> PenyimpananPanel::buka(eng::SceneTree& tree, std::string judul) {
  auto w = std::make_unique<PenyimpananPanel>();
  w->title = std::move(judul);
  co_await buka_jendela(tree, std::move(w));
}

void PenyimpananPanel::_ready() {
  GridDetailWindow::_ready();
  // Nothing is bought or sold here, so the money label is hidden.
  if (_money_label) _money_label->hide();
  auto tas = ShopUI::button("Tas", ShopUI::KREM, 17, {110, 40});
  tas->set_name("TabTas");
  tas->pressed.connect(*this, [this] { pilih_mode(Mode::TAS); });
  _tab_tas = _head->add_child(std::move(tas));
  // Index 1 puts this tab right behind the head's first child; the second tab then goes to index
  // 2, so the two moves must keep this order.
  _head->move_child(_tab_tas, 1);
  auto gudang = ShopUI::button("Penyimpanan", ShopUI::KREM, 17, {150, 40});
  gudang->set_name("TabGudang");
  gudang->pressed.connect(*this, [this] { pilih_mode(Mode::GUDANG); });
  _tab_gudang = _head->add_child(std::move(gudang));
  _head->move_child(_tab_gudang, 2);
  _warnai_tab();
  // Only _segarkan writes the empty message, so it must run here if the base set-up produced no
  // cards.
  if (_card_order.empty()) _segarkan({});
}

void PenyimpananPanel::_warnai_tab() {
  if (_tab_tas) ShopUI::warnai(*_tab_tas, _mode == Mode::TAS ? ShopUI::KUNING : ShopUI::KREM);
  if (_tab_gudang) ShopUI::warnai(*_tab_gudang, _mode == Mode::GUDANG ? ShopUI::KUNING : ShopUI::KREM);
}

void PenyimpananPanel::pilih_mode(Mode m) {
  // Pressing the active tab again changes nothing, so the selection and the amount survive.
  if (m == _mode) return;
  _mode = m;
  _warnai_tab();
  _segarkan({});
}

int64_t PenyimpananPanel::_jumlah_sisi(const std::string& id) const {
  return _mode == Mode::TAS ? Inventory::count(id) : Penyimpanan::count(id);
}

void PenyimpananPanel::_fill_cards() {
  const std::vector<std::string> ids = _mode == Mode::TAS ? Inventory::ids() : Penyimpanan::ids();
  for (const std::string& id : ids) {
    // The filter applies to the bag only; whatever is in the box is listed, so it can be taken
    // out.
    if (_mode == Mode::TAS && !Penyimpanan::bisa_disimpan(id)) continue;
    add_card(id, id, FishDB::nama_barang(id), kali(_jumlah_sisi(id)));
  }
}

void PenyimpananPanel::_fill_detail(const std::string& key) {
  const bool tas = _mode == Mode::TAS;
  _qty = 1;
  detail_header(key, FishDB::nama_barang(key), tas ? "Di tas" : "Di penyimpanan");
  if (NasiBungkus::adalah(key)) {
    auto l = ShopUI::label_tetap(NasiBungkus::daftar_poin(key), 15, ShopUI::TEKS, eng::HAlign::CENTER);
    l->set_autowrap_mode(eng::AutowrapMode::WORD);
    _detail->add_child(std::move(l));
  }
  detail_row("Di tas", kali(Inventory::count(key)));
  detail_row("Di penyimpanan", kali(Penyimpanan::count(key)));
  spacer();
  _detail->add_child(ShopUI::label("Jumlah", 16, TEKS_REDUP, eng::HAlign::CENTER));
  _qty_label = detail_stepper([this] { ubah_qty(-1); }, [this] { ubah_qty(1); });
  _qty_label->set_text(std::to_string(_qty));
  auto pindah_b = ShopUI::button(tas ? "Simpan ke Penyimpanan" : "Ambil ke Tas", ShopUI::ORANYE, 18, {0, 48});
  pindah_b->set_name("Pindah");
  // The id is copied into the handler, but _qty is read at the press, so later stepper changes
  // count.
  pindah_b->pressed.connect(*this, [this, key] { pindah(key, _qty); });
  _detail->add_child(std::move(pindah_b));
  auto semua = ShopUI::button(tas ? "Simpan semua" : "Ambil semua", ABU, 17, {0, 44});
  semua->set_name("PindahSemua");
  // The count is also taken at the press, not when the button was built.
  semua->pressed.connect(*this, [this, key] { pindah(key, _jumlah_sisi(key)); });
  _detail->add_child(std::move(semua));
}

void PenyimpananPanel::ubah_qty(int64_t d) {
  // The floor of 1 keeps the clamp's range valid even at a count of 0, where an upper bound below
  // the lower one would be undefined. With 3 items and _qty 3, a step of +1 gives clamp(4, 1, 3) =
  // 3.
  const int64_t maks = std::max<int64_t>(1, _jumlah_sisi(selected));
  _qty = std::clamp<int64_t>(_qty + d, 1, maks);
  if (_qty_label) _qty_label->set_text(std::to_string(_qty));
}

bool PenyimpananPanel::pindah(const std::string& id, int64_t n) {
  const bool ok = _mode == Mode::TAS ? Penyimpanan::simpan(id, n) : Penyimpanan::ambil(id, n);
  // A refused transfer leaves the cards, the selection and the amount as they were, with no sound.
  if (!ok) return false;
  Sfx::play(this, "tap", -4.0);
  _segarkan(id);
  return true;
}

void PenyimpananPanel::_segarkan(const std::string& keep) {
  // Dropped before the rebuild, because the label belongs to the old detail; _fill_detail sets it
  // again when an item is shown. With no item it stays null, which ubah_qty checks.
  _qty_label = nullptr;
  rebuild_cards(keep);
  if (!_card_order.empty()) return;
  const char* kosong = _mode == Mode::TAS ? "Tas kosong.\n(Pancing & umpan tidak bisa dititipkan.)"
                                          : "Penyimpanan masih kosong.\nTitip barang dari tab Tas.";
  _detail->add_child(ShopUI::label(kosong, 18, TEKS_REDUP, eng::HAlign::CENTER));
}

}  // namespace padaro
