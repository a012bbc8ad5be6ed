/*
 * Draws the wiki's round badges from plain shapes, without image files. buat prepares the control;
 * at each draw _draw paints shadow, disc and ring, then hands a Pena to gambar, which picks the
 * pictogram by its kind. Pena turns pictogram units into pixels, so the shapes scale with the
 * badge. Shapes are painted in order and later ones cover earlier ones, which the pictograms rely
 * on for their cut-outs.
 */
#include "phone/wiki_ikon.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/canvas.hpp"

namespace padaro {

namespace {
using eng::Color;
using eng::Vector2;

constexpr Color PUTIH{1, 1, 1, 1};
constexpr Color PUTIH_SAMAR{1, 1, 1, 0.55f};

// Draws in pictogram units: (0, 0) is the centre, ±1 the pictogram's reach.
struct Pena {
  eng::Canvas& c;
  Vector2 o;
  float u;
  Color latar;

  // Scales first, then shifts to the centre. For a 54 pixel badge o is (27, 27) and u is 0.62 * 27
  // = 16.74, so (0.5, -0.5) lands at (35.37, 18.63); negative y is up.
  Vector2 p(float x, float y) const { return o + Vector2{x * u, y * u}; }
  void bulat(float x, float y, float r, Color w) const { c.draw_circle(p(x, y), r * u, w); }
  void garis(float x1, float y1, float x2, float y2, float tebal, Color w) const {
    // Keeps thin strokes at one pixel or more: 0.05 units on a 54 pixel badge would be about 0.84
    // pixels.
    c.draw_line(p(x1, y1), p(x2, y2), w, std::max(1.0f, tebal * u), true);
  }
  // Takes the top left corner, then width and height, unlike bulat, which takes the centre.
  void kotak(float x, float y, float l, float t, Color w) const { c.draw_rect({p(x, y), {l * u, t * u}}, w); }
  void poli(std::initializer_list<Vector2> titik, Color w) const {
    std::vector<Vector2> q;
    for (Vector2 t : titik) q.push_back(p(t.x, t.y));
    c.draw_colored_polygon(q, w);
  }
  // The angles are radians and stay unscaled; just the centre, radius and thickness are in
  // pictogram units.
  void busur(float x, float y, float r, float a0, float a1, float tebal, Color w) const {
    c.draw_arc(p(x, y), r * u, a0, a1, 16, w, std::max(1.0f, tebal * u), true);
  }
};

constexpr float PI = 3.14159265f;

void gambar(const Pena& g, const std::string& j) {
  // b is the badge's own colour: a shape painted in it looks like a hole in the white ones
  // beneath. Such a shape has to come after what it cuts.
  const Color w = PUTIH, s = PUTIH_SAMAR, b = g.latar;
  if (j == "waktu") {
    g.bulat(-0.2f, 0.1f, 0.42f, w);
    // Eight rays, 45 degrees apart, start outside the sun's radius of 0.42. Ray 0 runs from (0.35,
    // 0.1) to (0.58, 0.1).
    for (int i = 0; i < 8; ++i) {
      const float a = static_cast<float>(i) * PI / 4;
      g.garis(-0.2f + std::cos(a) * 0.55f, 0.1f + std::sin(a) * 0.55f, -0.2f + std::cos(a) * 0.78f,
              0.1f + std::sin(a) * 0.78f, 0.13f, w);
    }
    g.bulat(0.62f, -0.55f, 0.36f, s);
    // Bites into the disc just drawn and leaves a crescent moon.
    g.bulat(0.78f, -0.68f, 0.3f, b);
  } else if (j == "warung") {
    g.poli({{-1, -0.25f}, {-0.8f, -0.85f}, {0.8f, -0.85f}, {1, -0.25f}}, w);
    for (float x : {-0.6f, 0.0f, 0.6f}) g.kotak(x - 0.12f, -0.85f, 0.24f, 0.6f, s);
    g.kotak(-0.85f, -0.2f, 1.7f, 1.05f, w);
    g.kotak(-0.25f, 0.2f, 0.5f, 0.65f, b);
  } else if (j == "masak") {
    g.bulat(-0.15f, -0.25f, 0.6f, w);
    g.bulat(-0.15f, -0.25f, 0.42f, s);
    g.garis(0.4f, -0.25f, 1.0f, -0.25f, 0.2f, w);
    for (float x : {-0.55f, -0.15f, 0.25f}) g.poli({{x - 0.14f, 0.85f}, {x, 0.45f}, {x + 0.14f, 0.85f}}, w);
  } else if (j == "belanja") {
    // With y growing downwards, PI to 2 * PI is the upper half of the circle, so this is the
    // basket's handle.
    g.busur(0, -0.2f, 0.5f, PI, 2 * PI, 0.15f, w);
    g.poli({{-0.95f, -0.2f}, {0.95f, -0.2f}, {0.7f, 0.8f}, {-0.7f, 0.8f}}, w);
    // The lower end is pulled in to 85 percent, so the slats lean with the basket's narrowing
    // sides: 0.45 at the top becomes 0.38 at the foot.
    for (float x : {-0.45f, 0.0f, 0.45f}) g.garis(x, 0.0f, x * 0.85f, 0.65f, 0.1f, b);
  } else if (j == "bungkus") {
    g.poli({{-0.9f, -0.1f}, {0.9f, -0.1f}, {0.75f, 0.75f}, {-0.75f, 0.75f}}, w);
    g.poli({{-0.9f, -0.1f}, {0, -0.85f}, {0.9f, -0.1f}}, s);
    g.kotak(-0.9f, 0.15f, 1.8f, 0.2f, b);
  } else if (j == "mancing") {
    g.poli({{-0.85f, 0}, {-0.3f, -0.45f}, {0.35f, -0.4f}, {0.75f, 0}, {0.35f, 0.4f}, {-0.3f, 0.45f}}, w);
    // The tail starts at x = 0.6, inside the body that ends at 0.75, so no gap shows between them.
    g.poli({{0.6f, 0}, {1.0f, -0.45f}, {1.0f, 0.45f}}, w);
    g.bulat(-0.45f, -0.08f, 0.1f, b);
  } else if (j == "serangga") {
    g.poli({{0, 0}, {-0.95f, -0.75f}, {-0.85f, 0.05f}}, w);
    g.poli({{0, 0}, {0.95f, -0.75f}, {0.85f, 0.05f}}, w);
    g.poli({{0, 0.05f}, {-0.7f, 0.75f}, {-0.2f, 0.7f}}, s);
    g.poli({{0, 0.05f}, {0.7f, 0.75f}, {0.2f, 0.7f}}, s);
    g.kotak(-0.09f, -0.5f, 0.18f, 1.1f, w);
    g.garis(0, -0.5f, -0.3f, -0.9f, 0.07f, w);
    g.garis(0, -0.5f, 0.3f, -0.9f, 0.07f, w);
  } else if (j == "kerja") {
    g.garis(-0.6f, 0.8f, 0.35f, -0.3f, 0.22f, s);
    g.poli({{-0.05f, -0.75f}, {0.55f, -0.95f}, {0.95f, -0.4f}, {0.6f, -0.1f}}, w);
  } else if (j == "quest") {
    g.kotak(-0.65f, -0.9f, 1.3f, 1.8f, w);
    g.kotak(-0.12f, -0.6f, 0.24f, 0.85f, b);
    g.bulat(0, 0.55f, 0.14f, b);
  } else if (j == "warga") {
    g.bulat(-0.4f, -0.4f, 0.3f, s);
    g.poli({{-0.95f, 0.8f}, {-0.85f, 0.05f}, {0.05f, 0.05f}, {0.15f, 0.8f}}, s);
    g.bulat(0.35f, -0.3f, 0.32f, w);
    g.poli({{-0.2f, 0.9f}, {-0.1f, 0.15f}, {0.8f, 0.15f}, {0.9f, 0.9f}}, w);
  } else if (j == "hp") {
    g.kotak(-0.5f, -0.95f, 1.0f, 1.9f, w);
    g.kotak(-0.38f, -0.75f, 0.76f, 1.3f, b);
    g.bulat(0, 0.73f, 0.1f, b);
  } else if (j == "uang") {
    g.bulat(0, 0, 0.9f, w);
    g.bulat(0, 0, 0.72f, s);
    // The two arcs form an S. The upper one starts and the lower one starts at (0, 0), because
    // their centres lie one radius, 0.22, above and below it; changing one radius alone would
    // break the join.
    g.busur(0, -0.22f, 0.22f, 0.5f * PI, 1.9f * PI, 0.13f, b);
    g.busur(0, 0.22f, 0.22f, -0.5f * PI, 0.9f * PI, 0.13f, b);
    g.garis(0, -0.65f, 0, 0.65f, 0.1f, b);
  } else if (j == "acara") {
    g.garis(-0.65f, -0.95f, -0.65f, 0.95f, 0.14f, w);
    g.poli({{-0.6f, -0.9f}, {0.9f, -0.55f}, {-0.6f, -0.1f}}, w);
  } else if (j == "daging") {
    g.bulat(0.25f, -0.25f, 0.55f, w);
    g.garis(-0.15f, 0.15f, -0.6f, 0.6f, 0.25f, s);
    g.bulat(-0.7f, 0.58f, 0.14f, s);
    g.bulat(-0.58f, 0.72f, 0.14f, s);
  } else if (j == "perabot") {
    g.bulat(-0.25f, 0, 0.62f, w);
    g.bulat(-0.25f, 0, 0.4f, s);
    g.garis(0.35f, 0, 1.0f, 0, 0.22f, w);
  } else if (j == "pancing") {
    g.garis(-0.9f, 0.9f, 0.5f, -0.9f, 0.12f, w);
    g.garis(0.5f, -0.9f, 0.6f, 0.35f, 0.05f, s);
    g.bulat(0.6f, 0.5f, 0.18f, w);
    // Covers the lower half of the float, which spans 0.42 to 0.78 across, and leaves a half disc.
    g.kotak(0.42f, 0.5f, 0.36f, 0.18f, b);
  } else if (j == "vitamin") {
    // The capsule is laid out flat and its end points are turned by 35 degrees, since the pen has
    // no rotation of its own.
    const float a = 35 * PI / 180, ca = std::cos(a), sa = std::sin(a);
    auto r = [&](float x, float y) { return Vector2{x * ca - y * sa, x * sa + y * ca}; };
    const Vector2 k = r(-0.45f, 0), n = r(0.45f, 0);
    g.garis(k.x, k.y, 0, 0, 0.62f, w);
    g.garis(0, 0, n.x, n.y, 0.62f, s);
    // The end caps have half the stroke's thickness as radius, 0.31 of 0.62, so they round the
    // ends off flush.
    g.bulat(k.x, k.y, 0.31f, w);
    g.bulat(n.x, n.y, 0.31f, s);
  } else if (j == "kafe") {
    g.poli({{-0.75f, -0.15f}, {0.45f, -0.15f}, {0.3f, 0.75f}, {-0.6f, 0.75f}}, w);
    g.busur(0.5f, 0.15f, 0.25f, -0.5f * PI, 0.5f * PI, 0.12f, w);
    for (float x : {-0.4f, 0.1f}) g.busur(x, -0.62f, 0.16f, 0.5f * PI, 1.5f * PI, 0.08f, s);
  } else if (j == "hadiah") {
    g.kotak(-0.8f, -0.3f, 1.6f, 1.15f, w);
    g.kotak(-0.9f, -0.5f, 1.8f, 0.3f, s);
    g.kotak(-0.12f, -0.5f, 0.24f, 1.35f, b);
    g.bulat(-0.3f, -0.7f, 0.2f, w);
    g.bulat(0.3f, -0.7f, 0.2f, w);
  } else if (j == "atm") {
    g.kotak(-0.95f, -0.6f, 1.9f, 1.2f, w);
    g.kotak(-0.95f, -0.35f, 1.9f, 0.22f, b);
    g.kotak(-0.75f, 0.15f, 0.4f, 0.25f, s);
  } else if (j == "segera") {
    g.kotak(-0.65f, -0.95f, 1.3f, 0.15f, w);
    g.kotak(-0.65f, 0.8f, 1.3f, 0.15f, w);
    g.poli({{-0.5f, -0.8f}, {0.5f, -0.8f}, {0.06f, 0}, {-0.06f, 0}}, s);
    g.poli({{-0.06f, 0}, {0.06f, 0}, {0.5f, 0.8f}, {-0.5f, 0.8f}}, w);
  } else {
    // Also reached with an empty kind, which WikiIsi passes when its list has more rows than
    // icons.
    g.bulat(0, 0, 0.5f, w);
  }
}
}  // namespace

std::unique_ptr<WikiIkon> WikiIkon::buat(const std::string& jenis, eng::Color warna, float ukuran) {
  auto ikon = std::make_unique<WikiIkon>();
  ikon->jenis = jenis;
  ikon->warna = warna;
  ikon->set_custom_minimum_size({ukuran, ukuran});
  // Keeps the badge from being stretched when the text beside it makes the row taller.
  ikon->set_size_flags_vertical(eng::Control::SIZE_SHRINK_CENTER);
  ikon->set_mouse_filter(eng::MouseFilter::IGNORE);
  return ikon;
}

void WikiIkon::_draw(eng::Canvas& c) {
  const Vector2 uk = size();
  const float r = std::min(uk.x, uk.y) / 2;
  // Without an area there is nothing to paint, and the ring's radius below would be negative.
  if (r <= 0) return;
  const Vector2 o = uk / 2;
  c.draw_circle(o + Vector2{0, 2}, r, Color{0, 0, 0, 0.14f});
  c.draw_circle(o, r, warna);
  c.draw_circle_outline(o, r - 2, Color{1, 1, 1, 0.45f}, 2);
  // At 0.62 of the radius even a corner at (1, 1) lies about 0.88 r from the centre, inside the
  // disc. Passing warna as the pen's background is what makes the cut-outs match the badge.
  gambar(Pena{c, o, 0.62f * r, warna}, jenis);
}

}  // namespace padaro
