/*
 * Runs a round in which a net has to stay over a towel drifting down a river until enough covered
 * time has built up. Pointer events move the net through geser_ke, while _tiap_frame moves the
 * towel, adds progress and ends the round; either one calls _tabrak when the net is on a rock.
 * They share _kebal: while it is above zero the net can't be dragged, progress stands still and
 * rocks aren't tested. _kunci is set just before _akhiri, which keeps the result from being
 * reported twice. The drawing methods only read this state.
 */
#include "minigames/yanto_handuk.hpp"

#include <algorithm>
#include <cmath>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/text_format.hpp"
#include "minigames/jejak_setir.hpp"
#include "widgets/mini_gfx.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr Color LANGIT_ATAS{0.74f, 0.88f, 0.96f};
constexpr Color LANGIT_BAWAH{0.88f, 0.94f, 0.9f};
constexpr Color AIR_ATAS{0.25f, 0.52f, 0.78f};
constexpr Color AIR_BAWAH{0.1f, 0.28f, 0.5f};
constexpr Color BATU_WARNA{0.5f, 0.48f, 0.46f};
constexpr Rect2 BAR_MAJU{150.0f, 144.0f, 420.0f, 30.0f};
constexpr Rect2 POTRET{730.0f, 134.0f, 60.0f, 60.0f};
}  // namespace

YantoHanduk::YantoHanduk() {
  setelan("target", target);
  setelan("waktu", waktu);
  setelan("arus", arus);
}

void YantoHanduk::_siapkan() {
  judul = "Selamatkan Handuk";
  petunjuk =
      "TAHAN & GESER jaring supaya menutupi handuk yang hanyut, sampai bilah kemajuan penuh. Hindari BATU, kalau "
      "menabrak jaring terpental!";
  // The first entry is blank because the round ends with 1, 2 or 3 stars, even when time runs out.
  teks_hasil = {"", "Dapat juga akhirnya, walau handuknya sempat nyangkut di batu.",
                "Bagus! Handuk jimatnya berhasil diselamatkan.",
                "Sempurna! Handuknya selamat, kering tanpa basah sedikit pun."};
  // A random phase starts the towel at a different point of its up-and-down path each round.
  _fase = rng.randf_range(0.0, double(Canvas::TAU));
  for (int i = 0; i < 4; ++i) {
    // Rocks sit around 20, 40, 60 and 80 % of the width, 158.4 apart. With up to 30 of shift each,
    // neighbours stay at least 98.4 apart, so two rocks of radius 30 can't overlap. The net starts
    // at x 430 and the nearest rock can come to 380.8, a distance of 49.2, just beyond the hit
    // distance of 48.6; a wider shift could start the round with a crash.
    _batu[size_t(i)] = {AIR.position.x + AIR.size.x * (0.2f + 0.2f * float(i)) + float(rng.randf_range(-30.0, 30.0)),
                        AIR.position.y + float(rng.randf_range(50.0, 248.0))};
  }
}

int YantoHanduk::_batu_kena() const {
  for (size_t i = 0; i < _batu.size(); ++i) {
    // JARAK_TABRAK is 0.6 * 46 + 0.7 * 30 = 48.6, well under the 76 at which the drawn circles
    // first meet, so a light brush past a rock costs nothing.
    if (_jaring.distance_to(_batu[i]) <= JARAK_TABRAK) return int(i);
  }
  return -1;
}

void YantoHanduk::_tabrak(int b) {
  // Progress is counted in seconds, so a crash takes back 0.8 s of covering, but never below zero.
  _maju = std::max(0.0, _maju - DENDA);
  _kebal = LAMA_KEBAL;
  _pesan.tampilkan("Duk! Menabrak batu!", 0.9, false);
  _mood = -1.0;
  efek_percik(_jaring, Color(0.9f, 0.95f, 1.0f), 14);
  Sfx::play(this, "tap", -2.0, 0.55);
  const Vector2 pusat = _batu[size_t(b)];
  // Within one pixel of the rock's centre there is no usable direction to push in, so the net goes
  // left.
  const Vector2 arah = _jaring.distance_to(pusat) < 1.0f ? Vector2{-1, 0} : (_jaring - pusat).normalized();
  // The net lands 70.6 from the rock's centre, 22 outside the hit distance, unless the river's
  // edge holds it closer. Other rocks aren't tested here; _tiap_frame does that once _kebal has
  // run out.
  _jaring = JejakSetir::jepit(pusat + arah * JARAK_TERPENTAL, AIR);
}

