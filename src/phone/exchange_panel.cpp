/*
 * Lets the player build two selections, kasih and ambil, and turns them into a change of the
 * drawer in one step. Taps append to or erase from these vectors, and _perbarui then redraws
 * badges, trays, totals and the swap button from the vectors and PadaroState::kas, so the widgets
 * hold no amounts of their own. Until tukar runs, kas keeps the selected pieces and sisa merely
 * subtracts them. Closing goes through minta_tutup, which asks first if anything is selected, and
 * open_exchange then returns the number of swaps through the shared _hasil.
 */
#include "phone/exchange_panel.hpp"

#include <algorithm>
#include <memory>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/box_container.hpp"
#include "engine/button.hpp"
#include "engine/grid_container.hpp"
#include "engine/label.hpp"
#include "engine/panel_container.hpp"
#include "engine/scene_tree.hpp"
#include "engine/text_format.hpp"
#include "stall/uang_lembar.hpp"
#include "widgets/info_kartu.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

using namespace eng;

namespace {

constexpr Vector2 UKURAN_BARIS{96, 54};
constexpr Vector2 UKURAN_BAKI{72, 42};
constexpr Color HIJAU_STATUS{0.2f, 0.55f, 0.25f};
constexpr Color ABU{0.45f, 0.43f, 0.4f};

int64_t jumlah(const std::vector<int64_t>& v) {
  int64_t t = 0;
  for (int64_t p : v) t += p;
  return t;
}

int64_t hitung(const std::vector<int64_t>& v, int64_t p) { return std::count(v.begin(), v.end(), p); }


}  // namespace

ExchangePanel::ExchangePanel(std::string nama_) : Jendela("ExchangePanel"), nama(std::move(nama_)) {}

// An empty name falls back to the default villager. The window counts its swaps into _hasil, and
// this coroutine reads the count after the window has closed.
Task<int> ExchangePanel::open_exchange(SceneTree& tree, std::string nama_npc) {
  if (is_open()) co_return 0;
  auto w = std::make_unique<ExchangePanel>(nama_npc.empty() ? std::string("Bu Lala") : std::move(nama_npc));
  // Counted outside the window, so the result survives the window going first.
  const std::shared_ptr<int> hasil = w->_hasil;
  // BIARKAN leaves the player's control as it is, because the caller already holds the player.
  co_await buka_jendela(tree, std::move(w), Kendali::BIARKAN);
  co_return *hasil;
}

int64_t ExchangePanel::total_kasih() const { return jumlah(kasih); }
int64_t ExchangePanel::total_ambil() const { return jumlah(ambil); }

// Looks the piece up with find, so asking about a piece the drawer has never held adds no entry to
// kas. With 3 pieces in the drawer and 2 in the give tray the result is 1. It goes below 0 when
// the drawer has shrunk since the pieces were selected, which tukar relies on to refuse.
int64_t ExchangePanel::sisa(int64_t p) const {
  const auto it = PadaroState::kas.find(p);
  return (it == PadaroState::kas.end() ? 0 : it->second) - hitung(kasih, p);
}

std::string ExchangePanel::status() const { return _status ? _status->text() : std::string(); }

void ExchangePanel::beri(int64_t p) {
  if (sisa(p) <= 0) return;
  kasih.push_back(p);
  _perbarui();
}

// Keeps the taken total at or below the given one. With 10000 given and 8000 taken, a tap on 5000
// is ignored but one on 2000 fits and makes the totals equal.
void ExchangePanel::ambil_dari(int64_t p) {
  if (total_ambil() + p > total_kasih()) return;
  ambil.push_back(p);
  _perbarui();
}

// Taking back a given piece can leave too much in the take tray, so that tray is trimmed from its
// end. With 10000 and 5000 given and three 5000 pieces taken, returning the 10000 lowers the given
// total to 5000 and drops the last two taken pieces.
void ExchangePanel::kembalikan_kasih(int64_t p) {
  const auto it = std::find(kasih.rbegin(), kasih.rend(), p);
  if (it == kasih.rend()) return;
  // The search runs backwards to find the newest p. The base of a reverse iterator lies one past
  // its element, so it is advanced once before the conversion to erase exactly the piece found.
  kasih.erase(std::next(it).base());
  while (!ambil.empty() && total_ambil() > total_kasih()) ambil.pop_back();
  _perbarui();
}

