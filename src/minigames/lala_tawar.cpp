/*
 * Runs a haggling round over a bar of prices. _barang_baru sets the asking price _minta, the limit
 * _batas and the seller's patience; _masukan moves the offer _tawar along the bar and calls tawar
 * on the button. tawar compares offer and limit, giving points or taking patience, and _lanjut
 * follows a deal or a lost item with the next item or the final stars. x_untuk and tawaran_di
 * convert between price and place on the bar. _siapkan must run first, as it fills the _urut that
 * _barang_baru reads.
 */
#include "minigames/lala_tawar.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/text_format.hpp"
#include "minigames/lala_barang.hpp"
#include "stall/padaro_state.hpp"
#include "widgets/mini_gfx.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr Color LANGIT_ATAS{0.96f, 0.93f, 0.84f};
constexpr Color LANGIT_BAWAH{0.9f, 0.84f, 0.7f};
constexpr Color BIRU{0.24f, 0.46f, 0.8f};
constexpr Color HIJAU_BAR{0.35f, 0.75f, 0.35f};
constexpr Color ORANYE_BAR{0.96f, 0.58f, 0.18f};
constexpr Color JANTUNG{0.88f, 0.2f, 0.28f};
constexpr Color JANTUNG_HABIS{0.7f, 0.68f, 0.66f};
constexpr Color TOMBOL_WARNA{0.86f, 0.45f, 0.15f};
constexpr float MEJA_Y = 432.0f;
constexpr Vector2 TEMPAT_BARANG{150.0f, 276.0f};
constexpr Rect2 BALASAN{556.0f, 172.0f, 150.0f, 112.0f};
constexpr Rect2 POTRET{716.0f, 172.0f, 110.0f, 110.0f};

void hati(Canvas& c, Vector2 p, float r, Color warna) {
  c.draw_circle(p + Vector2{-r * 0.5f, 0}, r * 0.55f, warna);
  c.draw_circle(p + Vector2{r * 0.5f, 0}, r * 0.55f, warna);
  const Vector2 bawah[3] = {p + Vector2{-r * 1.02f, r * 0.18f}, p + Vector2{r * 1.02f, r * 0.18f}, p + Vector2{0, r * 1.2f}};
  c.draw_colored_polygon(bawah, warna);
}
}  // namespace

LalaTawar::LalaTawar() {
  setelan("jumlah_barang", jumlah_barang);
  setelan("kesabaran_awal", kesabaran_awal);
}

void LalaTawar::_siapkan() {
  judul = "Tawar-Menawar";
  petunjuk =
      "Tahan & geser penawaranmu di bilah, lalu tekan TAWAR. Terlalu murah = ditolak dan penjual makin kesal. "
      "Cari harga paling murah yang masih diterima!";
  teks_hasil = {"", "Lumayan, tapi masih banyak yang bisa ditawar lebih murah.", "Bagus! Kamu penawar yang cerdik.",
                "Sempurna! Bu Lala bangga pada murid tawar-menawarnya."};
  _urut.resize(BARANG.size());
  std::iota(_urut.begin(), _urut.end(), 0);
  eng::shuffle(_urut, rng);
  _ke = 1;
  _poin = 0;
  _geser = false;
  _kunci = false;
  _pesan = {};
  _barang_baru();
}

void LalaTawar::_barang_baru() {
  // _ke counts from 1, so item 1 takes the first entry. The modulo starts the same shuffled order
  // over when jumlah_barang exceeds the list, so nothing repeats before the whole list has been
  // used.
  _jenis = _urut[size_t((_ke - 1) % int(_urut.size()))];
  _nama = BARANG[size_t(_jenis)].nama;
  _minta = 1000 * rng.randi_range(12, 71);
  // The limit is 62 to 78 % of the asking price before rounding: for 50000 it falls between 31000
  // and 39000. The opening offer below is half, 25000, and so starts under that range.
  _batas = bulat(double(_minta) * rng.randf_range(0.62, 0.78));
  _tawar = _minta / 2;
  _sabar = kesabaran_awal;
}

float LalaTawar::x_untuk(int64_t harga) const {
  // The inverse of tawaran_di apart from rounding. Without a positive range the knob goes to the
  // left end instead of dividing by zero.
  const double rentang = double(_minta) - _rendah();
  const double t = rentang > 0.0 ? (double(harga) - _rendah()) / rentang : 0.0;
  return BAR.position.x + BAR.size.x * float(t);
}

