/*
 * Draws a small picture for a phase of the day or a season, chosen by one stored kind. The setters
 * translate a game number into a kind; the drawing switches on it and builds the shape from the
 * control's current size. Lengths are mostly fractions of r, half the shorter side, so the picture
 * stays undistorted in a box that is not square.
 */
#include "hud/hud_icon.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace padaro {

using eng::Color;
using eng::Vector2;

namespace {

constexpr float PI = 3.14159265f;

Vector2 arah(float a) { return {std::cos(a), std::sin(a)}; }

// A full ring ignores a1 and divides by n, since the angle 2 PI would repeat the first ray: n = 8
// gives 45° steps. A fan includes both ends and divides by n - 1, so it needs at least two rays.
void sinar(eng::Canvas& c, Vector2 pusat, int n, float dari, float sampai, float a0, float a1, Color w,
           bool penuh) {
  for (int i = 0; i < n; ++i) {
    const float a = penuh ? a0 + 2.0f * PI * float(i) / float(n) : a0 + (a1 - a0) * float(i) / float(n - 1);
    c.draw_line(pusat + arah(a) * dari, pusat + arah(a) * sampai, w, 2.0f, true);
  }
}

// A pointed leaf from base to tip, half_width wide on either side of its midrib.
void daun(eng::Canvas& c, Vector2 base, Vector2 tip, float half_width, Color w) {
  const Vector2 d = tip - base;
  const Vector2 n = Vector2(-d.y, d.x).normalized() * half_width;
  const Vector2 mid = base + d * 0.5f;
  const std::array<Vector2, 4> pts = {base, mid + n, tip, mid - n};
  c.draw_colored_polygon(pts, w);
}

}  // namespace

HudIcon::HudIcon(std::string name) : eng::Control(std::move(name)) {
  set_mouse_filter(eng::MouseFilter::IGNORE);
  set_custom_minimum_size({UKURAN_MIN, UKURAN_MIN});
}

// Values other than 0 and 2 count as midday, so an unexpected phase still has a picture.
void HudIcon::set_phase(int phase) {
  switch (phase) {
    case 0: set_kind(Kind::PAGI); break;
    case 2: set_kind(Kind::MALAM); break;
    default: set_kind(Kind::SIANG); break;
  }
}

// Here the fallback is the sprout, which is also season 1.
void HudIcon::set_season(int season) {
  switch (season) {
    case 0: set_kind(Kind::KEMARAU); break;
    case 2: set_kind(Kind::HUJAN); break;
    default: set_kind(Kind::TANAM); break;
  }
}

