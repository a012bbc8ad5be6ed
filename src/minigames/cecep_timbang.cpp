/*
 * Runs a weighing game against the clock: the player holds a pile to add weight, then packs when
 * it matches the buyer's order. _masukan only sets the hold flag or calls kurangi and bungkus; the
 * weight grows in _tiap_frame, which also counts down the time. The game ends either in bungkus
 * after the last buyer or in _tiap_frame when time runs out, and both set _kunci before _akhiri,
 * so the result is given once. Ticks, green zone and needle all take their angles from sudut,
 * which keeps them in agreement.
 */
#include "minigames/cecep_timbang.hpp"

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

constexpr Color HIJAU_TENDA{0.3f, 0.66f, 0.38f};
constexpr Color BAJU{0.3f, 0.5f, 0.78f};
constexpr Color KULIT{0.86f, 0.66f, 0.5f};
constexpr Color AMBER{0.98f, 0.72f, 0.2f};
constexpr Vector2 PIRING{560.0f, 330.0f};
constexpr Rect2 POTRET{746.0f, 136.0f, 60.0f, 60.0f};
constexpr Rect2 BAR_WAKTU{420.0f, 140.0f, 300.0f, 16.0f};
}  // namespace

CecepTimbang::CecepTimbang() {
  setelan("jumlah_pembeli", jumlah_pembeli);
  setelan("waktu", waktu);
  setelan("laju", laju);
  setelan("toleransi", toleransi);
}

// Maps a weight linearly onto the dial's arc. The clamp holds weights below zero or above MAKS_KG
// at the ends; half of MAKS_KG lands midway between the two angles.
double CecepTimbang::sudut(double kg) {
  return SUDUT_AWAL + (SUDUT_AKHIR - SUDUT_AWAL) * std::clamp(kg / MAKS_KG, 0.0, 1.0);
}

void CecepTimbang::_siapkan() {
  judul = "Timbang & Bungkus";
  petunjuk =
      "TAHAN tumpukan ayam untuk menambah berat. Lepas saat jarum masuk zona hijau (sesuai pesanan), lalu tekan "
      "BUNGKUS. Kelebihan? Tekan KURANGI.";
  teks_hasil = {"", "Antrean beres, walau banyak yang timbangannya meleset.",
                "Bagus! Kebanyakan pembeli pulang puas.",
                "Sempurna! Timbangannya pas semua, antrean langsung hilang."};
  // Taken here rather than in the constructor, so a waktu set after construction still counts.
  _sisa = waktu;
  // A copy is shuffled, leaving TARGET_KG as it is. Each listed target then comes up once before
  // the order repeats.
  std::vector<double> acak(TARGET_KG.begin(), TARGET_KG.end());
  eng::shuffle(acak, rng);
  std::copy(acak.begin(), acak.end(), _urut.begin());
  _target = _urut[0];
  _rambut = int(rng.randi() % 5);
}

// Takes off 0.1 kg and stops at an empty plate: 0.05 becomes 0, not a negative weight. The lock is
// tested by _masukan before it calls this.
void CecepTimbang::kurangi() {
  _berat = std::max(0.0, _berat - 0.1);
  Sfx::play(this, "tap", -6.0, 0.9);
}

