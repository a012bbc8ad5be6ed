/*
 * Fills a card grid and a detail pane from Inventory, and runs the action behind each detail
 * button. jenis sorts an id into a kind, _fill_detail builds the pane for that kind, and its
 * button calls one of the action methods. Most actions follow one path: ask the item's own module
 * or Inventory to make the change, stop if it refuses, then call _rebuild so the cards, money and
 * detail match the new contents. The letter instead closes the window. _qty is the number of fish
 * chosen in the stepper and matters only to the fish detail.
 */
#include "items/inventory_panel.hpp"

#include <algorithm>
#include <cmath>

#include "activities/fish_db.hpp"
#include "activities/serangga_db.hpp"
#include "core/game_calendar.hpp"
#include "core/inventory.hpp"
#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/grid_container.hpp"
#include "engine/text_format.hpp"
#include "items/amplop_mei.hpp"
#include "items/buff_makanan.hpp"
#include "items/surat_dani.hpp"
#include "items/surat_dani_panel.hpp"
#include "items/syal_laras.hpp"
#include "items/vitamin.hpp"
#include "phone/wallet_view.hpp"
#include "quests/hadiah_data.hpp"
#include "stall/market_price.hpp"
#include "stall/nasi_bungkus.hpp"
#include "stall/padaro_menu.hpp"
#include "stall/padaro_shop.hpp"
#include "stall/padaro_state.hpp"
#include "widgets/info_kartu.hpp"

