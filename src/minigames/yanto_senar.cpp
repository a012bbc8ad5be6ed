/*
 * Runs a timing game in which a ring closes on one knot point after another. _wkt is the ring's
 * clock: it starts below zero for a short pause, and taps count from zero on. A tap near the
 * current point goes from _masukan to ketuk, which judges the ring, while _tiap_frame ties a loose
 * knot when the clock runs out. Both end in _ikat, which stores the result, moves _ke on and
 * restarts the clock, so _hasil holds one entry for each point before _ke.
 */
#include "minigames/yanto_senar.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/text_format.hpp"
#include "minigames/minigame_irama.hpp"
#include "widgets/mini_gfx.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr Color BAMBU{0.78f, 0.66f, 0.32f};
constexpr Color BAMBU_GELAP{0.5f, 0.4f, 0.16f};
constexpr Color ORANYE{0.98f, 0.6f, 0.2f};
constexpr Rect2 POTRET{746.0f, 136.0f, 60.0f, 60.0f};
}  // namespace

YantoSenar::YantoSenar() {
  setelan("jumlah_simpul", jumlah_simpul);
  setelan("durasi", durasi);
  setelan("toleransi", toleransi);
}

// Fewer than two knots would put every knot point on the same spot.
int YantoSenar::jumlah() const { return std::max(2, jumlah_simpul); }

double YantoSenar::radius() const { return MinigameIrama::radius_cincin(_wkt, R_AWAL, R_TENGAH, durasi, LEBIH); }

// The entries are 1 for strong and 0 for loose, so their sum is the number of strong knots.
int YantoSenar::kuat() const { return std::accumulate(_hasil.begin(), _hasil.end(), 0); }

void YantoSenar::_siapkan() {
  judul = "Sambung Senar";
  petunjuk =
      "Ketuk titik simpul saat lingkaran luar pas menempel lingkaran tengah. Terlalu cepat atau lambat = simpul "
      "longgar.";
  teks_hasil = {"", "Tersambung, tapi banyak simpul yang masih longgar.", "Bagus! Pancingnya bisa dipakai lagi.",
                "Sempurna! Simpul-simpulnya kuat seperti buatan ahlinya."};
  // The count comes from jumlah() rather than the setting, so n - 1 below is at least 1 and can't
  // divide by zero.
  const int n = jumlah();
  _titik.clear();
  for (int i = 0; i < n; ++i) {
    // The points run from x 114 to 746 whatever their number; six of them are 126.4 apart. The
    // sine bends the row by up to 50 around y 300.
    _titik.push_back({114.0f + float(i) * 632.0f / float(n - 1), 300.0f + 50.0f * std::sin(1.4f * float(i))});
  }
  _wkt = -MENUNGGU;
}

void YantoSenar::ketuk() {
  // Taps in the pause are dropped, so a hasty second tap doesn't spoil the next knot.
  if (_kunci || _ke >= jumlah() || _wkt < 0.0) return;
  // There is no second try: a tap outside the window ties this knot loose and moves on.
  _ikat(MinigameIrama::dalam_jendela(radius(), R_TENGAH, toleransi));
}

void YantoSenar::_ikat(bool erat) {
  // The point is read before _ke moves on, so the effects show at the knot just tied.
  const Vector2 p = _titik[size_t(_ke)];
  _hasil.push_back(erat ? 1 : 0);
  if (erat) {
    _pesan.tampilkan("Simpul kuat!", 0.7, true);
    _mood.nilai = 0.9;
    efek_percik(p, EMAS, 12);
    efek_teks(p - Vector2{0, 30}, "Kuat!", MinigameBantu::BAIK);
    Sfx::play(this, "coin", -6.0);
  } else {
    _pesan.tampilkan("Simpulnya longgar...", 0.7, false);
    _mood.nilai = -0.8;
    efek_teks(p - Vector2{0, 30}, "Longgar", ORANYE);
    Sfx::play(this, "tap", -6.0, 0.55);
  }
  ++_ke;
  // The clock goes back to the pause, which gives 0.6 s before the next ring appears.
  _wkt = -MENUNGGU;
  // With the default six knots, one loose knot still earns three stars, as five strong ones are
  // enough. _kunci is set first so that no tap or frame can tie another.
  if (_ke >= jumlah()) {
    _kunci = true;
    _akhiri(bintang_dari_kuat(kuat()));
  }
}

void YantoSenar::_masukan(const Control::Pointer& e) {
  // The test of _ke also guards the read of _titik in the next statement.
  if (selesai_main || _kunci || e.kind != Control::Pointer::PRESS || _ke >= jumlah()) return;
  // A tap more than 90 from the current point is ignored, not punished.
  if (e.position.distance_to(_titik[size_t(_ke)]) <= JANGKAU) ketuk();
}

void YantoSenar::_tiap_frame(double dt) {
  // The message and the mood go on after the last knot, so they run before the early return.
  _pesan.jalan(dt);
  _mood.jalan(dt);
  if (_kunci || _ke >= jumlah()) return;
  _wkt += dt;
  // A ring left alone lasts 1.2 * 1.5 = 1.8 s by default and then counts as a loose knot. With the
  // pause that makes 2.4 s a knot, so a round without taps still ends.
  if (_wkt > LEBIH * durasi) _ikat(false);
}

// --- Drawing ---------------------------------------------------------------------------------------

