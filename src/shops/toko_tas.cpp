/*
 * Carries quantity and payment for shops with a fixed table. detail_jumlah builds the controls and
 * keeps pointers to them, atur_qty refreshes them, and a payment button leads through _bayar to
 * beli. Everything works on selected, which must therefore name the card before detail_jumlah
 * runs.
 */
#include "shops/toko_tas.hpp"

#include <algorithm>

#include "core/inventory.hpp"
#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/text_format.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_state.hpp"

namespace padaro {

namespace {
constexpr double VOLUME_BAYAR = -4.0;
}  // namespace

void TokoTas::_ready() {
  PadaroState::siapkan_kas();  // the first money line and price checks see the real drawer
  GridDetailWindow::_ready();
}

void TokoTas::detail_jumlah(int64_t harga) {
  qty = 1;
  detail_row("Harga satuan", PadaroState::rupiah(harga));
  _label_tas = detail_row("Di tas", "");
  spacer();
  _label_qty = detail_stepper([this] { atur_qty(qty - 1); }, [this] { atur_qty(qty + 1); });
  // False means not an online shop, so the cash button is there and no delivery fee is added.
  const KakiBayar kaki = detail_kaki_bayar([this](std::string_view metode) { _bayar(metode); }, false);
  _label_total = kaki.total;
  _tombol_cash = kaki.tombol.cash;
  _tombol_qris = kaki.tombol.qris;
  atur_qty(1);
}

void TokoTas::atur_qty(int n) {
  qty = std::clamp(n, 1, MAKS_BELI);
  const std::optional<int64_t> harga = harga_barang(selected);
  // Before detail_jumlah has built the rows there is nothing to write to; the clamped quantity is
  // kept all the same.
  if (!harga || !_label_qty) return;
  const int64_t total = *harga * qty;
  _label_tas->set_text(trf("×%d", Inventory::count(selected)));
  _label_qty->set_text(std::to_string(qty));
  _label_total->set_text(PadaroState::rupiah(total));
  atur_tombol_bayar(_tombol_cash, _tombol_qris, total);
}

bool TokoTas::beli(std::string_view id, int n, std::string_view metode) {
  const std::optional<int64_t> harga = harga_barang(id);
  if (!harga || n < 1 || n > MAKS_BELI) return false;
  const int64_t total = *harga * n;
  // Payment can still fail here, so the report and the bag wait for it: 3 at 5000 must first take
  // 15000.
  if (!PadaroState::bayar(total, metode, "Beli %s di %s", {nama_barang(id), title})) return false;
  DailyReport::catat_keluar("barang", total);
  Inventory::add(id, n);
  return true;
}

void TokoTas::_bayar(std::string_view metode) {
  if (!beli(selected, qty, metode)) return;
  Sfx::play(this, metode == "qris" ? "qris_ok" : "coin", VOLUME_BAYAR);
  _update_money();
  // Besides resetting the quantity, this renews the bag count and checks both buttons against the
  // money left.
  atur_qty(1);
  if (denyut_bayar) denyut(metode == "qris" ? _tombol_qris : _tombol_cash);
}

}  // namespace padaro
