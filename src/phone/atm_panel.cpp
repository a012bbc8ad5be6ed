/*
 * Moves money between the bank balance and the cash drawer, with one tab for withdrawing and one
 * for depositing. tarik and setor do the work: they test the amount against both sides before
 * changing anything and answer with a Hasil. The buttons reach them through proses, setor_ketik
 * and setor_semua, which hand the answer to _tampilkan for the message and then call _segarkan.
 * The money itself lives in PadaroState, so the labels and buttons are right only after _segarkan
 * has read it again. pilih_mode rebuilds the rows below the tabs at each switch.
 */
#include "phone/atm_panel.hpp"

#include <limits>
#include <memory>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/input_event.hpp"
#include "engine/label.hpp"
#include "engine/line_edit.hpp"
#include "engine/scene_tree.hpp"
#include "engine/text_format.hpp"
#include "stall/padaro_state.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

using namespace eng;

namespace {

constexpr int64_t MAKS = std::numeric_limits<int64_t>::max();
// The first entry is taken as the smallest piece, so this depends on the order of PECAHAN.
constexpr int64_t PECAHAN_TERKECIL = PadaroState::PECAHAN.front();
constexpr Color HIJAU_PESAN{0.2f, 0.55f, 0.25f};

}  // namespace

AtmPanel::AtmPanel() : Jendela("AtmPanel") {}

Task<> AtmPanel::buka(SceneTree& tree) { co_await buka_jendela(tree, std::make_unique<AtmPanel>()); }

AtmPanel::Hasil AtmPanel::tarik(int64_t n) {
  // Turning away zero and negative amounts first also keeps MAKS - n below from overflowing.
  if (n <= 0) return Hasil::KOSONG;
  PadaroState::siapkan_kas();
  // No piece holds what is below 100: the bank would pay out more than the drawer receives.
  if (n % PECAHAN_TERKECIL != 0) return Hasil::BUKAN_KELIPATAN;
  if (PadaroState::saldo_bank < n) return Hasil::SALDO_KURANG;
  // Written as a subtraction because total_kas() + n could itself overflow: for n = 100 the
  // withdrawal is refused once the drawer holds more than MAKS - 100.
  if (PadaroState::total_kas() > MAKS - n) return Hasil::TERLALU_BESAR;
  // The bank pays first and may still refuse. Cash is added only after that, so a refused
  // withdrawal leaves the drawer as it was.
  if (!PadaroState::bank_keluar(n, "Tarik tunai ATM")) return Hasil::SALDO_KURANG;
  PadaroState::terima_tunai(n);
  return Hasil::BERHASIL;
}

// The mirror of tarik: cash must cover the amount, and the bank balance is the side that must not
// overflow.
AtmPanel::Hasil AtmPanel::setor(int64_t n) {
  if (n <= 0) return Hasil::KOSONG;
  PadaroState::siapkan_kas();
  if (n % PECAHAN_TERKECIL != 0) return Hasil::BUKAN_KELIPATAN;
  if (PadaroState::total_kas() < n) return Hasil::TUNAI_KURANG;
  if (PadaroState::saldo_bank > MAKS - n) return Hasil::TERLALU_BESAR;
  // The drawer pays before the bank is credited, so a failed payment can't raise the balance.
  if (!PadaroState::bayar_dari_kas(n)) return Hasil::TUNAI_KURANG;
  PadaroState::bank_masuk(n, "Setor tunai ATM");
  return Hasil::BERHASIL;
}

int64_t AtmPanel::baca_jumlah(const std::string& teks) {
  int64_t n = 0;
  int digit = 0;
  for (char c : teks) {
    // Anything but a digit is skipped, not treated as an error: "Rp 12.500" gives 12500, "-500"
    // gives 500, and a text without digits gives 0.
    if (c < '0' || c > '9') continue;
    // Digits past MAKS_DIGIT are cut off, and leading zeros count toward it. The cap is what
    // guards the multiplication below, which can't overflow as long as it allows 18 digits or
    // fewer.
    if (++digit > MAKS_DIGIT) break;
    n = n * 10 + (c - '0');
  }
  return n;
}

