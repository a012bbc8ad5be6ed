/*
 * Sells stall stock: a list of item ids becomes cards, a detail pane with a quantity, and a
 * payment. Each id is first sorted by jenis(), and the price, name and stock texts branch on that
 * result. The pane's buttons change qty or call _bayar, which hands selected and qty to buy();
 * _segarkan then rewrites the labels from those same two values. Goods bought at a villager's
 * stall reach PadaroState at once through terapkan_barang, while an online purchase is recorded
 * with OrderOnline instead.
 */
#include "shops/vendor_panel.hpp"

#include <algorithm>
#include <limits>

#include "core/game_calendar.hpp"
#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "drinks/bahan_minuman.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/text_format.hpp"
#include "phone/order_online.hpp"
#include "shops/diskon_lala.hpp"
#include "stall/daily_report.hpp"
#include "stall/market_price.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/padaro_state.hpp"
#include "stall/resep_lauk.hpp"

namespace padaro {

namespace {
constexpr double VOLUME_BAYAR = -4.0;
constexpr eng::Color BIRU{0.2f, 0.42f, 0.75f};
constexpr eng::Color ABU{0.55f, 0.52f, 0.48f};

// Counts as day 1 when no calendar exists, so dishes available from the first day can still be
// listed.
int64_t hari_ini() { return GameCalendar::instance ? GameCalendar::instance->get_total_day() : 1; }

// Slot deliveries can carry any count: the stock saturates rather than wrapping.
void tambah_jenuh(int64_t& nilai, int64_t n) {
  // Compares before adding, because the sum itself could overflow. It needs n of 0 or more: a
  // negative n would overflow the subtraction. With nilai 3 below the maximum and n = 5, nilai
  // exceeds maximum - 5 and is set to the maximum.
  nilai = nilai > std::numeric_limits<int64_t>::max() - n ? std::numeric_limits<int64_t>::max() : nilai + n;
}
// Testing by division avoids the overflowing product, and a > 0 guards that division against zero.
// The test covers positive counts only, which terapkan_barang ensures by returning early for n
// below 1.
int64_t kali_jenuh(int64_t a, int64_t n) {
  return a > 0 && n > std::numeric_limits<int64_t>::max() / a ? std::numeric_limits<int64_t>::max() : a * n;
}

}  // namespace

// menu is set here and not owned; the methods use it without a null check.
VendorPanel::VendorPanel() : menu(&PadaroMenu::muat()) { set_name("VendorPanel"); }

eng::Task<> VendorPanel::open_shop(eng::SceneTree& tree, std::string judul, std::vector<std::string> item_ids,
                                   std::string toko_online, std::string pemilik) {
  if (is_open()) co_return;
  auto w = std::make_unique<VendorPanel>();
  w->title = std::move(judul);
  w->ids = std::move(item_ids);
  // Must be worked out before toko_online is moved into the window on the next line, or the
  // comparison would read a moved-from string. Matching either the shop or the seller is enough.
  w->diskon_lala = DiskonLala::aktif() && (toko_online == DiskonLala::PEMILIK || pemilik == DiskonLala::PEMILIK);
  w->online_toko = std::move(toko_online);
  co_await buka_jendela(tree, std::move(w), Kendali::BIARKAN);
}

void VendorPanel::_ready() {
  PadaroState::siapkan_stok(*menu);
  PadaroState::siapkan_kas();  // the first money line and price checks see the real drawer
  GridDetailWindow::_ready();
}

// The order of the tests decides when an id is known to more than one source: drink ingredient,
// then supply, then dish. A result of SUPPLY or LAUK also means that get_supply or get_item found
// an entry, which is why other methods dereference those pointers unchecked.
VendorPanel::Jenis VendorPanel::jenis(std::string_view id) const {
  if (BahanMinuman::adalah(id)) return Jenis::BAHAN;
  if (menu->get_supply(id)) return Jenis::SUPPLY;
  if (menu->get_item(id)) return Jenis::LAUK;
  return Jenis::TIDAK;
}

// An unknown id gives 0, which is not a price: buy() turns such ids away before it asks for one.
int64_t VendorPanel::harga_normal(std::string_view id) const {
  switch (jenis(id)) {
    case Jenis::BAHAN: return BahanMinuman::harga(id);
    case Jenis::SUPPLY: return menu->get_supply(id)->harga;
    case Jenis::LAUK: return menu->get_item(id)->harga_modal;
    case Jenis::TIDAK: break;
  }
  return 0;
}

// The discount comes off the week's price, not the normal one, so a market rise or fall and the
// discount combine. The card, the detail pane and buy() all use this value, which keeps the price
// shown equal to the price charged.
int64_t VendorPanel::harga_satuan(std::string_view id) const {
  const int64_t minggu_ini = MarketPrice::harga(id, harga_normal(id));
  return diskon_lala ? DiskonLala::terapkan(minggu_ini) : minggu_ini;
}

// Each part brings its own leading space, so callers append the result directly; with no market
// text and no discount it is empty.
std::string VendorPanel::_tanda_harga(std::string_view id) const {
  std::string tanda = MarketPrice::teks_persen(id, harga_normal(id));
  if (!tanda.empty()) tanda = " " + tanda;
  if (diskon_lala) tanda += trf(" (-%d%%)", DiskonLala::PERSEN);
  return tanda;
}

// Charged once per order, whatever the count, and asked for afresh on every use, because it can be
// 0 once the day's fee has been paid.
int64_t VendorPanel::ongkir() const { return _online() ? OrderOnline::ongkir_untuk(online_toko) : 0; }

int64_t VendorPanel::_pending(std::string_view id) const { return _online() ? OrderOnline::jumlah_pending(id) : 0; }

// An empty result means the item needs no tool, the tool is owned, or the id is unknown. It
// doesn't prove that the item can be sold, so buy() checks jenis() as well. Drink ingredients all
// depend on the one drinks stall.
std::string VendorPanel::alat_kurang(std::string_view id) const {
  std::string alat;
  switch (jenis(id)) {
    case Jenis::BAHAN: return BahanMinuman::punya_stall() ? std::string() : std::string(BahanMinuman::ALAT);
    case Jenis::SUPPLY: alat = menu->get_supply(id)->butuh_alat; break;
    case Jenis::LAUK: alat = menu->get_item(id)->butuh_alat; break;
    case Jenis::TIDAK: break;
  }
  return !alat.empty() && !PadaroState::punya(alat) ? alat : std::string();
}

// Fried dishes use a separate picture in the shop: a GORENG item with id "tempe" would show
// "tempe_mentah", while other items use their id unchanged.
std::string VendorPanel::_icon(std::string_view id) const {
  const MenuItem* m = jenis(id) == Jenis::LAUK ? menu->get_item(id) : nullptr;
  return m && m->jenis == MenuItem::Jenis::GORENG ? std::string(id) + "_mentah" : std::string(id);
}

// A dish is listed under its ingredient name when it has one, otherwise under its own. The detail
// pane names the dish itself in a separate line.
std::string VendorPanel::_nama(std::string_view id) const {
  switch (jenis(id)) {
    case Jenis::BAHAN: return BahanMinuman::nama(id);
    case Jenis::SUPPLY: return menu->get_supply(id)->nama;
    case Jenis::LAUK: {
      const MenuItem* m = menu->get_item(id);
      return m->nama_bahan.empty() ? m->nama : m->nama_bahan;
    }
    case Jenis::TIDAK: break;
  }
  return std::string(id);
}

// A missing tool takes the place of the price. Drink ingredients are left out of that rule because
// _fill_cards lists them only once their stall is owned.
std::string VendorPanel::_teks_kartu(std::string_view id) const {
  if (const std::string alat = alat_kurang(id); !alat.empty() && jenis(id) != Jenis::BAHAN) {
    return trf("Butuh %s", PadaroState::nama_alat(alat));
  }
  const std::string harga = PadaroState::rupiah(harga_satuan(id));
  switch (jenis(id)) {
    case Jenis::BAHAN:
      return trf("%s / paket (%s)", harga, BahanMinuman::teks_isi(id)) + _tanda_harga(id);
    case Jenis::SUPPLY: return harga + _tanda_harga(id);
    case Jenis::LAUK: return trf("%s / porsi%s", harga, _tanda_harga(id));
    case Jenis::TIDAK: break;
  }
  return {};
}

std::string VendorPanel::_teks_stok(std::string_view id) const {
  const int64_t pending = _pending(id);
  switch (jenis(id)) {
    case Jenis::BAHAN:
      return trf("Stok: %s", BahanMinuman::teks_stok(id)) +
             (pending > 0 ? trf(" (+%d paket)", pending) : std::string());
    case Jenis::SUPPLY:
      return trf("Sisa: %dx masak", PadaroState::minyak) +
             (pending > 0 ? eng::formatv(" (+%d)", pending) : std::string());
    case Jenis::LAUK: {
      // Looked up with find, since operator[] would add an empty stock entry merely by showing a
      // card.
      const auto it = PadaroState::stok.find(std::string(id));
      return trf("Stok: %d", it == PadaroState::stok.end() ? 0 : it->second) +
             (pending > 0 ? eng::formatv(" (+%d)", pending) : std::string());
    }
    case Jenis::TIDAK: break;
  }
  return {};
}

std::string VendorPanel::_teks_dimiliki(std::string_view id) const {
  std::string teks;
  switch (jenis(id)) {
    case Jenis::BAHAN: teks = BahanMinuman::teks_stok(id); break;
    case Jenis::SUPPLY: teks = trf("cukup %dx masak", PadaroState::minyak); break;
    case Jenis::LAUK: {
      const auto it = PadaroState::stok.find(std::string(id));
      teks = trf("%d porsi", it == PadaroState::stok.end() ? 0 : it->second);
      break;
    }
    case Jenis::TIDAK: break;
  }
  if (const int64_t pending = _pending(id); pending > 0) teks += trf(" (+%d dikirim besok)", pending);
  return teks;
}

// Inside the switch, continue skips the item and break goes on to add its card. A dish needs its
// recipe unlocked and its day reached: with tersedia_hari at 5 it is absent on day 4 and listed on
// day 5. A missing tool doesn't hide a dish or supply; its card names the tool.
void VendorPanel::_fill_cards() {
  const int64_t hari = hari_ini();
  for (const std::string& id : ids) {
    switch (jenis(id)) {
      case Jenis::BAHAN:
        if (!BahanMinuman::punya_stall()) continue;
        break;
      case Jenis::LAUK:
        if (!ResepLauk::terbuka(id) || hari < menu->get_item(id)->tersedia_hari) continue;
        break;
      case Jenis::SUPPLY: break;
      case Jenis::TIDAK: continue;
    }
    if (_cards.count(id)) continue;  // a list naming an item twice shows it once
    add_card(id, _icon(id), _nama(id), _teks_kartu(id), _teks_stok(id));
  }
}

void VendorPanel::_fill_detail(const std::string& key) {
  const Jenis j = jenis(key);
  if (j == Jenis::TIDAK) return;
  // The count chosen for the previous item must not carry over to this one.
  qty = 1;
  switch (j) {
    case Jenis::BAHAN:
      detail_header(key, BahanMinuman::nama(key), trf("Isi %s per paket", BahanMinuman::teks_isi(key)));
      break;
    case Jenis::SUPPLY: {
      const SupplyItem* s = menu->get_supply(key);
      detail_header(key, s->nama, s->keterangan);
      break;
    }
    default: detail_header(_icon(key), _nama(key), trf("Untuk menu: %s", tr(menu->get_item(key)->nama)));
  }
  if (const std::string alat = alat_kurang(key); !alat.empty() && j != Jenis::BAHAN) {
    auto peringatan = ShopUI::label(trf("Belum punya %s! Beli dulu alatnya.", PadaroState::nama_alat(alat)),
                                    16, ShopUI::MERAH);
    peringatan->set_auto_translate(false);
    peringatan->set_autowrap_mode(eng::AutowrapMode::WORD);
    _detail->add_child(std::move(peringatan));
  }
  // Created empty; _segarkan at the end fills it along with the quantity and total, so it must run
  // after all those labels exist.
  _label_dimiliki = detail_row("Stok di warung kamu", "", BIRU);
  const int64_t normal = harga_normal(key);
  detail_row("Harga satuan", PadaroState::rupiah(harga_satuan(key)));
  if (diskon_lala) {
    detail_row("Diskon langganan Bu Lala", eng::formatv("-%d%%", DiskonLala::PERSEN), GridDetailWindow::HIJAU_UANG);
  }
  detail_row("Harga normal", PadaroState::rupiah(normal), ABU);
  // The row is left out when the price hasn't moved. The format prints the sign itself, so 12
  // reads "+12%" and -8 reads "-8%".
  if (const int64_t persen = MarketPrice::persen(key, normal); persen != 0) {
    detail_row("Harga minggu ini", tr(persen > 0 ? "▲ naik" : "▼ turun") + " " + eng::formatv("%+d%%", persen),
               persen > 0 ? ShopUI::MERAH : GridDetailWindow::HIJAU_UANG);
  }
  spacer();
  _detail->add_child(ShopUI::label("Jumlah beli", 16, GridDetailWindow::TEKS_REDUP, eng::HAlign::CENTER));
  _label_qty = detail_stepper([this] { _ubah_qty(-1); }, [this] { _ubah_qty(1); });
  auto cepat = std::make_unique<eng::HBoxContainer>("Cepat");
  cepat->set_alignment(eng::BoxAlignment::CENTER);
  cepat->add_theme_constant_override("separation", 10);
  for (int tambah : {5, 10}) {
    auto b = ShopUI::button("+" + std::to_string(tambah), ShopUI::KUNING, 18, {80, 44});
    // tambah is captured by value, so each button keeps its own step after the loop has ended.
    b->pressed.connect(*this, [this, tambah] { _ubah_qty(tambah); });
    cepat->add_child(std::move(b));
  }
  _detail->add_child(std::move(cepat));
  const KakiBayar kaki = detail_kaki_bayar([this](std::string_view metode) { _bayar(metode); }, _online());
  _label_ongkir = kaki.ongkir;
  _label_total = kaki.total;
  _tombol_cash = kaki.tombol.cash;
  _tombol_qris = kaki.tombol.qris;
  _segarkan();
}

void VendorPanel::_ubah_qty(int delta) {
  // Steps past a limit stop at it: 95 with +10 gives 99, and 1 with -1 stays 1.
  qty = std::clamp(qty + delta, 1, MAKS_BELI);
  _segarkan();
}

void VendorPanel::_segarkan() {
  // _label_qty is null until a detail pane has been built, so there is nothing to refresh before
  // that.
  if (jenis(selected) == Jenis::TIDAK || !_label_qty) return;
  qty = std::clamp(qty, 1, MAKS_BELI);
  const int64_t fee = ongkir();
  // The fee is added after multiplying: 3 units at 2000 with a fee of 5000 come to 11000. buy()
  // repeats this sum, so the two must stay alike.
  const int64_t total = harga_satuan(selected) * qty + fee;
  _label_dimiliki->set_text(_teks_dimiliki(selected));
  _label_qty->set_text(std::to_string(qty));
  if (_label_ongkir) _label_ongkir->set_text(fee == 0 ? tr("Gratis (ongkir hari ini sudah dibayar)") : PadaroState::rupiah(fee));
  _label_total->set_text(PadaroState::rupiah(total));
  // The two disabled buttons read together as one message, "Butuh" and then the tool's name. The
  // early return keeps atur_tombol_bayar from setting them again.
  if (const std::string alat = alat_kurang(selected); !alat.empty()) {
    atur_tombol(_tombol_cash, false, "Butuh");
    atur_tombol(_tombol_qris, false, PadaroState::nama_alat(alat));
    return;
  }
  atur_tombol_bayar(_tombol_cash, _tombol_qris, total);
}

// Every refusal comes before the goods move, and payment is the last step that can refuse, so a
// failure leaves nothing to undo. The limit on n is checked here too, since callers other than the
// stepper can pass any number.
bool VendorPanel::buy(std::string_view id, int n, std::string_view metode) {
  if (jenis(id) == Jenis::TIDAK || n < 1 || n > MAKS_BELI || !alat_kurang(id).empty()) return false;
  if (_online() && metode != "qris") return false;
  // Fixed before the order is recorded, so payment and daily report carry the same amount, fee
  // included.
  const int64_t total = harga_satuan(id) * n + ongkir();
  if (!PadaroState::bayar(total, metode, _online() ? "Order online di %s" : "Belanja di %s", {title})) return false;
  DailyReport::catat_keluar("padaro", total);
  if (_online()) OrderOnline::tambah(online_toko, std::string(id), n);
  else terapkan_barang(id, n);
  return true;
}

// Static, so it works without an open window; it therefore loads the menu and prepares the stock
// itself before adding. Counts are converted to the unit each stock is kept in: 3 packages holding
// 10 each add 30. Dishes are added one for one, and operator[] starts a dish with no entry at 0.
void VendorPanel::terapkan_barang(std::string_view id, int64_t n) {
  if (n < 1) return;
  const PadaroMenu& menu = PadaroMenu::muat();
  PadaroState::siapkan_stok(menu);
  if (BahanMinuman::adalah(id)) {
    BahanMinuman::tambah(id, kali_jenuh(BahanMinuman::isi(id), n));
  } else if (const SupplyItem* s = menu.get_supply(id)) {
    tambah_jenuh(PadaroState::minyak, kali_jenuh(s->isi_kali_masak, n));
  } else {
    tambah_jenuh(PadaroState::stok[std::string(id)], n);
  }
}

// A refused purchase changes nothing on screen. After a successful one _segarkan runs again
// because the money, the stock and an online shop's fee may have changed. qty is kept, so pressing
// the button again buys the same count.
void VendorPanel::_bayar(std::string_view metode) {
  if (!buy(selected, qty, metode)) return;
  Sfx::play(this, metode == "qris" ? "qris_ok" : "coin", VOLUME_BAYAR);
  for (const std::string& key : _card_order) set_card_stok(key, _teks_stok(key));
  _update_money();
  _segarkan();
  denyut(metode == "qris" ? _tombol_qris : _tombol_cash);
}

}  // namespace padaro