void YantoHanduk::geser_ke(Vector2 p) {
  // Ignoring drags during _kebal keeps a pointer that is still held down from pulling the net
  // straight back onto the rock.
  if (_kunci || _kebal > 0.0) return;
  _jaring = JejakSetir::jepit(p, AIR);
  if (const int b = _batu_kena(); b >= 0) _tabrak(b);
}

void YantoHanduk::_masukan(const Control::Pointer& e) {
  if (selesai_main || _kunci) return;
  // A press alone also moves the net, so it jumps to the pointer without a drag; motion counts
  // only while held.
  if (e.kind == Control::Pointer::PRESS || (e.kind == Control::Pointer::MOTION && e.held)) geser_ke(e.position);
}

void YantoHanduk::_tiap_frame(double dt) {
  // The message and the face run on before the lock is tested, so they still move after the round
  // has ended.
  _pesan.jalan(dt);
  _mood = JejakSetir::kejar(_mood, menutupi() ? 0.35 : 0.0, 0.9, dt);
  if (_kunci) return;
  _lama += dt;
  _wkt += dt;
  _kebal = std::max(0.0, _kebal - dt);

  // The speed swings by 25 around arus: at 70 the towel moves 45 to 95 pixels a second, so it
  // never turns back. An arus below 25 would make it drift upstream at times.
  _handuk.x += float((arus + 25.0 * std::sin(0.9 * _lama)) * dt);
  // The height is set from the clock rather than added up. It swings 0.32 * 298, about 95, around
  // the middle, which keeps the towel between y 252 and 442.
  _handuk.y = TENGAH_AIR.y + float(0.32 * AIR.size.y * std::sin(1.7 * _wkt + _fase));
  // The towel comes back in at the left once it is within 20 of the right edge, so it can be
  // caught at any time.
  if (_handuk.x > AIR.end().x - 20) _handuk.x = AIR.position.x + 20;

  if (_kebal <= 0.0) {
    // Covering adds the frame's time, so a target of 3 means three seconds in total. They needn't
    // be in one stretch, since an uncovered towel only pauses the bar.
    if (menutupi()) _maju = std::min(target, _maju + dt);
    // A net left on a rock's edge is knocked again as soon as it can move.
    if (const int b = _batu_kena(); b >= 0) _tabrak(b);
  }
  // A full bar is tested before the time limit, so filling it in the very last frame still counts
  // as a catch.
  if (_maju >= target) {
    _kunci = true;
    _akhiri(bintang_dari_waktu(_lama));
    return;
  }
  if (_lama >= waktu) {
    _kunci = true;
    _akhiri(1);
  }
}

// --- Drawing ---------------------------------------------------------------------------------------

void YantoHanduk::_gambar_statik(Canvas& c) {
  MiniGfx::gradien(c, Rect2(AREA.position, {AREA.size.x, AIR.position.y - AREA.position.y}), LANGIT_ATAS,
                   LANGIT_BAWAH);
  // The bank is painted first and the water over it, which leaves only a rim of it in view.
  c.draw_rect(Rect2(AREA.position.x, AIR.position.y - 8, AREA.size.x, AREA.end().y - AIR.position.y + 8),
              Color(0.45f, 0.62f, 0.3f));
  MiniGfx::gradien(c, AIR, AIR_ATAS, AIR_BAWAH);
  c.draw_rect(AIR, Color(0.08f, 0.16f, 0.26f), false, 3.0f);
}

void YantoHanduk::_gambar_handuk(Canvas& c) const {
  const float t = float(_t);
  constexpr int N = 8;
  constexpr float W = 56, H = 36;
  // Its edges ripple with the water.
  for (int k = 0; k < N; ++k) {
    // Eight strips of 7 pixels make up the 56 of width, each a little behind the last in the wave.
    // The extra half pixel of width below hides the seams between them.
    const float x = _handuk.x - W / 2 + W * float(k) / N;
    const float gelombang = 3.0f * std::sin(t * 4.0f + float(k) * 0.9f);
    const Color w = k % 3 == 1 ? Color(0.86f, 0.22f, 0.2f) : Color(0.98f, 0.84f, 0.25f);
    c.draw_rect(Rect2(x, _handuk.y - H / 2 + gelombang, W / N + 0.5f, H), w);
  }
}