void HudIcon::_draw(eng::Canvas& c) {
  const Vector2 s = size();
  const Vector2 o = s * 0.5f;
  const float r = std::min(s.x, s.y) * 0.5f;
  switch (_kind) {
    case Kind::SIANG: {
      const Color w{1.0f, 0.82f, 0.25f};
      c.draw_circle(o, 0.42f * r, w);
      // The gap of 2.5 px is fixed, not scaled. At the minimum size r = 11, so the disc ends at
      // 4.6 and the rays run from 7.1 to 9.9.
      sinar(c, o, 8, 0.42f * r + 2.5f, 0.9f * r, 0.0f, 0.0f, w, true);
      break;
    }
    case Kind::PAGI: {
      const Color w{1.0f, 0.62f, 0.3f};
      const Vector2 dasar = o + Vector2(0.0f, 0.35f * r);
      std::vector<Vector2> setengah;
      // PI to 2 PI is the upper half; the polygon closes along the horizon, which is drawn over
      // that edge last.
      for (int i = 0; i <= 16; ++i) setengah.push_back(dasar + arah(PI + PI * float(i) / 16.0f) * (0.48f * r));
      c.draw_colored_polygon(setengah, w);
      sinar(c, dasar, 5, 0.62f * r, 0.92f * r, PI + PI / 6.0f, 2.0f * PI - PI / 6.0f, w, false);
      c.draw_line(dasar - Vector2(0.95f * r, 0.0f), dasar + Vector2(0.95f * r, 0.0f), {1.0f, 0.9f, 0.75f}, 2.0f);
      break;
    }
    case Kind::MALAM: {
      // Outer edge: the left half circle; inner edge: a shallow curve bulging 0.3r left.
      const float R = 0.78f * r;
      std::vector<Vector2> bulan;
      for (int i = 0; i <= 16; ++i) bulan.push_back(arah(PI * 0.5f + PI * float(i) / 16.0f) * R);
      // Runs back from the top tip to the bottom one. Both tips are already in the outer edge, so
      // i = 0 and 16 are left out; at i = 8 the crescent is 0.78r - 0.3r = 0.48r thick.
      for (int i = 1; i < 16; ++i) {
        const float t = float(i) / 16.0f;
        const float y = -R + 2.0f * R * t;
        bulan.push_back({-0.3f * r * std::sin(PI * t), y});
      }
      const float a = -0.45f;  // anticlockwise on screen
      for (Vector2& p : bulan) p = o + Vector2(p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a));
      c.draw_colored_polygon(bulan, {0.85f, 0.88f, 1.0f});
      break;
    }
    case Kind::TANAM: {
      const Color w{0.45f, 0.85f, 0.35f};
      const Vector2 puncak = o + Vector2(0.0f, -0.1f * r);
      c.draw_line(o + Vector2(0.0f, 0.85f * r), puncak, w, 2.0f);
      daun(c, puncak, o + Vector2(-0.75f * r, -0.55f * r), 0.32f * r, w);
      daun(c, puncak, o + Vector2(0.7f * r, -0.75f * r), 0.32f * r, w);
      break;
    }
    case Kind::HUJAN: {
      const Color w{0.45f, 0.72f, 1.0f};
      const Vector2 pusat = o + Vector2(0.0f, 0.25f * r);
      const float rr = 0.55f * r;
      c.draw_circle(pusat, rr, w);
      // Up to the point, from where the tangents leave the disc.
      const Vector2 ujung = o + Vector2(0.0f, -0.9f * r);
      const float d = (pusat - ujung).length();
      // A tangent meets the radius at a right angle, so cos(sudut) = rr / d = 0.55 / 1.15, about
      // 61° to either side of straight up, whatever the size.
      const float sudut = std::acos(std::clamp(rr / d, 0.0f, 1.0f));
      const std::array<Vector2, 3> atas = {pusat + arah(-PI * 0.5f - sudut) * rr, ujung,
                                           pusat + arah(-PI * 0.5f + sudut) * rr};
      c.draw_colored_polygon(atas, w);
      c.draw_circle(pusat + Vector2(-0.22f * r, -0.15f * r), 0.13f * r, {1.0f, 1.0f, 1.0f, 0.7f});
      break;
    }
    case Kind::PANEN: {
      const Color w{1.0f, 0.8f, 0.3f};
      std::array<Vector2, 7> batang;
      for (int i = 0; i < 7; ++i) {
        const float t = float(i) / 6.0f;
        // x grows with t squared, so the stalk leaves the ground upright and bends right towards
        // its top, from (-0.1r, 0.9r) to (0.55r, -0.8r).
        batang[size_t(i)] = o + Vector2(-0.1f * r + 0.65f * r * t * t, 0.9f * r - 1.7f * r * t);
      }
      c.draw_polyline(batang, w, 1.8f, true);
      for (int i = 2; i < 7; ++i) {
        const Vector2 p = batang[size_t(i)];
        // Grains start at the third point, which leaves the lower stalk bare, and alternate: even
        // to the left, odd to the right.
        const float sisi = i % 2 == 0 ? -1.0f : 1.0f;
        const Vector2 ujung = p + Vector2(sisi * 0.28f * r, 0.06f * r);
        daun(c, p, ujung, 0.09f * r, w);
      }
      break;
    }
    case Kind::KEMARAU: {
      const Color surya{1.0f, 0.5f, 0.2f};
      const Color tanah{0.85f, 0.6f, 0.35f};
      const Vector2 pusat = o + Vector2(0.0f, -0.2f * r);
      c.draw_circle(pusat, 0.32f * r, surya);
      sinar(c, pusat, 8, 0.32f * r + 2.0f, 0.62f * r, 0.0f, 0.0f, surya, true);
      const float y = 0.72f * r;
      c.draw_line(o + Vector2(-0.95f * r, y), o + Vector2(0.95f * r, y), tanah, 2.0f);
      c.draw_line(o + Vector2(-0.35f * r, y), o + Vector2(-0.45f * r, y + 0.22f * r), tanah, 1.5f);
      c.draw_line(o + Vector2(0.3f * r, y), o + Vector2(0.4f * r, y + 0.2f * r), tanah, 1.5f);
      break;
    }
  }
}

}  // namespace padaro