void AtmPanel::_ready() {
  set_process_unhandled_input(true);
  PadaroState::siapkan_kas();
  bangun(tr("ATM"), 600, true, 0.55f);

  _saldo = _isi->make_child<Label>("Saldo");
  _tunai = _isi->make_child<Label>("Tunai");
  for (Label* l : {_saldo, _tunai}) {
    l->add_theme_font_size_override("font_size", 20);
    l->add_theme_color_override("font_color", ShopUI::TEKS);
    // _segarkan fills these labels with finished texts that contain amounts, so the labels' own
    // translation is off.
    l->set_auto_translate(false);
  }
  auto tab = std::make_unique<HBoxContainer>("Tab");
  tab->add_theme_constant_override("separation", 10);
  auto tarik_ = ShopUI::button("Tarik Tunai", ShopUI::KAYU, 20, {0, 48});
  tarik_->set_size_flags_horizontal(SIZE_EXPAND_FILL);
  tarik_->pressed.connect(*this, [this] { pilih_mode("tarik"); });
  // The row owns the button from here on; the member is a plain pointer, kept so that pilih_mode
  // can dim the tab.
  _tab_tarik = tab->add_child(std::move(tarik_));
  auto setor_ = ShopUI::button("Setor Tunai", ShopUI::KAYU, 20, {0, 48});
  setor_->set_size_flags_horizontal(SIZE_EXPAND_FILL);
  setor_->pressed.connect(*this, [this] { pilih_mode("setor"); });
  _tab_setor = tab->add_child(std::move(setor_));
  _isi->add_child(std::move(tab));

  auto konten = std::make_unique<VBoxContainer>("Konten");
  konten->add_theme_constant_override("separation", 10);
  _konten = _isi->add_child(std::move(konten));

  auto pesan = ShopUI::label("", 18, ShopUI::TEKS, HAlign::CENTER);
  pesan->set_name("Pesan");
  pesan->set_autowrap_mode(AutowrapMode::WORD);
  pesan->set_auto_translate(false);
  _pesan = _isi->add_child(std::move(pesan));

  // This has to come last, since pilih_mode uses both tabs, the content box and the message label.
  pilih_mode("tarik");
}

void AtmPanel::pilih_mode(const std::string& mode) {
  // Any word other than "setor" falls back to withdrawing, so _mode only ever holds one of the two
  // names compared elsewhere.
  _mode = mode == "setor" ? "setor" : "tarik";
  const bool tarik_ = _mode == "tarik";
  _tab_tarik->set_modulate(tarik_ ? Color(1, 1, 1) : Color(1, 1, 1, 0.45f));
  _tab_setor->set_modulate(tarik_ ? Color(1, 1, 1, 0.45f) : Color(1, 1, 1));
  // The tabs sit outside the content, so its old rows can go at once.
  while (_konten->child_count() > 0) _konten->remove_child(_konten->child(0));
  // Both pointed into the rows just removed. They stay null in withdraw mode, which is how
  // _segarkan and setor_ketik know there is no field to read.
  _jumlah = nullptr;
  _tombol_setor = nullptr;

  auto petunjuk = ShopUI::label(tarik_ ? "Pilih jumlah yang ditarik (keluar sebagai lembar utuh):"
                                       : "Setor berapa saja: ketik jumlahnya, atau pilih cepat:",
                                18);
  petunjuk->set_autowrap_mode(AutowrapMode::WORD);
  _konten->add_child(std::move(petunjuk));
  auto baris = std::make_unique<HBoxContainer>("Cepat");
  baris->add_theme_constant_override("separation", 10);
  for (size_t i = 0; i < NOMINAL.size(); ++i) {
    const int64_t n = NOMINAL[i];
    auto b = ShopUI::button(PadaroState::rupiah(n), tarik_ ? ShopUI::HIJAU : ShopUI::ORANYE, 20, {0, 52});
    b->set_auto_translate(false);
    b->set_size_flags_horizontal(SIZE_EXPAND_FILL);
    // The amount is captured by value, because the loop variable is gone when the button is
    // pressed. The mode is not captured; proses looks it up.
    b->pressed.connect(*this, [this, n] { proses(n); });
    // Each slot is overwritten here, so after a switch none still points to a button of the old
    // row.
    _cepat[i] = baris->add_child(std::move(b));
  }
  _konten->add_child(std::move(baris));

  if (!tarik_) {
    auto isian = std::make_unique<HBoxContainer>("Isian");
    isian->add_theme_constant_override("separation", 10);
    auto* kolom = isian->make_child<LineEdit>("Jumlah");
    kolom->set_placeholder_text("Jumlah setor (Rp)");
    kolom->set_max_length(MAKS_DIGIT);
    kolom->set_digits_only(true);
    kolom->set_size_flags_horizontal(SIZE_EXPAND_FILL);
    kolom->set_custom_minimum_size({0, 52});
    kolom->add_theme_font_size_override("font_size", 22);
    kolom->add_theme_stylebox_override("normal", ShopUI::box(Color(1, 1, 1), ShopUI::KAYU, 10, 2, 10));
    kolom->add_theme_stylebox_override("focus", ShopUI::box(Color(0, 0, 0, 0), ShopUI::ORANYE, 10, 3, 10));
    kolom->add_theme_color_override("font_color", ShopUI::TEKS);
    kolom->add_theme_color_override("font_placeholder_color", ShopUI::TEKS.with_alpha(0.4f));
    kolom->add_theme_color_override("caret_color", ShopUI::TEKS);
    // Each edit runs _segarkan, so the Setor button follows the typed amount.
    kolom->text_changed.connect(*this, [this](const std::string&) { _segarkan(); });
    // Enter takes the same path as the button but isn't stopped when that is disabled, so setor
    // has to make its own checks.
    kolom->text_submitted.connect(*this, [this](const std::string&) { setor_ketik(); });
    _jumlah = kolom;
    auto tombol = ShopUI::button("Setor", ShopUI::ORANYE, 20, {130, 52});
    tombol->pressed.connect(*this, [this] { setor_ketik(); });
    _tombol_setor = isian->add_child(std::move(tombol));
    _konten->add_child(std::move(isian));
    auto semua = ShopUI::button("Setor Semua Tunai", ShopUI::KAYU, 20, {0, 52});
    semua->pressed.connect(*this, [this] { setor_semua(); });
    _konten->add_child(std::move(semua));
  }
  _pesan->set_text("");
  // Runs once the new buttons exist, so that they start out enabled or disabled to match the money
  // at hand.
  _segarkan();
  pasang_nanti();
}

