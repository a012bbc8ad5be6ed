/*
 * Runs a colour-matching quiz in rounds, each with one fitting ribbon among four cards.
 * _ronde_baru builds and shuffles the cards for the dress that _ronde selects, and pilih judges a
 * pressed card. A wrong card goes grey and adds to _salah; the right one sets _lunas, which closes
 * the cards and starts the pause. _tiap_frame counts that pause down, then opens the next round or
 * ends the game with stars from _salah. Drawing reads this same state and changes none of it.
 */
#include "minigames/laras_padu.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/text_format.hpp"
#include "widgets/mini_gfx.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr float LANTAI_Y = 470.0f;
// The dress's waist; the mannequin's other parts are offsets from this point, and the sparks for a
// right pick burst here.
constexpr Vector2 MANEKIN{220.0f, 350.0f};
constexpr Rect2 POTRET{334.0f, 200.0f, 92.0f, 112.0f};
constexpr Color ABU{0.72f, 0.72f, 0.7f};
constexpr Color KULIT_MANEKIN{0.93f, 0.86f, 0.76f};

// A bow: two loops and a knot, with its tails.
void pita(Canvas& c, Vector2 p, float s, Color warna) {
  const Color gelap = warna.darkened(0.25f);
  const Vector2 kiri[3] = {p, p + Vector2(-34, -20) * s, p + Vector2(-34, 20) * s};
  const Vector2 kanan[3] = {p, p + Vector2(34, -20) * s, p + Vector2(34, 20) * s};
  const Vector2 ekor_kiri[3] = {p, p + Vector2(-20, 36) * s, p + Vector2(-8, 38) * s};
  const Vector2 ekor_kanan[3] = {p, p + Vector2(20, 36) * s, p + Vector2(8, 38) * s};
  // Tails go first so the loops cover their tops, and the knot comes last to hide the point where
  // all four triangles meet.
  c.draw_colored_polygon(ekor_kiri, gelap);
  c.draw_colored_polygon(ekor_kanan, gelap);
  c.draw_colored_polygon(kiri, warna);
  c.draw_colored_polygon(kanan, warna);
  c.draw_circle(p, 8.0f * s, gelap);
}
}  // namespace

LarasPadu::LarasPadu() { setelan("jumlah_ronde", jumlah_ronde); }

void LarasPadu::_siapkan() {
  judul = "Padu Padan";
  petunjuk =
      "Pilih pita yang paling SERASI untuk baju manekin: warna senada, berlawanan yang manis, atau netral. "
      "Pita yang tidak serasi boleh dicoba lagi.";
  teks_hasil = {"", "Selesai juga, walau Laras agak pusing melihat warna-warni itu.",
                "Bagus! Matamu cukup jeli soal warna.", "Sempurna! Laras kagum dengan seleramu."};
  jumlah_ronde = std::max(jumlah_ronde, 1);
  _ronde = 0;
  _ronde_baru();
}

void LarasPadu::_ronde_baru() {
  _lunas = false;
  const Baju& b = baju(_ronde);
  Opsi serasi{.c = NETRAL, .ok = true};
  // Adding the round only shifts the draw, so each of the three kinds of match can come up in any
  // round.
  switch ((_ronde + static_cast<int>(rng.randi() % 3)) % 3) {
    case 0: serasi.c = Color::from_hsv(b.h + 0.04f, b.s * 0.9f, 0.98f); break;
    // Half a turn round the hue circle is the opposite colour. The sum is passed on unwrapped: the
    // first dress gives 0.92 + 0.5 = 1.42, so from_hsv has to accept hues outside 0 to 1.
    case 1: serasi.c = Color::from_hsv(b.h + 0.5f, b.s * 0.8f, 0.9f); break;
    default: serasi.c = NETRAL; break;
  }
  // The clashing hues sit 0.2, 0.33 and 0.27 of a turn from the dress, well away from both the
  // close shade at 0.04 and the opposite at 0.5.
  _opsi = {serasi, Opsi{.c = Color::from_hsv(b.h + 0.2f, 0.75f, 0.95f)},
           Opsi{.c = Color::from_hsv(b.h + 0.33f, 0.8f, 0.9f)}, Opsi{.c = Color::from_hsv(b.h - 0.27f, 0.8f, 0.95f)}};
  // A Fisher-Yates shuffle: slot 3 swaps with one of 0 to 3, then slot 2 with one of 0 to 2, then
  // slot 1. Without it the right ribbon would stay on the first card.
  for (uint32_t i = 3; i >= 1; --i) std::swap(_opsi[i], _opsi[rng.randi() % (i + 1)]);
}

void LarasPadu::pilih(int i) {
  // The range test must come before _opsi is indexed. Refusing picks while _lunas is set keeps a
  // second press from restarting the pause or counting as a mistake.
  if (_kunci || _lunas || i < 0 || i > 3 || _opsi[size_t(i)].abu) return;
  const Vector2 tengah = kartu(i).center();
  if (_opsi[size_t(i)].ok) {
    _lunas = true;
    _pita = _opsi[size_t(i)].c;
    _mood.nilai = 0.9;
    _pesan.tampilkan("Cocok sekali! Cantik.", 1.0, true);
    efek_teks(tengah, "Serasi!", MinigameBantu::BAIK);
    efek_percik(MANEKIN, EMAS, 16);
    Sfx::play(this, "coin", -6.0);
    _jeda = JEDA;
    return;
  }
  // Mistakes add up over the whole game. Greyed cards are refused, so one round costs at most
  // three.
  ++_salah;
  _opsi[size_t(i)].abu = true;
  _mood.nilai = -0.6;
  _pesan.tampilkan("Hmm, warnanya bentrok...", 1.0, false);
  efek_teks(tengah, "Bentrok!", MinigameBantu::BURUK);
  Sfx::play(this, "tap", -2.0, 0.6);
}