// Serves the current buyer with whatever is on the plate. A miss is not retried: hit or miss, the
// queue moves on, so _pas and _meleset together count the buyers served.
void CecepTimbang::bungkus() {
  if (_kunci) return;
  const Vector2 atas = PUSAT - Vector2{0, R_DIAL + 20};
  // The small extra absorbs floating-point error at the edge. With a target of 1.5 and a tolerance
  // of 0.1, a weight of 1.6 differs by slightly more than 0.1 in binary and would otherwise miss.
  if (std::abs(_berat - _target) <= toleransi + 0.0001) {
    ++_pas;
    _pesan.tampilkan("Pas! Pembeli senang.", 1.0, true);
    _mood.nilai = 1.0;
    efek_percik(PIRING, EMAS, 12);
    efek_teks(atas, "Pas!", MinigameBantu::BAIK);
    Sfx::play(this, "coin", -6.0);
  } else {
    ++_meleset;
    _pesan.tampilkan("Kurang pas... pembeli menggerutu.", 1.0, false);
    _mood.nilai = -1.0;
    efek_teks(atas, "Hmm...", MinigameBantu::BURUK);
    Sfx::play(this, "tap", -2.0, 0.55);
  }
  // The next buyer starts with an empty plate, and the pile must be pressed again before weight is
  // added.
  _berat = 0.0;
  _tahan = false;
  // _ke counts buyers from 1 and is not advanced after the last one, so the caption stays within
  // the total.
  if (_ke >= jumlah_pembeli) {
    _kunci = true;
    _akhiri(bintang_dari_pas(_pas));
    return;
  }
  ++_ke;
  // _ke has already moved on, so buyer 2 takes entry 1. Buyer 8 gives 7 % 7 = 0 and starts the
  // order again; the 7 must match the length of _urut.
  _target = _urut[size_t((_ke - 1) % 7)];
  _rambut = int(rng.randi() % 5);
}

void CecepTimbang::_masukan(const Control::Pointer& e) {
  if (selesai_main || _kunci) return;
  // A release ends the hold wherever the pointer is, even if it has slid off the pile.
  if (e.kind == Control::Pointer::RELEASE) {
    _tahan = false;
  } else if (e.kind == Control::Pointer::PRESS) {
    if (TUMPUKAN.has_point(e.position)) {
      _tahan = true;
    } else if (KURANGI.has_point(e.position)) {
      kurangi();
    } else if (BUNGKUS.has_point(e.position)) {
      bungkus();
    }
  }
}

void CecepTimbang::_tiap_frame(double dt) {
  // These run before the lock test, so the last message and mood still play out after the game has
  // ended.
  _pesan.jalan(dt);
  _mood.jalan(dt);
  if (_kunci) return;
  // Scaled by dt, so laju is in kg per second whatever the frame rate: at 0.5, a hold of two
  // seconds adds 1 kg.
  if (_tahan) _berat = std::min(MAKS_KG, _berat + laju * dt);
  _sisa -= dt;
  // Time out scores the hits so far; buyers not yet served are not added to the misses. Setting
  // the rest to zero keeps the time bar from going negative.
  if (_sisa <= 0.0) {
    _sisa = 0.0;
    _kunci = true;
    _akhiri(bintang_dari_pas(_pas));
  }
}

// --- Drawing ---------------------------------------------------------------------------------------

void CecepTimbang::_gambar_statik(Canvas& c) {
  MiniGfx::gradien(c, AREA, Color(0.99f, 0.86f, 0.64f), Color(0.95f, 0.7f, 0.5f));
  MiniGfx::tenda(c, Rect2(AREA.position.x, AREA.position.y, AREA.size.x, 34), HIJAU_TENDA, Canvas::WHITE);
  MiniGfx::kayu(c, Rect2(AREA.position.x, 410, AREA.size.x, AREA.end().y - 410));
  // The little board.
  MiniGfx::kotak(c, Rect2(40, 176, 110, 64), Color(0.2f, 0.3f, 0.22f), 8, KAYU, 3);
  MiniGfx::teks(c, {40, 204}, "AYAM", 110, 24, Canvas::WHITE);
  MiniGfx::teks(c, {40, 228}, "fresh!", 110, 16, Color(1.0f, 0.9f, 0.5f));
  // The scale's body under the dial.
  MiniGfx::kotak(c, Rect2(PUSAT.x - 120, PUSAT.y - 118, 240, 210), Color(0.86f, 0.2f, 0.2f), 24,
                 Color(0.5f, 0.1f, 0.1f), 3);
  c.draw_circle(PUSAT, R_DIAL + 6, Color(0.95f, 0.95f, 0.92f));
  // Ticks every 0.1 kg from 0 to 2.5, with a long one and a label at each 0.5. Counting in whole
  // steps avoids the drift of adding 0.1 repeatedly.
  for (int i = 0; i <= 25; ++i) {
    const double a = sudut(i * 0.1);
    const bool panjang = i % 5 == 0;
    const Vector2 arah{float(std::cos(a)), float(std::sin(a))};
    c.draw_line(PUSAT + arah * (R_DIAL - (panjang ? 16.0f : 8.0f)), PUSAT + arah * (R_DIAL - 2), TINTA,
                panjang ? 3.0f : 1.5f, true);
    if (panjang) {
      MiniGfx::teks(c, PUSAT + arah * (R_DIAL - 32) + Vector2{-20, 5}, formatv("%.1f", i * 0.1), 40, 13, TINTA,
                    HAlign::CENTER, false);
    }
  }
}

