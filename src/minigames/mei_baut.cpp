/*
 * Turns the circling of a finger around a bolt into tightening progress. Pointer events only
 * choose the held bolt and add up signed angle in `_gerak_frame`; once a frame `_tiap_frame` hands
 * that sum to `_putar` as a speed, which either slips the bolt or advances it, then clears it.
 * `_giliran` walks through URUTAN as bolts reach full progress, and passing the last one ends the
 * game. Drawing reads the same state and changes none of it.
 */
#include "minigames/mei_baut.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/text_format.hpp"
#include "widgets/mini_gfx.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr double PI = std::numbers::pi;
constexpr Color BINGKAI{0.3f, 0.18f, 0.09f};
constexpr Color KUNINGAN{0.86f, 0.7f, 0.3f};
constexpr Color LUBANG{0.16f, 0.12f, 0.1f};
constexpr Color KEPALA{0.66f, 0.68f, 0.7f};
constexpr Color KEPALA_KENCANG{0.36f, 0.72f, 0.4f};
constexpr Color COKLAT_TUA{0.35f, 0.22f, 0.12f};

// Brings an angle difference into [-π, π), so a crossing of atan2's seam counts as the short way
// round: from 170° to -170° the raw difference is -340°, which comes out as +20° and not as a
// near-full turn that would slip the bolt.
double wrap_pi(double a) {
  a = std::fmod(a + PI, 2 * PI);
  if (a < 0) a += 2 * PI;
  return a - PI;
}
}  // namespace

// The frame keeps the addresses of these members and writes a caller's options through them before
// `_siapkan` runs.
MeiBaut::MeiBaut() {
  setelan("putaran_per_baut", putaran_per_baut);
  setelan("batas_kecepatan", batas_kecepatan);
  setelan("radius_baut", radius_baut);
}

// With URUTAN {0, 3, 1, 2}, bolt 3 is found at k = 1 and gets number 2. An index not in the order
// gives 0.
int MeiBaut::nomor(int baut) {
  for (int k = 0; k < JUMLAH; ++k) {
    if (URUTAN[size_t(k)] == baut) return k + 1;
  }
  return 0;
}

void MeiBaut::_siapkan() {
  judul = "Pasang Baut";
  petunjuk =
      "Tahan baut bernomor lalu putar jari melingkar sampai kencang (cukup setengah putaran "
      "lebih). Kerjakan berurutan 1 → 4 (silang).";
  // Indexed by stars. The first entry stays empty because a result of 0 closes the game without
  // showing the card.
  teks_hasil = {"", "Lemari sudah kokoh lagi, walau agak goyang tadi. Makasih ya!",
                "Hampir sempurna, lemarinya kokoh. Rapi kerjanya!",
                "Sempurna! Kencangnya rata, lemarinya kokoh banget."};
}

// --- Input ---------------------------------------------------------------------------------------

void MeiBaut::_masukan(const Control::Pointer& e) {
  // The frame stops `_tiap_frame` at the end of the game but still passes pointer events on, so
  // they are dropped here.
  if (selesai_main) return;
  switch (e.kind) {
    case Control::Pointer::PRESS:
      _tekan(e.position);
      break;
    case Control::Pointer::RELEASE:
      _aktif = -1;
      break;
    case Control::Pointer::MOTION: {
      if (_aktif < 0) break;
      const Vector2 v = e.position - POSISI[size_t(_aktif)];
      // `_sudut_akhir` is left alone here, so when the finger moves out again the turn is measured
      // from the last usable angle.
      if (v.length() < JARAK_MIN) break;
      const double sudut = std::atan2(v.y, v.x);
      // Several moves may arrive within one frame. They add up with their signs, so jitter back
      // and forth cancels out.
      _gerak_frame += wrap_pi(sudut - _sudut_akhir);
      _sudut_akhir = sudut;
      break;
    }
  }
}

