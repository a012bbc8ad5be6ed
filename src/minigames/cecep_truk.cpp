/*
 * Runs the truck on two values: _s, the distance along the alley, which grows by itself, and _x,
 * the sideways place, which steering changes. The walls are not stored but computed from s, and
 * the frame step and the drawing call the same functions, so both agree on where they are. Pointer
 * input only leaves a direction in _arah; _tiap_frame turns it into speed, tests the walls, counts
 * scrapes and ends the game at panjang. From then on _kunci stops both driving and pointer input.
 */
#include "minigames/cecep_truk.hpp"

#include <algorithm>
#include <cmath>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/input.hpp"
#include "engine/text_format.hpp"
#include "engine/transform2d.hpp"
#include "widgets/mini_gfx.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr float STRIP = 6.0f;
constexpr float KERB = 6.0f;
constexpr Color ASPAL{0.36f, 0.37f, 0.4f};
constexpr Color BATA{0.62f, 0.33f, 0.25f};
constexpr Color BATA_GELAP{0.48f, 0.24f, 0.18f};
constexpr Color KERB_WARNA{0.22f, 0.22f, 0.24f};
constexpr Color GARIS_KUNING{0.95f, 0.82f, 0.25f};
constexpr Rect2 BAR_JARAK{648.0f, 160.0f, 176.0f, 14.0f};
constexpr Rect2 POTRET{704.0f, 214.0f, 96.0f, 96.0f};
constexpr Rect2 PANEL{640.0f, 136.0f, 192.0f, 184.0f};
// The two buttons are only drawn: _masukan takes a press anywhere in the left or right half of the
// window.
constexpr Rect2 TOMBOL_KIRI{36.0f, 452.0f, 96.0f, 52.0f};
constexpr Rect2 TOMBOL_KANAN{728.0f, 452.0f, 96.0f, 52.0f};
constexpr float TENGAH_JENDELA = MeiMinigame::WIN.x / 2;

// How far obstacles on one side push that wall inward at distance s. The push is MASUK beside the
// obstacle and falls in a straight line to 0 at JANGKAU_RINTANGAN: for the left one at 330, s =
// 330 gives 60, s = 365 gives 30 and s = 400 gives 0. Overlapping pushes on one side would add up.
float dorong(double s, int sisi) {
  float d = 0.0f;
  for (const CecepTruk::Rintangan& r : CecepTruk::RINTANGAN) {
    const double jarak = std::abs(s - double(r.s));
    if (r.sisi == sisi && jarak < CecepTruk::JANGKAU_RINTANGAN) {
      d += float(1.0 - jarak / CecepTruk::JANGKAU_RINTANGAN) * CecepTruk::MASUK;
    }
  }
  return d;
}
}  // namespace

CecepTruk::CecepTruk() {
  setelan("panjang", panjang);
  setelan("kecepatan", kecepatan);
}

// Two sine waves make the bends. Their swings add to at most 90, so the middle stays within 290 to
// 470. At s = 0 it is about 412, which leaves the truck, starting at PUSAT_X, clear of the left
// wall.
float CecepTruk::tengah(double s) {
  return float(PUSAT_X + 52.0 * std::sin(0.0055 * s) + 38.0 * std::sin(0.0021 * s + 1.0));
}
// Beside an obstacle the alley narrows from 256 to 196, leaving the truck's centre 124 to move in.
float CecepTruk::dinding_kiri(double s) { return tengah(s) - SETENGAH_GANG + dorong(s, -1); }
float CecepTruk::dinding_kanan(double s) { return tengah(s) + SETENGAH_GANG - dorong(s, 1); }

void CecepTruk::_siapkan() {
  judul = "Pandu Truk";
  petunjuk =
      "Truk mundur lewat gang sempit. TAHAN sisi KIRI / KANAN jendela untuk menggeser truk. Jangan menggesek "
      "dinding!";
  teks_hasil = {"", "Truknya sampai juga, walau banyak baret di sisinya.",
                "Bagus! Truknya sampai dengan aman, hanya sedikit gesekan.",
                "Sempurna! Truknya parkir mulus tanpa gores sedikit pun."};
}

// Keeps only the sign, so 0.2 steers as hard as 1.
void CecepTruk::setir(double arah) { _arah = arah < 0 ? -1 : arah > 0 ? 1 : 0; }

