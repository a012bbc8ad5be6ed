// The bank app: the balance, the cash in the drawer and the ledger, newest first. It moves
// nothing; cash goes in and out at the ATM.
#include <cstdlib>
#include <memory>
#include <string>

#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/text_format.hpp"
#include "phone/phone_ui.hpp"
#include "stall/padaro_state.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {

// Builds the bank screen from top to bottom as a header, a balance card, the cash line, the ledger
// and a closing note. _bank reads the static fields of PadaroState each time it runs, so the
// figures are those of the moment of building and do not follow later changes. Each ledger entry
// goes through baris_mutasi, which returns a finished row that the list then takes over.
constexpr eng::Color BIRU{0.17f, 0.42f, 0.77f};
constexpr eng::Color HIJAU_MASUK{0.16f, 0.55f, 0.24f};
constexpr eng::Color MERAH_KELUAR{0.8f, 0.2f, 0.18f};
constexpr eng::Color ABU{0.45f, 0.43f, 0.4f};


std::unique_ptr<eng::Control> baris_mutasi(const PadaroState::Mutasi& m, size_t i) {
  auto baris = std::make_unique<eng::HBoxContainer>("Mutasi" + std::to_string(i));
  baris->add_theme_constant_override("separation", 8);
  auto kiri = std::make_unique<eng::VBoxContainer>("Kiri");
  kiri->add_theme_constant_override("separation", 0);
  kiri->set_size_flags_horizontal(eng::Control::SIZE_EXPAND_FILL);
  auto teks = ShopUI::label_tetap(m.teks_tampil(), 16, ShopUI::TEKS);
  // Clipping together with a tiny minimum width lets a long description be cut off instead of
  // pushing the amount out of the row.
  teks->set_clip_text(true);
  teks->set_custom_minimum_size({10, 0});
  kiri->add_child(std::move(teks));
  kiri->add_child(ShopUI::label_tetap(m.waktu_tampil(), 12, ABU));
  baris->add_child(std::move(kiri));
  // A positive amount counts as incoming; zero falls on the other side with the negatives.
  const bool masuk = m.jumlah > 0;
  // The absolute amount of the most negative entry does not fit: shown as the largest.
  const int64_t mutlak = m.jumlah == INT64_MIN ? INT64_MAX : std::llabs(m.jumlah);
  // The sign and the colour come from masuk, so rupiah gets the amount without its sign: -5000
  // gives mutlak 5000, shown in red behind a minus.
  auto jumlah = ShopUI::label_tetap((masuk ? "+" : "−") + PadaroState::rupiah(mutlak), 16, masuk ? HIJAU_MASUK : MERAH_KELUAR,
                           eng::HAlign::RIGHT);
  jumlah->set_name("Jumlah");
  jumlah->set_vertical_alignment(eng::VAlign::CENTER);
  jumlah->set_size_flags_vertical(eng::Control::SIZE_FILL);
  baris->add_child(std::move(jumlah));
  return baris;
}

}  // namespace

void PhoneUI::_bank() {
  const PhoneUI::App* app = PhoneUI::app("bank");
  // The header falls back to BIRU when no app is registered under this id; the card below uses
  // BIRU either way.
  _app_header("Bank Padaro", app ? app->warna : BIRU);

  auto kartu = ShopUI::panel(BIRU, BIRU.darkened(0.25f), 14, 2, 12);
  kartu->set_name("KartuSaldo");
  auto isi = std::make_unique<eng::VBoxContainer>("Isi");
  isi->add_theme_constant_override("separation", 2);
  isi->add_child(ShopUI::label("Saldo Rekening", 14, eng::Color(0.88f, 0.93f, 1.0f)));
  isi->add_child(ShopUI::label_tetap(PadaroState::rupiah(PadaroState::saldo_bank), 28, eng::Color(1, 1, 1)));
  isi->add_child(ShopUI::label_tetap("•••• 2024  ·  " + tr("Tabungan Padaro"), 12, eng::Color(0.88f, 0.93f, 1.0f)));
  kartu->add_child(std::move(isi));
  _screen->add_child(std::move(kartu));

  _screen->add_child(ShopUI::label_tetap(
        trf("Cash di dompet: %s", PadaroState::rupiah(PadaroState::total_kas())), 16,
        ShopUI::TEKS));
  _screen->add_child(ShopUI::label("Mutasi terakhir", 18, ShopUI::KAYU));

  eng::VBoxContainer* list = _scroll_list();
  if (PadaroState::mutasi.empty()) {
    list->add_child(ShopUI::label("Belum ada transaksi.", 15, ABU, eng::HAlign::CENTER));
  } else {
    // Nothing is sorted here, so the order on screen is the order of the vector. The index only
    // makes the row names distinct.
    for (size_t i = 0; i < PadaroState::mutasi.size(); ++i) list->add_child(baris_mutasi(PadaroState::mutasi[i], i));
  }

  auto catatan = ShopUI::label("Tarik / setor tunai: nanti lewat ATM.", 13, ABU, eng::HAlign::CENTER);
  catatan->set_autowrap_mode(eng::AutowrapMode::WORD);
  _screen->add_child(std::move(catatan));
}

}  // namespace padaro
