// The ride's vehicles: the oncoming cars in the far lane and the motorbike with its driver in
// green and the player riding pillion. Bodies take the phase's light; lamps do not, and at
// night each lamp throws a cone of light ahead.
#include <array>
#include <cmath>

#include "engine/canvas.hpp"
#include "phone/ojek_perjalanan.hpp"
#include "widgets/mini_gfx.hpp"

namespace padaro {

namespace {

using eng::Color;
using eng::Rect2;
using eng::Transform2D;
using eng::Vector2;

// Both lamp colours are used as they stand, never passed through _warnai, so they keep full
// strength in each phase.
constexpr Color LAMPU_DEPAN{1.0f, 0.95f, 0.76f};
constexpr Color LAMPU_BELAKANG{0.95f, 0.16f, 0.12f};
// Height of the car wheels' centres; each car part is placed by its offset up or down from here.
constexpr float Y_RODA_MOBIL = OjekPerjalanan::Y_LAJUR + 12.0f;

// A fan of light from a lamp: bright at the lamp, gone at its far end.
void sorot(eng::Canvas& c, Vector2 lampu, float panjang, float lebar) {
  // Corners run round the fan from the lamp's upper edge to its lower one, and warna pairs with
  // them by index. A negative panjang mirrors the fan to the left, which is how the cars use it.
  const std::array<Vector2, 4> p{lampu + Vector2{0, -3}, lampu + Vector2{panjang, -lebar},
                                 lampu + Vector2{panjang, lebar}, lampu + Vector2{0, 3}};
  // The far end keeps the lamp's hue with zero alpha, so the blend only fades and does not shift
  // colour.
  const Color a = LAMPU_DEPAN.with_alpha(0.3f), b = LAMPU_DEPAN.with_alpha(0.0f);
  const std::array<Color, 4> warna{a, b, b, a};
  c.draw_polygon(p, warna);
}

// Turns p about the origin. With y pointing down, a positive angle tips an upright point to the
// right: (0, -30) at 0.24 becomes about (7.1, -29.1).
Vector2 putar(Vector2 p, float sudut) {
  const float s = std::sin(sudut), k = std::cos(sudut);
  return {p.x * k - p.y * s, p.x * s + p.y * k};
}

// Discs are stacked from large to small, so order matters: the rim is just the ring left showing
// between 0.56 r and 0.68 r. Spokes stop at 0.6 r, inside that ring, and the hub hides where they
// meet. Only the spokes show sudut.
void roda(eng::Canvas& c, Vector2 p, float r, float sudut, Color ban, Color velg) {
  c.draw_circle(p, r, ban);
  c.draw_circle(p, r * 0.68f, velg);
  c.draw_circle(p, r * 0.56f, ban.lightened(0.12f));
  for (int k = 0; k < 5; ++k) {
    const float a = sudut + float(k) * eng::Canvas::TAU / 5.0f;
    c.draw_line(p, p + Vector2{std::cos(a), std::sin(a)} * (r * 0.6f), velg, 2.0f);
  }
  c.draw_circle(p, r * 0.2f, velg.lightened(0.2f));
}

}  // namespace

void OjekPerjalanan::_gambar_mobil(eng::Canvas& c) const {
  const Color ban = _warnai(Color(0.12f, 0.12f, 0.14f)), velg = _warnai(Color(0.7f, 0.72f, 0.75f));
  const Color kaca = _warnai(Color(0.62f, 0.78f, 0.9f));
  for (const Mobil& m : _mobil) {
    const float x = m.x;
    const float panjang = m.jenis == 2 ? 150.0f : 120.0f;
    // x is the car's left edge, its front. A car of length 120 is skipped on the left once x is
    // below -280, when its rear has passed -160.
    if (x > PANGGUNG_W + 10 || x + panjang < -160) continue;
    const Color badan = _warnai(m.warna);
    // Facing left, toward the motorbike: the head lamp leads.
    if (_malam()) sorot(c, {x + 3, Y_RODA_MOBIL - 14}, -150, 24);
    MiniGfx::bayangan(c, {x + panjang / 2, Y_RODA_MOBIL + 10}, panjang / 2 + 4, 5, 0.25f);
    float lampu_y = Y_RODA_MOBIL - 14;
    if (m.jenis == 2) {  // a minibus with a yellow stripe
      MiniGfx::kotak(c, Rect2(x, Y_RODA_MOBIL - 54, panjang, 50), badan, 8.0f, Color(0, 0, 0, 0), 0, false);
      // With length 150 the windows start at 12, 40, 68, 96 and 124, five in all; the last ends at
      // 146, still inside the body.
      for (float wx = x + 12; wx < x + panjang - 20; wx += 28) c.draw_rect(Rect2(wx, Y_RODA_MOBIL - 48, 22, 16), kaca);
      c.draw_rect(Rect2(x, Y_RODA_MOBIL - 26, panjang, 5), _warnai(Color(0.98f, 0.82f, 0.2f)));
      lampu_y = Y_RODA_MOBIL - 16;
    } else {
      // Any jenis other than 0 and 2 gets the taller body. Both heights end 4 above the wheel
      // centres, so only the roofline moves.
      const float tinggi = m.jenis == 0 ? 22.0f : 28.0f;
      MiniGfx::kotak(c, Rect2(x, Y_RODA_MOBIL - tinggi - 4, panjang, tinggi), badan, 7.0f, Color(0, 0, 0, 0), 0, false);
      const float atas = Y_RODA_MOBIL - tinggi - 4;
      // Corners go front bottom, front top, rear top, rear bottom; the window and the pillar below
      // rely on that order. The bottom corners sit 1 inside the body so no gap shows.
      const std::array<Vector2, 4> kabin =
          m.jenis == 0 ? std::array<Vector2, 4>{Vector2{x + 26, atas + 1}, {x + 40, atas - 20}, {x + 88, atas - 20}, {x + 104, atas + 1}}
                       : std::array<Vector2, 4>{Vector2{x + 14, atas + 1}, {x + 28, atas - 20}, {x + 112, atas - 20}, {x + 116, atas + 1}};
      c.draw_colored_polygon(kabin, badan.darkened(0.08f));
      const std::array<Vector2, 4> jendela{kabin[0] + Vector2{8, -3}, kabin[1] + Vector2{4, 4}, kabin[2] + Vector2{-4, 4},
                                           kabin[3] + Vector2{-8, -3}};
      c.draw_colored_polygon(jendela, kaca);
      // The pillar stands midway between the roof corners, for jenis 0 at (40 + 88) / 2 = 64 from
      // the front, and splits the glass into two windows.
      c.draw_rect(Rect2((kabin[1].x + kabin[2].x) / 2 - 2, atas - 17, 4, 16), badan.darkened(0.08f));
    }
    // Wheels go on after the body so that they overlap its lower edge. Their angle is fixed at 0,
    // so the spokes do not turn.
    roda(c, {x + 26, Y_RODA_MOBIL}, 11, 0, ban, velg);
    roda(c, {x + panjang - 26, Y_RODA_MOBIL}, 11, 0, ban, velg);
    c.draw_circle({x + 4, lampu_y}, 4, LAMPU_DEPAN);
    c.draw_rect(Rect2(x + panjang - 4, lampu_y - 4, 4, 8), LAMPU_BELAKANG);
  }
}

void OjekPerjalanan::_gambar_motor(eng::Canvas& c) const {
  const float kec = static_cast<float>(_kec), t = static_cast<float>(_t);
  // The bounce grows with _kec: none at 0, up to 1.4 either way at 1. pusat is the midpoint
  // between the two axles and the origin for everything on the bike.
  const Vector2 pusat{x_motor(), Y_RODA + 1.4f * kec * std::sin(17.0f * t)};
  const float s = SKALA_MOTOR;
  // Drawn before the transform is pushed, so the lamp offset is scaled by hand, while the cone's
  // own size stays in stage units.
  if (_malam()) sorot(c, pusat + Vector2{48, -38} * s, 240, 44);
  MiniGfx::bayangan(c, pusat + Vector2{0, 16 * s + 4}, 62 * s, 6, 0.3f);

  // From here until pop_transform coordinates are bike units, with axles at (-40, 0) and (40, 0).
  // The riders must be drawn inside this pair too.
  c.push_transform(Transform2D::from(pusat, 0.0f, {s, s}));
  const Color hijau = _warnai(Color(0.16f, 0.62f, 0.3f));
  const Color abu = _warnai(Color(0.45f, 0.47f, 0.5f)), hitam = _warnai(Color(0.12f, 0.12f, 0.14f));
  const Color velg = _warnai(Color(0.75f, 0.77f, 0.8f));
  const float putaran = static_cast<float>(_putar);

  c.draw_line({-40, 0}, {-6, -10}, abu, 4);
  c.draw_rect(Rect2(-40, -10, 28, 5), _warnai(Color(0.8f, 0.8f, 0.82f)));  // exhaust
  c.draw_rect(Rect2(-16, -20, 26, 16), abu.darkened(0.2f));
  // The outline runs from the tail along the top to the nose and back underneath; a point out of
  // sequence would make the polygon cross itself.
  const std::array<Vector2, 10> badan{Vector2{-54, -22}, {-32, -30}, {10, -30}, {28, -44}, {42, -46},
                                      {48, -38},         {34, -24},  {14, -16}, {-20, -14}, {-52, -14}};
  c.draw_colored_polygon(badan, hijau);
  // Rear mudguard: radius 21 against the tyre's 16, sweeping from just above the left side over
  // the top to the upper right.
  c.draw_arc({-40, 0}, 21, 3.3f, 5.2f, 10, hijau.darkened(0.15f), 4);
  const std::array<Vector2, 4> jok{Vector2{-48, -30}, {-42, -38}, {6, -38}, {12, -30}};
  c.draw_colored_polygon(jok, hitam);
  c.draw_line({40, 0}, {31, -44}, abu, 4);
  c.draw_line({31, -46}, {24, -54}, hitam, 3);
  roda(c, {-40, 0}, 16, putaran, hitam, velg);
  roda(c, {40, 0}, 16, putaran, hitam, velg);
  c.draw_circle({46, -39}, 4, LAMPU_DEPAN);
  _gambar_pengendara(c);
  c.pop_transform();
}

void OjekPerjalanan::_gambar_pengendara(eng::Canvas& c) const {
  const float kec = static_cast<float>(_kec), t = static_cast<float>(_t);
  // Divided by the scale because the transform multiplies it back, giving 1.2 on screen at _kec 1.
  // It shares the bike's phase, so the riders swing 1.4 + 1.2 = 2.6 while the bike swings 1.4.
  const float goyang = 1.2f * kec * std::sin(17.0f * t) / SKALA_MOTOR;
  // In radians: 0.08 at rest, 0.24 at _kec 1.
  const float condong = 0.08f + 0.16f * kec;  // leaning into the wind
  const Color kulit = _warnai(Color(0.92f, 0.74f, 0.58f));
  const Color hitam = _warnai(Color(0.12f, 0.12f, 0.14f));
  // Places a body point given relative to the hip: lean first, then bounce. Anything that must
  // follow the torso goes through here.
  auto titik = [&](Vector2 pinggul, Vector2 p) { return pinggul + putar(p, condong) + Vector2{0, goyang}; };
  auto badan = [&](Vector2 pinggul, Color jaket) {
    const std::array<Vector2, 4> p{titik(pinggul, {-8, 0}), titik(pinggul, {-9, -30}), titik(pinggul, {8, -32}),
                                   titik(pinggul, {9, 0})};
    c.draw_colored_polygon(p, jaket);
    c.draw_circle(titik(pinggul, {0, -30}), 8.5f, jaket);
  };
  // Only the hip end bounces; knee and foot are plain bike coordinates, so the feet stay put on
  // the bike.
  auto kaki = [&](Vector2 pinggul, Vector2 lutut, Vector2 telapak, Color celana) {
    c.draw_line(pinggul + Vector2{0, goyang}, lutut, celana, 8);
    c.draw_line(lutut, telapak, celana, 7);
    c.draw_rect(Rect2(telapak + Vector2{-2, -2}, {9, 5}), hitam);
  };

  // The passenger behind, holding on to the driver.
  const Vector2 p_pinggul{-24, -38}, s_pinggul{2, -40};
  const Color jaket_p = _warnai(_penumpang == Penumpang::COWOK ? Color(0.22f, 0.42f, 0.84f) : Color(0.95f, 0.5f, 0.7f));
  kaki(p_pinggul, {-8, -30}, {-12, -12}, _warnai(Color(0.24f, 0.25f, 0.34f)));
  badan(p_pinggul, jaket_p);
  // The lean carries the head forward: at _kec 1 it sits about (11.9, -44.4) from the hip.
  const Vector2 p_kepala = titik(p_pinggul, {1, -46});
  if (_penumpang == Penumpang::CEWEK) {  // long dark hair, blown back more at speed
    // From 12 at rest to 28 at _kec 1. The hair is drawn before the helmet, which covers its
    // roots.
    const float panjang = 12.0f + 16.0f * kec;
    const std::array<Vector2, 4> rambut{p_kepala + Vector2{-4, -6}, p_kepala + Vector2{-8 - panjang, 2 + 2 * kec},
                                        p_kepala + Vector2{-6 - panjang * 0.7f, 12}, p_kepala + Vector2{-2, 12}};
    c.draw_colored_polygon(rambut, _warnai(Color(0.16f, 0.1f, 0.08f)));
  }
  // The face goes under the helmet, and its offset of (4, 3) leaves just a sliver showing in
  // front.
  c.draw_circle(p_kepala + Vector2{4, 3}, 6, kulit);
  c.draw_circle(p_kepala, 9.5f, _warnai(Color(0.96f, 0.96f, 0.96f)));
  c.draw_rect(Rect2(p_kepala + Vector2{-9, 2}, {12, 3}), _warnai(Color(0.8f, 0.8f, 0.82f)));

  // The driver in green, hands on the bars, the badge on his chest.
  const Color hijau = _warnai(Color(0.12f, 0.56f, 0.28f));
  kaki(s_pinggul, {18, -32}, {20, -12}, _warnai(Color(0.2f, 0.22f, 0.3f)));
  badan(s_pinggul, hijau);
  c.draw_circle(titik(s_pinggul, {4, -22}), 2.6f, _warnai(Color(1.0f, 0.9f, 0.4f)));
  // The shoulder follows the lean but the hand is fixed by the handlebar, so the arm changes
  // length and angle with speed.
  c.draw_line(titik(s_pinggul, {3, -28}), {25, -52}, hijau.darkened(0.1f), 6);
  c.draw_circle({25, -52}, 3, kulit);
  // The passenger's arm round the driver's waist.
  c.draw_line(titik(p_pinggul, {4, -26}), titik(s_pinggul, {-4, -16}), jaket_p.darkened(0.1f), 6);
  const Vector2 s_kepala = titik(s_pinggul, {2, -46});
  c.draw_circle(s_kepala + Vector2{4, 3}, 6, kulit);
  c.draw_circle(s_kepala, 10, _warnai(Color(0.14f, 0.6f, 0.3f)));
  const std::array<Vector2, 4> visor{s_kepala + Vector2{3, -5}, s_kepala + Vector2{11, -2}, s_kepala + Vector2{10, 4},
                                     s_kepala + Vector2{3, 2}};
  c.draw_colored_polygon(visor, _warnai(Color(0.15f, 0.2f, 0.26f)));
}

}  // namespace padaro