void YantoSenar::_gambar_statik(Canvas& c) {
  MiniGfx::kayu(c, AREA);
  c.draw_rect(AREA, Color(0.1f, 0.06f, 0.02f, 0.2f));
  // The glue pot, lower left.
  const Vector2 lem{80, 470};
  MiniGfx::bayangan(c, lem + Vector2{0, 24}, 30, 8);
  c.draw_rect(Rect2(lem.x - 26, lem.y - 20, 52, 44), Color(0.92f, 0.9f, 0.82f));
  c.draw_rect(Rect2(lem.x - 30, lem.y - 28, 60, 10), Color(0.35f, 0.55f, 0.75f));
  MiniGfx::teks(c, lem + Vector2{-26, 10}, "LEM", 52, 14, ShopUI::KAYU, HAlign::CENTER, false);
  // Three spare rings, lower right.
  for (int k = 0; k < 3; ++k) {
    c.draw_circle_outline({730.0f + 28.0f * float(k), 480}, 10, Color(0.82f, 0.84f, 0.88f), 3, true);
  }
}

void YantoSenar::_gambar_dinamis(Canvas& c) {
  const int n = jumlah();
  // The rod, thinner toward the tip.
  for (int i = 0; i + 1 < n; ++i) {
    const Vector2 a = _titik[size_t(i)], b = _titik[size_t(i + 1)];
    // Each segment is 0.8 thinner than the one before: with six knots the widths go from 13 to
    // 9.8. The floor of 3 matters only for rods with many more.
    const float w = std::max(3.0f, 13.0f - 0.8f * float(i));
    c.draw_line(a + Vector2{0, 3}, b + Vector2{0, 3}, Color(0, 0, 0, 0.25f), w, true);
    c.draw_line(a, b, BAMBU, w, true);
    const Vector2 m = (a + b) * 0.5f;
    const Vector2 arah = (b - a).normalized();
    // The direction turned by a right angle, used to draw marks across the rod however it slopes.
    const Vector2 tegak{-arah.y, arah.x};
    c.draw_line(m - tegak * (w * 0.6f), m + tegak * (w * 0.6f), BAMBU_GELAP, 2, true);
    // With six knots ruas_retak() is 5 / 2 - 1 = 1, the second segment, and its crack goes when
    // the second knot is tied, strong or loose.
    if (i == ruas_retak() && retak_tampil()) {
      const Vector2 r = a + (b - a) * 0.3f;
      c.draw_line(r - tegak * (w * 0.8f), r + arah * 6.0f, Color(0.2f, 0.12f, 0.05f), 2.5f, true);
      c.draw_line(r + arah * 6.0f, r + arah * 2.0f + tegak * (w * 0.8f), Color(0.2f, 0.12f, 0.05f), 2.5f, true);
    }
  }
  for (int i = 0; i < n; ++i) {
    const Vector2 p = _titik[size_t(i)];
    // Points below the size of _hasil are tied: a strong knot gets five slanted windings and a
    // green dot, a loose one two open loops.
    if (i < int(_hasil.size())) {
      if (_hasil[size_t(i)] == 1) {
        for (int k = -2; k <= 2; ++k) {
          c.draw_line(p + Vector2{float(k) * 4 - 3, -10}, p + Vector2{float(k) * 4 + 3, 10}, Canvas::WHITE, 2.5f, true);
        }
        c.draw_circle(p + Vector2{0, 18}, 4, MinigameBantu::BAIK);
      } else {
        c.draw_circle_outline(p + Vector2{-6, -4}, 9, ORANYE, 2, true);
        c.draw_circle_outline(p + Vector2{7, 5}, 8, ORANYE, 2, true);
      }
    } else {
      c.draw_circle_outline(p, 10, Color(1, 1, 1, 0.35f), 2, true);
    }
  }
  // The rings stay hidden during the pause, the same time in which ketuk ignores taps.
  if (!_kunci && _ke < n && _wkt >= 0.0) {
    const Vector2 p = _titik[size_t(_ke)];
    const double r = radius();
    // This is the very test ketuk makes, so the highlight shows exactly when a tap would tie a
    // strong knot.
    const bool pas = MinigameIrama::dalam_jendela(r, R_TENGAH, toleransi);
    if (pas) c.draw_circle(p, float(R_TENGAH + 8), Color(0.3f, 0.9f, 0.4f, 0.25f));
    c.draw_circle_outline(p, float(R_TENGAH), MinigameBantu::BAIK, 4, true);
    c.draw_circle_outline(p, float(r), pas ? Color(1.0f, 0.88f, 0.2f) : MinigameBantu::BURUK, 4, true);
  }
  // After the last knot _ke equals n, and the cap keeps the text from counting one too many.
  MiniGfx::teks(c, {44, 164}, trf("Simpul %d dari %d", std::min(_ke + 1, n), n), 260, 20,
                Canvas::WHITE, HAlign::LEFT);
  MiniGfx::teks(c, {44, 190}, trf("Kuat: %d", kuat()), 200, 18, MinigameBantu::BAIK,
                HAlign::LEFT, false);
  MiniGfx::potret(c, "assets/bustup/pak_yanto.png", POTRET, _t, float(_mood.nilai));
  _pesan.gambar(c, {AREA.position.x, 440}, AREA.size.x, 24);
}

}  // namespace padaro
