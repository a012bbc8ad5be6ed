/*
 * Plays a row of timing tricks on one clock, _wkt, which starts negative for a pause and then runs
 * to the trick's length _dur. The ball's height and the test in _jendela_buka both come from _wkt
 * / _dur, so the ball is highest exactly in the middle of the good moment. A press or Space leads
 * to rekam, which judges the trick at once, and _tiap_frame fails a trick nobody filmed and starts
 * the next. _kunci closes the game after the last one, while the message, stumble and mood go on
 * fading.
 */
#include "minigames/jamal_konten.hpp"

#include <algorithm>
#include <cmath>

#include "core/sfx.hpp"
#include "core/teks.hpp"
#include "engine/input_event.hpp"
#include "engine/text_format.hpp"
#include "engine/transform2d.hpp"
#include "widgets/mini_gfx.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr Color LANGIT_ATAS{0.45f, 0.7f, 0.95f};
constexpr Color LANGIT_BAWAH{0.75f, 0.88f, 0.98f};
constexpr Color RUMPUT{0.32f, 0.62f, 0.3f};
constexpr Color RUMPUT_TUA{0.28f, 0.55f, 0.26f};
constexpr Color KUNING{1.0f, 0.86f, 0.2f};
constexpr float Y_RUMPUT = 270.0f;
constexpr Rect2 POTRET{746.0f, 136.0f, 60.0f, 60.0f};
constexpr const char* FIGUR = "assets/bustup/jamal_normal.png";
}  // namespace

JamalKonten::JamalKonten() {
  setelan("jumlah_trik", jumlah_trik);
  setelan("durasi_awal", durasi_awal);
  setelan("durasi_akhir", durasi_akhir);
  setelan("toleransi", toleransi);
}

// One trick may go wrong for three stars, and half of them, rounded down, give two. With six
// tricks that is 5 or more for three stars, 3 or 4 for two.
int JamalKonten::bintang_dari_bagus(int bagus) const {
  return bagus >= jumlah_trik - 1 ? 3 : bagus >= jumlah_trik / 2 ? 2 : 1;
}

// Goes evenly from durasi_awal for the first trick to durasi_akhir for the last: with six tricks,
// k = 2 lies 0.4 of the way. The inner max avoids a division by zero when there is a single trick.
double JamalKonten::durasi_trik(int k) const {
  const double u = std::clamp(double(k) / double(std::max(jumlah_trik - 1, 1)), 0.0, 1.0);
  return durasi_awal + (durasi_akhir - durasi_awal) * u;
}

void JamalKonten::_siapkan() {
  judul = "Rekam Konten";
  petunjuk =
      "Jamal beraksi, kamu yang merekam! Ketuk tepat saat bola berada di puncak (dalam cincin kuning). Terlalu "
      "cepat atau lambat = Jamal tersandung.";
  teks_hasil = {"", "Videonya jadi, walau lebih banyak adegan Jamal tersandung.",
                "Bagus! Banyak trik keren yang berhasil terekam.", "Sempurna! Videonya siap viral."};
  _mulai(0);
}

// Resets what belongs to one trick. While _wkt is negative the ball rests and taps are ignored.
void JamalKonten::_mulai(int k) {
  _ke = k;
  _wkt = -JEDA;
  _diambil = false;
  _dur = durasi_trik(k);
}

// The tolerance is a share of the trick's length, not seconds: at 0.1 a trick of 2 seconds is open
// from 0.8 to 1.2, and a shorter trick is open for less time. The tiny addition keeps a tap right
// on the edge from failing through rounding.
bool JamalKonten::_jendela_buka() const {
  return _wkt >= 0.0 && _dur > 0 && std::abs(_wkt / _dur - 0.5) <= toleransi + 1e-9;
}

// Shared by a badly timed tap and a trick that ran out untouched; terlambat only picks the
// message.
void JamalKonten::_gagal_trik(bool terlambat) {
  ++_gagal;
  _jatuh_t = LAMA_JATUH;
  _mood.nilai = -1.0;
  _pesan.tampilkan(terlambat ? "Terlambat! Triknya sudah lewat." : "Yah, Jamal tersandung!", 1.0, false);
  efek_teks(CINCIN - Vector2{0, 40}, "Meleset!", MinigameBantu::BURUK);
}

