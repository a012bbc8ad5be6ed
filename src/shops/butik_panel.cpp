/*
 * Lists the outfits for the current gender and tab as cards, and fills the detail column according
 * to whether the chosen outfit is owned. A purchase runs through _bayar(), which pays, queues a
 * save, refreshes the window and then asks whether to wear the outfit; pakai() does the wearing,
 * from that question or from the detail column's button. Both use _segarkan() to bring cards,
 * money and details up to date. While the question is up, _kartu_terbuka stops the cancel key from
 * closing the window beneath it.
 */
#include "shops/butik_panel.hpp"

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/input_event.hpp"
#include "engine/label.hpp"
#include "engine/text_format.hpp"
#include "engine/texture_rect.hpp"
#include "items/outfit_data.hpp"
#include "items/outfit_tampil.hpp"
#include "save/save_game.hpp"
#include "stall/padaro_state.hpp"
#include "widgets/emas_outline.hpp"
#include "widgets/info_kartu.hpp"

namespace padaro {

namespace {
constexpr double VOLUME_BAYAR = -4.0;
constexpr double VOLUME_PAKAI = -6.0;
constexpr const char* CATATAN_LEMARI = "Ganti outfit kapan saja lewat lemari di Kamar.";
const eng::Color TAB_MATI{0.8f, 0.78f, 0.74f};
const eng::Color BIRU{0.25f, 0.5f, 0.85f};

}  // namespace

ButikPanel::ButikPanel() { set_name("ButikPanel"); }

eng::Task<> ButikPanel::buka(eng::SceneTree& tree, std::string judul) {
  auto w = std::make_unique<ButikPanel>();
  w->title = std::move(judul);
  co_await buka_jendela(tree, std::move(w));
}

std::vector<std::string> ButikPanel::daftar_tab() const {
  std::vector<std::string> out;
  for (const std::string& id : OutfitData::dijual(PlayerProfile::gender)) {
    const bool standar = OutfitData::jenis(id) == OutfitData::Jenis::STANDAR;
    // Outside SEMUA the two tests must agree: a standard outfit on the STANDAR tab gives true ==
    // true, and a special one on the SPESIAL tab gives false == false.
    if (tab == Tab::SEMUA || standar == (tab == Tab::STANDAR)) out.push_back(id);
  }
  return out;
}

std::string ButikPanel::sub_kartu(const std::string& id) {
  // The worn outfit is tested first; being owned as well, it would otherwise read "Dimiliki".
  if (id == PlayerProfile::outfit_aktif()) return "Dipakai";
  if (OutfitData::terbuka(id)) return "Dimiliki";
  std::string harga = PadaroState::rupiah(OutfitData::harga_bayar(id));
  // The price before this mark is already the amount to pay, so the mark must not be read as a
  // further cut. With a discount of 20 the text ends in " (-20%)".
  if (OutfitData::diskon_aktif()) harga += eng::formatv(" (-%d%%)", OutfitData::DISKON_PERSEN);
  return harga;
}

void ButikPanel::_ready() {
  PadaroState::siapkan_kas();  // the money line and the pay buttons see the real drawer
  set_process_unhandled_input(true);
  GridDetailWindow::_ready();
}

void ButikPanel::_fill_cards() {
  // The tab row is made once. Later fills find the first button set and add only cards, so
  // switching tabs does not stack up rows.
  if (!_tombol_tab[0] && _list) {
    auto baris = std::make_unique<eng::HBoxContainer>("Tab");
    baris->add_theme_constant_override("separation", 8);
    // The names must stay in the order of the Tab enum, since the index is cast to Tab on a press
    // and compared with the current tab in _warnai_tab().
    const char* nama[] = {"Semua", "Standar", "Spesial"};
    for (int i = 0; i < 3; ++i) {
      auto b = ShopUI::button(nama[i], TAB_MATI, 17);
      b->set_size_flags_horizontal(SIZE_EXPAND_FILL);
      b->pressed.connect(*this, [this, i] { ganti_tab(static_cast<Tab>(i)); });
      _tombol_tab[i] = baris->add_child(std::move(b));
    }
    eng::HBoxContainer* row = _list->add_child(std::move(baris));
    _list->move_child(row, 1);  // between the head line and the grid
    _warnai_tab();
  }
  for (const std::string& id : daftar_tab()) {
    add_card(id, id, OutfitData::nama(id), sub_kartu(id), {}, preview_tekstur(*this, id));
    // The outline needs the card in _cards, so it comes after add_card().
    if (OutfitData::jenis(id) == OutfitData::Jenis::SPESIAL) EmasOutline::pasang(_cards[id]);
  }
}

void ButikPanel::_warnai_tab() {
  for (int i = 0; i < 3; ++i) {
    if (_tombol_tab[i]) ShopUI::warnai(*_tombol_tab[i], static_cast<int>(tab) == i ? ShopUI::ORANYE : TAB_MATI);
  }
}

void ButikPanel::ganti_tab(Tab t) {
  if (t == tab) return;
  // The new tab is stored first because both the colouring and the card list read it.
  tab = t;
  _warnai_tab();
  rebuild_cards({});
}

void ButikPanel::_fill_detail(const std::string& id) {
  if (!OutfitData::get(id)) return;
  const bool standar = OutfitData::jenis(id) == OutfitData::Jenis::STANDAR;
  if (const eng::Texture* t = preview_tekstur(*this, id)) {
    auto gambar = std::make_unique<eng::TextureRect>("Preview");
    gambar->set_texture(t);
    gambar->set_expand_mode(eng::ExpandMode::IGNORE_SIZE);
    gambar->set_stretch_mode(eng::StretchMode::KEEP_ASPECT_CENTERED);
    // With IGNORE_SIZE the texture does not set the control's size, so the picture's height has to
    // be given here.
    gambar->set_custom_minimum_size({0, 200});
    eng::TextureRect* g = _detail->add_child(std::move(gambar));
    if (!standar) EmasOutline::pasang(g, 16.0f, 4.0f);
  }
  _detail->add_child(ShopUI::label(OutfitData::nama(id), 26, ShopUI::KAYU, eng::HAlign::CENTER));
  _detail->add_child(ShopUI::label(standar ? "Outfit Standar" : "Outfit", 15, TEKS_REDUP, eng::HAlign::CENTER));
  if (const std::string d = OutfitData::deskripsi(id); !d.empty()) {
    auto ket = ShopUI::label(d, 16, ShopUI::TEKS);
    ket->set_autowrap_mode(eng::AutowrapMode::WORD);
    _detail->add_child(std::move(ket));
  }
  const int64_t bayar = OutfitData::harga_bayar(id);
  if (standar) {
    detail_row("Harga", PadaroState::rupiah(bayar));
    if (OutfitData::diskon_aktif()) {
      detail_row("Harga normal", PadaroState::rupiah(OutfitData::harga(id)), TEKS_REDUP);
      auto l = ShopUI::label(trf("Diskon langganan Laras %d%%", OutfitData::DISKON_PERSEN), 15,
                             HIJAU_UANG);
      l->set_auto_translate(false);
      _detail->add_child(std::move(l));
    }
  }
  spacer();
  // Owned outfits end in this branch with a return, so the payment buttons below are built just
  // for outfits still locked.
  if (OutfitData::terbuka(id)) {
    if (id == PlayerProfile::outfit_aktif()) {
      _detail->add_child(ShopUI::label("Sedang dipakai", 18, HIJAU_UANG, eng::HAlign::CENTER));
    } else {
      auto b = ShopUI::button("Pakai Sekarang", ShopUI::HIJAU, 18);
      // The id is captured by copy: the parameter is a reference, and the press comes after this
      // call has returned.
      b->pressed.connect(*this, [this, id] { pakai(id); });
      _detail->add_child(std::move(b));
    }
    auto catatan = ShopUI::label(CATATAN_LEMARI, 14, TEKS_REDUP, eng::HAlign::CENTER);
    catatan->set_autowrap_mode(eng::AutowrapMode::WORD);
    _detail->add_child(std::move(catatan));
    return;
  }
  auto tombol = std::make_unique<eng::HBoxContainer>("Bayar");
  tombol->add_theme_constant_override("separation", 10);
  // Each source is judged alone and must cover the whole price; the two are not added up. At 80 to
  // pay, 80 in cash is enough, while 50 in the bank disables the QRIS button.
  const bool cash_cukup = PadaroState::total_kas() >= bayar;
  const bool bank_cukup = PadaroState::saldo_bank >= bayar;
  auto cash = ShopUI::button(cash_cukup ? "Bayar Cash" : "Cash kurang", ShopUI::HIJAU, 18);
  cash->set_size_flags_horizontal(SIZE_EXPAND_FILL);
  cash->set_disabled(!cash_cukup);
  // Only the method is passed on; _bayar() takes the outfit from selected at the time of the
  // press.
  cash->pressed.connect(*this, [this] { eng::spawn(*this, _bayar("cash")); });
  tombol->add_child(std::move(cash));
  auto qris = ShopUI::button(bank_cukup ? "Bayar QRIS" : "Saldo kurang", BIRU, 18);
  qris->set_size_flags_horizontal(SIZE_EXPAND_FILL);
  qris->set_disabled(!bank_cukup);
  qris->pressed.connect(*this, [this] { eng::spawn(*this, _bayar("qris")); });
  tombol->add_child(std::move(qris));
  _detail->add_child(std::move(tombol));
}

void ButikPanel::pakai(const std::string& id) {
  if (!OutfitData::terbuka(id)) return;
  PlayerProfile::set_outfit(id);
  // pakaikan() is not given the id, so the profile must hold the new outfit before this call.
  pakaikan(tree());
  Sfx::play(this, "coin", VOLUME_PAKAI);
  _segarkan();
}

void ButikPanel::_segarkan() {
  for (const std::string& id : _card_order) set_card_sub(id, sub_kartu(id));
  _update_money();
  // Selecting the same card again refills the detail column, so the payment buttons give way to
  // "Pakai Sekarang" after a purchase, and that button to "Sedang dipakai" once worn.
  select(selected);
}

eng::Task<> ButikPanel::_bayar(std::string metode) {
  // A copy, because selected may change during the wait for the answer, and the outfit put on must
  // be the one that was bought.
  const std::string id = selected;
  if (!OutfitData::beli_standar(id, metode)) co_return;
  Sfx::play(this, metode == "qris" ? "qris_ok" : "coin", VOLUME_BAYAR);
  if (SaveGame::from_title) {
    // The save runs in its own coroutine one frame later, so the refresh and the question do not
    // wait for it. The lambda must stay without captures: it is a temporary, and captures would be
    // gone when the coroutine resumes.
    eng::spawn(*this, []() -> eng::Task<> {
      co_await eng::next_frame();
      SaveGame::simpan_otomatis();  // a failure shows the autosave notice
    }());
  }
  _segarkan();
  eng::SceneTree* t = tree();
  if (!t) co_return;
  _kartu_terbuka = true;
  const std::string isi = eng::formatv(
      tr("Outfit %s sudah jadi milikmu! Mau langsung dipakai? (Kamu juga bisa ganti lewat lemari di Kamar.)"),
      tr(OutfitData::nama(id)));
  const int jawab = co_await InfoKartu::pilih(*t, "Berhasil!", isi, "Nanti dulu", "Pakai Sekarang");
  // Cleared as soon as the answer is in, so the cancel key closes the window again.
  _kartu_terbuka = false;
  // Answer 1 is the second label, "Pakai Sekarang"; any other answer leaves the outfit owned but
  // not worn.
  if (jawab == 1) pakai(id);
}

void ButikPanel::_unhandled_input(const eng::InputEvent& event) {
  if (_kartu_terbuka || !event.is_action_pressed("ui_cancel")) return;
  // The press is marked as handled before closed goes out, so that it does not also act on
  // whatever lies behind the window.
  if (eng::SceneTree* t = tree()) t->set_input_as_handled();
  closed.emit();
}

}  // namespace padaro
