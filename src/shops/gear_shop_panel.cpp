/*
 * Lists rods and bait in the shared grid window and puts what is paid for into the Inventory. Both
 * kinds go by the same sort of id: the code asks rod_by_barang() first and tries bait after a
 * miss. _fill_detail() builds the rows, then atur_qty() fills in quantity, total and button
 * states; the stepper and _bayar() go through it too. beli() checks the request itself and does
 * not depend on what the buttons allow.
 */
#include "shops/gear_shop_panel.hpp"

#include <algorithm>
#include <cmath>

#include "activities/fish_db.hpp"
#include "core/inventory.hpp"
#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/text_format.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_state.hpp"

namespace padaro {

namespace {
constexpr double VOLUME_BAYAR = -4.0;

// Tests ownership first, so an owned rod that has been outclassed still reads as owned. The
// lower-level text is only a hint: with a level 3 rod in the bag, level 2 can still be bought, as
// beli() does not compare levels.
std::string status_pancing(const FishingRod& r) {
  if (Inventory::count(r.id_barang()) > 0) return tr("Sudah punya");
  if (FishDB::punya_pancing() && FishDB::current_rod().level > r.level) return tr("Lebih rendah dari pancingmu");
  return tr("Belum punya");
}

}  // namespace

GearShopPanel::GearShopPanel() {
  set_name("GearShopPanel");
  title = JUDUL;
}

eng::Task<> GearShopPanel::buka(eng::SceneTree& tree, std::string judul) {
  auto w = std::make_unique<GearShopPanel>();
  w->title = std::move(judul);
  co_await buka_jendela(tree, std::move(w));
}

std::optional<int64_t> GearShopPanel::harga(std::string_view id) {
  if (const FishingRod* r = FishDB::rod_by_barang(id)) return r->harga;
  if (const FishingBait* u = FishDB::bait_by_barang(id)) return u->harga;
  return std::nullopt;
}

void GearShopPanel::_ready() {
  PadaroState::siapkan_kas();  // the first money line and price checks see the real drawer
  GridDetailWindow::_ready();
}

void GearShopPanel::_fill_cards() {
  for (const FishingRod& r : FishDB::data().pancingan) {
    if (r.level < 1) continue;  // the starter rod is never sold
    const std::string id = r.id_barang();
    add_card(id, id, r.nama, Inventory::count(id) > 0 ? tr("Sudah punya") : PadaroState::rupiah(r.harga));
  }
  for (const FishingBait& u : FishDB::data().umpan) {
    const std::string id = u.id_barang();
    add_card(id, id, u.nama, trf("%s / buah", PadaroState::rupiah(u.harga)));
  }
}

void GearShopPanel::_fill_detail(const std::string& key) {
  // The rows behind these pointers are being removed. atur_qty() and _bayar() skip a null label,
  // so rods and bait can each create just the rows they need.
  _label_status = _label_tas = _label_qty = nullptr;
  qty = 1;
  const FishingRod* r = FishDB::rod_by_barang(key);
  const FishingBait* u = r ? nullptr : FishDB::bait_by_barang(key);
  if (!r && !u) return;
  detail_header(key, FishDB::nama_barang(key), r ? trf("Pancing · Level %d", r->level) : "Umpan");
  auto ket = ShopUI::label(r ? r->deskripsi : u->deskripsi, 16, ShopUI::TEKS);
  ket->set_autowrap_mode(eng::AutowrapMode::WORD);
  _detail->add_child(std::move(ket));
  if (r) {
    // Rounded rather than cut: 0.29 * 100 comes out just below 29 as a double, and a plain cast
    // would show 28.
    detail_row("Area tangkap", eng::formatv("+%d%%", static_cast<int>(std::lround(r->bonus_area * 100))), HIJAU_UANG);
    detail_row("Kecepatan tarik", eng::formatv("+%d%%", static_cast<int>(std::lround(r->bonus_tarik * 100))), HIJAU_UANG);
    detail_row("Harga", PadaroState::rupiah(r->harga));
    _label_status = detail_row("Status", status_pancing(*r));
    spacer();
  } else {
    detail_row("Harga satuan", PadaroState::rupiah(u->harga));
    _label_tas = detail_row("Punya di tas", "");
    spacer();
    _label_qty = detail_stepper([this] { atur_qty(qty - 1); }, [this] { atur_qty(qty + 1); });
  }
  const KakiBayar kaki = detail_kaki_bayar([this](std::string_view metode) { _bayar(metode); }, false);
  _label_total = kaki.total;
  _tombol_cash = kaki.tombol.cash;
  _tombol_qris = kaki.tombol.qris;
  atur_qty(1);
}

void GearShopPanel::atur_qty(int n) {
  const FishingRod* r = FishDB::rod_by_barang(selected);
  // A rod stays at 1 whatever is asked; for bait the clamp stops the stepper at both ends, so 0
  // becomes 1 and 100 becomes 99.
  qty = r ? 1 : std::clamp(n, 1, MAKS_UMPAN);
  const std::optional<int64_t> h = harga(selected);
  if (!h || !_label_total) return;
  const int64_t total = *h * qty;
  if (_label_qty) _label_qty->set_text(std::to_string(qty));
  if (_label_tas) _label_tas->set_text(eng::formatv("×%d", Inventory::count(selected)));
  _label_total->set_text(PadaroState::rupiah(total));
  if (r && Inventory::count(selected) > 0) {
    atur_tombol(_tombol_cash, false, tr("Sudah punya"));
    atur_tombol(_tombol_qris, false, "-");
    return;
  }
  atur_tombol_bayar(_tombol_cash, _tombol_qris, total);
}

bool GearShopPanel::beli(const std::string& id, int n, std::string_view metode) {
  const FishingRod* r = FishDB::rod_by_barang(id);
  if (r && (n != 1 || Inventory::count(id) > 0)) return false;
  if (!r && (!FishDB::bait_by_barang(id) || n < 1 || n > MAKS_UMPAN)) return false;
  // The checks above leave only a known rod or bait, so the optional holds a price here.
  const int64_t total = *harga(id) * n;
  if (!PadaroState::bayar(total, metode, "Belanja di %s", {title})) return false;
  DailyReport::catat_keluar("barang", total);
  Inventory::add(id, n);
  return true;
}

void GearShopPanel::_bayar(std::string_view metode) {
  eng::Button* tombol = metode == "qris" ? _tombol_qris : _tombol_cash;
  if (!beli(selected, qty, metode)) return;
  Sfx::play(this, metode == "qris" ? "qris_ok" : "coin", VOLUME_BAYAR);
  _update_money();
  if (FishDB::rod_by_barang(selected)) {
    set_card_sub(selected, tr("Sudah punya"));
    if (_label_status) _label_status->set_text(tr("Sudah punya"));
  }
  // Rechecks the reduced money against the same quantity, and for a rod just bought turns both
  // buttons off.
  atur_qty(qty);
  denyut(tombol);
}

}  // namespace padaro
