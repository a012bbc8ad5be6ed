#include "shops/hadiah_panel.hpp"

#include <algorithm>

#include "core/inventory.hpp"
#include "core/sfx.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/text_format.hpp"
#include "engine/translation_server.hpp"
#include "quests/hadiah_data.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_state.hpp"

namespace padaro {

namespace {
std::string tr(std::string_view s) { return eng::TranslationServer::tr(s); }
constexpr double VOLUME_BAYAR = -4.0;
}  // namespace

HadiahPanel::HadiahPanel() { set_name("HadiahPanel"); }

eng::Task<> HadiahPanel::buka(eng::SceneTree& tree, std::string judul) {
  auto w = std::make_unique<HadiahPanel>();
  w->title = std::move(judul);
  co_await buka_jendela(tree, std::move(w));
}

void HadiahPanel::_ready() {
  PadaroState::siapkan_kas();  // the first money line and price checks see the real drawer
  GridDetailWindow::_ready();
}

void HadiahPanel::_fill_cards() {
  for (const Hadiah& h : HadiahData::ITEM) {
    add_card(std::string(h.id), std::string(h.id), std::string(h.nama), PadaroState::rupiah(h.harga));
  }
}

void HadiahPanel::_fill_detail(const std::string& key) {
  const Hadiah* h = HadiahData::data(key);
  if (!h) return;
  qty = 1;
  detail_header(key, std::string(h->nama), "Hadiah");
  auto ket = ShopUI::label(HadiahData::KETERANGAN, 16, ShopUI::TEKS);
  ket->set_autowrap_mode(eng::AutowrapMode::WORD);
  _detail->add_child(std::move(ket));
  detail_row("Harga satuan", PadaroState::rupiah(h->harga));
  _label_tas = detail_row("Di tas", "");
  spacer();
  _label_qty = detail_stepper([this] { atur_qty(qty - 1); }, [this] { atur_qty(qty + 1); });
  const KakiBayar kaki = detail_kaki_bayar([this](std::string_view metode) { _bayar(metode); }, false);
  _label_total = kaki.total;
  _tombol_cash = kaki.tombol.cash;
  _tombol_qris = kaki.tombol.qris;
  atur_qty(1);
}

void HadiahPanel::atur_qty(int n) {
  qty = std::clamp(n, 1, MAKS_BELI);
  const Hadiah* h = HadiahData::data(selected);
  if (!h || !_label_qty) return;
  const int64_t total = h->harga * qty;
  _label_tas->set_text(eng::formatv(tr("×%d"), Inventory::count(h->id)));
  _label_qty->set_text(std::to_string(qty));
  _label_total->set_text(PadaroState::rupiah(total));
  const bool cash_cukup = PadaroState::total_kas() >= total;
  const bool bank_cukup = PadaroState::saldo_bank >= total;
  atur_tombol(_tombol_cash, cash_cukup, cash_cukup ? "Bayar Cash" : "Cash kurang");
  atur_tombol(_tombol_qris, bank_cukup, bank_cukup ? "Bayar QRIS" : "Saldo kurang");
}

bool HadiahPanel::beli(std::string_view id, int n, std::string_view metode) {
  const Hadiah* h = HadiahData::data(id);
  if (!h || n < 1 || n > MAKS_BELI) return false;
  const int64_t total = h->harga * n;
  if (!PadaroState::bayar(total, metode, eng::formatv("Beli %s di %s", h->nama, title))) return false;
  DailyReport::catat_keluar("barang", total);
  Inventory::add(h->id, n);
  return true;
}

void HadiahPanel::_bayar(std::string_view metode) {
  if (!beli(selected, qty, metode)) return;
  Sfx::play(this, metode == "qris" ? "qris_ok" : "coin", VOLUME_BAYAR);
  _update_money();
  atur_qty(1);
}

}  // namespace padaro