// Keys are read afresh on each call and leave _arah alone, so a held touch applies again once the
// key is let go.
int CecepTruk::arah_sekarang() const {
  if (Input::is_key_pressed(Key::LEFT) || Input::is_key_pressed(Key::A)) return -1;
  if (Input::is_key_pressed(Key::RIGHT) || Input::is_key_pressed(Key::D)) return 1;
  return _arah;
}

void CecepTruk::_masukan(const Control::Pointer& e) {
  if (_kunci || selesai_main) return;
  if (e.kind == Control::Pointer::RELEASE) {
    _arah = 0;
  } else if (e.kind == Control::Pointer::PRESS || e.held) {
    // Reached while dragging too, so sliding over the middle reverses the steering without a new
    // press.
    _arah = e.position.x < TENGAH_JENDELA ? -1 : 1;
  }
}

void CecepTruk::_tiap_frame(double dt) {
  // The timers run before the lock test so that message and mood still play out after parking.
  _pesan.jalan(dt);
  _tahan_gesek = std::max(0.0, _tahan_gesek - dt);
  _mood.jalan(dt);
  if (_kunci) return;
  _vx += double(arah_sekarang()) * 520.0 * dt;
  // Drag by elapsed time, not by frame count. Against the push of 520 the speed settles near 520 /
  // 3.2 = 162, and an unsteered truck loses about 96% of it in a second.
  _vx *= std::exp(-3.2 * dt);
  _x += _vx * dt;

  // Limits for the truck's centre, so half its width is taken off at both walls.
  const double kiri = dinding_kiri(_s) + SETENGAH_TRUK, kanan = dinding_kanan(_s) - SETENGAH_TRUK;
  bool kena = false;
  if (_x < kiri) {
    _x = kiri + 4.0;
    kena = true;
  } else if (_x > kanan) {
    _x = kanan - 4.0;
    kena = true;
  }
  if (kena) {
    // Throws the truck back at 40% of its speed: -100 becomes 40.
    _vx = -0.4 * _vx;
    // Grinding along a wall counts once per cool-down, not every frame.
    if (_tahan_gesek <= 0.0) {
      ++_gesek;
      _tahan_gesek = JEDA_GESEK;
      _mood.nilai = -1.0;
      _pesan.tampilkan("Gesek! Hati-hati!", 0.8, false);
      efek_teks({float(_x), TRUK_Y - 90}, "Gesek!");
      efek_percik({float(_x), TRUK_Y}, Color(0.9f, 0.9f, 0.85f), 10);
      Sfx::play(this, "tap", -2.0, 0.5);
    }
  }
  // A scrape also costs time: during the cool-down the truck advances at 45%, about 47 instead of
  // 105 a second by default.
  _s += (_tahan_gesek > 0.0 ? 0.45 : 1.0) * kecepatan * dt;
  if (_s < panjang) return;
  // Pinned to the end so that the bar is exactly full and the stall stops in place; the lock keeps
  // _akhiri from running again.
  _s = panjang;
  _kunci = true;
  _arah = 0;
  _mood.nilai = 1.0;
  efek_teks({float(_x), TRUK_Y - 90}, "Parkir!", MinigameBantu::BAIK);
  Sfx::play(this, "coin", -4.0);
  _akhiri(bintang_dari_gesek(_gesek));
}

// --- Drawing ---------------------------------------------------------------------------------------

void CecepTruk::_gambar_statik(Canvas& c) { c.draw_rect(AREA, ASPAL); }