void YantoHanduk::_gambar_jaring(Canvas& c) const {
  const bool bisa = _kebal <= 0.0;
  const Color w = bisa ? Color(0.2f, 0.16f, 0.12f) : Color(0.85f, 0.22f, 0.2f);
  const Vector2 p = _jaring;
  c.draw_line(p + Vector2{RADIUS_JARING * 0.7f, RADIUS_JARING * 0.7f}, p + Vector2{110, 110}, Color(0.5f, 0.34f, 0.18f),
              7);
  for (float d = -30; d <= 30; d += 15) {
    // Half the length of the chord at distance d from the centre, so each mesh line ends on the
    // rim: at d = 30 it is the root of 2116 - 900, about 34.9.
    const float h = std::sqrt(RADIUS_JARING * RADIUS_JARING - d * d);
    c.draw_line(p + Vector2{d, -h}, p + Vector2{d, h}, Color(w.r, w.g, w.b, 0.45f), 1.5f);
    c.draw_line(p + Vector2{-h, d}, p + Vector2{h, d}, Color(w.r, w.g, w.b, 0.45f), 1.5f);
  }
  c.draw_circle_outline(p, RADIUS_JARING, w, 5, true);
  // The green ring uses the same two conditions under which _tiap_frame adds progress.
  if (bisa && menutupi()) {
    const float denyut = 0.5f + 0.5f * std::sin(float(_t) * 8.0f);
    c.draw_circle_outline(p, RADIUS_JARING + 6 + 3 * denyut, Color(0.3f, 0.9f, 0.4f, 0.8f), 3, true);
  }
}

void YantoHanduk::_gambar_dinamis(Canvas& c) {
  const float t = float(_t);
  c.push_clip_rect(AIR);
  for (int k = 0; k < 7; ++k) {
    const float y = AIR.position.y + 24 + 40.0f * float(k);
    const float geser = std::fmod(t * 40.0f + float(k) * 53.0f, 120.0f);
    // Starting one spacing to the left of the water keeps a gap from opening there as the streaks
    // move right.
    for (float x = AIR.position.x - 120 + geser; x < AIR.end().x; x += 120) {
      c.draw_line({x, y}, {x + 40, y + 3 * std::sin(t + float(k))}, Color(1, 1, 1, 0.18f), 2);
    }
  }
  for (int k = 0; k < 3; ++k) {
    const float x = AIR.position.x + std::fmod(t * (30.0f + 8.0f * float(k)) + 260.0f * float(k), AIR.size.x);
    const float y = AIR.position.y + 70 + 90.0f * float(k) + 10 * std::sin(t + float(k));
    c.draw_circle({x, y}, 12, Color(0.05f, 0.12f, 0.2f, 0.25f));
    c.draw_circle({x - 14, y}, 7, Color(0.05f, 0.12f, 0.2f, 0.25f));
  }
  for (size_t i = 0; i < _batu.size(); ++i) {
    const float busa = 0.5f + 0.5f * std::sin(t * 3.0f + float(i));
    c.draw_circle_outline(_batu[i], RADIUS_BATU + 5 + 3 * busa, Color(1, 1, 1, 0.5f), 4, true);
    c.draw_circle(_batu[i], RADIUS_BATU, BATU_WARNA);
    c.draw_circle(_batu[i] + Vector2{-8, -9}, 10, Color(0.62f, 0.6f, 0.58f));
  }
  _gambar_handuk(c);
  c.pop_clip();
  // The net gets the wider clip because its handle and rim may reach over the bank.
  c.push_clip_rect(AREA);
  _gambar_jaring(c);
  c.pop_clip();

  MiniGfx::kotak(c, BAR_MAJU, Color(0.12f, 0.1f, 0.08f, 0.8f), 14, Color(0, 0, 0, 0), 0, false);
  // A target of zero or less shows a full bar instead of dividing by it; _tiap_frame ends such a
  // round on its first frame.
  const float k = target > 0 ? float(std::clamp(_maju / target, 0.0, 1.0)) : 1.0f;
  if (k > 0) {
    MiniGfx::kotak(c, Rect2(BAR_MAJU.position + Vector2{3, 3}, {(BAR_MAJU.size.x - 6) * k, BAR_MAJU.size.y - 6}),
                   MinigameBantu::BAIK, 11, Color(0, 0, 0, 0), 0, false);
  }
  MiniGfx::teks(c, {BAR_MAJU.position.x, BAR_MAJU.position.y + 21}, "Selamatkan handuknya!", BAR_MAJU.size.x, 17,
                Canvas::WHITE);
  // Rounding up shows 1 until the time is really gone, and the floor hides a last frame that ran
  // past the limit.
  const int sisa = std::max(0, int(std::ceil(waktu - _lama)));
  MiniGfx::teks(c, {BAR_MAJU.end().x + 14, BAR_MAJU.position.y + 22},
                trf("Waktu: %d dtk", sisa), 140, 18, ShopUI::KAYU, HAlign::LEFT, false);
  MiniGfx::potret(c, "assets/bustup/pak_yanto.png", POTRET, _t, float(_mood));
  _pesan.gambar(c, {AREA.position.x, AIR.position.y + 34}, AREA.size.x, 24);
}

}  // namespace padaro
