/*
 * Serves a row of customers one after another and counts how many got exact change. _pembeli_baru
 * draws a purchase and a payment, tambah and ulang fill and empty the counter, and beri judges it
 * and moves on to the next customer. _terkumpul is always the sum of _isi, so both change
 * together. The last customer and the clock both end the game through _selesai, which sets _kunci
 * to stop input and countdown.
 */
#include "minigames/lala_kembalian.hpp"

#include <algorithm>
#include <string>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/text_format.hpp"
#include "stall/padaro_state.hpp"
#include "widgets/mini_gfx.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

// The top edge of the counter: the backdrop ends here, the wood begins here, and the customer
// stands on this line.
constexpr float MEJA_Y = 356.0f;
constexpr Vector2 UANG_BAYAR{290.0f, 262.0f};
constexpr Rect2 KASIR{452.0f, 196.0f, 268.0f, 108.0f};
constexpr Rect2 POTRET{734.0f, 192.0f, 92.0f, 112.0f};
constexpr Rect2 BAR_WAKTU{36.0f, 136.0f, 788.0f, 12.0f};
constexpr std::array<Color, 5> RAMBUT{Color(0.15f, 0.1f, 0.08f), Color(0.45f, 0.28f, 0.12f),
                                      Color(0.75f, 0.55f, 0.25f), Color(0.55f, 0.2f, 0.15f),
                                      Color(0.35f, 0.35f, 0.4f)};
constexpr Color KREM_TERANG{1.0f, 0.95f, 0.82f};

std::string rp(int64_t n) { return PadaroState::rupiah(n); }
}  // namespace

LalaKembalian::LalaKembalian() {
  setelan("jumlah_pembeli", jumlah_pembeli);
  setelan("waktu", waktu);
}

void LalaKembalian::_siapkan() {
  judul = "Kembalian Cepat";
  petunjuk =
      "Pembeli membayar dengan uang besar. Ketuk pecahan untuk mengumpulkan kembalian yang PAS, "
      "lalu tekan BERI. Salah ketuk? Tekan ULANG.";
  teks_hasil = {"", "Antrean beres, tapi banyak kembalian yang meleset.", "Bagus! Kebanyakan kembalianmu pas.",
                "Sempurna! Kembalian pas semua, Bu Lala terkesan."};
  // At least one customer is needed, since _pembeli_baru below sets one up in any case and the
  // display counts "1 dari" this number.
  jumlah_pembeli = std::max(jumlah_pembeli, 1);
  _sisa = waktu;
  _ke = 1;
  _pembeli_baru();
}

void LalaKembalian::_pembeli_baru() {
  // Gives 3,500 to 47,000 in steps of 500. As every payment is a multiple of 500 too, the change
  // can always be made up from the buttons, whose smallest piece is 500.
  _belanja = 500 * rng.randi_range(7, 94);
  // The smallest note strictly above the purchase, or now and then the next one up.
  size_t i = 0;
  while (i < BAYAR.size() && BAYAR[i] <= _belanja) ++i;
  // Roughly four times in ten the next larger note is taken: a purchase of 12,500 is paid with
  // 20,000 or with 50,000. A purchase of exactly 5,000 already starts at 10,000, so the change is
  // never zero.
  if (rng.randf() >= 0.6 && i + 1 < BAYAR.size()) ++i;
  _bayar = BAYAR[std::min(i, BAYAR.size() - 1)];
  // Whatever lay on the counter belonged to the previous customer and must not count towards this
  // one.
  ulang();
}

// There is no upper limit: the player may go over the amount, and the total then turns red until
// ULANG clears it.
void LalaKembalian::tambah(int64_t nilai) {
  _isi.push_back(nilai);
  _terkumpul += nilai;
  Sfx::play(this, "tap", -6.0, 1.1);
}

void LalaKembalian::ulang() {
  _isi.clear();
  _terkumpul = 0;
}