int64_t LalaTawar::tawaran_di(Vector2 p) const {
  // Clamped so that a drag past either end stays at that end's price. The result goes through
  // bulat and the knob is drawn from the stored price, so it follows the rounded steps, not the
  // pointer.
  const double t = std::clamp(double(p.x - BAR.position.x) / double(BAR.size.x), 0.0, 1.0);
  return bulat(_rendah() + (double(_minta) - _rendah()) * t);
}

// --- Input ---------------------------------------------------------------------------------------

void LalaTawar::_masukan(const Control::Pointer& e) {
  if (_kunci || selesai_main) return;
  if (e.kind == Control::Pointer::PRESS) {
    // Tested before the bar, whose grab area is widened on all sides, so the button wins if both
    // contain the point.
    if (TOMBOL.has_point(e.position)) {
      tawar();
      return;
    }
    const Rect2 pegangan(BAR.position.x - GRAB_X, BAR.position.y - GRAB_Y, BAR.size.x + 2 * GRAB_X,
                         BAR.size.y + 2 * GRAB_Y);
    if (!pegangan.has_point(e.position)) return;
    // Stays set until the release, so the pointer may leave the grab area and still move the
    // offer. The release itself keeps the last offer.
    _geser = true;
    _tawar = tawaran_di(e.position);
    return;
  }
  if (e.kind == Control::Pointer::RELEASE) {
    _geser = false;
    return;
  }
  if (_geser) _tawar = tawaran_di(e.position);
}

void LalaTawar::tawar() {
  if (_kunci || selesai_main) return;
  const Vector2 garis{x_untuk(_tawar), BAR.position.y - 10};
  if (_tawar < _batas) {
    --_sabar;
    // With a patience of 3, two refusals leave the item open and the third loses it without
    // points. _barang_baru does not clear the message, so it stays up over the next item.
    if (_sabar <= 0) {
      _pesan.tampilkan("Sudah! Tidak jadi, kamu terlalu pelit.", 1.5, false);
      Sfx::play(this, "tap", -2.0, 0.55);
      _lanjut();
      return;
    }
    const bool jauh = double(_tawar) < double(_batas) * NYARIS;
    _pesan.tampilkan(jauh ? "Kemurahan banget!" : "Hampir! Naikkan sedikit lagi.", 1.5, false);
    _mood.nilai = -1.0;
    Sfx::play(this, "tap", -3.0, 0.65);
    return;
  }
  // Two points for an offer from the limit up to DEKAT, as a share of the limit, above it, plus
  // one rupiah of slack. Anything higher still sells, for one point.
  if (double(_tawar) <= double(_batas) * (1.0 + DEKAT) + 1.0) {
    _poin += 2;
    _pesan.tampilkan("Deal! Harga yang sangat bagus.", 1.5, true);
    _mood.nilai = 1.0;
    efek_percik(garis, EMAS, 14);
    efek_teks(garis, "Deal!", MinigameBantu::BAIK);
  } else {
    _poin += 1;
    _pesan.tampilkan("Deal. Masih bisa lebih murah sebenarnya.", 1.5, true);
    _mood.nilai = 0.3;
  }
  Sfx::play(this, "uang_cash", -4.0);
  _lanjut();
}

void LalaTawar::_lanjut() {
  if (_ke >= jumlah_barang) {
    _kunci = true;
    _geser = false;
    // Fixed marks, not scaled to jumlah_barang: four best deals reach 8 for three stars, three
    // reach 6 for two, and fewer than 6 points give one.
    _akhiri(_poin >= 8 ? 3 : _poin >= 6 ? 2 : 1);
    return;
  }
  ++_ke;
  _barang_baru();
}

void LalaTawar::_tiap_frame(double delta) {
  _pesan.jalan(delta);
  _mood.jalan(delta);
}

// --- Drawing ---------------------------------------------------------------------------------------

