/*
 * Fills the card-and-detail window with the rows of DAFTAR and two payment buttons. A press goes
 * through _bayar() to beli(), which moves the money and grants the item; after that the money
 * line, the card and the buttons are refreshed. Ownership and balances are read from PadaroState
 * and the build's progress from PadaroLevel2, so this class itself stores nothing but pointers to
 * the detail widgets it updates.
 */
#include "shops/bangunan_panel.hpp"

#include "core/sfx.hpp"
#include "drinks/bahan_minuman.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/scene_tree.hpp"
#include "engine/text_format.hpp"
#include "stall/daily_report.hpp"
#include "stall/padaro_level2.hpp"
#include "stall/padaro_state.hpp"
#include "widgets/info_kartu.hpp"

namespace padaro {

namespace {
constexpr double VOLUME_BAYAR = -4.0;
constexpr eng::Color BIRU{0.2f, 0.42f, 0.75f};

eng::Task<> kabari_pembangunan(eng::SceneTree* tree) {
  co_await InfoKartu::tampilkan(*tree, "Toko Anda Sedang Dibangun",
                                "Pesanan Padaro Level 2 diterima! Padaro-mu sedang dibangun dan akan selesai dalam 3 "
                                "hari. Setelah beberapa hari, keluarlah dari kamarmu dan lihat hasilnya ya.",
                                "Mengerti", BangunanPanel::LAYER_KARTU);
}
}  // namespace

const std::array<BangunanPanel::Barang, 1> BangunanPanel::DAFTAR = {{
    {PadaroLevel2::ALAT, "Padaro Level 2", BahanMinuman::HARGA_STALL,
     "Renovasi padaro: interior warung baru, plus ruang & perlengkapan untuk membuat minuman es dan panas. Dibangun "
     "selama 3 hari. Setelah jadi, bahan minuman dijual Bu Lala di Pasar."},
}};

const BangunanPanel::Barang* BangunanPanel::cari(std::string_view id) {
  for (const Barang& b : DAFTAR) {
    if (b.id == id) return &b;
  }
  return nullptr;
}

BangunanPanel::BangunanPanel() { set_name("BangunanPanel"); }

eng::Task<> BangunanPanel::buka(eng::SceneTree& tree, std::string judul) {
  auto w = std::make_unique<BangunanPanel>();
  w->title = std::move(judul);
  co_await buka_jendela(tree, std::move(w));
}

void BangunanPanel::_ready() {
  // The cash is prepared before the base window sets itself up, so whatever that setup shows
  // already counts it.
  PadaroState::siapkan_kas();
  GridDetailWindow::_ready();
}

std::string BangunanPanel::teks_kartu(const Barang& b) const {
  // The running build is tested before ownership, so its status wins when both hold.
  if (b.id == PadaroLevel2::ALAT && PadaroLevel2::dalam_pembangunan()) return PadaroLevel2::teks_status();
  if (PadaroState::punya(std::string(b.id))) return "Sudah dimiliki";
  return PadaroState::rupiah(b.harga);
}

void BangunanPanel::_fill_cards() {
  for (const Barang& b : DAFTAR) add_card(std::string(b.id), std::string(b.id), std::string(b.nama), teks_kartu(b));
}

void BangunanPanel::_fill_detail(const std::string& key) {
  const Barang* b = cari(key);
  if (!b) return;
  detail_header(key, std::string(b->nama), "Upgrade padaro");
  auto ket = ShopUI::label(std::string(b->ket), 16, ShopUI::TEKS);
  ket->set_autowrap_mode(eng::AutowrapMode::WORD);
  _detail->add_child(std::move(ket));
  detail_row("Harga", PadaroState::rupiah(b->harga));
  // The value stays empty here because _segarkan() writes it, along with the button texts; the
  // first display and the refresh after a purchase share that one path.
  _label_status = detail_row("Status", "", BIRU);
  spacer();
  const TombolBayar t = detail_tombol_bayar([this](std::string_view metode) { _bayar(metode); });
  _tombol_cash = t.cash;
  _tombol_qris = t.qris;
  _segarkan();
}

void BangunanPanel::_segarkan() {
  // The row comes from selected, not from the key given to _fill_detail(), so the selection must
  // already be set when the detail column is filled.
  const Barang* b = cari(selected);
  if (!b || !_label_status) return;
  _label_status->set_text(PadaroLevel2::teks_status());
  const bool dibangun = b->id == PadaroLevel2::ALAT && PadaroLevel2::dalam_pembangunan();
  const bool punya = PadaroState::punya(std::string(b->id));
  const bool cash_cukup = PadaroState::total_kas() >= b->harga;
  const bool bank_cukup = PadaroState::saldo_bank >= b->harga;
  // A reason replaces the money text on both buttons; null lets each button judge its own source.
  // For an unowned row priced 500, with 300 in cash and 800 in the bank, the first is disabled
  // with "Cash kurang" and the second offers "Bayar QRIS".
  const char* alasan = dibangun ? "Sedang dibangun" : punya ? "Sudah dimiliki" : nullptr;
  atur_tombol(_tombol_cash, !punya && cash_cukup, alasan ? alasan : cash_cukup ? "Bayar Cash" : "Cash kurang");
  atur_tombol(_tombol_qris, !punya && bank_cukup, alasan ? alasan : bank_cukup ? "Bayar QRIS" : "Saldo kurang");
}

bool BangunanPanel::beli(std::string_view id, std::string_view metode) {
  const Barang* b = cari(id);
  if (!b || PadaroState::punya(std::string(b->id))) return false;
  // Payment is the last step that can refuse. The expense and the item come after it, so a refused
  // payment leaves neither behind.
  if (!PadaroState::bayar(b->harga, metode, "Beli %s di %s", {std::string(b->nama), title})) return false;
  DailyReport::catat_keluar("padaro", b->harga);
  // The level-2 stall goes through its build instead of being entered here as a tool; another id
  // would be owned at once, with a count of 1.
  if (b->id == PadaroLevel2::ALAT) PadaroLevel2::mulai_pembangunan();
  else PadaroState::peralatan[std::string(b->id)] = 1;
  return true;
}

void BangunanPanel::_bayar(std::string_view metode) {
  if (!beli(selected, metode)) return;
  Sfx::play(this, metode == "qris" ? "qris_ok" : "coin", VOLUME_BAYAR);
  _update_money();
  if (const Barang* b = cari(selected)) set_card_sub(selected, teks_kartu(*b));
  _segarkan();
  // The card is started without waiting for it, after the window has been refreshed. It follows
  // any successful purchase, so a second kind of goods in DAFTAR would need a test on the id here.
  if (tree()) spawn(*this, kabari_pembangunan(tree()));
}

}  // namespace padaro
