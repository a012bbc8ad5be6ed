// How an insect draws itself: its picture when the record names one, else one of twelve body
// shapes laid out in a 36-unit frame (head toward +x, y down), so the netting field, the bag
// and the wiki show the same insect without image files.
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "activities/serangga_db.hpp"
#include "engine/canvas.hpp"
#include "engine/resources.hpp"
#include "engine/texture.hpp"
#include "engine/transform2d.hpp"
#include "widgets/mini_gfx.hpp"

namespace padaro {

namespace {

using eng::Canvas;
using eng::Color;
using eng::Vector2;
using B = SeranggaItem::Bentuk;

constexpr Color HITAM{0.1f, 0.08f, 0.06f};
constexpr Color SAYAP{0.85f, 0.95f, 1.0f, 0.5f};
constexpr Color PUTIH{1.0f, 1.0f, 1.0f};
// Eighteen corners put one every 20 degrees, and each ellipse is filled as that polygon.
constexpr int TITIK_ELIPS = 18;

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// The colours of one drawing, each faded by the insect's opacity.
struct Cat {
  // Body, accent, black and wing colours, in that order. The opacity is already multiplied in when
  // gambar builds them, so passing one through pudar would fade it twice.
  Color m, a, k, s;
  float alfa;
  // For fixed colours outside the four above, such as eye white or the firefly's glow.
  Color pudar(Color c) const { return Color(c.r, c.g, c.b, c.a * alfa); }
};

// Each corner is found on an upright ellipse, turned by sudut and then moved to p. With rx 10 and
// sudut 0 the first corner is p + (10, 0); a quarter turn puts it at p + (0, 10), which is below p
// because y points down.
void elips(Canvas& c, Vector2 p, float rx, float ry, Color w, float sudut = 0.0f) {
  std::array<Vector2, TITIK_ELIPS> t;
  const float cs = std::cos(sudut), sn = std::sin(sudut);
  for (int i = 0; i < TITIK_ELIPS; ++i) {
    const float u = Canvas::TAU * float(i) / TITIK_ELIPS;
    const float x = std::cos(u) * rx, y = std::sin(u) * ry;
    t[size_t(i)] = p + Vector2{x * cs - y * sn, x * sn + y * cs};
  }
  c.draw_colored_polygon(t, w);
}

void garis(Canvas& c, std::initializer_list<Vector2> t, Color w, float lebar) {
  // The span only borrows the list's points, which live until the call returns.
  c.draw_polyline(std::span<const Vector2>(t.begin(), t.size()), w, lebar, true);
}

void segitiga(Canvas& c, Vector2 a, Vector2 b, Vector2 d, Color w) {
  const std::array<Vector2, 3> t{a, b, d};
  c.draw_colored_polygon(t, w);
}

// A pair mirrored across the body's axis: the upper one at -dy turned by -sudut.
void sepasang(Canvas& c, Vector2 p, float rx, float ry, Color w, float sudut) {
  elips(c, {p.x, -p.y}, rx, ry, w, -sudut);
  elips(c, {p.x, p.y}, rx, ry, w, sudut);
}

void kaki_bawah(Canvas& c, const Cat& k, float y0, float panjang) {
  // Each leg bends back toward the tail. For x = 6, y0 = 6 and panjang = 8 it runs (6, 6), (4,
  // 10.8), (2, 14). Callers draw the legs before the body, which then covers their upper ends.
  for (float x : {-6.0f, 0.0f, 6.0f}) garis(c, {{x, y0}, {x - 2.0f, y0 + panjang * 0.6f}, {x - 4.0f, y0 + panjang}}, k.k, 1.6f);
}

// Later calls paint over earlier ones, so the order inside each case decides what hides what: legs
// mostly come before the body, eyes after the head. kepak must already lie in 0 to 1; shapes
// without moving wings ignore it, and only KUNANG reads nyala.
void gambar_bentuk(Canvas& c, B b, const Cat& k, float kepak, float nyala) {
  switch (b) {
    case B::BELALANG:
      // The hind leg goes first: its knee at y = -9 rises above the back while the body hides the
      // joint.
      garis(c, {{-2, 0}, {-8, -9}, {-18, 5}}, k.a, 3.0f);
      garis(c, {{4, 3}, {6, 10}}, k.a, 1.8f);
      garis(c, {{8, 3}, {11, 9}}, k.a, 1.8f);
      elips(c, {-2, 0}, 17, 5.5f, k.m);
      elips(c, {-5, -3}, 13, 3, k.a);
      elips(c, {16, -1}, 6, 5, k.m);
      c.draw_circle({18, -2.5f}, 1.6f, k.k);
      garis(c, {{18, -5}, {23, -12}, {28, -16}}, k.k, 1.2f);
      break;
    case B::JANGKRIK:
      garis(c, {{-3, 2}, {-10, -8}, {-19, 7}}, k.a, 3.5f);
      garis(c, {{8, 4}, {10, 11}}, k.a, 2.0f);
      elips(c, {-2, 0}, 15, 7, k.m);
      elips(c, {-4, -3}, 11, 3.5f, k.a);
      elips(c, {14, -1}, 7, 6.5f, k.m);
      c.draw_circle({16, -3}, 1.8f, k.pudar(PUTIH));
      garis(c, {{18, -5}, {30, -12}, {40, -8}}, k.k, 1.0f);
      garis(c, {{18, -3}, {28, -6}, {40, -2}}, k.k, 1.0f);
      break;
    case B::KUMBANG:
      kaki_bawah(c, k, 6, 8);
      elips(c, {-2, 0}, 17, 12, k.m);
      elips(c, {-3, -5}, 14, 6, k.a);
      elips(c, {16, 1}, 6, 5.5f, k.m);
      {
        const std::array<Vector2, 4> tanduk{Vector2{18, -2}, Vector2{24, -12}, Vector2{28, -16}, Vector2{22, -3}};
        c.draw_colored_polygon(tanduk, k.k);
      }
      break;
    case B::KUPU: {
      // The wings fold by shrinking toward the body, but never flat: at kepak 0 the large pair
      // sits 3.5 off the axis with a half-height of 4.2, at kepak 1 it sits 10 off with 12.
      const float w = lerp(0.35f, 1.0f, kepak);
      sepasang(c, {-4, 10 * w}, 10, 12 * w, k.m, 0.4f);
      sepasang(c, {-12, 6 * w}, 6, 7 * w, k.a, 0.2f);
      elips(c, {0, 0}, 10, 2.6f, k.k);
      c.draw_circle({11, 0}, 2.6f, k.k);
      garis(c, {{12, -1}, {18, -8}}, k.k, 1.0f);
      garis(c, {{12, 1}, {18, 8}}, k.k, 1.0f);
      break;
    }
    case B::CAPUNG: {
      // Here kepak turns the wings and leaves their size alone. Halfway, the first pair stands at
      // 0.625 radians and the second at 0.6 of that, 0.375.
      const float a = lerp(0.35f, 0.9f, kepak);
      sepasang(c, {-2, 6}, 13, 3.2f, k.s, a);
      sepasang(c, {5, 5}, 12, 3, k.s, 0.6f * a);
      elips(c, {-4, 0}, 24, 2.6f, k.m);
      elips(c, {-22, 0}, 10, 2, k.a);
      c.draw_circle({20, 0}, 4.2f, k.a);
      break;
    }
    case B::TONGGERET:
      elips(c, {0, 0}, 13, 7, k.m);
      // The half-transparent wings come after the body, so it shows through them.
      elips(c, {-6, -5}, 15, 5.5f, k.s, -0.15f);
      elips(c, {-6, 5}, 15, 5, k.s, 0.15f);
      elips(c, {13, 0}, 6, 6, k.a);
      c.draw_circle({15, -2}, 2.2f, k.pudar(Color(0.9f, 0.2f, 0.1f)));
      garis(c, {{2, 6}, {0, 12}}, k.k, 1.6f);
      garis(c, {{8, 6}, {8, 12}}, k.k, 1.6f);
      break;
    case B::KUNANG: {
      // The wing keeps its size and only lifts, its centre going from y = -3.5 to -7.
      const float w = lerp(0.5f, 1.0f, kepak);
      // Clamped here because gambar hands nyala over as it came. The core's own alpha then runs
      // from 0.35 to 1.
      const float n = std::clamp(nyala, 0.0f, 1.0f);
      elips(c, {-2, -7 * w}, 9, 4, k.s, -0.5f);
      elips(c, {0, 0}, 11, 3.8f, k.k);
      c.draw_circle({11, 0}, 3, k.a);
      const Vector2 ekor{-10, 0};
      // The outer glow vanishes when the light is out; the core always shows a little.
      if (n > 0) {
        c.draw_circle(ekor, 16, k.pudar(Color(1, 0.95f, 0.4f, 0.12f * n)));
        c.draw_circle(ekor, 10, k.pudar(Color(1, 0.95f, 0.4f, 0.28f * n)));
      }
      c.draw_circle(ekor, 5.2f, k.pudar(Color(1, 1, 0.65f, 0.35f + 0.65f * n)));
      break;
    }
    case B::MANTIS:
      garis(c, {{-8, 2}, {-14, 10}}, k.a, 1.8f);
      garis(c, {{-2, 2}, {-4, 11}}, k.a, 1.8f);
      elips(c, {-4, 0}, 17, 3.6f, k.m);
      elips(c, {-8, -2}, 14, 2.6f, k.a);
      garis(c, {{10, 0}, {15, 8}, {20, 2}, {17, -2}}, k.a, 2.6f);
      segitiga(c, {13, -4}, {22, -7}, {16, 3}, k.m);
      c.draw_circle({18, -5}, 1.5f, k.k);
      break;
    case B::KEPIK:
      kaki_bawah(c, k, 5, 7);
      elips(c, {0, 0}, 13, 11, k.m);
      garis(c, {{-13, 0}, {13, 0}}, k.k, 1.2f);
      for (Vector2 p : {Vector2{-6, -5}, Vector2{-6, 5}, Vector2{5, -5}, Vector2{5, 5}, Vector2{0, 0}}) {
        c.draw_circle(p, 2.3f, k.a);
      }
      elips(c, {14, 0}, 5, 5.5f, k.k);
      c.draw_circle({16, -2}, 1.1f, k.pudar(PUTIH));
      break;
    case B::LEBAH: {
      // Both wings are on the upper side only, so the bee is seen from the side; the beat moves
      // them up and down.
      const float w = lerp(0.5f, 1.0f, kepak);
      elips(c, {-2, -9 * w}, 10, 4.2f, k.s, -0.45f);
      elips(c, {3, -8 * w}, 8, 3.6f, k.s, -0.2f);
      elips(c, {0, 0}, 14, 8, k.m);
      for (float x : {-6.0f, 0.0f, 6.0f}) c.draw_rect(eng::Rect2(x - 1.6f, -7, 3.2f, 14), k.a);
      elips(c, {15, 0}, 5, 5, k.k);
      c.draw_circle({17, -1.5f}, 1.2f, k.pudar(PUTIH));
      garis(c, {{16, -4}, {20, -10}}, k.k, 1.0f);
      segitiga(c, {-13, -2}, {-19, 0}, {-13, 2}, k.k);
      break;
    }
    case B::ULAT:
      for (int i = 0; i < 5; ++i) {
        // Centres are 7 apart with a radius of 6, so the segments overlap into one body from x =
        // -16 to 12. The sine bends the row: y is 2 for the first and about 0.55 for the second.
        const Vector2 p{-16.0f + 7.0f * float(i), 2.0f - 1.5f * std::sin(1.3f * float(i))};
        // The leg starts inside its segment, whose circle covers the first 2 units and leaves 2
        // showing.
        garis(c, {p + Vector2{0, 4}, p + Vector2{0, 8}}, k.k, 1.4f);
        c.draw_circle(p, 6, i % 2 == 0 ? k.m : k.a);
      }
      c.draw_circle({19, -1}, 6.2f, k.a);
      c.draw_circle({21, -3}, 1.2f, k.k);
      c.draw_circle({21, 1}, 1.2f, k.k);
      break;
    case B::LARON: {
      const float a = lerp(0.15f, 0.5f, kepak);
      sepasang(c, {-12, 3}, 18, 3, k.s, a);
      sepasang(c, {-9, 2}, 15, 2.4f, k.s, 0.5f * a);
      elips(c, {0, 0}, 9, 3.4f, k.m);
      // With equal body and accent colours the head would merge into the body, so it turns black.
      // Alpha plays no part in the comparison.
      const bool sama = k.m.r == k.a.r && k.m.g == k.a.g && k.m.b == k.a.b;
      c.draw_circle({10, 0}, 3, sama ? k.k : k.a);
      garis(c, {{12, -2}, {17, -7}}, k.k, 1.0f);
      break;
    }
  }
}

}  // namespace

const eng::Texture* SeranggaItem::tekstur() const {
  // Null makes gambar fall back to the drawn shape, so a record with an empty or rejected path
  // still gets a picture.
  if (gambar_tekstur.empty() || !eng::Resources::normalize(gambar_tekstur)) return nullptr;
  return MiniGfx::tex(gambar_tekstur);
}

void SeranggaItem::gambar(Canvas& ci, Vector2 pusat, float px, float hadap, float kepak, float nyala,
                          float alfa) const {
  alfa = std::clamp(alfa, 0.0f, 1.0f);
  if (alfa <= 0.0f || px <= 0.0f) return;
  // Only the sign of hadap matters; 0 counts as facing right.
  const float h = hadap < 0 ? -1.0f : 1.0f;
  if (const eng::Texture* t = tekstur()) {
    // px is the height on screen and the width keeps the picture's proportions: 64 by 32 at px 48
    // gives a scale of 1.5 and 96 by 48. The floor of 1 prevents a division by zero.
    const float s = px / float(std::max(t->height(), 1));
    const Vector2 uk{float(t->width()) * s, px};
    // The picture is drawn in its own colours, faded by alfa only; the record's body and accent
    // colours serve the shapes alone.
    ci.draw_texture_rect_region(*t, eng::Rect2(pusat - uk * 0.5f, uk), eng::Rect2(0, 0, float(t->width()), float(t->height())),
                                Color(1, 1, 1, alfa), h < 0);
    return;
  }
  // Shapes are laid out for 36 units, so px 72 doubles every coordinate.
  const float s = px / 36.0f;
  const Cat k{Color(warna.r, warna.g, warna.b, warna.a * alfa),
              Color(warna_aksen.r, warna_aksen.g, warna_aksen.b, warna_aksen.a * alfa),
              Color(HITAM.r, HITAM.g, HITAM.b, alfa), Color(SAYAP.r, SAYAP.g, SAYAP.b, SAYAP.a * alfa), alfa};
  // Mirroring happens in the x axis, so the shapes are written once, facing right. At px 72 facing
  // left, the point (10, 5) lands at pusat + (-20, 10). The pop below must match this push, or
  // later drawing on the canvas would inherit it.
  ci.push_transform(eng::Transform2D({s * h, 0}, {0, s}, pusat));
  gambar_bentuk(ci, bentuk, k, std::clamp(kepak, 0.0f, 1.0f), nyala);
  ci.pop_transform();
}

}  // namespace padaro
