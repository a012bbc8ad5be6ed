/*
 * Drops hats one at a time on a swaying wind while the player walks Laras under them. _jatuhkan
 * picks a start and a wind phase, trying each out with _jatuh_ke_laras so that the hat should not
 * come down where she already stands. _tiap_frame then walks her, flies the hat and decides
 * between caught and fallen; either way a pause follows before the next hat or the final stars.
 * _hidup and _jeda tell these phases apart: hat in the air, pause, or game over when neither
 * holds.
 */
#include "minigames/laras_topi.hpp"

#include <algorithm>
#include <cmath>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/text_format.hpp"
#include "engine/texture.hpp"
#include "engine/transform2d.hpp"
#include "widgets/mini_gfx.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr float RUMPUT_Y = 410.0f;
constexpr Color LANGIT_ATAS{0.5f, 0.74f, 0.95f};
constexpr Color LANGIT_BAWAH{0.78f, 0.9f, 0.98f};
constexpr Color RUMPUT_ATAS{0.46f, 0.72f, 0.34f};
constexpr Color RUMPUT_BAWAH{0.34f, 0.58f, 0.26f};
constexpr Color JERAMI{0.9f, 0.76f, 0.42f};
constexpr Color JERAMI_GELAP{0.72f, 0.56f, 0.28f};
constexpr Color PITA{0.85f, 0.3f, 0.35f};
constexpr Rect2 POTRET{730.0f, 134.0f, 90.0f, 90.0f};

void pohon(Canvas& c, float x) {
  c.draw_rect(Rect2(x - 12, 300, 24, 130), Color(0.45f, 0.3f, 0.18f));
  const Color daun[] = {{0.22f, 0.5f, 0.24f}, {0.28f, 0.6f, 0.28f}, {0.36f, 0.68f, 0.32f}};
  const Vector2 titik[] = {{-36, -20}, {34, -14}, {0, -50}, {-14, 8}, {20, 14}};
  for (int lapis = 0; lapis < 3; ++lapis) {
    for (const Vector2& t : titik) {
      // Each layer is drawn over the last with smaller, lighter circles pulled towards the middle
      // and 6 px higher, which shades the crown as if lit from above.
      c.draw_circle(Vector2{x, 270} + t * (1.0f - 0.15f * float(lapis)) + Vector2{0, -6.0f * float(lapis)},
                    46.0f - 8.0f * float(lapis), daun[lapis]);
    }
  }
}
}  // namespace

LarasTopi::LarasTopi() {
  setelan("jumlah_topi", jumlah_topi);
  setelan("kecepatan_laras", kecepatan_laras);
  setelan("jatuh_awal", jatuh_awal);
  setelan("jatuh_akhir", jatuh_akhir);
  setelan("lebar_tangkap", lebar_tangkap);
}

void LarasTopi::_siapkan() {
  judul = "Tangkap Topi";
  petunjuk = "Topi Laras tertiup angin! Geser untuk menggerakkan Laras dan tangkap topinya sebelum jatuh ke tanah.";
  teks_hasil = {"", "Topinya akhirnya selamat, walau beberapa kali jatuh ke tanah.",
                "Bagus! Laras berterima kasih berkali-kali.", "Sempurna! Tidak satu pun topi yang jatuh."};
  jumlah_topi = std::max(jumlah_topi, 1);
  // Leaves start scattered over the whole area; later ones enter from the left edge, so without
  // this the sky would begin empty.
  for (Daun& d : _daun) {
    d.p = {float(rng.randf_range(AREA.position.x, AREA.end().x)),
           float(rng.randf_range(AREA.position.y, AREA.end().y - 80))};
    d.laju = float(rng.randf_range(40.0, 110.0));
    d.fase = float(rng.randf_range(0.0, double(Canvas::TAU)));
  }
  _jatuhkan();
}

// Flies a trial hat in fixed steps of 1/60 s. It reads _laju, so the fall speed must be set before
// the call, and its 1.7 and 120 must match the wind in _tiap_frame or the forecast drifts from the
// real flight. JARAK_AMAN widens the catch zone to absorb small differences between the two.
bool LarasTopi::_jatuh_ke_laras(double x, double fase) const {
  // The hat's own path (as _tiap_frame moves it), checked against Laras standing where she is.
  constexpr double DT = 1.0 / 60.0;
  for (double y = AREA.position.y + 30; y < GARIS_JATUH; y += _laju * DT) {
    fase += 1.7 * DT;
    x = std::clamp(x + 120.0 * std::sin(fase) * DT, double(BATAS_KIRI), double(BATAS_KANAN));
    if (y >= GARIS_TANGKAP && std::abs(x - _x_laras) <= lebar_tangkap + JARAK_AMAN) return true;
  }
  return false;
}

