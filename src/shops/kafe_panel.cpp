#include "shops/kafe_panel.hpp"

#include <algorithm>

#include "core/inventory.hpp"
#include "core/sfx.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/text_format.hpp"
#include "engine/translation_server.hpp"
#include "items/buff_makanan.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_state.hpp"

namespace padaro {

namespace {
std::string tr(std::string_view s) { return eng::TranslationServer::tr(s); }
constexpr double VOLUME_BAYAR = -4.0;
}  // namespace

KafePanel::KafePanel() { set_name("KafePanel"); }

eng::Task<> KafePanel::buka(eng::SceneTree& tree, std::string judul) {
  auto w = std::make_unique<KafePanel>();
  w->title = std::move(judul);
  co_await buka_jendela(tree, std::move(w));
}

void KafePanel::_ready() {
  PadaroState::siapkan_kas();  // the first money line and price checks see the real drawer
  GridDetailWindow::_ready();
}

void KafePanel::_fill_cards() {
  for (const MenuKafe& m : BuffMakanan::ITEM) {
    add_card(std::string(m.id), std::string(m.id), std::string(m.nama), PadaroState::rupiah(m.harga));
  }
}

void KafePanel::_fill_detail(const std::string& key) {
  const MenuKafe* m = BuffMakanan::data(key);
  if (!m) return;
  qty = 1;
  detail_header(key, std::string(m->nama), m->minum ? "Minuman" : "Makanan");
  auto ket = ShopUI::label(std::string(m->ket), 16, ShopUI::TEKS);
  ket->set_autowrap_mode(eng::AutowrapMode::WORD);
  _detail->add_child(std::move(ket));
  auto efek = ShopUI::label(eng::formatv(tr("Efek: %s"), tr(m->efek)), 16, GridDetailWindow::HIJAU_UANG);
  efek->set_auto_translate(false);
  efek->set_autowrap_mode(eng::AutowrapMode::WORD);
  _detail->add_child(std::move(efek));
  detail_row("Harga satuan", PadaroState::rupiah(m->harga));
  _label_tas = detail_row("Di tas", "");
  spacer();
  _label_qty = detail_stepper([this] { _ubah_qty(-1); }, [this] { _ubah_qty(1); });
  const KakiBayar kaki = detail_kaki_bayar([this](std::string_view metode) { _bayar(metode); }, false);
  _label_total = kaki.total;
  _tombol_cash = kaki.tombol.cash;
  _tombol_qris = kaki.tombol.qris;
  _segarkan();
}

void KafePanel::_ubah_qty(int delta) {
  qty = std::clamp(qty + delta, 1, MAKS_BELI);
  _segarkan();
}

void KafePanel::_segarkan() {
  const MenuKafe* m = BuffMakanan::data(selected);
  if (!m || !_label_qty) return;
  qty = std::clamp(qty, 1, MAKS_BELI);
  const int64_t total = m->harga * qty;
  _label_tas->set_text(eng::formatv(tr("×%d"), Inventory::count(m->id)));
  _label_qty->set_text(std::to_string(qty));
  _label_total->set_text(PadaroState::rupiah(total));
  const bool cash_cukup = PadaroState::total_kas() >= total;
  const bool bank_cukup = PadaroState::saldo_bank >= total;
  atur_tombol(_tombol_cash, cash_cukup, cash_cukup ? "Bayar Cash" : "Cash kurang");
  atur_tombol(_tombol_qris, bank_cukup, bank_cukup ? "Bayar QRIS" : "Saldo kurang");
}

bool KafePanel::beli(std::string_view id, int n, std::string_view metode) {
  const MenuKafe* m = BuffMakanan::data(id);
  if (!m || n < 1 || n > MAKS_BELI) return false;
  const int64_t total = m->harga * n;
  if (!PadaroState::bayar(total, metode, eng::formatv("Beli %s di %s", m->nama, title))) return false;
  DailyReport::catat_keluar("barang", total);
  Inventory::add(m->id, n);
  return true;
}

void KafePanel::_bayar(std::string_view metode) {
  if (!beli(selected, qty, metode)) return;
  Sfx::play(this, metode == "qris" ? "qris_ok" : "coin", VOLUME_BAYAR);
  _update_money();
  qty = 1;
  _segarkan();
}

}  // namespace padaro
