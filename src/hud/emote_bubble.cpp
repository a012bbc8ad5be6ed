/*
 * Shows an animated emotion balloon over a figure and ends it after a set time. A static call
 * builds the balloon and hangs it on the figure as a child. From then on the update advances one
 * clock, _jam, and derives scale, opacity and height from it, while the drawing reads the same
 * clock for the motion inside the balloon. No other animation state is kept. Coordinates have y
 * pointing down, and the balloon's origin lies near the tip of its tail, so it grows out of that
 * point.
 */
#include "hud/emote_bubble.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/easing.hpp"
#include "engine/log.hpp"
#include "engine/style_box_flat.hpp"
#include "engine/text_format.hpp"
#include "hud/tinggi_balon.hpp"

namespace padaro {

using eng::Color;
using eng::Vector2;

namespace {

constexpr float PI = 3.14159265f;
const Color PUTIH{1.0f, 1.0f, 1.0f};
const Color GARIS{0.16f, 0.13f, 0.14f};
const Color MERAH{0.9f, 0.18f, 0.15f};
const Color KUNING{1.0f, 0.85f, 0.3f};
const Color BIRU{0.3f, 0.55f, 0.95f};
const Color AIR{0.45f, 0.72f, 1.0f};

void wajah(eng::Canvas& c, Vector2 o, Color warna) {
  c.draw_circle(o, 15.0f, warna);
  c.draw_circle_outline(o, 15.0f, GARIS, 1.5f);
}

void tetes(eng::Canvas& c, Vector2 o, float r, Color warna) {
  c.draw_circle(o, r, warna);
  const std::array<Vector2, 3> ujung = {o + Vector2(-r, 0.0f), o + Vector2(0.0f, -r * 2.2f), o + Vector2(r, 0.0f)};
  c.draw_colored_polygon(ujung, warna);
}

// Closed eyes that curve up (a happy or shy face).
void mata_tutup(eng::Canvas& c, Vector2 o) {
  // Angles grow clockwise because y points down, so PI to 2 PI runs over the top of the circle.
  c.draw_arc(o + Vector2(-6.0f, -2.0f), 3.5f, PI, 2.0f * PI, 6, GARIS, 2.0f);
  c.draw_arc(o + Vector2(6.0f, -2.0f), 3.5f, PI, 2.0f * PI, 6, GARIS, 2.0f);
}

void wajah_sedih(eng::Canvas& c, Vector2 o, double jam) {
  wajah(c, o, KUNING);
  c.draw_circle(o + Vector2(-5.5f, -2.0f), 1.8f, GARIS);
  c.draw_circle(o + Vector2(5.5f, -2.0f), 1.8f, GARIS);
  c.draw_line(o + Vector2(-9.0f, -6.0f), o + Vector2(-3.0f, -8.5f), GARIS, 1.8f);
  c.draw_line(o + Vector2(9.0f, -6.0f), o + Vector2(3.0f, -8.5f), GARIS, 1.8f);
  // The circle's centre lies below the mouth and the arc covers its upper part, so the corners
  // turn down: the middle is at y = 4, the ends near 6.7.
  c.draw_arc(o + Vector2(0.0f, 9.0f), 5.0f, PI * 1.15f, PI * 1.85f, 6, GARIS, 2.0f);
  // One tear from below the left eye, falling 9 px and fading to 40 %, 1.6 times a second.
  const float t = float(std::fmod(jam * 1.6, 1.0));
  Color w = AIR;
  w.a = 1.0f - 0.6f * t;
  tetes(c, o + Vector2(-6.0f, 3.0f + 9.0f * t), 2.2f, w);
}

}  // namespace

EmoteBubble::EmoteBubble() : eng::Node2D(std::string(NAMA)) {
  set_z_index(URUTAN_GAMBAR);
  // Zero size until the first _process sets a scale, so the balloon cannot flash at full size.
  set_scale({0.0f, 0.0f});
}

bool EmoteBubble::dikenal(std::string_view nama) {
  return std::find(EMOSI.begin(), EMOSI.end(), nama) != EMOSI.end();
}

// Both rejections come before the old balloon is removed, so a bad name leaves a running one
// alone. The figure owns the result, which queues its own deletion once umur() is reached; a
// caller must not keep the pointer beyond that.
EmoteBubble* EmoteBubble::tampil(eng::Node2D* target, std::string_view nama, double durasi) {
  if (!target || target->is_released() || target->is_queued_for_deletion()) return nullptr;
  if (!dikenal(nama)) {
    std::string pilihan;
    for (std::string_view n : EMOSI) pilihan += (pilihan.empty() ? "" : ", ") + std::string(n);
    eng::log::warn("Emote", eng::formatv("emosi '%s' tidak dikenal (pilihan: %s)", std::string(nama), pilihan));
    return nullptr;
  }
  // The old balloon goes at once, without its fade.
  if (eng::Node* lama = target->find_child(NAMA)) target->remove_child(lama);

  auto balon = std::make_unique<EmoteBubble>();
  balon->_emosi = std::string(nama);
  // The default of 1.8 s begins fading at 1.5 s. For 0.4 s the floor applies: fading begins at 0.2
  // s and the end comes at 0.5 s.
  balon->_mulai_pudar = std::max(durasi - PUDAR, 0.2);
  const float h = TinggiBalon::dari(target).value_or(TINGGI_DEFAULT);
  balon->_y_awal = -(h + JARAK_ATAS);
  balon->set_position({0.0f, balon->_y_awal});
  return target->add_child(std::move(balon));
}

void EmoteBubble::_process(double delta) {
  _jam += delta;
  if (_jam >= umur()) {
    queue_free();
    return;
  }
  _terapkan();
}

void EmoteBubble::_terapkan() {
  // BACK with OUT overshoots full size before it settles at 1 after 0.22 s. The shortest balloon
  // starts to fade at 0.2 s, so the two phases overlap slightly there.
  const double muncul = std::min(_jam / MUNCUL, 1.0);
  const float s = float(eng::ease_value(eng::Trans::BACK, eng::Ease::OUT, muncul));
  set_scale({s, s});
  const float pudar = float(std::clamp((_jam - _mulai_pudar) / PUDAR, 0.0, 1.0));
  // Starts from the current colour and replaces just the alpha, which keeps a tint set elsewhere.
  // Halfway through the fade alpha is 0.5 and the balloon sits 7 px higher.
  Color m = modulate();
  m.a = 1.0f - pudar;
  set_modulate(m);
  set_position({0.0f, _y_awal - NAIK_PUDAR * pudar});
}

void EmoteBubble::_draw(eng::Canvas& canvas) {
  _gambar_balon(canvas);
  _gambar_emosi(canvas);
  if (_emosi == "nangis") _gambar_air_mata(canvas);
}

void EmoteBubble::_gambar_balon(eng::Canvas& c) const {
  eng::StyleBoxFlat kotak;
  kotak.bg_color = PUTIH;
  kotak.border_color = GARIS;
  kotak.set_border_width_all(3.0f);
  kotak.set_corner_radius_all(14.0f);
  kotak.shadow_color = Color(0.0f, 0.0f, 0.0f, 0.25f);
  kotak.shadow_size = 4.0f;
  kotak.shadow_offset = {0.0f, 2.0f};
  c.draw_style_box(kotak, {-24.0f, -52.0f, 48.0f, 44.0f});
  // The tail overlaps the box's bottom border so that it reads as open toward the box.
  const std::array<Vector2, 3> ekor = {Vector2(-7.0f, -10.5f), Vector2(7.0f, -10.5f), Vector2(0.0f, 2.0f)};
  c.draw_colored_polygon(ekor, PUTIH);
  c.draw_line({-7.0f, -9.0f}, {0.0f, 2.0f}, GARIS, 3.0f, true);
  c.draw_line({7.0f, -9.0f}, {0.0f, 2.0f}, GARIS, 3.0f, true);
}

// Picks the picture by name, centred on the middle of the box (-52 + 44 / 2 = -30). A name without
// a branch leaves the balloon blank, so a new entry in EMOSI needs one here.
void EmoteBubble::_gambar_emosi(eng::Canvas& c) const {
  const Vector2 o{0.0f, -30.0f};
  const double t = _jam;
  if (_emosi == "kaget") {
    const Vector2 p = o + Vector2(0.0f, 1.2f * float(std::sin(18.0 * t)));
    c.draw_rect({p.x - 2.5f, p.y - 13.0f, 5.0f, 16.0f}, MERAH);
    c.draw_circle(p + Vector2(0.0f, 9.0f), 3.0f, MERAH);
  } else if (_emosi == "marah") {
    const float k = 1.0f + 0.08f * float(std::sin(14.0 * t));
    for (int i = 0; i < 4; ++i) {
      // Each arc sits in a diagonal quarter and bulges toward the centre.
      const float a = PI * 0.25f + float(i) * PI * 0.5f;
      const Vector2 arah{std::cos(a), std::sin(a)};
      // k scales distance and radius together, so the mark pulses without changing shape; at k = 1
      // an arc comes within 14 - 7 = 7 px of the centre.
      const Vector2 pusat = o + arah * (14.0f * k);
      c.draw_arc(pusat, 7.0f * k, a + PI - 0.8f, a + PI + 0.8f, 8, MERAH, 3.0f);
    }
  } else if (_emosi == "sedih" || _emosi == "nangis") {
    wajah_sedih(c, o, t);
  } else if (_emosi == "bingung") {
    // Three quarters of a circle, from the left over the top to the bottom; it ends at (0, 2),
    // where the stem starts.
    c.draw_arc(o + Vector2(0.0f, -5.0f), 7.0f, PI * 1.0f, PI * 2.5f, 12, BIRU, 3.5f);
    c.draw_line(o + Vector2(0.0f, 2.0f), o + Vector2(0.0f, 6.0f), BIRU, 3.5f);
    c.draw_circle(o + Vector2(0.0f, 11.0f), 2.2f, BIRU);
  } else if (_emosi == "senang") {
    wajah(c, o, KUNING);
    mata_tutup(c, o);
    c.draw_arc(o + Vector2(0.0f, 3.0f), 7.0f, 0.15f * PI, 0.85f * PI, 8, GARIS, 2.0f);
  } else if (_emosi == "cinta") {
    const float k = 1.0f + 0.1f * float(std::sin(9.0 * t));
    const Color pink{0.95f, 0.25f, 0.4f};
    c.draw_circle(o + Vector2(-5.5f, -3.0f) * k, 6.5f * k, pink);
    c.draw_circle(o + Vector2(5.5f, -3.0f) * k, 6.5f * k, pink);
    const std::array<Vector2, 3> bawah = {o + Vector2(-11.6f, -0.5f) * k, o + Vector2(11.6f, -0.5f) * k,
                                          o + Vector2(0.0f, 12.0f) * k};
    c.draw_colored_polygon(bawah, pink);
  } else if (_emosi == "malu") {
    wajah(c, o, {1.0f, 0.9f, 0.75f});
    mata_tutup(c, o);
    c.draw_circle(o + Vector2(-9.0f, 4.0f), 3.2f, {1.0f, 0.55f, 0.6f, 0.85f});
    c.draw_circle(o + Vector2(9.0f, 4.0f), 3.2f, {1.0f, 0.55f, 0.6f, 0.85f});
    c.draw_line(o + Vector2(-3.5f, 7.0f), o + Vector2(3.5f, 7.0f), GARIS, 2.0f);
  } else if (_emosi == "tidur") {
    const float b = 2.0f * float(std::sin(4.0 * t));
    auto zet = [&c](Vector2 p, float s, float w) {
      const std::array<Vector2, 4> z = {p + Vector2(-s, -s), p + Vector2(s, -s), p + Vector2(-s, s), p + Vector2(s, s)};
      c.draw_polyline(z, BIRU, w);
    };
    zet(o + Vector2(-5.0f, 4.0f + b), 6.5f, 3.0f);
    zet(o + Vector2(9.0f, -10.0f - b), 3.5f, 2.0f);
  } else if (_emosi == "ide") {
    const Vector2 bola = o + Vector2(0.0f, -3.0f);
    for (int i = 0; i < 5; ++i) {
      const float a = PI + float(i) * PI / 4.0f;
      const Vector2 arah{std::cos(a), std::sin(a)};
      c.draw_line(bola + arah * 11.0f, bola + arah * 15.0f, KUNING, 2.0f);
    }
    c.draw_circle(bola, 8.0f, KUNING);
    c.draw_circle_outline(bola, 8.0f, GARIS, 1.2f);
    c.draw_rect({o.x - 4.0f, o.y + 5.0f, 8.0f, 6.0f}, {0.6f, 0.6f, 0.62f});
  } else if (_emosi == "diam") {
    for (int i = 0; i < 3; ++i) {
      // The negative half of the sine is cut to 0, so a dot rests for half of its cycle. The lag
      // of 0.8 rad makes the next dot jump 0.8 / 6 = 0.13 s later.
      const float loncat = 5.0f * std::max(float(std::sin(6.0 * t - 0.8 * i)), 0.0f);
      c.draw_circle(o + Vector2(-10.0f + 10.0f * float(i), 2.0f - loncat), 3.0f, {0.5f, 0.5f, 0.52f});
    }
  }
}

void EmoteBubble::_gambar_air_mata(eng::Canvas& c) const {
  // Two tears down the figure's face, each 1.3 times a second, half a period apart.
  for (int i = 0; i < 2; ++i) {
    const float t = float(std::fmod(_jam * 1.3 + 0.5 * i, 1.0));
    Color w = AIR;
    w.a = 1.0f - t;
    // Measured from the balloon's origin, not the figure's: with a height of 190 the tears run
    // from -198 + 56 = -142 to -116 in the figure's space, until the fade lifts the balloon.
    tetes(c, {i == 0 ? -10.0f : 10.0f, 56.0f + 26.0f * t}, 2.5f, w);
  }
}

}  // namespace padaro