void CecepTruk::_gambar_gang(Canvas& c) const {
  const float x0 = AREA.position.x, x1 = AREA.end().x;
  for (float y = AREA.position.y; y < AREA.end().y; y += STRIP) {
    // Up the screen is ahead on the road, with _s itself at TRUK_Y: a slice centred on y = 300
    // shows _s + 60.
    const double s = _s + double(TRUK_Y - (y + STRIP / 2));
    const float kiri = dinding_kiri(s), kanan = dinding_kanan(s);
    // Bricks go dark on the row where a new course starts.
    const bool sambungan = std::floor(s / 36.0) != std::floor((s - STRIP) / 36.0);
    const Color bata = sambungan ? BATA_GELAP : BATA;
    c.draw_rect(Rect2(x0, y, kiri - KERB - x0, STRIP), bata);
    c.draw_rect(Rect2(kanan + KERB, y, x1 - kanan - KERB, STRIP), bata);
    c.draw_rect(Rect2(kiri - KERB, y, KERB, STRIP), KERB_WARNA);
    c.draw_rect(Rect2(kanan, y, KERB, STRIP), KERB_WARNA);
    // Dashes of 40 with gaps of 40. Floor keeps the rhythm behind the start, where a plain cast
    // would round -0.5 to 0 and join two stretches.
    if (int(std::floor(s / 40.0)) % 2 == 0) c.draw_rect(Rect2(tengah(s) - 2, y, 4, STRIP), GARIS_KUNING);
  }

  for (const Rintangan& r : RINTANGAN) {
    const float y = TRUK_Y - float(double(r.s) - _s);
    if (y < AREA.position.y + 56 || y > AREA.end().y + 40) continue;
    // Measured from the bare wall, without dorong, and set in by 30. A barrel of radius 28 thus
    // fills nearly all of the 60 by which the wall is pushed in.
    const float dinding = r.sisi < 0 ? tengah(r.s) - SETENGAH_GANG : tengah(r.s) + SETENGAH_GANG;
    const float cx = dinding - float(r.sisi) * MASUK * 0.5f;
    if (r.tipe == "tong") {
      c.draw_circle({cx + 2, y + 4}, 28, Color(0, 0, 0, 0.3f));
      c.draw_circle({cx, y}, 28, Color(0.2f, 0.55f, 0.3f));
      c.draw_circle_outline({cx, y}, 20, Color(0.12f, 0.38f, 0.2f), 3, true);
      c.draw_circle({cx - 6, y - 6}, 6, Color(0.45f, 0.75f, 0.5f));
    } else if (r.tipe == "gerobak") {
      MiniGfx::kotak(c, Rect2(cx - 28, y - 42, 56, 84), Color(0.55f, 0.36f, 0.2f), 6, Color(0.35f, 0.22f, 0.12f), 3);
      c.draw_rect(Rect2(cx - 20, y - 34, 40, 68), Color(0.68f, 0.48f, 0.28f));
      c.draw_rect(Rect2(cx + float(r.sisi) * 30 - 6, y - 14, 12, 28), Color(0.15f, 0.15f, 0.16f));
    } else {
      c.draw_rect(Rect2(cx - 7, y - 48, 14, 20), Color(0.1f, 0.1f, 0.11f));
      c.draw_rect(Rect2(cx - 7, y + 28, 14, 20), Color(0.1f, 0.1f, 0.11f));
      MiniGfx::kotak(c, Rect2(cx - 14, y - 32, 28, 64), Color(0.82f, 0.2f, 0.2f), 10, Color(0, 0, 0, 0), 0, false);
      c.draw_line({cx - 22, y - 24}, {cx + 22, y - 24}, Color(0.2f, 0.2f, 0.22f), 4);
    }
  }

  // Same mapping as the slices: at the end this equals TRUK_Y, and the stall, drawn above it,
  // stands just ahead of the truck.
  const float y_lapak = TRUK_Y - float(panjang - _s);
  if (y_lapak >= AREA.position.y - 120) {
    const float kiri = dinding_kiri(panjang), kanan = dinding_kanan(panjang);
    c.draw_rect(Rect2(kiri, y_lapak - 150, kanan - kiri, 90), Color(0.85f, 0.78f, 0.62f));
    MiniGfx::tenda(c, Rect2(kiri - 10, y_lapak - 70, kanan - kiri + 20, 40), Color(0.9f, 0.25f, 0.22f),
                   Color(0.98f, 0.95f, 0.9f));
    MiniGfx::kotak(c, Rect2(tengah(panjang) - 110, y_lapak - 130, 220, 40), Color(0.2f, 0.45f, 0.7f), 8,
                   Color(0.95f, 0.9f, 0.8f), 3);
    MiniGfx::teks(c, {tengah(panjang) - 110, y_lapak - 103}, "LAPAK KANG CECEP", 220, 18, Canvas::WHITE);
  }
}

