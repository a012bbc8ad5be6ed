/*
 * pasang hangs a frame on a control and hooks into that control's drawing; _process advances a
 * clock, and gambar derives the pulse, the running light and the twinkles from it and the random
 * phase. titik_jalur maps a distance to a point on the rounded path, and the light's head and tail
 * are both found through it. Drawing changes no state, so the same clock, phase, settings and size
 * give the same picture.
 */
#include "widgets/emas_outline.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/random_number_generator.hpp"
#include "engine/style_box_flat.hpp"

namespace padaro {

using eng::Color;
using eng::Vector2;

namespace {
constexpr float PI = 3.14159265f;
}

EmasOutline::EmasOutline() : eng::Node(NAMA) {}

EmasOutline::~EmasOutline() {
  // The control may outlive the frame, so its callback is cleared; if the control is already gone
  // the weak reference is empty and nothing is touched.
  if (eng::Control* c = _elemen.get()) c->set_draw_callback(nullptr);
}

EmasOutline* EmasOutline::pasang(eng::Control* c, float radius_, float tebal_) {
  if (!c) return nullptr;
  auto frame = std::make_unique<EmasOutline>();
  frame->radius = radius_;
  frame->tebal = tebal_;
  frame->_fase = float(eng::randf_range(0.0, 6.0));
  frame->_elemen = c;
  eng::WeakRef<EmasOutline> self(frame.get());
  eng::WeakRef<eng::Control> elemen(c);
  // The callback is held by the control, not by the frame, so it captures weak references and
  // draws nothing once either is gone.
  c->set_draw_callback([self, elemen](eng::Canvas& canvas) {
    if (self && elemen) self->gambar(canvas, elemen->size());
  });
  // The control takes ownership of the frame; the returned pointer is for adjusting settings and
  // must not be deleted.
  return c->add_child(std::move(frame));
}

void EmasOutline::_process(double delta) { _jam += delta; }

float EmasOutline::radius_dipakai(Vector2 ukuran) const {
  const float inset = tebal / 2.0f + 0.5f;
  const float w = ukuran.x - 2.0f * inset, h = ukuran.y - 2.0f * inset;
  if (w < UKURAN_MIN || h < UKURAN_MIN) return 0.0f;
  // Staying 1 below half the shorter side leaves straight pieces of at least 2 pixels. A 100 × 50
  // element at thickness 3 has an inner size of 96 × 46, so a radius of 40 is cut to 22.
  return std::max(std::min(radius, std::min(w, h) / 2.0f - 1.0f), 0.0f);
}

Vector2 EmasOutline::titik_jalur(float d, float w, float h, float r) {
  // The path is four straight sides and four quarter arcs; d is reduced by each piece passed until
  // it falls inside one. With w 96, h 46 and r 14 the top side is 68 long, so d = 80 lies 12 into
  // the top right arc.
  const float sw = w - 2.0f * r, sh = h - 2.0f * r, arc = PI * r / 2.0f;
  const float L = 2.0f * (sw + sh) + 4.0f * arc;
  if (L <= 0.0f) return {};
  d = std::fmod(d, L);
  // fmod keeps the sign, and the tail asks for points behind the start whenever the head has just
  // passed it.
  if (d < 0.0f) d += L;
  auto sudut = [r](Vector2 pusat, float a0, float t) {
    // Arc length over radius gives the angle; the tiny floor avoids dividing by zero with square
    // corners.
    const float a = a0 + t / std::max(r, 1e-6f);
    return pusat + Vector2(std::cos(a), std::sin(a)) * r;
  };
  if (d < sw) return {r + d, 0.0f};
  d -= sw;
  if (d < arc) return sudut({w - r, r}, -PI / 2.0f, d);
  d -= arc;
  if (d < sh) return {w, r + d};
  d -= sh;
  if (d < arc) return sudut({w - r, h - r}, 0.0f, d);
  d -= arc;
  if (d < sw) return {w - r - d, h};
  d -= sw;
  if (d < arc) return sudut({r, h - r}, PI / 2.0f, d);
  d -= arc;
  if (d < sh) return {0.0f, h - r - d};
  d -= sh;
  // The last arc has no test, so a remainder left by rounding still lands on the path.
  return sudut({r, r}, PI, d);
}

void EmasOutline::gambar(eng::Canvas& c, Vector2 ukuran) const {
  const float inset = tebal / 2.0f + 0.5f;
  const float w = ukuran.x - 2.0f * inset, h = ukuran.y - 2.0f * inset;
  if (w < UKURAN_MIN || h < UKURAN_MIN) return;
  const float r = radius_dipakai(ukuran);
  const float p = 0.5f + 0.5f * float(std::sin(2.6 * _jam + _fase));
  const Color emas = Color(0.86f, 0.62f, 0.12f).lerp({1.0f, 0.88f, 0.35f}, p);
  // Whole-pixel widths and radii for the boxes, while the running light uses the exact values.
  const float tebal_bulat = std::floor(tebal);
  const float r_bulat = std::floor(r);

  eng::StyleBoxFlat glow;
  glow.draw_center = false;
  glow.border_color = {1.0f, 0.85f, 0.3f, 0.16f + 0.14f * p};
  glow.set_border_width_all(tebal_bulat + 4.0f);
  glow.set_corner_radius_all(r_bulat + 2.0f);
  // The glow box reaches 2 pixels further out on each side. At thickness 3 the inset is 2, so it
  // begins exactly at the element's edge.
  c.draw_style_box(glow, {inset - 2.0f, inset - 2.0f, w + 4.0f, h + 4.0f});

  eng::StyleBoxFlat bingkai;
  bingkai.draw_center = false;
  bingkai.border_color = emas;
  bingkai.set_border_width_all(tebal_bulat);
  bingkai.set_corner_radius_all(r_bulat);
  c.draw_style_box(bingkai, {inset, inset, w, h});

  // The running light: a head and a fading tail behind it, clockwise.
  const float L = 2.0f * ((w - 2.0f * r) + (h - 2.0f * r)) + 2.0f * PI * r;
  // The fraction of a lap times the path length: at 0.28 laps a second a round takes about 3.6 s
  // whatever the element's size.
  const float kepala = float(std::fmod(_jam * kecepatan + _fase * 0.1, 1.0)) * L;
  const Vector2 geser{inset, inset};
  Vector2 dari = titik_jalur(kepala, w, h, r);
  for (int i = 1; i <= SEGMEN_EKOR; ++i) {
    const float a = 1.0f - float(i) / float(SEGMEN_EKOR);
    // The tail covers 16 percent of the path in 22 chords, short enough to follow the corners. The
    // factor a falls from 21/22 to 0, thinning and fading it together.
    const Vector2 ke = titik_jalur(kepala - 0.16f * L * float(i) / float(SEGMEN_EKOR), w, h, r);
    c.draw_line(geser + dari, geser + ke, {1.0f, 0.97f, 0.78f, 0.95f * a}, tebal + 1.5f * a, true);
    dari = ke;
  }

  if (!kerlip) return;
  const Vector2 spot[3] = {{w - 0.4f * r, 0.4f * r}, {0.4f * r, h - 0.4f * r}, {w / 2.0f, 0.0f}};
  for (int k = 0; k < 3; ++k) {
    // The negative half of the sine is cut off, so a spot is dark for about half its cycle. The
    // shift of 2.1 radians, about a third of a turn, makes the three spots light up in turn.
    const float s = std::max(float(std::sin(3.1 * _jam + _fase + 2.1 * k)), 0.0f);
    if (s <= 0.05f) continue;
    const Vector2 o = geser + spot[k];
    // The arms grow with the brightness, from just over 3 pixels to 8; the diagonals are 0.45 of
    // that along each axis.
    const float n = 3.0f + 5.0f * s;
    const float alpha = 0.35f + 0.65f * s;
    const Color w1{1.0f, 0.97f, 0.7f, alpha};
    const Color w2{1.0f, 0.97f, 0.7f, alpha * 0.6f};
    c.draw_line(o - Vector2(n, 0.0f), o + Vector2(n, 0.0f), w1, 1.6f, true);
    c.draw_line(o - Vector2(0.0f, n), o + Vector2(0.0f, n), w1, 1.6f, true);
    const float m = 0.45f * n;
    c.draw_line(o + Vector2(-m, -m), o + Vector2(m, m), w2, 1.2f, true);
    c.draw_line(o + Vector2(-m, m), o + Vector2(m, -m), w2, 1.2f, true);
    c.draw_circle(o, 1.8f, w1);
  }
}

}  // namespace padaro