// Each customer gets one attempt. A wrong amount, too little or too much, or an empty counter adds
// to _meleset, and the queue moves on just as it does after exact change.
void LalaKembalian::beri() {
  if (_kunci) return;
  if (!_isi.empty() && _terkumpul == kembalian()) {
    ++_pas;
    _pesan.tampilkan("Pas! Terima kasih!", 1.0, true);
    _mood.nilai = 1.0;
    efek_percik(UANG_BAYAR, EMAS, 12);
    efek_teks(UANG_BAYAR - Vector2(0, 40), "Pas!", MinigameBantu::BAIK);
    Sfx::play(this, "uang_cash", -4.0);
  } else {
    ++_meleset;
    _pesan.tampilkan("Kembaliannya kurang pas...", 1.0, false);
    _mood.nilai = -1.0;
    efek_teks(UANG_BAYAR - Vector2(0, 40), "Hmm...", MinigameBantu::BURUK);
    Sfx::play(this, "tap", -2.0, 0.55);
  }
  // Checked before _ke is raised, so after the last customer the display stays at "5 dari 5" and
  // no further one is set up.
  if (_ke >= jumlah_pembeli) {
    _selesai();
    return;
  }
  ++_ke;
  _pembeli_baru();
}

// Customers not yet served when time runs out simply don't add to _pas: three exact ones by then
// give two stars. The lock is set before _akhiri so that neither a press nor the timer can get
// here again.
void LalaKembalian::_selesai() {
  _kunci = true;
  _akhiri(bintang_dari_pas(_pas));
}

void LalaKembalian::_masukan(const Control::Pointer& e) {
  if (e.kind != Control::Pointer::PRESS || _kunci || selesai_main) return;
  for (size_t i = 0; i < PECAHAN.size(); ++i) {
    if (tombol(static_cast<int>(i)).has_point(e.position)) {
      tambah(PECAHAN[i]);
      return;
    }
  }
  if (ULANG.has_point(e.position)) {
    ulang();
  } else if (BERI.has_point(e.position)) {
    beri();
  }
}

// The message and the mood go on after the lock, so the reaction to the last customer still plays
// out.
void LalaKembalian::_tiap_frame(double delta) {
  _pesan.jalan(delta);
  _mood.jalan(delta);
  if (_kunci) return;
  if (MinigameBantu::habis_waktu(_sisa, delta)) _selesai();
}

// --- Drawing ---------------------------------------------------------------------------------------

void LalaKembalian::_gambar_statik(Canvas& c) {
  MiniGfx::gradien(c, Rect2(AREA.position, {AREA.size.x, MEJA_Y - AREA.position.y}), Color(0.98f, 0.9f, 0.75f),
                   Color(0.93f, 0.8f, 0.6f));
  MiniGfx::tenda(c, Rect2(AREA.position.x, AREA.position.y + 22, AREA.size.x, 34), Color(0.86f, 0.3f, 0.25f),
                 KREM_TERANG);
  MiniGfx::kayu(c, Rect2(AREA.position.x, MEJA_Y, AREA.size.x, AREA.end().y - MEJA_Y));
  MiniGfx::kotak(c, KASIR, Color(0.2f, 0.24f, 0.22f), 10.0f, Color(0.1f, 0.12f, 0.1f), 3.0f, true);
}

void LalaKembalian::_gambar_pembeli(Canvas& c) const {
  const Vector2 kaki{120.0f, MEJA_Y};
  // Hair and shirt are worked out from _ke, not drawn at random, so the customer looks the same in
  // every frame. Hair repeats after five customers, while the shirt blend takes 0.5, 1 and 0 in
  // turn.
  const Color rambut = RAMBUT[static_cast<size_t>(_ke - 1) % RAMBUT.size()];
  const Color baju = Color(0.3f, 0.5f, 0.7f).lerp(Color(0.6f, 0.35f, 0.5f), float(_ke % 3) / 2.0f);
  MiniGfx::kotak(c, Rect2(kaki.x - 38, kaki.y - 96, 76, 96), baju, 22.0f, baju.darkened(0.35f), 2.0f, false);
  c.draw_circle(kaki + Vector2(0, -128), 32.0f, Color(0.93f, 0.76f, 0.6f));
  // The order makes the hairline: the hair covers the top of the head, and the smaller, lower face
  // circle then covers the hair's lower part.
  c.draw_circle(kaki + Vector2(0, -140), 30.0f, rambut);
  c.draw_circle(kaki + Vector2(0, -122), 26.0f, Color(0.93f, 0.76f, 0.6f));
  c.draw_circle(kaki + Vector2(-9, -124), 3.0f, Color(0.15f, 0.1f, 0.08f));
  c.draw_circle(kaki + Vector2(9, -124), 3.0f, Color(0.15f, 0.1f, 0.08f));
}

