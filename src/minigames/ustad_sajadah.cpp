/*
 * Runs a swapping puzzle on two lists of colour indices, one the goal and one the player's to
 * rearrange. _siapkan starts the clock and the first row; after that a press goes through _masukan
 * to ketuk, which swaps two entries and compares the lists. A match deals the next row or ends the
 * game. The clock and the swap count carry on from row to row, and _kunci, set by the last match
 * or by the timeout, shuts both paths so that one result is reported.
 */
#include "minigames/ustad_sajadah.hpp"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/text_format.hpp"
#include "minigames/ingat_cocok.hpp"
#include "minigames/minigame_bantu.hpp"
#include "widgets/mini_gfx.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr std::array<Color, 6> WARNA{Color(0.75f, 0.2f, 0.25f), Color(0.2f, 0.55f, 0.4f), Color(0.2f, 0.4f, 0.75f),
                                     Color(0.9f, 0.7f, 0.2f),   Color(0.55f, 0.3f, 0.65f), Color(0.2f, 0.65f, 0.7f)};
constexpr float CONTOH_Y = 200.0f;
constexpr Vector2 KECIL{44.0f, 50.0f};
constexpr float BARIS_Y = 304.0f;
// Lifts the chosen mat from 304 to 290, which is ATAS_KETUK, so the tap box from 290 to 430 holds
// a mat both at rest and raised.
constexpr float ANGKAT = 14.0f;
constexpr Rect2 BAR{200.0f, 478.0f, 460.0f, 14.0f};
}  // namespace

UstadSajadah::UstadSajadah() {
  setelan("jumlah_saf", jumlah_saf);
  setelan("waktu", waktu);
}

void UstadSajadah::_siapkan() {
  judul = "Rapikan Sajadah";
  petunjuk =
      "Susun sajadah di bawah supaya urutan warnanya sama dengan contoh di atas. Ketuk satu sajadah, lalu ketuk "
      "sajadah lain untuk menukar.";
  teks_hasil = {"", "Lumayan, saf-nya sudah lurus walau agak lama.", "Bagus! Saf masjid sudah rapi.",
                "Sempurna! Rapi dan lurus seperti penggaris."};
  // With no row at all the heading would read "Saf 1 dari 0".
  jumlah_saf = std::max(jumlah_saf, 1);
  _sisa = waktu;
  _saf = 1;
  _tukar = 0;
  _saf_baru();
}

void UstadSajadah::_saf_baru() {
  // Five mats in the first row, six after it. Six is also the number of colours, so a longer row
  // would run past the end of semua.
  _jml = _saf == 1 ? 5 : 6;
  std::vector<int> semua(WARNA.size());
  std::iota(semua.begin(), semua.end(), 0);
  shuffle(semua);
  // The front part of a permutation holds no colour twice, so exactly one order of the lower row
  // matches.
  _contoh.assign(semua.begin(), semua.begin() + _jml);
  _baris = _contoh;
  IngatCocok::kocok_beda(_baris, _contoh, global_rng());
  _pilih = -1;
}

void UstadSajadah::ketuk(int i) {
  if (_kunci || selesai_main || i < 0 || i >= int(_baris.size())) return;
  if (_pilih < 0) {
    _pilih = i;
    Sfx::play(this, "tap", -6.0, 1.2);
    return;
  }
  if (_pilih == i) {
    _pilih = -1;
    return;
  }
  std::swap(_baris[size_t(_pilih)], _baris[size_t(i)]);
  _pilih = -1;
  // Counted over the whole game, not per row. A row of n different mats needs at most n - 1 swaps,
  // so the default three rows take at most 4 + 5 + 5 = 14, the limit for three stars.
  ++_tukar;
  Sfx::play(this, "tap", -6.0, 0.9);
  if (_baris != _contoh) return;
  Sfx::play(this, "coin", -6.0);
  if (_saf >= jumlah_saf) {
    _kunci = true;
    _akhiri(bintang_dari_tukar(_tukar));
    return;
  }
  _pesan_t = 1.0;
  // Must come before _saf_baru, which takes the row's length from _saf.
  ++_saf;
  _saf_baru();
}

void UstadSajadah::_masukan(const Control::Pointer& e) {
  if (e.kind != Control::Pointer::PRESS || _kunci || selesai_main) return;
  for (int i = 0; i < int(_baris.size()); ++i) {
    if (kotak_ketuk(i, int(_baris.size())).has_point(e.position)) {
      ketuk(i);
      return;
    }
  }
}