void CecepTimbang::_gambar_pembeli(Canvas& c, Vector2 p, int rambut, bool depan) const {
  // The mood belongs to the buyer being served; those behind stay neutral and are drawn at 0.8
  // size.
  const double m = depan ? _mood.nilai : 0.0;
  const Color baju = depan && m < 0 ? BAJU.darkened(0.35f) : BAJU;
  const float s = depan ? 1.0f : 0.8f;
  c.draw_rect(Rect2(p.x - 28 * s, p.y, 56 * s, 70 * s), baju);
  c.draw_circle(p - Vector2{0, 22 * s}, 24 * s, KULIT);
  // Angles from pi to two pi are the upper half, as y grows downwards, so this is the hair. The
  // same holds for the mouth: the smile uses a lower arc, the frown an upper one.
  c.draw_arc(p - Vector2{0, 26 * s}, 24 * s, float(3.14159), float(6.28318), 12, WARNA_RAMBUT[size_t(rambut % 5)],
             10 * s, true);
  c.draw_circle(p + Vector2{-8 * s, -26 * s}, 2.5f * s, Color(0.1f, 0.08f, 0.06f));
  c.draw_circle(p + Vector2{8 * s, -26 * s}, 2.5f * s, Color(0.1f, 0.08f, 0.06f));
  const Vector2 mulut = p - Vector2{0, 12 * s};
  if (m > 0.1) {
    c.draw_arc(mulut - Vector2{0, 4 * s}, 8 * s, 0.3f, 2.84f, 8, Color(0.5f, 0.15f, 0.15f), 2.5f, true);
  } else if (m < -0.1) {
    c.draw_arc(mulut + Vector2{0, 6 * s}, 8 * s, 3.44f, 5.98f, 8, Color(0.5f, 0.15f, 0.15f), 2.5f, true);
  } else {
    c.draw_line(mulut - Vector2{6 * s, 0}, mulut + Vector2{6 * s, 0}, Color(0.5f, 0.15f, 0.15f), 2.5f, true);
  }
}

void CecepTimbang::_gambar_dial(Canvas& c) const {
  // The same toleransi as in bungkus, so a needle inside the green is a hit. Near the ends of the
  // scale sudut cuts the zone short.
  const double a0 = sudut(_target - toleransi), a1 = sudut(_target + toleransi);
  c.draw_arc(PUSAT, R_DIAL - 8, float(a0), float(a1), 12, Color(0.3f, 0.8f, 0.4f, 0.8f), 14, true);
  const double a = sudut(_berat);
  const Vector2 arah{float(std::cos(a)), float(std::sin(a))};
  c.draw_line(PUSAT, PUSAT + arah * (R_DIAL - 12), Color(0.85f, 0.15f, 0.12f), 4, true);
  c.draw_circle(PUSAT, 8, Color(0.3f, 0.3f, 0.32f));
  MiniGfx::kotak(c, Rect2(PUSAT.x - 52, PUSAT.y + 40, 104, 30), Color(0.12f, 0.14f, 0.12f), 6, Color(0, 0, 0, 0), 0,
                 false);
  MiniGfx::teks(c, {PUSAT.x - 52, PUSAT.y + 62}, formatv("%.2f kg", _berat), 104, 18, Color(0.5f, 1.0f, 0.55f),
                HAlign::CENTER, false);
}