void JamalKonten::rekam() {
  if (_kunci || selesai_main || _wkt < 0.0 || _diambil) return;
  // One try for each trick, good or bad. A tap in the pause returns before this and costs nothing.
  _diambil = true;
  const double u = _dur > 0 ? _wkt / _dur : 1.0;
  if (_jendela_buka()) {
    ++_bagus;
    _mood.nilai = 0.9;
    _pesan.tampilkan("Keren! Rekamannya mantap.", 1.0, true);
    efek_teks(CINCIN - Vector2{0, 40}, "Keren!", EMAS);
    efek_percik(CINCIN, KUNING, 14);
    Sfx::play(this, "coin", -6.0);
  } else {
    // Outside the window the half decides: 0.3 of the way is too early, 0.7 too late. The trick's
    // clock still runs to its end after a miss.
    _gagal_trik(u > 0.5);
    Sfx::play(this, "tap", -2.0, 0.55);
  }
}

void JamalKonten::_masukan(const Control::Pointer& e) {
  if (e.kind == Control::Pointer::PRESS) rekam();
}

// The frame passes no keys: Space is read here, its automatic repeats left out.
void JamalKonten::_input(const InputEvent& event) {
  const auto* k = event.as<KeyEvent>();
  if (!k || k->key != Key::SPACE || !k->pressed || k->echo) return;
  if (selesai_main || _kunci) return;
  rekam();
}

void JamalKonten::_tiap_frame(double dt) {
  _pesan.jalan(dt);
  // These run before the _kunci test, so a stumble on the last trick still ends and Pak Damar
  // still finishes his walk.
  _jatuh_t = std::max(0.0, _jatuh_t - dt);
  _mood.jalan(dt);
  // Pak Damar walks by once, behind the third trick.
  if (!_damar_lewat && _ke == 2 && _wkt > 0.0) _damar_lewat = true;
  if (_damar_lewat && _damar_x < 1010.0) _damar_x += DAMAR_LAJU * dt;
  if (_kunci) return;
  _wkt += dt;
  if (_wkt >= _dur) {
    // Together with rekam this counts every finished trick once, as good or as failed.
    if (!_diambil) _gagal_trik(true);
    if (_ke + 1 >= jumlah_trik) {
      // _ke and _wkt stay on the finished last trick, so the ball rests and the counter keeps its
      // number.
      _kunci = true;
      _akhiri(bintang_dari_bagus(_bagus));
      return;
    }
    _mulai(_ke + 1);
  }
}

// --- Drawing ---------------------------------------------------------------------------------------

void JamalKonten::_gambar_statik(Canvas& c) {
  c.push_clip_rect(AREA);
  MiniGfx::gradien(c, Rect2(AREA.position, {AREA.size.x, Y_RUMPUT - AREA.position.y}), LANGIT_ATAS, LANGIT_BAWAH);
  const Rect2 lapangan(AREA.position.x, Y_RUMPUT, AREA.size.x, AREA.end().y - Y_RUMPUT);
  c.draw_rect(lapangan, RUMPUT);
  for (float x = AREA.position.x; x < AREA.end().x; x += 80) {
    c.draw_rect(Rect2(x, Y_RUMPUT, 40, lapangan.size.y), RUMPUT_TUA);
  }
  c.draw_line({AREA.position.x, Y_RUMPUT + 12}, {AREA.end().x, Y_RUMPUT + 12}, Canvas::WHITE, 3);
  // The centre lies 40 px below the play area, so the clip leaves only the top 80 px of the
  // circle.
  c.draw_arc({430, AREA.end().y + 40}, 120, float(-3.14159), 0.0f, 24, Canvas::WHITE, 3, true);
  // The goal on the right.
  const Vector2 g{720, 230};
  c.draw_line(g, g + Vector2{0, 110}, Canvas::WHITE, 6);
  c.draw_line(g, g + Vector2{96, 0}, Canvas::WHITE, 6);
  c.draw_line(g + Vector2{96, 0}, g + Vector2{96, 110}, Canvas::WHITE, 6);
  for (float y = 12; y < 110; y += 14) c.draw_line(g + Vector2{3, y}, g + Vector2{93, y}, Color(1, 1, 1, 0.4f), 1);
  for (float x = 14; x < 96; x += 14) c.draw_line(g + Vector2{x, 3}, g + Vector2{x, 108}, Color(1, 1, 1, 0.4f), 1);
  c.pop_clip();
}