void UstadSajadah::_tiap_frame(double delta) {
  _pesan_t = std::max(0.0, _pesan_t - delta);
  // Once the game is locked the clock stands still, so a finished game cannot time out and report
  // a second result.
  if (_kunci) return;
  _sisa -= delta;
  if (_sisa <= 0.0) {
    _sisa = 0.0;
    _kunci = true;
    _akhiri(1);
  }
}

// --- Drawing ---------------------------------------------------------------------------------------

void UstadSajadah::_gambar_statik(Canvas& c) {
  MiniGfx::gradien(c, AREA, Color(0.96f, 0.94f, 0.88f), Color(0.9f, 0.87f, 0.8f));
  c.draw_rect(Rect2(AREA.position.x + 20, 264, AREA.size.x - 40, 2), Color(0.8f, 0.76f, 0.68f));
}

void UstadSajadah::_gambar_sajadah(Canvas& c, const Rect2& r, int warna) {
  const Color w = WARNA[size_t(warna)];
  const Color muda = w.lightened(0.35f);
  c.draw_rect(r, w);
  // The border grows with the mat: 7.56 for a width of 108, 3.08 for the small model's 44. The
  // floor of 3 takes hold below a width of about 43.
  const float tepi = std::max(3.0f, r.size.x * 0.07f);
  const Rect2 dalam = r.grown(-tepi);
  c.draw_rect(Rect2(dalam.position, {dalam.size.x, 2}), muda);
  c.draw_rect(Rect2(dalam.position.x, dalam.end().y - 2, dalam.size.x, 2), muda);
  c.draw_rect(Rect2(dalam.position, {2, dalam.size.y}), muda);
  c.draw_rect(Rect2(dalam.end().x - 2, dalam.position.y, 2, dalam.size.y), muda);
  // The arch pointing to the qibla.
  const Vector2 m = r.center();
  const float s = r.size.x * 0.28f;
  const Vector2 segitiga[3] = {{m.x, m.y - s * 1.2f}, {m.x - s, m.y + s * 0.8f}, {m.x + s, m.y + s * 0.8f}};
  c.draw_colored_polygon(segitiga, muda);
}

void UstadSajadah::_gambar_dinamis(Canvas& c) {
  MiniGfx::teks(c, {AREA.position.x, 156}, trf("Saf %d dari %d", _saf, jumlah_saf),
                AREA.size.x, 20, ShopUI::KAYU, HAlign::CENTER, false);
  // The last mat has no gap after it, hence the 6 taken off: five mats span 5 * 50 - 6 = 244.
  const float lebar_contoh = float(_contoh.size()) * (KECIL.x + 6.0f) - 6.0f;
  const float x0 = AREA.position.x + (AREA.size.x - lebar_contoh) * 0.5f;
  MiniGfx::teks(c, {x0 - 110, CONTOH_Y + 30}, "Contoh:", 100, 16, ShopUI::TEKS, HAlign::RIGHT, false);
  for (size_t i = 0; i < _contoh.size(); ++i) {
    _gambar_sajadah(c, Rect2(x0 + (KECIL.x + 6.0f) * float(i), CONTOH_Y, KECIL.x, KECIL.y), _contoh[i]);
  }
  MiniGfx::teks(c, {AREA.position.x + 14, 284}, "Susun di sini:", 200, 16, ShopUI::TEKS, HAlign::LEFT, false);
  const int n = int(_baris.size());
  for (int i = 0; i < n; ++i) {
    Rect2 r(kiri(i, n), BARIS_Y, LEBAR, TINGGI);
    if (i == _pilih) r.position.y -= ANGKAT;
    _gambar_sajadah(c, r, _baris[size_t(i)]);
    if (i == _pilih) MiniGfx::kotak(c, r.grown(3), Color(0, 0, 0, 0), 4.0f, Color(1, 1, 1), 3.0f, false);
  }
  if (_pesan_t > 0.0) {
    MiniGfx::teks(c, {AREA.position.x, 456}, "Rapi! Saf berikutnya.", AREA.size.x, 18, MinigameBantu::BAIK,
                  HAlign::CENTER, false);
  }
  MiniGfx::teks(c, {AREA.position.x + 14, 492}, trf("Tukar: %d", _tukar), 150, 17,
                ShopUI::TEKS, HAlign::LEFT, false);
  // A time setting of zero would divide by zero here, so the bar is then drawn empty.
  MinigameBantu::gambar_bar_waktu(c, BAR, waktu > 0.0 ? _sisa / waktu : 0.0);
}

}  // namespace padaro