void ExchangePanel::kembalikan_ambil(int64_t p) {
  const auto it = std::find(ambil.rbegin(), ambil.rend(), p);
  if (it == ambil.rend()) return;
  ambil.erase(std::next(it).base());
  _perbarui();
}

void ExchangePanel::ulang() {
  kasih.clear();
  ambil.clear();
  _perbarui();
}

// All refusals come before the first change to kas, so a failed call leaves drawer and trays as
// they were. The total is kept in a local because the success message needs it after the trays are
// cleared.
bool ExchangePanel::tukar() {
  const int64_t total = total_kasih();
  if (total <= 0 || total != total_ambil()) return false;
  // Checked again against the drawer as it is now: the trays are only a selection.
  for (int64_t p : PadaroState::PECAHAN) {
    // A negative rest means the give tray holds more of this piece than the drawer does, for
    // example 2 selected with 1 left.
    if (sisa(p) < 0) return false;
  }
  // Equal totals mean that the drawer's value stays the same and only its mix of pieces changes.
  for (int64_t p : kasih) --PadaroState::kas[p];
  for (int64_t p : ambil) ++PadaroState::kas[p];
  Sfx::play(this, "coin", -4.0);
  ++jumlah_tukar;
  *_hasil = jumlah_tukar;
  // The trays must be emptied before _perbarui runs. Otherwise sisa would subtract the given
  // pieces a second time from a drawer they have already left.
  kasih.clear();
  ambil.clear();
  // The labels exist only after _ready, while the swap itself works without them.
  if (_status) {
    _status->set_text(trf("✔ Berhasil! Recehan %s sudah masuk ke kas warung.", PadaroState::rupiah(total)));
    _status->add_theme_color_override("font_color", HIJAU_STATUS);
  }
  _perbarui();
  return true;
}

// While the question is open further requests are dropped, so two questions can't stack up.
void ExchangePanel::minta_tutup() {
  if (_tutup_tanya) return;
  if (kasih.empty() && ambil.empty()) {
    closed.emit();
    return;
  }
  spawn(*this, _tanya_tutup());
}

Task<> ExchangePanel::_tanya_tutup() {
  SceneTree* t = tree();
  if (!t) co_return;
  // Set before the first co_await, so a second tap on the close button during the question already
  // finds it.
  _tutup_tanya = true;
  // The window may be gone by the time the question is answered. The reference is tested after
  // each wait, before any member is touched.
  NodeRef<ExchangePanel> diri(this);
  const int64_t beri_ = total_kasih(), ambil_ = total_ambil();
  // Equal totals here are above 0, since minta_tutup has already closed the window for empty
  // trays. This selection could be swapped at once, so the question offers that.
  if (beri_ == ambil_) {
    const int jawab = co_await InfoKartu::pilih(
          *t, tr("Belum Ditukar"),
          tr("Kamu sudah memilih uang yang mau ditukar, tapi belum menekan tombol Tuker, jadi belum ada uang yang "
             "pindah. Selesaikan penukaran sekarang?"),
          "Tutup saja", "Tuker sekarang");
    if (!diri) co_return;
    // tukar repeats its own checks, and the window closes whatever it returns.
    if (jawab == 1) tukar();
    _tutup_tanya = false;
    closed.emit();
    co_return;
  }
  // Unequal totals can't be swapped, so the choice is between going on and closing. Going on keeps
  // both trays as they are.
  const int jawab = co_await InfoKartu::pilih(
        *t, tr("Penukaran Belum Pas"),
        trf("Uang yang dikasih (%s) dan diambil (%s) belum sama, jadi belum ada uang yang ditukar. Tutup panel?", PadaroState::rupiah(beri_), PadaroState::rupiah(ambil_)),
        "Lanjut atur", tr("Tutup", KONTEKS_TOMBOL));  // the button's sense, not a shop's closed sign
  if (!diri) co_return;
  _tutup_tanya = false;
  if (jawab == 1) closed.emit();
}