void LarasPadu::_masukan(const Control::Pointer& e) {
  if (e.kind != Control::Pointer::PRESS || _kunci || selesai_main) return;
  // Cards are 170 by 130 px on a 190 by 150 px grid, so they never overlap, and a press in the 20
  // px gaps picks nothing.
  for (int i = 0; i < 4; ++i) {
    if (kartu(i).has_point(e.position)) {
      pilih(i);
      return;
    }
  }
}

void LarasPadu::_tiap_frame(double delta) {
  _pesan.jalan(delta);
  _mood.jalan(delta);
  if (!_lunas || _kunci) return;
  _jeda -= delta;
  if (_jeda > 0) return;
  if (_ronde + 1 >= jumlah_ronde) {
    // _lunas stays set after the last round, so the dress keeps its bow; this lock is what stops
    // _akhiri from being called again on the next frame.
    _kunci = true;
    _akhiri(bintang_dari_salah(_salah));
    return;
  }
  ++_ronde;
  _ronde_baru();
}

// --- Drawing ---------------------------------------------------------------------------------------

void LarasPadu::_gambar_statik(Canvas& c) {
  c.draw_rect(Rect2(AREA.position, {AREA.size.x, LANTAI_Y - AREA.position.y}), Color(0.98f, 0.88f, 0.9f));
  for (float x = AREA.position.x + 20; x < AREA.end().x; x += 48) {
    c.draw_rect(Rect2(x, AREA.position.y, 18, LANTAI_Y - AREA.position.y), Color(0.96f, 0.82f, 0.86f));
  }
  MiniGfx::kayu(c, Rect2(AREA.position.x, LANTAI_Y, AREA.size.x, AREA.end().y - LANTAI_Y));
  const Rect2 papan(AREA.position.x + 250, AREA.position.y + 8, 312, 40);
  MiniGfx::kotak(c, papan, Color(0.55f, 0.25f, 0.4f), 10.0f, Color(0.95f, 0.8f, 0.4f), 3.0f, true);
  MiniGfx::teks(c, {papan.position.x, papan.position.y + 29}, "BUTIK CANTIKA", papan.size.x, 22, Color(1, 0.95f, 0.85f));
}

void LarasPadu::_gambar_dinamis(Canvas& c) {
  // baju wraps round its list, so with six rounds the fifth and sixth show the first two dresses
  // again.
  const Baju& b = baju(_ronde);
  const Color warna_baju = Color::from_hsv(b.h, b.s, b.v);
  // The mannequin on its stand, in the round's dress.
  c.draw_rect(Rect2(MANEKIN.x - 4, MANEKIN.y + 60, 8, LANTAI_Y - MANEKIN.y - 70), Color(0.4f, 0.3f, 0.25f));
  c.draw_rect(Rect2(MANEKIN.x - 40, LANTAI_Y - 14, 80, 10), Color(0.4f, 0.3f, 0.25f));
  c.draw_circle(MANEKIN - Vector2(0, 112), 26.0f, KULIT_MANEKIN);
  c.draw_rect(Rect2(MANEKIN.x - 8, MANEKIN.y - 90, 16, 22), KULIT_MANEKIN);
  const Vector2 gaun[6] = {MANEKIN + Vector2(-44, -70), MANEKIN + Vector2(44, -70), MANEKIN + Vector2(30, 0),
                           MANEKIN + Vector2(70, 70),   MANEKIN + Vector2(-70, 70), MANEKIN + Vector2(-30, 0)};
  c.draw_colored_polygon(gaun, warna_baju);
  if (_lunas) pita(c, MANEKIN + Vector2(0, -52), 0.7f, _pita);

  MiniGfx::teks(c, {AREA.position.x + 20, AREA.position.y + 34}, b.tema, 280, 18, ShopUI::TEKS, HAlign::LEFT, false);
  MiniGfx::teks(c, {AREA.position.x + 20, AREA.position.y + 58},
                trf("Ronde %d dari %d", std::min(_ronde + 1, jumlah_ronde), jumlah_ronde), 280,
                16, ShopUI::KAYU, HAlign::LEFT, false);
  MiniGfx::potret(c, "assets/bustup/laras", POTRET, _t, static_cast<float>(_mood.nilai));

  for (int i = 0; i < 4; ++i) {
    const Opsi& o = _opsi[size_t(i)];
    const Rect2 r = kartu(i);
    const bool dipilih = _lunas && o.ok;
    MiniGfx::kotak(c, r, o.abu ? Color(0.85f, 0.85f, 0.83f) : Color(1, 0.98f, 0.95f), 14.0f,
                   dipilih ? MinigameBantu::BAIK : ShopUI::KAYU.lightened(0.3f), dipilih ? 6.0f : 2.0f, true);
    // The bow reaches 20 px above its knot and 38 px below, so lifting it 8 px centres it on the
    // card.
    pita(c, r.center() - Vector2(0, 8), 1.0f, o.abu ? ABU : o.c);
  }
  MiniGfx::teks(c, {AREA.position.x + 20, 508.0f}, trf("Salah: %d", _salah), 240, 17,
                Color(1.0f, 0.95f, 0.82f), HAlign::LEFT);
  _pesan.gambar(c, {AREA.position.x + 20, LANTAI_Y - 6}, 380, 18);
}

}  // namespace padaro