void CecepTruk::_gambar_truk(Canvas& c) const {
  // The truck leans with its sideways speed: 100 gives 0.16 radians, and from 112.5 on the clamp
  // holds it at 0.18.
  const float miring = std::clamp(float(_vx) * 0.0016f, -0.18f, 0.18f);
  c.push_transform(Transform2D::from({float(_x), TRUK_Y}, miring));
  const float w = SETENGAH_TRUK;
  c.draw_rect(Rect2(-w + 4, -66, 2 * w, 140), Color(0, 0, 0, 0.28f));
  for (const float y : {-52.0f, 22.0f, 50.0f}) {
    c.draw_rect(Rect2(-w - 4, y, 8, 20), Color(0.1f, 0.1f, 0.11f));
    c.draw_rect(Rect2(w - 4, y, 8, 20), Color(0.1f, 0.1f, 0.11f));
  }
  // The box leads, the cab follows: the truck backs upward.
  MiniGfx::kotak(c, Rect2(-w, -70, 2 * w, 104), Color(0.96f, 0.96f, 0.94f), 5, Color(0.7f, 0.7f, 0.72f), 2, false);
  c.draw_rect(Rect2(-w + 6, -64, 4, 92), Color(0.85f, 0.86f, 0.88f));
  c.draw_circle({-w + 10, -66}, 5, Color(1.0f, 0.95f, 0.7f));
  c.draw_circle({w - 10, -66}, 5, Color(1.0f, 0.95f, 0.7f));
  // A quarter turn on top of the truck's own transform runs the name along the box. It must be
  // popped before the cab is drawn.
  c.push_transform(Transform2D::from({6, -18}, -Canvas::TAU / 4));
  MiniGfx::teks(c, {-44, 6}, "CECEP", 88, 16, Color(0.85f, 0.2f, 0.2f), HAlign::CENTER, false);
  c.pop_transform();
  MiniGfx::kotak(c, Rect2(-w + 2, 36, 2 * w - 4, 38), Color(0.85f, 0.2f, 0.2f), 8, Color(0.6f, 0.12f, 0.12f), 2,
                 false);
  c.draw_rect(Rect2(-w + 8, 56, 2 * w - 16, 12), Color(0.55f, 0.75f, 0.9f));
  c.pop_transform();
}

void CecepTruk::_gambar_dinamis(Canvas& c) {
  c.push_clip_rect(AREA);
  _gambar_gang(c);
  _gambar_truk(c);
  c.pop_clip();

  MiniGfx::kotak(c, PANEL, Color(0.16f, 0.12f, 0.1f, 0.72f), 12, Color(0, 0, 0, 0), 0, false);
  MiniGfx::teks(c, {BAR_JARAK.position.x, BAR_JARAK.position.y - 6}, "Jarak ke lapak", BAR_JARAK.size.x, 15,
                ShopUI::KREM, HAlign::LEFT);
  MiniGfx::kotak(c, BAR_JARAK, Color(0.1f, 0.08f, 0.07f), 7, Color(0, 0, 0, 0), 0, false);
  // A panjang of 0 would divide by zero, so it counts as arrived and shows a full bar.
  const float k = panjang > 0 ? float(std::clamp(_s / panjang, 0.0, 1.0)) : 1.0f;
  if (k > 0) {
    MiniGfx::kotak(c, Rect2(BAR_JARAK.position + Vector2{2, 2}, {(BAR_JARAK.size.x - 4) * k, BAR_JARAK.size.y - 4}),
                   MinigameBantu::BAIK, 5, Color(0, 0, 0, 0), 0, false);
  }
  MiniGfx::teks(c, {BAR_JARAK.position.x, BAR_JARAK.end().y + 26}, trf("Gesekan: %d", _gesek),
                BAR_JARAK.size.x, 18, ShopUI::KREM, HAlign::LEFT);
  MiniGfx::potret(c, "assets/bustup/kang_cecep.png", POTRET, _t, float(_mood.nilai));
  MiniGfx::tombol(c, TOMBOL_KIRI, "◀", _arah < 0 ? Color(0.95f, 0.7f, 0.2f) : Color(0.45f, 0.45f, 0.5f), 24, _arah < 0);
  MiniGfx::tombol(c, TOMBOL_KANAN, "▶", _arah > 0 ? Color(0.95f, 0.7f, 0.2f) : Color(0.45f, 0.45f, 0.5f), 24,
                  _arah > 0);
  // The flag is set on a copy, so drawing leaves the stored message unchanged.
  MinigameBantu::Pesan pesan = _pesan;
  pesan.baik = _tahan_gesek <= 0.0;
  pesan.gambar(c, {150, AREA.position.y + 40}, 460, 24);
}

}  // namespace padaro
