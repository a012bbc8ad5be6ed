/*
 * Runs a timing game in which a tap is judged by where a sweeping marker stands. _tiap_frame moves
 * _kursor back and forth between 0 and 1; when _masukan lets a press through, _pukul compares it
 * with _zona, a centre on the same scale. The outcome goes into _hit, _masuk, _miring and _salah,
 * which the drawing methods read without changing. _siapkan places the first zone and each good
 * blow the next one, until the last nail is in and the misses are turned into stars.
 */
#include "minigames/mei_paku.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/text_format.hpp"
#include "widgets/mini_gfx.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr float LANTAI_Y = 452.0f;
constexpr Color KAYU_PAPAN{0.78f, 0.56f, 0.32f};
constexpr Color KAYU_GELAP{0.5f, 0.32f, 0.16f};
constexpr Color BESI{0.62f, 0.64f, 0.68f};
constexpr Color BESI_GELAP{0.36f, 0.38f, 0.42f};
constexpr Color MERAH_PENANDA{0.88f, 0.2f, 0.2f};
// A blow exactly on the zone's edge is a good one, whatever the rounding of the sweep.
constexpr double TOLERANSI_TEPI = 1e-9;
}  // namespace

MeiPaku::MeiPaku() {
  setelan("lebar_zona", lebar_zona);
  setelan("kecepatan", kecepatan);
}

void MeiPaku::_siapkan() {
  judul = "Paku Kayu";
  petunjuk =
      "Mei lagi membuat meja pajangan untuk depan tokonya. Bantu paku papan mejanya! Ketuk layar "
      "saat penanda ada di zona hijau supaya palu kena lurus. Tiap paku butuh 3 pukulan.";
  teks_hasil = {"", "Mejanya jadi, walau ada paku yang sempat miring. Makasih ya!",
                "Kokoh! Meja ini bisa menahan banyak barang.",
                "Sempurna! Pakunya lurus semua, mejanya kokoh banget."};
  _kursor = 0.0;
  _arah = 1.0;
  _zona_baru();
}

// The whole zone always lies between 20 % and 80 % of the bar.
void MeiPaku::_zona_baru() {
  // _zona is the zone's centre, so half the width comes off at both ends. With the default width
  // of 0.32 the centre falls between 0.36 and 0.64; a width above 0.6 would put the lower bound
  // above the upper one.
  _zona = rng.randf_range(0.2 + lebar_zona / 2, 0.8 - lebar_zona / 2);
}

void MeiPaku::_masukan(const Control::Pointer& e) {
  if (e.kind != Control::Pointer::PRESS) return;
  // Once the last nail is in, _paku_ke equals JUMLAH_PAKU. _pukul uses it as an index into _masuk
  // and PAKU_X, so a later press must stop here.
  if (selesai_main || _paku_ke >= JUMLAH_PAKU) return;
  _pukul();
}

void MeiPaku::_pukul() {
  _palu_t = AYUNAN;
  // With the zone at 0.5 and a width of 0.32, a marker from 0.34 to 0.66 is a hit.
  if (std::abs(_kursor - _zona) <= lebar_zona / 2 + TOLERANSI_TEPI) {
    ++_hit;
    // Three blows give 1/3, 2/3 and exactly 1.0, so the last one meets the >= 1.0 test in
    // _gambar_paku.
    _masuk[size_t(_paku_ke)] = double(_hit) / PUKULAN;
    // One good blow takes out the whole lean, so the next nail starts upright too.
    _miring = 0.0;
    _pesan.tampilkan(_hit >= PUKULAN ? "Kencang!" : "DOK!", 0.5, true);
    Sfx::play(this, "tap", -4.0, 0.55 + 0.1 * _hit);
    efek_percik({PAKU_X[size_t(_paku_ke)], PAPAN.position.y - 10}, Color(1, 0.9f, 0.5f), 6);
    // The zone moves after a good blow while the marker sweeps on. After a miss it stays put, so
    // the same aim can be tried again.
    _zona_baru();
    if (_hit < PUKULAN) return;
    _hit = 0;
    ++_paku_ke;
    Sfx::play(this, "tuang_pas", -8.0);
    // _salah adds up over all five nails: 1 miss still gives 3 stars, 4 give 2 and 5 give 1.
    if (_paku_ke >= JUMLAH_PAKU) _akhiri(MinigameBantu::bintang_dari_salah(_salah));
    return;
  }
  ++_salah;
  // The nail leans to the side on which the marker missed. Misses past the zone's centre give
  // 0.28, 0.56 and then 0.6 radians, where the clamp holds it; a miss on the other side takes a
  // step back.
  _miring = std::clamp(_miring + (_kursor > _zona ? MIRING_LANGKAH : -MIRING_LANGKAH), -MIRING_MAKS,
                       MIRING_MAKS);
  _pesan.tampilkan("Meleset! Paku miring, coba lagi.", 0.9, false);
  Sfx::play(this, "tap", -6.0, 0.6);
}