void JamalKonten::_gambar_dinamis(Canvas& c) {
  const float t = float(_t);
  c.push_clip_rect(AREA);
  // Inside the clip, so he slides in and out at the edge of the play area.
  if (damar_tampil()) {
    const Rect2 r(float(_damar_x), 200, 56, 56);
    MiniGfx::potret(c, "assets/bustup/pak_damar.png", r, _t, 0.0f);
    MiniGfx::teks(c, {r.position.x - 40, r.end().y + 18}, "Bapak cuma lewat...", 136, 13, Canvas::WHITE);
  }
  c.pop_clip();
  // Jamal, rocking about his feet while he stumbles.
  MiniGfx::bayangan(c, JAMAL + Vector2{0, 4}, 46, 10);
  // Without the picture Jamal is left out, but ball and ring are still drawn and the game can be
  // played.
  if (const Texture* f = MiniGfx::tex(FIGUR)) {
    const float h = 200.0f;
    const float w = h * f->size().x / std::max(1.0f, f->size().y);
    // Up to 0.4 radians to either side. The sine reaches zero together with _jatuh_t, so he ends
    // upright without a jerk.
    const float sudut = float(0.4 * std::sin(30.0 * _jatuh_t)) * (_jatuh_t > 0 ? 1.0f : 0.0f);
    // The origin moves to his feet and the picture is drawn upwards from there, which makes the
    // feet the pivot.
    c.push_transform(Transform2D::from(JAMAL, sudut));
    c.draw_texture_rect(*f, Rect2(-w / 2, -h, w, h));
    c.pop_transform();
  }
  // The ball.
  const double u = _wkt > 0 && _dur > 0 ? std::clamp(_wkt / _dur, 0.0, 1.0) : 0.0;
  const Vector2 bola = JAMAL - Vector2{0, 70.0f + float(std::sin(u * 3.14159265358979) * TINGGI_TERBANG)};
  c.draw_circle(bola, 15, Canvas::WHITE);
  for (int k = 0; k < 5; ++k) {
    // Five spots a fifth of a turn apart, going round about once a second.
    const float a = t * 6.0f + float(k) * 1.2566f;
    c.draw_circle(bola + Vector2{std::cos(a), std::sin(a)} * 9.0f, 3.5f, Color(0.15f, 0.15f, 0.18f));
  }
  c.draw_circle_outline(bola, 15, Color(0.2f, 0.2f, 0.2f), 1.5f, true);
  // The ring, bright while the good moment lasts.
  const bool buka = _jendela_buka() && !_diambil && !_kunci;
  c.draw_circle_outline(CINCIN, 30, buka ? KUNING : Color(1.0f, 0.9f, 0.4f, 0.4f), buka ? 6.0f : 2.0f, true);

  // The viewfinder.
  const Rect2 v(AREA.position + Vector2{14, 14}, AREA.size - Vector2{28, 28});
  for (int sx = 0; sx < 2; ++sx) {
    for (int sy = 0; sy < 2; ++sy) {
      // sx and sy pick a corner, and dx and dy turn its two strokes inwards.
      const Vector2 p{sx ? v.end().x : v.position.x, sy ? v.end().y : v.position.y};
      const float dx = sx ? -30.0f : 30.0f, dy = sy ? -30.0f : 30.0f;
      c.draw_line(p, p + Vector2{dx, 0}, Canvas::WHITE, 3);
      c.draw_line(p, p + Vector2{0, dy}, Canvas::WHITE, 3);
    }
  }
  if (std::fmod(_t, 1.0) < 0.5) c.draw_circle(v.position + Vector2{34, 30}, 7, MinigameBantu::BURUK);
  MiniGfx::teks(c, v.position + Vector2{46, 36}, "REC", 60, 16, Canvas::WHITE, HAlign::LEFT);
  // Keeps the line sensible for a setting of zero tricks: it then reads 1 of 1.
  const int n = std::max(1, jumlah_trik);
  const int k = std::min(_ke, n - 1);
  MiniGfx::teks(c, {v.position.x + 110, v.position.y + 36},
                trf("Trik %d dari %d: %s", k + 1, n,
                        tr(TRIK[size_t(std::clamp(k, 0, 5))])),
                420, 18, Canvas::WHITE, HAlign::LEFT);
  MiniGfx::teks(c, {v.position.x + 110, v.position.y + 60},
                trf("Bagus: %d  Gagal: %d", _bagus, _gagal), 300, 16, Canvas::WHITE,
                HAlign::LEFT);
  MiniGfx::potret(c, FIGUR, POTRET, _t, float(_mood.nilai));
  _pesan.gambar(c, {AREA.position.x, AREA.end().y - 24}, AREA.size.x, 22);
}

}  // namespace padaro