// bangun comes before any use of _kepala and _isi, and the drawer is prepared before its counts
// are shown. The pointers kept here belong to widgets owned by the tree, so they are not deleted
// by this class.
void ExchangePanel::_ready() {
  PadaroState::siapkan_kas();
  bangun(trf("Tuker Uang di %s", nama), 980, false, 0.45f);
  auto tutup = ShopUI::button("✕", ShopUI::MERAH, 18, {44, 40});
  tutup->set_name("Tutup");
  tutup->set_auto_translate(false);
  tutup->pressed.connect(*this, [this] { minta_tutup(); });
  _kepala->add_child(std::move(tutup));

  // Builds a row with one tappable piece for each entry of PECAHAN. aksi is the method a tap calls
  // with that piece's value, and simpan receives the widgets if their badges must be updated
  // later.
  const auto baris_uang = [this](const char* nama_baris, std::array<UangLembar*, N>* simpan, auto aksi) {
    auto baris = std::make_unique<HBoxContainer>(nama_baris);
    baris->add_theme_constant_override("separation", 6);
    for (size_t i = 0; i < N; ++i) {
      const int64_t p = PadaroState::PECAHAN[i];
      auto u = std::make_unique<UangLembar>(p);
      u->set_name("Uang" + std::to_string(p));
      u->set_custom_minimum_size(UKURAN_BARIS);
      u->pressed.connect(*this, [this, p, aksi] { (this->*aksi)(p); });
      UangLembar* ref = baris->add_child(std::move(u));
      if (simpan) (*simpan)[i] = ref;
    }
    _isi->add_child(std::move(baris));
  };

  _isi->add_child(ShopUI::label("1. Dompet kamu — tap uang yang mau dituker", 18, ShopUI::KAYU));
  baris_uang("Dompet", &_dompet, &ExchangePanel::beri);

  auto baki = std::make_unique<HBoxContainer>("Baki");
  baki->add_theme_constant_override("separation", 12);
  // Creates a hidden widget for each denomination up front, so _perbarui only toggles visibility
  // and badges. A tap on a tray piece calls aksi, which puts one such piece back.
  const auto buat_baki = [&](const std::string& judul, std::array<UangLembar*, N>& simpan, Label*& kosong,
                             void (ExchangePanel::*aksi)(int64_t)) {
    auto kotak = ShopUI::panel(Color(1, 1, 1), ShopUI::KAYU.lightened(0.3f), 12, 2, 8);
    kotak->set_size_flags_horizontal(Control::SIZE_EXPAND_FILL);
    auto v = std::make_unique<VBoxContainer>("Isi");
    v->add_theme_constant_override("separation", 4);
    v->add_child(ShopUI::label_tetap(judul, 16, ShopUI::KAYU));
    auto grid = std::make_unique<GridContainer>("Grid");
    grid->set_columns(5);
    grid->add_theme_constant_override("h_separation", 6);
    grid->add_theme_constant_override("v_separation", 6);
    for (size_t i = 0; i < N; ++i) {
      const int64_t p = PadaroState::PECAHAN[i];
      auto u = std::make_unique<UangLembar>(p);
      u->set_name("Baki" + std::to_string(p));
      u->set_custom_minimum_size(UKURAN_BAKI);
      u->set_visible(false);
      u->pressed.connect(*this, [this, p, aksi] { (this->*aksi)(p); });
      simpan[i] = grid->add_child(std::move(u));
    }
    v->add_child(std::move(grid));
    auto strip = ShopUI::label_tetap("—", 22, ABU);
    // The dash is as tall as a tray piece, so the tray keeps its height when the first piece
    // replaces it.
    strip->set_custom_minimum_size({0, UKURAN_BAKI.y});
    strip->set_vertical_alignment(VAlign::CENTER);
    kosong = v->add_child(std::move(strip));
    kotak->add_child(std::move(v));
    baki->add_child(std::move(kotak));
  };
  buat_baki(trf("Dikasih ke %s", nama), _baki_kasih, _kosong_kasih, &ExchangePanel::kembalikan_kasih);
  buat_baki(trf("Diambil dari %s", nama), _baki_ambil, _kosong_ambil, &ExchangePanel::kembalikan_ambil);
  _isi->add_child(std::move(baki));

  _isi->add_child(ShopUI::label_tetap(trf("2. Recehan %s — tap untuk ambil (bebas campur)", nama), 18, ShopUI::KAYU));
  // The villager's change is endless and needs no count, so no widgets are stored for this row.
  baris_uang("Recehan", nullptr, &ExchangePanel::ambil_dari);

  auto kaki = std::make_unique<HBoxContainer>("Kaki");
  kaki->add_theme_constant_override("separation", 10);
  auto kiri = std::make_unique<VBoxContainer>("Teks");
  kiri->set_size_flags_horizontal(Control::SIZE_EXPAND_FILL);
  _jumlah = kiri->add_child(ShopUI::label_tetap("", 18));
  auto status = ShopUI::label("Tekan tombol Tuker (hijau) supaya uang benar-benar ditukar.", 15, ABU);
  status->set_name("Status");
  status->set_autowrap_mode(AutowrapMode::WORD);
  _status = kiri->add_child(std::move(status));
  kaki->add_child(std::move(kiri));
  auto ulang_ = ShopUI::button("↺ Ulang", ShopUI::ORANYE, 20, {130, 52});
  ulang_->pressed.connect(*this, [this] { ulang(); });
  kaki->add_child(std::move(ulang_));
  auto tukar_ = ShopUI::button("Tuker", ShopUI::HIJAU, 20, {170, 52});
  tukar_->set_name("Tuker");
  tukar_->pressed.connect(*this, [this] { tukar(); });
  // _perbarui takes this pointer as the sign that the window is built, so it is set after the
  // other widgets that method uses.
  _tombol_tukar = kaki->add_child(std::move(tukar_));
  _isi->add_child(std::move(kaki));
  _perbarui();
}