void LalaTawar::_gambar_statik(Canvas& c) {
  MiniGfx::gradien(c, AREA, LANGIT_ATAS, LANGIT_BAWAH);
  MiniGfx::tenda(c, Rect2(AREA.position.x, AREA.position.y, AREA.size.x, 34), BIRU, Color(0.95f, 0.96f, 0.98f));
  MiniGfx::kayu(c, Rect2(AREA.position.x, MEJA_Y, AREA.size.x, AREA.end().y - MEJA_Y));
  // The bar's shading never changes: green at the cheap end to orange at the asking price.
  const Vector2 bar[4] = {BAR.position, {BAR.end().x, BAR.position.y}, BAR.end(), {BAR.position.x, BAR.end().y}};
  // Paired with bar corner by corner, clockwise from the top left, so a change to one order needs
  // the same change in the other.
  const Color warna[4] = {HIJAU_BAR, ORANYE_BAR, ORANYE_BAR, HIJAU_BAR};
  c.draw_rect(BAR.grown(3), Color(0.3f, 0.22f, 0.14f));
  c.draw_polygon(bar, warna);
}

void LalaTawar::_gambar_dinamis(Canvas& c) {
  const float kiri = AREA.position.x + 12;
  MiniGfx::teks(c, {kiri, 190}, trf("Barang %d dari %d", _ke, jumlah_barang), 240, 17,
                TINTA, HAlign::LEFT, false);
  MiniGfx::bayangan(c, TEMPAT_BARANG + Vector2{0, 56}, 56, 10);
  const Barang& b = BARANG[size_t(_jenis)];
  LalaBarang::gambar(c, b.gambar, TEMPAT_BARANG, 1.2f, b.label);
  MiniGfx::teks(c, {TEMPAT_BARANG.x - 110, 358}, _nama, 220, 17, TINTA, HAlign::CENTER, false);

  const float x = 276.0f;
  MiniGfx::teks(c, {x, 206}, trf("Harga yang diminta: %s", PadaroState::rupiah(_minta)),
                270, 16, WARNA_PETUNJUK, HAlign::LEFT, false);
  MiniGfx::teks(c, {x, 242}, trf("Tawaranmu: %s", PadaroState::rupiah(_tawar)), 270, 22,
                TINTA, HAlign::LEFT, false);
  MiniGfx::teks(c, {x, 276}, "Kesabaran penjual", 270, 15, WARNA_PETUNJUK, HAlign::LEFT, false);
  // At most ten hearts are drawn, and those from index _sabar on are shown as spent.
  for (int k = 0; k < kesabaran_awal && k < 10; ++k) {
    hati(c, {x + 14 + 30.0f * float(k), 294}, 11, k < _sabar ? JANTUNG : JANTUNG_HABIS);
  }

  MiniGfx::potret(c, "assets/bustup/bu_lala", POTRET, _t, float(_mood.nilai));
  if (_pesan.tampil()) {
    const Color warna = _pesan.baik ? MinigameBantu::BAIK : MinigameBantu::BURUK;
    MiniGfx::kotak(c, BALASAN, Canvas::WHITE, 12, warna, 3, false);
    c.draw_multiline_string(nullptr, BALASAN.position + Vector2{8, 26}, tr(_pesan.teks),
                            HAlign::CENTER, BALASAN.size.x - 16, 15, 5, warna.darkened(0.2f));
  }

  // The knob: a coin marked "Rp" at the offer's place, and the prices under the bar's ends.
  const Vector2 tombol{x_untuk(_tawar), BAR.center().y};
  c.draw_circle(tombol + Vector2{0, 3}, 20, Color(0, 0, 0, 0.3f));
  c.draw_circle(tombol, 20, Color(0.75f, 0.58f, 0.18f));
  c.draw_circle(tombol, 16, MiniGfx::WARNA_EMAS);
  c.draw_string(nullptr, tombol + Vector2{-20, 6}, "Rp", HAlign::CENTER, 40, 15, Color(0.5f, 0.36f, 0.1f));
  const std::string rendah = PadaroState::rupiah(int64_t(std::llround(_rendah())));
  c.draw_string(nullptr, {BAR.position.x - 60, BAR.end().y + 24}, rendah, HAlign::CENTER, 120, 14, TINTA);
  c.draw_string(nullptr, {BAR.end().x - 60, BAR.end().y + 24}, PadaroState::rupiah(_minta), HAlign::CENTER, 120, 14,
                TINTA);

  MiniGfx::tombol(c, TOMBOL, "TAWAR", TOMBOL_WARNA, 22, _geser);
  MiniGfx::teks(c, {kiri, AREA.end().y - 10}, trf("Poin: %d", _poin), 200, 18,
                ShopUI::KREM, HAlign::LEFT);
}

}  // namespace padaro