void MeiBaut::_tekan(Vector2 p) {
  int kena = -1;
  for (int i = 0; i < JUMLAH; ++i) {
    if (p.distance_to(POSISI[size_t(i)]) <= radius_baut) {
      kena = i;
      break;
    }
  }
  // After the last bolt `_giliran` equals JUMLAH, and reading URUTAN there would run past its end.
  if (kena < 0 || _giliran >= JUMLAH) return;
  if (kena != URUTAN[size_t(_giliran)]) {
    // Pressing a bolt that is already tight costs nothing; only a loose one out of turn counts as
    // a mistake.
    if (_kemajuan[size_t(kena)] >= 1.0) return;
    ++_salah;
    _goyang = 1.0;
    _info.tampilkan("Bukan yang itu dulu! Ikuti nomornya.", 1.0, false);
    Sfx::play(this, "tap", -6.0, 0.6);
    return;
  }
  _aktif = kena;
  const Vector2 v = p - POSISI[size_t(kena)];
  // Angles count from where the finger lands, so the press itself turns nothing.
  _sudut_akhir = std::atan2(v.y, v.x);
  _gerak_frame = 0.0;
}

// --- Every frame -----------------------------------------------------------------------------------

void MeiBaut::_tiap_frame(double delta) {
  _goyang = std::max(0.0, _goyang - 3.0 * delta);
  _info.jalan(delta);
  if (_aktif >= 0) {
    const double derajat = std::abs(_gerak_frame) * 180.0 / PI;
    // The floor on delta avoids dividing by zero. At 60 frames a second the default limit of 1700°
    // per second allows about 28° in a frame.
    _putar(derajat / std::max(delta, 0.001));
  }
  // Cleared even with no bolt held, so each speed covers one frame's movement.
  _gerak_frame = 0.0;
}

// Needs a held bolt, since `_aktif` is used as an index unchecked.
void MeiBaut::_putar(double laju) {
  double& k = _kemajuan[size_t(_aktif)];
  if (laju > batas_kecepatan) {
    ++_selip;
    k = std::max(0.0, k - SELIP_HILANG);
    _info.tampilkan("Selip! Putar sedikit lebih pelan.", 0.8, false);
    Sfx::play(this, "tap", -10.0, 0.7);
    // A slip also lets go, so the player must press again and one fast swing isn't charged on
    // every frame.
    _aktif = -1;
    return;
  }
  // Either direction tightens. With the default 0.55 turns a bolt needs 198°, so 19.8° in a frame
  // adds 0.1. The clamp makes a finished bolt exactly 1.0, which the other checks compare against.
  const double putar = std::abs(_gerak_frame);
  k = std::clamp(k + putar / (2 * PI * putaran_per_baut), 0.0, 1.0);
  if (putar > 0.02) Sfx::play(this, "tap", -14.0, 1.0 + 0.4 * k);
  if (k < 1.0) return;
  efek_percik(POSISI[size_t(_aktif)], KEPALA_KENCANG, 10);
  _aktif = -1;
  ++_giliran;
  Sfx::play(this, "tuang_pas", -6.0);
  if (_giliran >= JUMLAH) _akhiri(MinigameBantu::bintang_dari_salah(_salah + _selip));
}

// --- Drawing ---------------------------------------------------------------------------------------

void MeiBaut::_gambar_statik(Canvas& c) {
  MiniGfx::gradien(c, AREA, Color(0.93f, 0.88f, 0.78f), Color(0.82f, 0.74f, 0.62f));
  c.draw_rect(Rect2(AREA.position.x, 486, AREA.size.x, AREA.end().y - 486), Color(0.62f, 0.5f, 0.38f));
  MiniGfx::bayangan(c, {BODI.center().x, BODI.end().y + 4}, BODI.size.x * 0.52f, 12);
  MiniGfx::kayu(c, BODI);
  // The grain runs down the doors.
  for (int i = 0; i < 9; ++i) {
    const float x = BODI.position.x + 30.0f + 62.0f * float(i);
    c.draw_line({x, BODI.position.y + 20}, {x + 6, BODI.end().y - 20}, Color(0.35f, 0.2f, 0.1f, 0.25f), 2);
  }
  c.draw_rect(BODI, BINGKAI, false, 8);
  const float tengah = BODI.center().x;
  c.draw_line({tengah, BODI.position.y + 4}, {tengah, BODI.end().y - 4}, BINGKAI, 4);
  for (float dx : {-22.0f, 22.0f}) {
    const Vector2 kenop{tengah + dx, BODI.center().y};
    c.draw_circle(kenop + Vector2{1, 2}, 9, Color(0, 0, 0, 0.3f));
    c.draw_circle(kenop, 9, KUNINGAN);
    c.draw_circle(kenop - Vector2{3, 3}, 3, Color(1, 0.95f, 0.7f));
  }
}