void MeiPaku::_tiap_frame(double delta) {
  _palu_t = std::max(0.0, _palu_t - delta);
  _pesan.jalan(delta);
  // kecepatan is in bar lengths per second, so the default 0.95 crosses the bar in about 1.05
  // seconds at any frame rate.
  _kursor += _arah * kecepatan * delta;
  if (_kursor >= 1.0) {
    // The overshoot is dropped, so a long frame cannot carry the marker off the bar.
    _kursor = 1.0;
    _arah = -1.0;
  } else if (_kursor <= 0.0) {
    _kursor = 0.0;
    _arah = 1.0;
  }
}

// --- Drawing ---------------------------------------------------------------------------------------

void MeiPaku::_gambar_statik(Canvas& c) {
  MiniGfx::gradien(c, Rect2(AREA.position, {AREA.size.x, LANTAI_Y - AREA.position.y}),
                   Color(0.86f, 0.92f, 0.95f), Color(0.95f, 0.9f, 0.8f));
  c.draw_rect(Rect2(AREA.position.x, LANTAI_Y, AREA.size.x, AREA.end().y - LANTAI_Y), Color(0.8f, 0.7f, 0.55f));
  c.draw_line({AREA.position.x, LANTAI_Y}, {AREA.end().x, LANTAI_Y}, KAYU_GELAP, 3);
  MiniGfx::bayangan(c, {PAPAN.center().x, LANTAI_Y + 4}, PAPAN.size.x * 0.5f, 9);
  for (float x : {PAPAN.position.x + 40, PAPAN.end().x - 64}) {
    const Rect2 kaki(x, PAPAN.end().y, 24, LANTAI_Y - PAPAN.end().y);
    c.draw_rect(kaki, KAYU_GELAP);
    c.draw_rect(Rect2(kaki.position.x + 4, kaki.position.y, 6, kaki.size.y), Color(0.62f, 0.42f, 0.22f));
  }
  c.draw_rect(Rect2(PAPAN.position + Vector2{0, 4}, PAPAN.size), Color(0, 0, 0, 0.2f));
  c.draw_rect(PAPAN, KAYU_PAPAN);
  c.draw_rect(Rect2(PAPAN.position, {PAPAN.size.x, 6}), Color(0.88f, 0.68f, 0.44f));
  for (int i = 0; i < 5; ++i) {
    const float y = PAPAN.position.y + 14 + 9 * float(i);
    std::vector<Vector2> serat;
    // 35 points 20 pixels apart span the board's 680 pixels exactly.
    for (int k = 0; k <= 34; ++k) {
      const float x = PAPAN.position.x + 20 * float(k);
      serat.push_back({x, y + 2.0f * std::sin(0.05f * x + float(i) * 1.7f)});
    }
    c.draw_polyline(serat, Color(0.55f, 0.36f, 0.18f, 0.45f), 1.5f);
  }
  c.draw_rect(PAPAN, KAYU_GELAP, false, 2);
  MiniGfx::teks(c, {PAPAN.position.x, PAPAN.end().y + 34}, "Meja pajangan Mei", PAPAN.size.x, 18,
                ShopUI::TEKS, HAlign::CENTER, false);
}