void LarasTopi::_jatuhkan() {
  _hidup = true;
  // k runs from 0 for the first hat to 1 for the last: with five hats the third gets 2 / 4 = 0.5,
  // halfway between the two speeds. A single hat divides by 1 and falls at jatuh_awal.
  const double k = std::clamp(double(_ke) / double(std::max(jumlah_topi - 1, 1)), 0.0, 1.0);
  _laju = jatuh_awal + (jatuh_akhir - jatuh_awal) * k;
  _rot = 0.0;
  // The wind never drops a hat onto Laras where she stands: a player who keeps still catches
  // nothing, and each hat is a walk to reach.
  double x = 0.0;
  // The cap keeps this from looping forever when the catch width is so large that every start
  // would hit; the twelfth draw is then used as it is.
  for (int coba = 0; coba < 12; ++coba) {
    x = rng.randf_range(220.0, 640.0);
    _fase_angin = rng.randf_range(0.0, double(Canvas::TAU));
    if (!_jatuh_ke_laras(x, _fase_angin)) break;
  }
  // Must match the height where the trial in _jatuh_ke_laras begins.
  _topi = {float(x), AREA.position.y + 30};
}

void LarasTopi::_masukan(const Control::Pointer& e) {
  if (selesai_main || e.kind == Control::Pointer::RELEASE) return;
  // Hovering walks her as well as dragging: only the x counts.
  geser_ke(e.position.x);
}

void LarasTopi::_tiap_frame(double dt) {
  _pesan.jalan(dt);
  _mood.jalan(dt);
  _target.sumbu("ui_left", "ui_right", kecepatan_laras, dt);
  _x_laras = JejakSetir::kejar(_x_laras, _target.nilai, kecepatan_laras, dt);

  for (Daun& d : _daun) {
    // The sideways speed swings between 50 and 130 px/s, so leaves never blow back to the left and
    // each one does leave the area.
    d.p += Vector2{90.0f + 40.0f * std::sin(float(_t) + d.fase), 0.3f * d.laju} * float(dt);
    if (d.p.x > AREA.end().x + 10 || d.p.y > AREA.end().y) {
      d.p = {AREA.position.x - 10, float(rng.randf_range(AREA.position.y, AREA.end().y - 80))};
    }
  }

  if (_hidup) {
    // The wind repeats about every 3.7 s and sways the hat over a span of some 141 px. The phase
    // moves before x, as in the trial flight.
    _fase_angin += 1.7 * dt;
    _topi.y += float(_laju * dt);
    _topi.x = std::clamp(_topi.x + float(120.0 * std::sin(_fase_angin) * dt), BATAS_KIRI, BATAS_KANAN);
    // Tilt of up to half a radian, for drawing only; the catch test looks at the hat's position
    // alone.
    _rot = 0.5 * std::sin(1.3 * _fase_angin);
    bool selesai = false;
    // Tested before the ground line, so a hat that passes GARIS_JATUH in this frame while within
    // reach still counts as caught.
    if (_topi.y >= GARIS_TANGKAP && std::abs(double(_topi.x) - _x_laras) <= lebar_tangkap) {
      ++_kena;
      _mood.nilai = 0.9;
      _pesan.tampilkan("Dapat! Terima kasih!", 1.0, true);
      efek_teks(_topi - Vector2{0, 30}, "Hap!", MinigameBantu::BAIK);
      efek_percik(_topi, EMAS, 14);
      Sfx::play(this, "coin", -6.0);
      selesai = true;
    } else if (_topi.y >= GARIS_JATUH) {
      // Between the two lines an uncaught hat keeps falling and can still be reached.
      ++_lolos;
      _mood.nilai = -0.7;
      _pesan.tampilkan("Yah, topinya jatuh!", 1.0, false);
      efek_teks(_topi - Vector2{0, 30}, "Jatuh!", MinigameBantu::BURUK);
      Sfx::play(this, "tap", -2.0, 0.6);
      selesai = true;
    }
    if (selesai) {
      _hidup = false;
      _jeda = JEDA;
    }
    return;
  }
  // After the last hat _jeda is 0 and no new hat is dropped, so later frames stop here and _akhiri
  // runs once.
  if (_jeda <= 0.0) return;
  _jeda -= dt;
  if (_jeda > 0.0) return;
  _jeda = 0.0;
  if (_ke + 1 < jumlah_topi) {
    ++_ke;
    _jatuhkan();
    return;
  }
  _akhiri(bintang_dari_tangkap(_kena, jumlah_topi));
}