void MeiBaut::_gambar_dinamis(Canvas& c) {
  // Sways up to 6 px and fades in a third of a second. Only the picture moves; presses are still
  // tested against POSISI.
  const float goyang = float(_goyang * 6.0 * std::sin(_t * 55.0));
  for (int i = 0; i < JUMLAH; ++i) _gambar_baut(c, i, POSISI[size_t(i)] + Vector2{goyang, 0});

  int sisa = 0;
  for (double k : _kemajuan) sisa += k < 1.0 ? 1 : 0;
  const float bawah = 522.0f;
  MiniGfx::teks(c, {AREA.position.x + 10, bawah}, trf("Baut tersisa: %d", sisa),
                380, 17, ShopUI::TEKS, HAlign::LEFT, false);
  MiniGfx::teks(c, {AREA.center().x, bawah},
                trf("Salah urutan: %d · Selip: %d", _salah, _selip), 396,
                17, ShopUI::TEKS, HAlign::RIGHT, false);
  _info.gambar(c, {AREA.position.x, AREA.position.y + 30}, AREA.size.x, 22);
}

void MeiBaut::_gambar_baut(Canvas& c, int i, Vector2 pusat) const {
  const double k = _kemajuan[size_t(i)];
  const bool kencang = k >= 1.0;
  const bool sekarang = _giliran < JUMLAH && URUTAN[size_t(_giliran)] == i;
  c.draw_circle(pusat, 27, LUBANG);
  c.draw_circle(pusat, 20, kencang ? KEPALA_KENCANG : KEPALA);
  c.draw_circle_outline(pusat, 20, Color(0.25f, 0.25f, 0.28f), 2);
  const float sudut = float(k * 0.55 * 2 * PI);
  for (int j = 0; j < 2; ++j) {
    const float a = sudut + float(j) * float(PI / 2);
    const Vector2 d{11 * std::cos(a), 11 * std::sin(a)};
    c.draw_line(pusat - d, pusat + d, Color(0.2f, 0.2f, 0.22f), 4);
  }
  if (sekarang) {
    const float denyut = float(0.5 + 0.5 * std::sin(_t * 6.0));
    c.draw_circle_outline(pusat, 36 + 3 * denyut, Color(1, 0.86f, 0.25f, 0.6f + 0.4f * denyut), 4, true);
    if (k > 0.0) {
      // Starts at the top and runs clockwise, as y points down: a quarter done ends at the right.
      c.draw_arc(pusat, 44, float(-PI / 2), float(-PI / 2 + k * 2 * PI), 48, ShopUI::HIJAU, 6, true);
    }
    // The circling motion, turning slowly around the bolt.
    const float mulai = float(_t * 1.5);
    const float ujung = mulai + 4.2f;
    c.draw_arc(pusat, 56, mulai, ujung, 32, Color(1, 1, 1, 0.85f), 3, true);
    const Vector2 p{pusat.x + 56 * std::cos(ujung), pusat.y + 56 * std::sin(ujung)};
    // The tangent at the arc's leading end, so the arrowhead points the way the arc turns.
    const Vector2 maju{-std::sin(ujung), std::cos(ujung)};
    const Vector2 samping{std::cos(ujung), std::sin(ujung)};
    const Vector2 panah[3] = {p + maju * 10, p - maju * 4 + samping * 7, p - maju * 4 - samping * 7};
    c.draw_colored_polygon(panah, Color(1, 1, 1, 0.85f));
  }
  const Color lencana = sekarang ? ShopUI::ORANYE : kencang ? ShopUI::HIJAU : COKLAT_TUA;
  const Vector2 l = pusat + Vector2{-30, -30};
  c.draw_circle(l, 14, lencana);
  c.draw_circle_outline(l, 14, Color(1, 1, 1, 0.9f), 2, true);
  c.draw_string(nullptr, l + Vector2{-14, 6}, std::to_string(nomor(i)), HAlign::CENTER, 28, 17,
                Color(1, 1, 1));
}

}  // namespace padaro