void MeiPaku::_gambar_dinamis(Canvas& c) {
  for (int i = 0; i < JUMLAH_PAKU; ++i) _gambar_paku(c, i);

  MiniGfx::teks(c, {BAR.position.x, BAR.position.y - 10}, "Ketuk saat penanda di zona hijau!", BAR.size.x,
                16, ShopUI::TEKS, HAlign::CENTER, false);
  MiniGfx::kotak(c, BAR, Color(0.35f, 0.27f, 0.2f), 8, Color(0, 0, 0, 0), 3, false);
  // Bar shares become pixels: a width of 0.32 is 128, and a centre at 0.5 puts the left edge at
  // 230 + 200 - 64 = 366. Zone and marker must share this mapping, or the picture would disagree
  // with what _pukul judges.
  const float lebar = float(lebar_zona) * BAR.size.x;
  const float zx = BAR.position.x + float(_zona) * BAR.size.x - lebar / 2;
  c.draw_rect(Rect2(zx, BAR.position.y + 3, lebar, BAR.size.y - 6), ShopUI::HIJAU);
  const float kx = BAR.position.x + float(_kursor) * BAR.size.x;
  c.draw_rect(Rect2(kx - 3, BAR.position.y - 6, 6, BAR.size.y + 12), MERAH_PENANDA);

  const float bawah = 503.0f;
  // After the last nail _paku_ke + 1 would be 6, so the count is capped at 5.
  MiniGfx::teks(c, {AREA.position.x + 12, bawah},
                trf("Paku %d / %d", std::min(_paku_ke + 1, JUMLAH_PAKU), JUMLAH_PAKU),
                190, 18, ShopUI::TEKS, HAlign::LEFT, false);
  MiniGfx::teks(c, {BAR.end().x + 12, bawah}, trf("Meleset: %d", _salah),
                AREA.end().x - BAR.end().x - 24, 18, ShopUI::TEKS, HAlign::RIGHT, false);
  _pesan.gambar(c, {AREA.position.x, AREA.position.y + 48}, AREA.size.x, 32);
}

void MeiPaku::_gambar_paku(Canvas& c, int i) const {
  const bool sekarang = i == _paku_ke;
  const bool jadi = _masuk[size_t(i)] >= 1.0;
  const float miring = sekarang ? float(_miring) : 0.0f;
  // The part still standing out shrinks from 84 pixels to 56, 28 and 0.
  const float panjang = PANJANG_PAKU * float(1.0 - _masuk[size_t(i)]);
  const Vector2 dasar{PAKU_X[size_t(i)], PAPAN.position.y};
  // Unit vector along the nail: no lean points straight up, since y grows downward, and a positive
  // lean tips it to the right.
  const Vector2 arah{std::sin(miring), -std::cos(miring)};
  const Vector2 kepala = dasar + arah * panjang;
  const Color warna = jadi ? ShopUI::HIJAU : BESI;
  if (panjang > 0.5f) {
    c.draw_line(dasar, kepala, BESI_GELAP, 7);
    c.draw_line(dasar, kepala, warna, 4);
  }
  const Vector2 sisi{std::cos(miring), std::sin(miring)};
  const Vector2 tepi[4] = {kepala - sisi * 12, kepala + sisi * 12, kepala + sisi * 12 + arah * 6,
                           kepala - sisi * 12 + arah * 6};
  c.draw_colored_polygon(tepi, jadi ? ShopUI::HIJAU.darkened(0.2f) : BESI_GELAP);
  if (!sekarang) return;
  const float denyut = float(0.5 + 0.5 * std::sin(_t * 6.0));
  c.draw_circle_outline(kepala, 20 + 3 * denyut, Color(1, 0.86f, 0.25f, 0.6f + 0.4f * denyut), 3, true);
  if (_palu_t > 0.0) _gambar_palu(c, kepala);
}

// The hammer swings down from raised to striking over the swing's time.
void MeiPaku::_gambar_palu(Canvas& c, Vector2 kepala) const {
  // k falls from 1 to 0 with _palu_t, turning the hammer from 1.1 radians raised to level. The
  // pivot lies 10 above the nail's head and the hammer's face 10 below the pivot, so at k = 0 the
  // two meet.
  const float k = float(_palu_t / AYUNAN);
  const Vector2 poros = kepala + Vector2{110, -10};
  c.push_transform(Transform2D::from(poros, 1.1f * k, {1, 1}));
  c.draw_rect(Rect2(-110, -5, 104, 10), Color(0.6f, 0.4f, 0.2f));
  c.draw_rect(Rect2(-122, -20, 26, 30), BESI_GELAP);
  c.draw_rect(Rect2(-122, -20, 26, 7), BESI);
  c.pop_transform();
}

}  // namespace padaro