// --- Drawing ---------------------------------------------------------------------------------------

void LarasTopi::_gambar_statik(Canvas& c) {
  MiniGfx::gradien(c, Rect2(AREA.position, {AREA.size.x, RUMPUT_Y - AREA.position.y}), LANGIT_ATAS, LANGIT_BAWAH);
  MiniGfx::gradien(c, Rect2(AREA.position.x, RUMPUT_Y, AREA.size.x, AREA.end().y - RUMPUT_Y), RUMPUT_ATAS,
                   RUMPUT_BAWAH);
  // The crowns reach about 40 px past the sides of the area, so they are clipped to it.
  c.push_clip_rect(AREA);
  pohon(c, AREA.position.x + 40);
  pohon(c, AREA.end().x - 40);
  c.pop_clip();
}

void LarasTopi::_gambar_topi(Canvas& c) const {
  c.push_transform(Transform2D::from(_topi, float(_rot)));
  Vector2 pinggir[16];
  for (int k = 0; k < 16; ++k) {
    const float a = float(k) * Canvas::TAU / 16;
    pinggir[k] = {38 * std::cos(a), 11 * std::sin(a)};
  }
  c.draw_colored_polygon(pinggir, JERAMI_GELAP);
  // Shrinking the same ring to nine tenths leaves the darker straw showing as a rim.
  for (Vector2& p : pinggir) p *= 0.9f;
  c.draw_colored_polygon(pinggir, JERAMI);
  MiniGfx::kotak(c, Rect2(-19, -24, 38, 24), JERAMI, 10, Color(0, 0, 0, 0), 0, false);
  c.draw_rect(Rect2(-19, -8, 38, 6), PITA);
  c.pop_transform();
}

void LarasTopi::_gambar_dinamis(Canvas& c) {
  for (const Daun& d : _daun) c.draw_circle(d.p, 4.0f, Color(0.72f, 0.8f, 0.3f), false);

  const float x = float(_x_laras);
  MiniGfx::bayangan(c, {x, TANAH}, 34, 9);
  // If the picture isn't available only Laras is left out; her shadow and the catch arc still show
  // where she stands.
  if (const Texture* t = MiniGfx::tex(GAMBAR_LARAS)) {
    const float lebar = TINGGI_LARAS * float(t->width()) / float(std::max(t->height(), 1));
    c.draw_texture_rect(*t, Rect2(x - lebar / 2, TANAH - TINGGI_LARAS, lebar, TINGGI_LARAS));
  }
  // The upper half circle has the catch width as its radius, so its ends show how far to each side
  // a hat can be caught.
  c.draw_arc({x, TANAH - 120}, float(lebar_tangkap), Canvas::TAU / 2, Canvas::TAU, 24, Color(1, 1, 1, 0.35f), 3,
             true);
  // During the pause the hat stays where it was caught or fell.
  if (_hidup || _jeda > 0.0) _gambar_topi(c);

  MiniGfx::potret(c, "assets/bustup/laras.png", POTRET, _t, float(_mood.nilai));
  const float kiri = AREA.position.x + 100;
  MiniGfx::teks(c, {kiri, AREA.position.y + 30},
                trf("Topi %d dari %d", std::min(_ke + 1, jumlah_topi), jumlah_topi), 300,
                20, ShopUI::KAYU, HAlign::LEFT, false);
  MiniGfx::teks(c, {kiri, AREA.position.y + 56},
                trf("Tertangkap: %d  Jatuh: %d", _kena, _lolos), 300, 17, ShopUI::KAYU,
                HAlign::LEFT, false);
  _pesan.gambar(c, {AREA.position.x, AREA.position.y + 100}, AREA.size.x, 24);
}

}  // namespace padaro
