/*
 * Dresses the game inherited from YantoJemuran as a yard with clothes lines. _siapkan replaces the
 * texts and portrait after the base has set itself up, _gambar_statik paints the house, fence and
 * ground, and _rak draws one line from the base's state. Nothing here changes that state: whether
 * a line is sheltered or wet is asked of the base at each drawing.
 */
#include "minigames/yani_jemuran.hpp"

#include <cmath>

#include "widgets/mini_gfx.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr float HALAMAN_Y = 440.0f;
}  // namespace

void YaniJemuran::_siapkan() {
  // Runs first, so that the texts set below are the ones that remain.
  YantoJemuran::_siapkan();
  judul = "Angkat Jemuran Bu Yani";
  petunjuk =
      "Hujan dadakan! Ketuk tali jemuran yang tertutup awan sebelum tetes pertama jatuh, supaya cuciannya diangkat ke "
      "bawah atap.";
  teks_hasil = {"", "Sebagian cucian basah, tapi masih ada yang selamat.", "Bagus! Hampir semua cucian selamat.",
                "Sempurna! Tidak ada cucian yang kehujanan."};
  potret_path = "assets/bustup/bu_yani";
  _teks_aman = "Selamat! Cuciannya aman.";
  _teks_basah = "Yah, cuciannya basah!";
}

void YaniJemuran::_gambar_statik(Canvas& c) {
  c.draw_rect(Rect2(AREA.position, {AREA.size.x, 170}), Color(0.9f, 0.84f, 0.72f));
  for (int k = 0; k < 5; ++k) {
    const Rect2 jendela(AREA.position.x + 50 + 160 * static_cast<float>(k), AREA.position.y + 40, 70, 80);
    MiniGfx::kotak(c, jendela, Color(0.55f, 0.7f, 0.8f), 4.0f, Color(0.45f, 0.3f, 0.18f), 4.0f, false);
  }
  const float pagar_y = AREA.position.y + 170;
  c.draw_rect(Rect2(AREA.position.x, pagar_y, AREA.size.x, HALAMAN_Y - pagar_y), Color(0.76f, 0.8f, 0.7f));
  for (float x = AREA.position.x + 8; x < AREA.end().x; x += 26) {
    c.draw_rect(Rect2(x, pagar_y, 14, 60), Color(0.62f, 0.45f, 0.28f));
  }
  c.draw_rect(Rect2(AREA.position.x, HALAMAN_Y, AREA.size.x, AREA.end().y - HALAMAN_Y), Color(0.72f, 0.7f, 0.66f));
  for (float x = AREA.position.x; x < AREA.end().x; x += 60) {
    c.draw_line({x, HALAMAN_Y}, {x, AREA.end().y}, Color(0.6f, 0.58f, 0.55f), 2.0f);
  }
  // Painted after the ground: the green discs reach from 18 above its edge to 6 below, covering
  // the seam.
  for (float x = AREA.position.x + 40; x < AREA.end().x; x += 180) {
    c.draw_circle({x, HALAMAN_Y - 6}, 12.0f, Color(0.35f, 0.6f, 0.3f));
  }
}

void YaniJemuran::_rak(Canvas& c, int i) {
  const bool tutup = terlindung(i) > 0;
  // A sheltered line hangs 60 lower, and everything below is placed from y, so the washing and
  // cover move with it.
  const float x = rak_x(i), y = RAK_Y + (tutup ? 60.0f : 0.0f);
  const Color tiang(0.5f, 0.5f, 0.52f);
  // The posts' height is worked out from y so that their feet stay at HALAMAN_Y when the line
  // drops.
  c.draw_rect(Rect2(x - 64, y - 6, 5, HALAMAN_Y - y + 6), tiang);
  c.draw_rect(Rect2(x + 59, y - 6, 5, HALAMAN_Y - y + 6), tiang);
  c.draw_line({x - 62, y}, {x + 62, y}, Color(0.95f, 0.95f, 0.95f), 2.0f);
  const bool basah = _tampak_basah(i);
  static constexpr Color WARNA[4] = {{0.9f, 0.45f, 0.55f}, {0.35f, 0.55f, 0.85f}, {0.95f, 0.8f, 0.3f},
                                     {0.45f, 0.75f, 0.6f}};
  for (int k = 0; k < 4; ++k) {
    const int jenis = (k + i) % 4;
    // The patterns below are tinted from w, so they darken along with wet cloth.
    const Color w = basah ? WARNA[jenis].darkened(0.4f) : WARNA[jenis];
    const Vector2 p(x - 45 + 30 * static_cast<float>(k), y);
    const Rect2 kain(p.x - 12, p.y + 2, 24, jenis == 1 ? 30.0f : 38.0f);
    c.draw_rect(kain, w);
    if (jenis == 0) {
      for (int d = 0; d < 3; ++d) c.draw_circle(kain.position + Vector2(7 + 5 * static_cast<float>(d), 12 + 9 * static_cast<float>(d)), 2.5f, w.lightened(0.5f));
    } else if (jenis == 1) {
      c.draw_rect(Rect2(p.x - 20, p.y + 2, 40, 8), w);
    } else if (jenis == 2) {
      for (int d = 0; d < 4; ++d) c.draw_rect(Rect2(kain.position.x, kain.position.y + 4 + 9 * static_cast<float>(d), 24, 3), w.darkened(0.25f));
    } else {
      c.draw_rect(Rect2(kain.position.x, kain.end().y - 6, 24, 4), w.lightened(0.4f));
    }
    c.draw_rect(Rect2(p.x - 2, p.y - 3, 4, 7), Color(0.6f, 0.4f, 0.25f));
    // Drops fall 14 pixels in 0.35 seconds and start over; all pieces drip in step.
    if (basah) c.draw_circle({p.x, kain.end().y + 6 + std::fmod(static_cast<float>(waktu_main()) * 40.0f, 14.0f)}, 2.0f, Color(0.7f, 0.85f, 1.0f));
  }
  // The cover spans 148, ten past the posts on each side, and ends 2 above their tops.
  if (tutup) MiniGfx::kotak(c, Rect2(x - 74, y - 30, 148, 22), Color(0.92f, 0.55f, 0.65f), 8.0f, Color(0, 0, 0, 0), 0.0f, false);
}

}  // namespace padaro