void LalaKembalian::_gambar_dinamis(Canvas& c) {
  MinigameBantu::gambar_bar_waktu(c, BAR_WAKTU, waktu > 0 ? _sisa / waktu : 0.0);
  _pesan.gambar(c, {AREA.position.x, AREA.position.y + 56}, AREA.size.x, 22);
  _gambar_pembeli(c);
  MiniGfx::uang(c, UANG_BAYAR, _bayar, 1.6f);
  MiniGfx::potret(c, "assets/bustup/bu_lala", POTRET, _t, static_cast<float>(_mood.nilai));

  const float kx = KASIR.position.x + 12;
  MiniGfx::teks(c, {kx, KASIR.position.y + 28}, trf("Belanja %s", rp(_belanja)),
                KASIR.size.x - 24, 16, Color(0.7f, 0.95f, 0.7f), HAlign::LEFT, false);
  MiniGfx::teks(c, {kx, KASIR.position.y + 54}, trf("Bayar %s", rp(_bayar)),
                KASIR.size.x - 24, 16, Color(0.7f, 0.95f, 0.7f), HAlign::LEFT, false);
  MiniGfx::teks(c, {kx, KASIR.position.y + 86}, trf("Kembalian: %s", rp(kembalian())),
                KASIR.size.x - 24, 18, ShopUI::KUNING, HAlign::LEFT, false);

  // The change counted so far, on the counter.
  const size_t tampak = std::min(_isi.size(), static_cast<size_t>(TAMPAK_MAKS));
  // Thirteen pieces 30 apart reach from x = 360 to 720. Later ones aren't drawn, but the total
  // below still includes them.
  for (size_t i = 0; i < tampak; ++i) {
    MiniGfx::uang(c, {360.0f + 30.0f * static_cast<float>(i), 326.0f}, _isi[i], 0.7f, false);
  }
  // The colour shows the state before BERI is pressed: one for exact, one for too much, and cream
  // while money is still missing.
  const Color warna = _terkumpul == kembalian() ? MinigameBantu::BAIK
                      : _terkumpul > kembalian() ? MinigameBantu::BURUK
                                                 : KREM_TERANG;
  MiniGfx::teks(c, {340.0f, 372.0f}, trf("Terkumpul: %s", rp(_terkumpul)), 420, 17, warna,
                HAlign::LEFT);

  for (size_t i = 0; i < PECAHAN.size(); ++i) {
    // The same rectangles as in _masukan, so what is drawn and what reacts can't drift apart.
    const Rect2 r = tombol(static_cast<int>(i));
    MiniGfx::kotak(c, r, Color(0.98f, 0.94f, 0.84f), 10.0f, ShopUI::KAYU, 2.0f, true);
    MiniGfx::uang(c, r.center(), PECAHAN[i], MiniGfx::is_koin(PECAHAN[i]) ? 1.0f : 1.2f);
  }
  MiniGfx::tombol(c, ULANG, "ULANG", ShopUI::ORANYE, 20);
  MiniGfx::tombol(c, BERI, "BERI", ShopUI::HIJAU, 20);

  const float bawah = 512.0f;
  MiniGfx::teks(c, {AREA.position.x + 12, bawah}, trf("Pembeli %d dari %d", _ke, jumlah_pembeli),
                240, 17, KREM_TERANG, HAlign::LEFT);
  MiniGfx::teks(c, {AREA.end().x - 252, bawah}, trf("Pas: %d  Meleset: %d", _pas, _meleset),
                240, 17, KREM_TERANG, HAlign::RIGHT);
}

}  // namespace padaro