// Index i means the same denomination in PECAHAN and in all three widget arrays.
void ExchangePanel::_perbarui() {
  if (!_tombol_tukar) return;  // not built yet
  for (size_t i = 0; i < N; ++i) {
    const int64_t p = PadaroState::PECAHAN[i];
    const int64_t s = sisa(p);
    // sisa can be negative after the drawer has shrunk, but the badge stops at 0.
    _dompet[i]->set_badge(std::max<int64_t>(s, 0));
    _dompet[i]->set_redup(s <= 0);
    const int64_t k = hitung(kasih, p), a = hitung(ambil, p);
    _baki_kasih[i]->set_visible(k > 0);
    _baki_kasih[i]->set_badge(k);
    _baki_ambil[i]->set_visible(a > 0);
    _baki_ambil[i]->set_badge(a);
  }
  _kosong_kasih->set_visible(kasih.empty());
  _kosong_ambil->set_visible(ambil.empty());
  const int64_t beri_ = total_kasih(), ambil_ = total_ambil();
  _jumlah->set_text(trf("Kasih %s  ·  Ambil %s", PadaroState::rupiah(beri_), PadaroState::rupiah(ambil_)));
  const bool bisa = beri_ > 0 && beri_ == ambil_;
  _tombol_tukar->set_disabled(!bisa);
  // The button names the missing amount while the taken total is short: 10000 given and 8000 taken
  // shows a shortfall of 2000. That text is already formatted, so automatic translation is
  // switched off for it and on again for the fixed label.
  if (bisa || beri_ == 0) {
    _tombol_tukar->set_auto_translate(true);
    _tombol_tukar->set_text("Tuker");
  } else {
    _tombol_tukar->set_auto_translate(false);
    _tombol_tukar->set_text(trf("Kurang %s", PadaroState::rupiah(beri_ - ambil_)));
  }
  pasang_nanti();
}

}  // namespace padaro