namespace padaro {

namespace {
std::string kali(int64_t n) { return eng::formatv("×%d", n); }
// Rounds rather than truncates: 0.29 * 100 is slightly below 29 in a double, and a plain cast
// would show 28.
int persen(double x) { return static_cast<int>(std::lround(x * 100.0)); }

constexpr eng::Color COKELAT_AKTIF{0.7f, 0.42f, 0.12f};
constexpr eng::Color ABU{0.62f, 0.6f, 0.56f};
constexpr eng::Color BINGKAI_KOSONG{0.87f, 0.8f, 0.68f};
constexpr eng::Color BINGKAI_TEPI{0.78f, 0.7f, 0.56f};

}  // namespace

InventoryPanel::InventoryPanel() {
  set_name("InventoryPanel");
  title = JUDUL;
}

eng::Task<> InventoryPanel::open_bag(eng::SceneTree& tree) {
  co_await buka_jendela(tree, std::make_unique<InventoryPanel>());
}

// The lookups for insects and fish also serve as a guarantee: _fill_detail dereferences the same
// lookups without a null check. Fish and trash share one table and are split by sampah. An id that
// nothing claims is LAIN, which still gets a card but adds nothing to the detail.
InventoryPanel::Jenis InventoryPanel::jenis(const std::string& id) {
  if (Vitamin::adalah(id)) return Jenis::VITAMIN;
  if (AmplopMei::adalah(id)) return Jenis::AMPLOP;
  if (SuratDani::adalah(id)) return Jenis::SURAT;
  if (SyalLaras::adalah(id)) return Jenis::SYAL;
  if (NasiBungkus::adalah(id)) return Jenis::NASI;
  if (FishDB::is_gear(id)) return Jenis::GEAR;
  if (SeranggaDB::get_item(id)) return Jenis::SERANGGA;
  if (BuffMakanan::adalah(id)) return Jenis::KAFE;
  if (HadiahData::adalah(id)) return Jenis::HADIAH;
  if (const FishItem* f = FishDB::get_fish(id)) return f->sampah ? Jenis::SAMPAH : Jenis::IKAN;
  return Jenis::LAIN;
}

void InventoryPanel::_ready() {
  PadaroState::siapkan_kas();  // the money line and the wallet show the same drawer
  // The base runs before _head and _card_order are used below.
  GridDetailWindow::_ready();
  auto dompet = ShopUI::button("Dompet", ShopUI::ORANYE, 16, {120, 40});
  dompet->set_name("Dompet");
  dompet->set_focus_mode(eng::FocusMode::NONE);
  dompet->pressed.connect(*this, [this] { open_wallet(); });
  eng::Button* b = _head->add_child(std::move(dompet));
  _head->move_child(b, 1);  // right after the title, ahead of the money and the close button
  if (_card_order.empty()) _kosong();
}

WalletView* InventoryPanel::open_wallet() { return WalletView::open_on(*this); }

void InventoryPanel::_fill_cards() {
  // The frames are not owned here, so the pointers are dropped as soon as the nodes are queued for
  // deletion. Hiding them first takes them out of view without waiting for that deletion.
  for (eng::Control* f : _frame_nodes) {
    f->hide();
    f->queue_free();
  }
  _frame_nodes.clear();
  const std::vector<std::string> ids = Inventory::ids();
  for (const std::string& id : ids) add_card(id, id, FishDB::nama_barang(id), kali(Inventory::count(id)));
  // Five items leave 7 frames; 15 items give -3, raised to 0. The cast matters, since an unsigned
  // 12 - 15 would wrap to a huge number.
  _frames = std::max(SLOT_MIN - static_cast<int>(ids.size()), 0);
  for (int i = 0; i < _frames; ++i) {
    auto f = ShopUI::panel(BINGKAI_KOSONG, BINGKAI_TEPI, 14, 2, 0);
    f->set_name("Bingkai");
    f->set_custom_minimum_size(CARD_SIZE);
    f->set_mouse_filter(eng::MouseFilter::PASS);  // a drag over it still scrolls the grid
    // Frames go straight into the grid and not through add_card, so they are not items, and the
    // _card_order.empty() checks can still detect an empty bag.
    _frame_nodes.push_back(_grid->add_child(std::move(f)));
  }
}

void InventoryPanel::_kosong() {
  _detail->add_child(ShopUI::label("Tas masih kosong.\nCoba mancing di dermaga!", 18, TEKS_REDUP,
                                   eng::HAlign::CENTER));
}

void InventoryPanel::_deskripsi(const std::string& teks) {
  auto l = ShopUI::label(teks, 16, ShopUI::TEKS, eng::HAlign::CENTER);
  l->set_autowrap_mode(eng::AutowrapMode::WORD);
  _detail->add_child(std::move(l));
}

// Takes text put together at run time, such as trf results, while _deskripsi mostly takes fixed
// descriptions.
void InventoryPanel::_catatan(const std::string& teks, eng::Color warna) {
  auto l = ShopUI::label_tetap(teks, 15, warna, eng::HAlign::CENTER);
  l->set_autowrap_mode(eng::AutowrapMode::WORD);
  _detail->add_child(std::move(l));
}

void InventoryPanel::_jumlah(const std::string& id) { detail_row("Jumlah", kali(Inventory::count(id))); }

void InventoryPanel::_fill_detail(const std::string& key) {
  const std::string nama = FishDB::nama_barang(key);
  // Adds the action button and returns it so the caller can adjust it; the detail pane owns it.
  // Actions that need the item capture key by value, because they run long after this call has
  // returned.
  auto tombol = [this](const std::string& teks, eng::Color warna, auto aksi) {
    auto b = ShopUI::button(teks, warna, 18, {0, 48});
    b->set_name("Aksi");
    b->pressed.connect(*this, std::move(aksi));
    return _detail->add_child(std::move(b));
  };
  switch (jenis(key)) {
    case Jenis::VITAMIN: {
      detail_header(key, std::string(Vitamin::NAMA), "Obat · Puskesmas");
      _deskripsi(Vitamin::DESKRIPSI);
      _jumlah(key);
      // Without a calendar the energy row is simply left out.
      if (GameCalendar* cal = GameCalendar::instance.get()) {
        detail_row("Energi sekarang", eng::formatv("%d / %d", cal->actions_left, GameCalendar::jatah_action()));
      }
      detail_row("Efek", trf("+%d energi", Vitamin::PULIH), HIJAU_UANG);
      spacer();
      // An empty reason means the vitamin can be taken. Otherwise the button is disabled and the
      // full reason is shown in red below it; two known causes also replace the button's label,
      // and any other keeps the "Minum" text.
      const std::string alasan = Vitamin::alasan_tidak_bisa();
      std::string label = trf("Minum (+%d energi)", Vitamin::PULIH);
      GameCalendar* cal = GameCalendar::instance.get();
      if (!alasan.empty()) {
        if (PadaroShop::ada_jeda()) label = tr("Warung ditutup sementara");
        else if (cal && cal->actions_left >= GameCalendar::jatah_action()) label = tr("Energi masih penuh");
      }
      eng::Button* b = tombol(label, ShopUI::HIJAU, [this] { minum_vitamin(); });
      // The label has already been through tr or trf, so it must not be translated a second time.
      b->set_auto_translate(false);
      b->set_disabled(!alasan.empty());
      if (!alasan.empty()) _catatan(alasan, ShopUI::MERAH);
      break;
    }
    case Jenis::AMPLOP:
      detail_header(key, AmplopMei::NAMA, "Hadiah dari Mei");
      _deskripsi(AmplopMei::DESKRIPSI);
      _jumlah(key);
      spacer();
      tombol("Buka Amplop", ShopUI::HIJAU, [this, key] { eng::spawn(*this, buka_amplop(key)); });
      break;
    case Jenis::SURAT:
      detail_header(key, SuratDani::NAMA, "Dari Dani");
      _deskripsi(SuratDani::DESKRIPSI);
      spacer();
      tombol("Baca Surat", ShopUI::HIJAU, [this] { baca_surat(); });
      break;
    case Jenis::SYAL:
      detail_header(key, SyalLaras::NAMA, "Kenang-kenangan dari Laras");
      _deskripsi(SyalLaras::DESKRIPSI);
      _jumlah(key);
      break;
    case Jenis::NASI: {
      detail_header(key, "Nasi Bungkus", "Buatan sendiri");
      _catatan(NasiBungkus::daftar_poin(key), ShopUI::TEKS);
      _jumlah(key);
      _deskripsi("Bisa dikasih ke warga sebagai hadiah. Disukai atau tidaknya tergantung isinya.");
      break;
    }
    case Jenis::GEAR:
      // A rod is tried first, then bait; gear found in neither table still gets a header and a
      // count.
      if (const FishingRod* r = FishDB::rod_by_barang(key)) {
        detail_header(key, nama, trf("Pancing · Level %d", r->level));
        _deskripsi(r->deskripsi);
        _jumlah(key);
        // A bonus of 0.15 reads "+15%"; the doubled percent sign prints one.
        detail_row("Area tangkap", eng::formatv("+%d%%", persen(r->bonus_area)), HIJAU_UANG);
        detail_row("Kecepatan tarik", eng::formatv("+%d%%", persen(r->bonus_tarik)), HIJAU_UANG);
        const bool dipakai = FishDB::current_rod().id == r->id;
        detail_row("Status", tr(dipakai ? "Sedang dipakai" : "Pancing yang lebih tinggi otomatis dipakai"));
      } else if (const FishingBait* u = FishDB::bait_by_barang(key)) {
        detail_header(key, nama, "Umpan");
        _deskripsi(u->deskripsi);
        _jumlah(key);
        detail_row("Pemakaian", tr("1 buah tiap lempar"));
      } else {
        detail_header(key, nama, "Umpan");
        _deskripsi("");
        _jumlah(key);
      }
      break;
    case Jenis::SERANGGA: {
      const SeranggaItem* s = SeranggaDB::get_item(key);
      detail_header(key, s->nama, "Serangga");
      _deskripsi(s->deskripsi);
      _jumlah(key);
      detail_row("Harga jual (Kang Cecep)", PadaroState::rupiah(MarketPrice::harga_jual(key, s->harga_jual)));
      spacer();
      _deskripsi("Jual ke Kang Cecep atau jadikan hadiah.");
      break;
    }
    case Jenis::KAFE: {
      const MenuKafe* m = BuffMakanan::data(key);
      detail_header(key, std::string(m->nama), m->minum ? "Minuman Kafe" : "Makanan Kafe");
      _deskripsi(std::string(m->ket));
      _jumlah(key);
      _catatan(trf("Efek: %s", tr(m->efek)), HIJAU_UANG);
      const std::string target = BuffMakanan::nama_target(m->target);
      const std::string aktif = BuffMakanan::intip(m->target);
      // Warns before an effect is lost: if one is already active for the same target, the note
      // says whether it is this very item or another that will be replaced.
      if (!aktif.empty()) {
        _catatan(trf("Sedang aktif untuk %s: %s%s", tr(target), tr(BuffMakanan::nama(aktif)),
                              tr(aktif == key ? " (sudah aktif)" : " (akan diganti)")),
                 COKELAT_AKTIF);
      }
      spacer();
      tombol("Konsumsi", ShopUI::HIJAU, [this, key] { konsumsi(key); });
      _catatan(trf("Berlaku untuk SATU kali %s berikutnya (1 action).", tr(target)), TEKS_REDUP);
      break;
    }
    case Jenis::HADIAH:
      detail_header(key, HadiahData::nama(key), "Hadiah");
      _deskripsi(HadiahData::KETERANGAN);
      _jumlah(key);
      break;
    case Jenis::SAMPAH: {
      const FishItem* f = FishDB::get_fish(key);
      detail_header(key, f->nama, "Sampah");
      _deskripsi(f->deskripsi);
      _jumlah(key);
      spacer();
      tombol("Buang", ShopUI::MERAH, [this, key] { buang(key); });
      break;
    }
    case Jenis::IKAN: {
      const FishItem* f = FishDB::get_fish(key);
      // Each time a fish detail is built the choice starts again at 1, so an amount picked for one
      // fish never carries over to another.
      _qty = 1;
      detail_header(key, f->nama, "Ikan");
      _deskripsi(f->deskripsi);
      _jumlah(key);
      detail_row("Harga jual (Kang Cecep)", PadaroState::rupiah(MarketPrice::harga_jual(key, f->harga_jual)));
      detail_row("Jadi bahan", tr("1 ekor = 1 porsi Ikan Goreng"));
      spacer();
      _qty_label = detail_stepper([this] { ubah_qty(-1); }, [this] { ubah_qty(1); });
      _qty_label->set_text(std::to_string(_qty));
      const bool wajan = PadaroState::punya("wajan");
      // The lambda reads _qty when pressed, not when built, so it uses the amount the stepper
      // shows at that moment.
      eng::Button* b = tombol(wajan ? "Jadikan bahan warung" : "Butuh penggorengan", ShopUI::ORANYE,
                              [this, key] { jadikan_bahan(key, _qty); });
      b->set_disabled(!wajan);
      _deskripsi("Masuk ke stok warung & tidak bisa diambil lagi ke tas.");
      break;
    }
    case Jenis::LAIN:
      break;
  }
}

// The upper bound is at least 1 because std::clamp needs its low bound not above its high one.
// With 3 fish held, stepping up from 3 stays at 3 and stepping down from 1 stays at 1.
void InventoryPanel::ubah_qty(int64_t d) {
  const int64_t maks = std::max<int64_t>(1, Inventory::count(selected));
  _qty = std::clamp<int64_t>(_qty + d, 1, maks);
  if (_qty_label) _qty_label->set_text(std::to_string(_qty));
}

void InventoryPanel::_rebuild() {
  const std::string keep = selected;
  // Cleared before the rebuild, since the old label goes with the old detail and ubah_qty must not
  // write to it. A fish detail built afterwards sets it again.
  _qty_label = nullptr;
  rebuild_cards(keep);
  _update_money();
  if (_card_order.empty()) _kosong();
}

void InventoryPanel::minum_vitamin() {
  // The button's state dates from when the detail was filled, so pakai has the final say; on
  // refusal there is no sound and no rebuild.
  if (!Vitamin::pakai()) return;
  Sfx::play(this, "coin", -4.0, 1.3);
  _rebuild();
}

void InventoryPanel::konsumsi(const std::string& id) {
  if (!BuffMakanan::konsumsi(id)) return;
  Sfx::play(this, "coin", -6.0, 1.2);
  _rebuild();
}

// The id is taken by value because a coroutine can outlive its caller's string. The bag is rebuilt
// before the message is awaited, so it already shows the new contents behind it. An amount of zero
// or less ends the task with nothing shown.
eng::Task<> InventoryPanel::buka_amplop(std::string id) {
  const int64_t isi = AmplopMei::buka(id);
  if (isi <= 0) co_return;
  Sfx::play(this, "uang_cash", -2.0);
  _rebuild();
  eng::SceneTree* t = tree();
  if (!t) co_return;
  co_await InfoKartu::tampilkan(*t, tr("Isi Amplop"),
                                trf("Dapat %s dari amplop. Uangnya sudah masuk ke cash.", PadaroState::rupiah(isi)));
}

void InventoryPanel::baca_surat() {
  // The tree is fetched before closed is emitted, since the panel may leave it as a result. The
  // letter's task is spawned on the root, so it does not depend on this window staying alive.
  eng::SceneTree* t = tree();
  if (!t) return;
  closed.emit();
  eng::spawn(*t->root(), SuratDaniPanel::buka_nanti(*t));
}

void InventoryPanel::buang(const std::string& id) {
  // Throws away the whole stack, not one piece.
  const int64_t n = Inventory::count(id);
  if (n <= 0 || !Inventory::remove(id, n)) return;
  _rebuild();
}

bool InventoryPanel::jadikan_bahan(const std::string& id, int64_t n) {
  const FishItem* f = FishDB::get_fish(id);
  // Every condition is tested before anything changes, including the pan that already gates the
  // button, as other callers can reach this method directly. The fish leave the bag before the
  // stock grows, so a failed removal adds nothing.
  if (!f || f->sampah || n < 1 || !PadaroState::punya("wajan") || Inventory::count(id) < n) return false;
  if (!Inventory::remove(id, n)) return false;
  PadaroState::siapkan_stok(PadaroMenu::muat());
  int64_t& stok = PadaroState::stok["ikan"];
  // Adds without overflow: 4 in stock plus 3 gives 7, while a stock within n of the limit stops at
  // INT64_MAX. The subtraction cannot overflow because n is at least 1.
  stok = stok > INT64_MAX - n ? INT64_MAX : stok + n;
  Sfx::play(this, "coin", -6.0, 0.8);
  _rebuild();
  return true;
}

}  // namespace padaro
