/*
 * Sells the items of a loaded list, in person or as an online shop, on top of the shared
 * grid-and-detail window. The base _ready() fills the cards, and picking one runs _fill_detail(),
 * which rebuilds the rows and lets _segarkan() write the numbers. The stepper and a purchase lead
 * back to _segarkan() too. A non-empty online_toko switches the mode: pending orders join the
 * owned count, a fee joins the total, and a purchase goes to OrderOnline instead of the tool
 * table.
 */
#include "shops/furniture_shop_panel.hpp"

#include <algorithm>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/text_format.hpp"
#include "phone/order_online.hpp"
#include "shops/diskon_perabot.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_state.hpp"

namespace padaro {

namespace {
constexpr double VOLUME_BAYAR = -4.0;
constexpr eng::Color MERAH_ORANYE{0.9f, 0.35f, 0.15f};
constexpr eng::Color ABU{0.55f, 0.52f, 0.48f};
constexpr const char* TERKUNCI = "Butuh Etalase Tambahan";
}  // namespace

FurnitureShopPanel::FurnitureShopPanel() { set_name("FurnitureShopPanel"); }

eng::Task<> FurnitureShopPanel::buka(eng::SceneTree& tree, std::string judul, std::string toko_online) {
  auto w = std::make_unique<FurnitureShopPanel>();
  // Title and shop id go in before the window opens, since _ready() already reads both.
  w->title = std::move(judul);
  w->online_toko = std::move(toko_online);
  co_await buka_jendela(tree, std::move(w));
}

// Loads the list once per panel; beli() calls it as well, so a purchase does not depend on
// _ready() having run.
void FurnitureShopPanel::_muat() {
  if (_list_siap) return;
  _perabot = PerabotList::muat();
  _list_siap = true;
}

void FurnitureShopPanel::_ready() {
  PadaroState::siapkan_kas();
  // Must come before the base _ready(), which already calls _fill_cards() and would find an empty
  // list.
  _muat();
  GridDetailWindow::_ready();
  if (!DiskonPerabot::aktif()) return;
  auto band = ShopUI::panel(MERAH_ORANYE, MERAH_ORANYE, 10, 0, 8);
  band->set_name("Diskon");
  auto teks = ShopUI::label(trf("DISKON %d%% semua perabot! Berlaku sampai hari ke-%d (sisa %d hari).", DiskonPerabot::PERSEN, DiskonPerabot::AKTIF_SAMPAI, DiskonPerabot::sisa_hari()),
                            17, eng::Color(1, 1, 1), eng::HAlign::CENTER);
  teks->set_auto_translate(false);
  band->add_child(std::move(teks));
  eng::PanelContainer* b = _list->add_child(std::move(band));
  _list->move_child(b, 1);  // right below the head row
}

int64_t FurnitureShopPanel::dimiliki(const std::string& id) const {
  // An online order thus counts against the stock and moves the price ladder before it arrives.
  return PadaroState::jumlah_alat(id) + (_online() ? OrderOnline::jumlah_pending(id) : 0);
}

int64_t FurnitureShopPanel::_ongkir() const { return _online() ? OrderOnline::ongkir_untuk(online_toko) : 0; }

std::string FurnitureShopPanel::teks_kartu(const PerabotItem& p) const {
  const int64_t punya = dimiliki(p.id_alat);
  if (p.terkunci(punya)) return tr(TERKUNCI);
  const int64_t stok = p.stok(punya);
  if (stok == 0) return tr("Stok habis");
  const std::string diskon =
      DiskonPerabot::aktif() ? trf(" (-%d%%)", DiskonPerabot::PERSEN) : std::string();
  return trf("%s%s · stok %d", PadaroState::rupiah(p.harga_berikut(punya)), diskon, stok);
}

void FurnitureShopPanel::_fill_cards() {
  for (const PerabotItem& p : _perabot.items) {
    // A second item with the same id would overwrite the first card's entry in _cards, so it is
    // skipped.
    if (!p.terlihat() || p.id_alat.empty() || _cards.count(p.id_alat)) continue;
    add_card(p.id_alat, "perabot_" + p.id_alat, p.nama, teks_kartu(p));
  }
}

void FurnitureShopPanel::_fill_detail(const std::string& key) {
  const PerabotItem* p = _perabot.cari(key);
  if (!p) return;
  qty = 1;
  detail_header("perabot_" + key, p->nama, "Perabot warung");
  auto ket = ShopUI::label(p->deskripsi, 16, ShopUI::TEKS);
  ket->set_autowrap_mode(eng::AutowrapMode::WORD);
  _detail->add_child(std::move(ket));
  _label_punya = detail_row("Kamu punya", "");
  _label_stok = detail_row("Stok toko", "");
  // Pointers to the previous item's rows must not stay; null tells _segarkan() that there are no
  // discount rows to write.
  _label_normal = _label_diskon = nullptr;
  if (DiskonPerabot::aktif()) {
    _label_normal = detail_row("Harga normal", "", ABU);
    _label_diskon = detail_row("Diskon", "", ShopUI::MERAH);
  }
  spacer();
  _label_qty = nullptr;
  // With at most one unit to buy beyond the starting count there is nothing to step: maks 2 and
  // jumlah_awal 1 give 1, so no stepper.
  if (p->maks - p->jumlah_awal > 1) _label_qty = detail_stepper([this] { _ubah_qty(-1); }, [this] { _ubah_qty(1); });
  const KakiBayar kaki = detail_kaki_bayar([this](std::string_view metode) { _bayar(metode); }, _online());
  _label_ongkir = kaki.ongkir;
  _label_total = kaki.total;
  _tombol_cash = kaki.tombol.cash;
  _tombol_qris = kaki.tombol.qris;
  _segarkan();
}

void FurnitureShopPanel::_ubah_qty(int delta) {
  qty += delta;
  _segarkan();
}

void FurnitureShopPanel::_segarkan() {
  const PerabotItem* p = _perabot.cari(selected);
  if (!p || !_label_total) return;
  const int64_t punya = dimiliki(selected);
  const int64_t stok = p->stok(punya);
  const bool terkunci = p->terkunci(punya);
  // A sold-out item has stok 0, and std::clamp needs an upper bound not below the lower one, so
  // the bound is raised to 1. With stok 3, a step to 4 falls back to 3.
  qty = int(std::clamp<int64_t>(qty, 1, std::max<int64_t>(stok, 1)));
  const int64_t fee = _ongkir();
  // The fee is added once per purchase, however many units it holds.
  const int64_t total = p->total_harga(punya, qty) + fee;
  if (_label_qty) _label_qty->set_text(std::to_string(qty));
  if (_label_ongkir) _label_ongkir->set_text(fee == 0 ? tr("Gratis (ongkir hari ini sudah dibayar)") : PadaroState::rupiah(fee));
  _label_punya->set_text(trf("×%d", punya));
  _label_stok->set_text(terkunci ? tr(TERKUNCI) : stok == 0 ? tr("Habis") : std::to_string(stok));
  _label_total->set_text(stok > 0 ? PadaroState::rupiah(total) : "-");
  // The next unit's prices, kept up with a purchase that moved up the ladder.
  const int64_t normal = p->harga_normal_berikut(punya);
  if (_label_normal) _label_normal->set_text(PadaroState::rupiah(normal));
  // The saving is that of the next unit, not of the whole quantity: 100,000 against 85,000 shows
  // 15,000.
  if (_label_diskon) {
    _label_diskon->set_text(trf("-%d%% (hemat %s)", DiskonPerabot::PERSEN,
                                         PadaroState::rupiah(normal - p->harga_berikut(punya))));
  }
  const bool cash_cukup = PadaroState::total_kas() >= total;
  const bool bank_cukup = PadaroState::saldo_bank >= total;
  atur_tombol(_tombol_cash, stok > 0 && cash_cukup,
              terkunci ? TERKUNCI : stok == 0 ? "Stok habis" : cash_cukup ? "Bayar Cash" : "Cash kurang");
  atur_tombol(_tombol_qris, stok > 0 && bank_cukup, stok == 0 ? "-" : bank_cukup ? "Bayar QRIS" : "Saldo kurang");
}

bool FurnitureShopPanel::beli(std::string_view id, int n, std::string_view metode) {
  _muat();
  const PerabotItem* p = _perabot.cari(id);
  if (!p || n < 1) return false;
  const int64_t punya = dimiliki(p->id_alat);
  if (n > p->stok(punya) || (_online() && metode != "qris")) return false;
  const int64_t total = p->total_harga(punya, n) + _ongkir();
  // Payment is the last step that can refuse, so the report and the count change only after it
  // succeeds.
  if (!PadaroState::bayar(total, metode, _online() ? "Order online di %s" : "Belanja di %s", {title})) return false;
  DailyReport::catat_keluar("barang", total);
  // punya + n is the new tool count only because dimiliki() leaves pending orders out when the
  // shop is not online.
  if (_online()) OrderOnline::tambah(online_toko, p->id_alat, n);
  else PadaroState::peralatan[p->id_alat] = punya + n;
  return true;
}

void FurnitureShopPanel::_bayar(std::string_view metode) {
  if (!beli(selected, qty, metode)) return;
  Sfx::play(this, metode == "qris" ? "qris_ok" : "coin", VOLUME_BAYAR);
  _update_money();
  if (const PerabotItem* p = _perabot.cari(selected)) set_card_sub(selected, teks_kartu(*p));
  qty = 1;
  _segarkan();
  denyut(metode == "qris" ? _tombol_qris : _tombol_cash);
}

}  // namespace padaro