void CecepTimbang::_gambar_dinamis(Canvas& c) {
  // The queue: the front buyer and up to two behind, while they are still waiting.
  const int menunggu = jumlah_pembeli - _ke;
  // Drawn from the back forwards, so nearer buyers overlap those behind. With 3 buyers and the
  // second being served, one is left waiting; at the last buyer the loop does not run.
  for (int k = std::min(2, menunggu); k >= 1; --k) {
    _gambar_pembeli(c, {690.0f + 50.0f * float(k), 270.0f - 10.0f * float(k)}, _rambut + k, false);
  }
  _gambar_pembeli(c, {680, 290}, _rambut, true);
  MiniGfx::kotak(c, Rect2(420, 172, 220, 40), Canvas::WHITE, 10, KAYU, 2);
  MiniGfx::teks(c, {420, 198}, trf("Pesanan: ayam %.1f kg", _target), 220, 18, TINTA,
                HAlign::CENTER, false);
  MiniGfx::teks(c, {420, 236}, trf("Pembeli %d dari %d", _ke, jumlah_pembeli), 220, 16,
                ShopUI::KAYU, HAlign::CENTER, false);
  // Green marks a buyer already served, whether hit or missed. The row stops at 20 dots, the last
  // at x 696.
  for (int i = 0; i < jumlah_pembeli && i < 20; ++i) {
    const Color w = i + 1 < _ke ? MinigameBantu::BAIK : i + 1 == _ke ? AMBER : Color(0.6f, 0.6f, 0.6f);
    c.draw_circle({430.0f + 14.0f * float(i), 252}, 5, w);
  }
  _gambar_dial(c);

  // The plate and the chicken on it.
  MiniGfx::bayangan(c, PIRING + Vector2{0, 30}, 90, 12);
  MiniGfx::kotak(c, Rect2(PIRING.x - 90, PIRING.y - 10, 180, 44), Color(0.96f, 0.96f, 0.94f), 22,
                 Color(0.7f, 0.7f, 0.7f), 2);
  if (const Texture* ayam = MiniGfx::tex("assets/minigame/ayam_mentah.png")) {
    // One piece for each 0.3 kg begun, up to 8: 0.3 shows one, 0.31 two, an empty plate none. The
    // tiny subtraction keeps rounding error at an exact multiple from adding a piece. Pieces lie
    // four to a row, the second row 22 higher.
    const int n = std::min(8, int(std::ceil(_berat / 0.3 - 1e-9)));
    for (int i = 0; i < n; ++i) {
      const float x = PIRING.x - 66 + 44.0f * float(i % 4);
      const float y = PIRING.y - 28 - 22.0f * float(i / 4);
      c.draw_texture_rect(*ayam, Rect2(x - 20, y - 20 + 16, 40, 40));
    }
  }

  MiniGfx::potret(c, "assets/bustup/kang_cecep.png", POTRET, _t, float(_mood.nilai));
  MiniGfx::tombol(c, TUMPUKAN, "TAHAN: tambah ayam", Color(0.9f, 0.5f, 0.25f), 20, _tahan);
  MiniGfx::tombol(c, KURANGI, "KURANGI", Color(0.55f, 0.55f, 0.6f), 20);
  MiniGfx::tombol(c, BUNGKUS, "BUNGKUS", MinigameBantu::BAIK, 20);
  MiniGfx::teks(c, {40, 270}, trf("Pas: %d  Meleset: %d", _pas, _meleset), 200, 16,
                ShopUI::KAYU, HAlign::LEFT, false);
  // A time setting of zero shows an empty bar instead of dividing by zero.
  MinigameBantu::gambar_bar_waktu(c, BAR_WAKTU, waktu > 0 ? _sisa / waktu : 0.0);
  _pesan.gambar(c, {AREA.position.x, 400}, AREA.size.x, 22);
}

}  // namespace padaro