void AtmPanel::proses(int64_t n) {
  // The same quick buttons serve both tabs, and _mode decides which way the money goes.
  _tampilkan(_mode == "tarik" ? tarik(n) : setor(n), n);
  _segarkan();
}

void AtmPanel::setor_ketik() {
  if (!_jumlah) return;
  const int64_t n = baca_jumlah(_jumlah->text());
  if (n == 0) {
    _tampilkan(Hasil::KOSONG, 0);
  } else {
    _tampilkan(setor(n), n);
  }
  // The field is emptied whether or not the deposit worked. The refresh after it then reads 0 and
  // disables the Setor button.
  _jumlah->clear();
  _segarkan();
}

void AtmPanel::setor_semua() {
  const int64_t n = PadaroState::total_kas();
  // An empty drawer gets its own answer here, as setor(0) would return KOSONG and ask the player
  // to type an amount.
  _tampilkan(n > 0 ? setor(n) : Hasil::TIDAK_ADA_TUNAI, n);
  _segarkan();
}

std::string AtmPanel::pesan() const { return _pesan ? _pesan->text() : std::string(); }

void AtmPanel::_tampilkan(Hasil h, int64_t n) {
  std::string teks;
  switch (h) {
    case Hasil::BERHASIL:
      // The wording follows _mode, not the call that was made, so the mode must not change between
      // the transfer and this message.
      teks = formatv(tr(_mode == "tarik" ? "Berhasil menarik %s. Uang tunai diterima." : "Berhasil menyetor %s ke rekening."),
                     PadaroState::rupiah(n));
      Sfx::play(this, "coin");
      break;
    case Hasil::SALDO_KURANG: teks = tr("Saldo tidak cukup."); break;
    case Hasil::TUNAI_KURANG: teks = tr("Uang tunai tidak cukup."); break;
    case Hasil::TIDAK_ADA_TUNAI: teks = tr("Tidak ada uang tunai."); break;
    // Only the deposit tab has a field to type in, so in withdraw mode this result leaves the
    // message blank.
    case Hasil::KOSONG: teks = _mode == "setor" ? tr("Ketik jumlah yang mau disetor.") : ""; break;
    case Hasil::BUKAN_KELIPATAN: teks = tr("Jumlah setor harus kelipatan Rp 100."); break;
    case Hasil::TERLALU_BESAR: teks = tr("Jumlahnya terlalu besar."); break;
  }
  _pesan->set_text(teks);
  _pesan->add_theme_color_override("font_color", h == Hasil::BERHASIL ? HIJAU_PESAN : ShopUI::MERAH);
}

void AtmPanel::_segarkan() {
  const int64_t bank = PadaroState::saldo_bank, kas = PadaroState::total_kas();
  _saldo->set_text(trf("Saldo bank: %s", PadaroState::rupiah(bank)));
  _tunai->set_text(trf("Uang tunai: %s", PadaroState::rupiah(kas)));
  for (size_t i = 0; i < NOMINAL.size(); ++i) {
    // Withdrawing is limited by the bank and depositing by the drawer. An amount equal to what is
    // there stays enabled.
    if (_cepat[i]) _cepat[i]->set_disabled((_mode == "tarik" ? bank : kas) < NOMINAL[i]);
  }
  if (_tombol_setor && _jumlah) {
    const int64_t n = baca_jumlah(_jumlah->text());
    // These repeat the checks of setor for an empty amount, too little cash and uneven amounts:
    // with 500 in the drawer and a smallest piece of 100, 200 can be pressed but 150 and 600
    // can't. The overflow limit is left to setor.
    _tombol_setor->set_disabled(n == 0 || n > kas || n % PECAHAN_TERKECIL != 0);
  }
}

void AtmPanel::_unhandled_input(const InputEvent& event) {
  if (!event.is_action_pressed("ui_cancel")) return;
  // The event is marked as handled before closing, so the same key press doesn't go on to whatever
  // lies behind the panel.
  if (SceneTree* t = tree()) t->set_input_as_handled();
  // Kept as the last step, since a listener may take the panel down in answer to it.
  closed.emit();
}

}  // namespace padaro
