// The drink minigame's pictures: the backdrop of each mode (painted once into a texture), and
// every frame the vessel with its layers, cubes, straw and steam, the containers that lift and
// pour, the order card with its measuring chips, the stock badges, the free-play HUD, the
// feedback popup and the intro and result screens. Everything is drawn in design units.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <tuple>
#include <vector>

#include "core/teks.hpp"
#include "drinks/bahan_minuman.hpp"
#include "drinks/es_teh_kartu.hpp"
#include "drinks/es_teh_minigame.hpp"
#include "drinks/minuman_data.hpp"
#include "engine/canvas.hpp"
#include "engine/font.hpp"
#include "engine/render_context.hpp"
#include "engine/style_box_flat.hpp"
#include "engine/text_format.hpp"
#include "engine/transform2d.hpp"
#include "engine/viewport.hpp"
#include "stall/padaro_state.hpp"
#include "widgets/mini_gfx.hpp"

namespace padaro {

using eng::Canvas;
using eng::Color;
using eng::HAlign;
using eng::Rect2;
using eng::Transform2D;
using eng::Vector2;

namespace {
constexpr float PI = std::numbers::pi_v<float>;
constexpr Color COKLAT{0.36f, 0.2f, 0.1f};
constexpr Color COKLAT_TUA{0.22f, 0.12f, 0.06f};
constexpr Color KREM{1.0f, 0.96f, 0.86f};
constexpr Color EMAS{1.0f, 0.82f, 0.3f};
constexpr Color MINT{0.66f, 0.86f, 0.76f};
constexpr Color PUTIH{1, 1, 1};

using Gaya = std::tuple<float, float, float, float, float, float, float, float, float, float>;

// A rounded box; every style is made once and kept by its look.
void rr(Canvas& c, const Rect2& r, Color isi, float radius, Color tepi = Color(0, 0, 0, 0), float tebal = 0) {
  // The cache outlives the call, and its key holds each argument except the rectangle. A new
  // argument that changes the look must join Gaya too, or two different boxes would share
  // whichever style was made first.
  static std::map<Gaya, eng::StyleBoxFlat> gaya;
  const Gaya kunci{isi.r, isi.g, isi.b, isi.a, radius, tepi.r, tepi.g, tepi.b, tepi.a, tebal};
  auto it = gaya.find(kunci);
  if (it == gaya.end()) {
    eng::StyleBoxFlat s;
    s.bg_color = isi;
    s.set_corner_radius_all(static_cast<int>(radius));
    // With no thickness the border colour is never applied, though it still takes part in the key.
    if (tebal > 0) {
      s.set_border_width_all(static_cast<int>(tebal));
      s.border_color = tepi;
    }
    it = gaya.emplace(kunci, s).first;
  }
  c.draw_style_box(it->second, r);
}

// Text on its baseline, translated as it is drawn, with a soft shadow unless told otherwise.
void tx(Canvas& c, float x, float y, std::string_view s, int ukuran, Color warna, HAlign rata = HAlign::LEFT,
        float lebar = -1, bool bayang = true) {
  const std::string t = tr(s);
  const eng::Font* f = eng::Font::get_default();
  // The shadow goes down first, 1 unit right and 2 down, so the real text covers most of it. Both
  // draws use the same translated string and the same alignment width, which keeps them in step.
  if (bayang) c.draw_string(f, {x + 1, y + 2}, t, rata, lebar, ukuran, Color(0, 0, 0, 0.35f));
  c.draw_string(f, {x, y}, t, rata, lebar, ukuran, warna);
}

// Approximates an ellipse with 20 points. The fill uses those 20, while the outline needs the
// 21st, a copy of the first, to close the ring. The thickness matters only when isi is false.
void elips(Canvas& c, Vector2 p, float rx, float ry, Color warna, float tebal = 0, bool isi = true) {
  std::array<Vector2, 21> t;
  for (int i = 0; i < 20; ++i) {
    const float a = 2 * PI * static_cast<float>(i) / 20;
    t[i] = p + Vector2(std::cos(a) * rx, std::sin(a) * ry);
  }
  t[20] = t[0];
  if (isi) c.draw_colored_polygon(std::span(t.data(), 20), warna);
  else c.draw_polyline(t, warna, tebal, true);
}

// Eases from 0 at a to 1 at b with a flat start and end; outside that range the clamp holds the
// result. For smooth(0.55, 0.95, 0.75), t is 0.5 and the result 0.25 × 2 = 0.5. The bounds must
// differ, since their distance is the divisor.
float smooth(float a, float b, float x) {
  const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

void gradien(Canvas& c, const Rect2& r, Color atas, Color bawah) { MiniGfx::gradien(c, r, atas, bawah); }

// A board: a gradient with grain lines every 11 units, across (mendatar) or along it.
void papan_kayu(Canvas& c, const Rect2& r, Color a, Color b, bool mendatar = true) {
  gradien(c, r, a, b);
  const Color serat = b.darkened(0.25f).with_alpha(0.35f);
  // Grain starts 6 units in and stops 2 short of the far edge, so a 12-unit ledge gets one line
  // and a 40-unit beam three (at 6, 17 and 28). Each line drops by one unit over its length, which
  // keeps it from looking ruled.
  if (mendatar) {
    for (float y = r.position.y + 6; y < r.end().y - 2; y += 11) {
      c.draw_line({r.position.x + 2, y}, {r.end().x - 2, y + 1}, serat, 1);
    }
  } else {
    for (float x = r.position.x + 6; x < r.end().x - 2; x += 11) {
      c.draw_line({x, r.position.y + 2}, {x + 1, r.end().y - 2}, serat, 1);
    }
  }
}

void paku(Canvas& c, Vector2 p, float r = 4) {
  c.draw_circle(p + Vector2(0.8f, 1.2f), r, Color(0, 0, 0, 0.3f));
  c.draw_circle(p, r, Color(0.78f, 0.62f, 0.28f));
  c.draw_circle(p - Vector2(r * 0.3f, r * 0.3f), r * 0.4f, Color(1, 0.92f, 0.6f));
}

// A faint pattern of small four-petal flowers.
void bunga(Canvas& c, const Rect2& r, Color warna, float jarak) {
  int baris = 0;
  for (float y = r.position.y + jarak * 0.5f; y < r.end().y; y += jarak, ++baris) {
    // Odd rows start half a step further right, so flowers are staggered: with a spacing of 64,
    // even rows begin 32 units in and odd rows 64.
    for (float x = r.position.x + (baris % 2 ? jarak : jarak * 0.5f); x < r.end().x; x += jarak) {
      for (int k = 0; k < 4; ++k) {
        const float a = PI * 0.5f * static_cast<float>(k);
        c.draw_circle({x + std::cos(a) * 4, y + std::sin(a) * 4}, 3, warna, false);
      }
    }
  }
}

// --- Free-play backdrop -----------------------------------------------------------------------

void gambar_latar_bebas(Canvas& c) {
  const EsTehTata::Area& a = EsTehTata::BEBAS;
  gradien(c, Rect2(0, 0, 1280, a.g_bawah), Color(1.0f, 0.9f, 0.74f), Color(0.96f, 0.8f, 0.62f));
  bunga(c, Rect2(0, 40, 1280, 394), Color(0.9f, 0.68f, 0.5f, 0.35f), 64);
  // Ceramic tiles under a ledge.
  for (int i = 0; i * 33 < 1280; ++i) {
    // 39 columns of 33 units reach 1287, just past the right edge, so no gap is left there. The
    // sum of column and row decides the colour, which gives a checkerboard.
    for (int j = 0; j < 4; ++j) {
      const Rect2 t(static_cast<float>(i) * 33, 434 + static_cast<float>(j) * 33, 33, 33);
      c.draw_rect(t, (i + j) % 2 ? MINT : Color(0.98f, 0.95f, 0.86f));
    }
  }
  for (float x = 0; x < 1280; x += 33) c.draw_line({x, 434}, {x, a.g_bawah}, Color(1, 1, 1, 0.5f), 1);
  papan_kayu(c, Rect2(0, 424, 1280, 12), Color(0.62f, 0.4f, 0.2f), Color(0.48f, 0.3f, 0.14f));
  // The beam and the wires of the string lights.
  papan_kayu(c, Rect2(0, 0, 1280, 40), Color(0.46f, 0.28f, 0.13f), Color(0.34f, 0.2f, 0.09f));
  // Eight spans of 160 units cover the full 1280. Each wire is half a sine wave, so it hangs from
  // y 50 at both ends, sags 14 units in the middle and meets the next span without a step.
  for (int w = 0; w < 8; ++w) {
    std::array<Vector2, 17> kawat;
    for (int i = 0; i <= 16; ++i) {
      const float f = static_cast<float>(i) / 16;
      kawat[i] = {static_cast<float>(w) * 160 + f * 160, 50 + 14 * std::sin(PI * f)};
    }
    c.draw_polyline(kawat, Color(0.2f, 0.14f, 0.1f), 2, true);
    for (int b = 1; b <= 3; ++b) {
      const float f = static_cast<float>(b) / 4;
      const Vector2 p(static_cast<float>(w) * 160 + f * 160, 50 + 14 * std::sin(PI * f));
      c.draw_line(p, p + Vector2(0, 8), Color(0.2f, 0.14f, 0.1f), 2);
      // The bulb sits 12 below the wire. The twinkling glow in _gambar_dinamis repeats this
      // position with 62 = 50 + 12 as its base, so wire height, sag and bulb offset must change in
      // both places.
      c.draw_circle(p + Vector2(0, 12), 5, Color(1.0f, 0.86f, 0.5f));
    }
  }
  // Two wall shelves with brackets.
  for (float x0 : {90.0f, 870.0f}) {
    papan_kayu(c, Rect2(x0, 404, 320, 14), Color(0.66f, 0.43f, 0.22f), Color(0.5f, 0.31f, 0.15f));
    for (float bx : {x0 + 30, x0 + 280}) {
      // A right triangle under the board: flat against its lower edge at 418, narrowing to a point
      // at 440.
      const std::array<Vector2, 3> siku{Vector2(bx, 418), Vector2(bx + 10, 418), Vector2(bx, 440)};
      c.draw_colored_polygon(siku, Color(0.4f, 0.25f, 0.12f));
    }
  }
  // Counter top and front with cabinet doors.
  papan_kayu(c, Rect2(0, a.g_bawah, 1280, 40), Color(0.74f, 0.5f, 0.27f), Color(0.6f, 0.38f, 0.18f));
  c.draw_rect(Rect2(0, a.g_bawah, 1280, 3), Color(1, 0.9f, 0.7f, 0.5f));
  papan_kayu(c, Rect2(0, 606, 1280, 114), Color(0.5f, 0.31f, 0.15f), Color(0.4f, 0.24f, 0.11f), false);
  for (int i = 0; i < 6; ++i) {
    // Doors are 190 wide on a step of 210, running from 20 to 1260, so the margin at both ends
    // equals the gap between two doors.
    const Rect2 pintu(20 + static_cast<float>(i) * 210, 618, 190, 96);
    rr(c, pintu, Color(0, 0, 0, 0.1f), 6, Color(0.3f, 0.18f, 0.08f), 2);
    c.draw_circle({pintu.end().x - 16, 666}, 4, Color(0.8f, 0.64f, 0.3f));
  }
  // The vessel's shadow belongs to the backdrop because the vessel never moves; it takes its place
  // from the same area record the moving layers use.
  elips(c, {a.gx, a.g_bawah + 8}, 110, 12, Color(0, 0, 0, 0.14f));
  // Name plates: hanging under the shelf edge, or on the counter front.
  for (const EsTehTata::Rak& r : EsTehTata::RAK) {
    // A slot above y 400 stands on a wall shelf and the others on the counter. The stock badges in
    // _gambar_dinamis split at the same 400, so a moved shelf has to keep to its side of that
    // height.
    const bool rak = r.slot_bebas.y < 400;
    const Rect2 p(r.slot_bebas.x - 62, rak ? 422 : 612, 124, 26);
    rr(c, p, rak ? Color(1, 0.95f, 0.82f) : COKLAT_TUA, 8, rak ? COKLAT : EMAS.darkened(0.3f), 2);
    // Shelf plates are light with dark text and no shadow; counter plates are dark, with light
    // text that gets one.
    tx(c, p.position.x, p.position.y + 19, r.nama, 17, rak ? COKLAT_TUA : KREM, HAlign::CENTER, p.size.x, !rak);
  }
  // A vignette toward the sides and the bottom.
  gradien(c, Rect2(0, 600, 1280, 120), Color(0, 0, 0, 0), Color(0, 0, 0, 0.3f));
  const std::array<Vector2, 4> kiri{Vector2(0, 0), Vector2(90, 0), Vector2(90, 720), Vector2(0, 720)};
  // One colour per corner, in the order of the points above: dark on the screen edge, clear 90
  // units in. The right side lists its corners from the inner edge, so its colours are arranged
  // the other way round.
  const std::array<Color, 4> wk{Color(0, 0, 0, 0.25f), Color(0, 0, 0, 0), Color(0, 0, 0, 0), Color(0, 0, 0, 0.25f)};
  c.draw_polygon(kiri, wk);
  const std::array<Vector2, 4> kanan{Vector2(1190, 0), Vector2(1280, 0), Vector2(1280, 720), Vector2(1190, 720)};
  const std::array<Color, 4> wn{Color(0, 0, 0, 0), Color(0, 0, 0, 0.25f), Color(0, 0, 0, 0.25f), Color(0, 0, 0, 0)};
  c.draw_polygon(kanan, wn);
}

// --- Order-view backdrop ----------------------------------------------------------------------

void gambar_latar_panel(Canvas& c) {
  const EsTehTata::Area& a = EsTehTata::PESANAN;
  c.draw_rect(Rect2(0, 0, 730, 720), Color(0.99f, 0.94f, 0.84f));
  bunga(c, Rect2(0, 172, 730, 548), Color(0.9f, 0.7f, 0.52f, 0.3f), 56);
  // The tiled niche behind the vessel, in a wooden frame.
  const Rect2 ceruk(178, 172, 374, a.g_bawah - 172);
  // Tiles are cut to the niche so that none spills over the frame. The width of 374 is exactly 11
  // tiles of 34; the height follows g_bawah, so it is the bottom row that may be cut.
  for (float y = ceruk.position.y; y < ceruk.end().y; y += 34) {
    for (float x = ceruk.position.x; x < ceruk.end().x; x += 34) {
      const Rect2 t(x, y, std::min(34.0f, ceruk.end().x - x), std::min(34.0f, ceruk.end().y - y));
      c.draw_rect(t, Color(0.96f, 0.95f, 0.9f));
      c.draw_rect(t, Color(0.82f, 0.8f, 0.74f), false, 1);
    }
  }
  c.draw_rect(Rect2(178, a.g_bawah - 40, 374, 18), MINT);
  // Two faint ellipses overlap, so the light behind the vessel is stronger in the middle and falls
  // off in two steps.
  elips(c, {a.gx, 400}, 150, 140, Color(1, 0.85f, 0.55f, 0.18f));
  elips(c, {a.gx, 420}, 100, 100, Color(1, 0.85f, 0.55f, 0.16f));
  for (const Rect2& r : {Rect2(168, 172, 10, a.g_bawah - 172), Rect2(552, 172, 10, a.g_bawah - 172)}) {
    papan_kayu(c, r, Color(0.62f, 0.4f, 0.2f), Color(0.48f, 0.3f, 0.14f), false);
  }
  // The table and its apron.
  papan_kayu(c, Rect2(168, a.g_bawah, 394, 20), Color(0.74f, 0.5f, 0.27f), Color(0.58f, 0.36f, 0.17f));
  // The height is worked back from 700, so the apron's foot stays there whatever g_bawah is.
  papan_kayu(c, Rect2(176, a.g_bawah + 20, 378, 700 - a.g_bawah - 20), Color(0.52f, 0.32f, 0.16f),
             Color(0.42f, 0.25f, 0.11f), false);
  // The header band with its bulbs.
  papan_kayu(c, Rect2(0, 0, 730, 172), Color(0.34f, 0.2f, 0.1f), Color(0.26f, 0.15f, 0.07f));
  c.draw_rect(Rect2(0, 168, 730, 4), Color(0.18f, 0.1f, 0.05f));
  c.draw_line({0, 8}, {730, 8}, Color(0.15f, 0.1f, 0.06f), 2);
  // Twelve bulbs on a step of 61 run from x 30 to 701. Each is a pale halo under a smaller bright
  // disc.
  for (int i = 0; i < 12; ++i) {
    const Vector2 p(30 + static_cast<float>(i) * 61, 16);
    c.draw_circle(p, 9, Color(1, 0.85f, 0.45f, 0.25f));
    c.draw_circle(p, 5, Color(1, 0.9f, 0.6f));
  }
  // The eight shelf boxes.
  for (int i = 0; i < EsTehTata::JUMLAH_RAK; ++i) {
    // The index joins a box to its RAK entry. Containers and badges use that index too, through
    // EsTehTata::slot, so the picture and the moving parts depend on the same order.
    const Rect2 k = EsTehTata::kotak_panel(i);
    rr(c, k, Color(0.55f, 0.35f, 0.17f), 8, Color(0.36f, 0.22f, 0.1f), 3);
    const Rect2 dalam(k.position + Vector2(7, 7), k.size - Vector2(14, 14));
    gradien(c, dalam, Color(1, 0.95f, 0.84f), Color(0.93f, 0.85f, 0.7f));
    papan_kayu(c, Rect2(k.position.x + 6, k.position.y + 82, k.size.x - 12, 6), Color(0.66f, 0.43f, 0.22f),
               Color(0.5f, 0.31f, 0.15f));
    const Rect2 plat(k.position.x + 14, k.end().y - 36, k.size.x - 28, 26);
    rr(c, plat, COKLAT_TUA, 8, EMAS.darkened(0.35f), 1);
    tx(c, plat.position.x, plat.position.y + 19, EsTehTata::RAK[i].nama, 15, KREM, HAlign::CENTER, plat.size.x, false);
    paku(c, k.position + Vector2(10, 10), 3);
    paku(c, Vector2(k.end().x - 10, k.position.y + 10), 3);
  }
  // The panel's frame and the shade over its foot.
  papan_kayu(c, Rect2(0, 172, 14, 548), Color(0.5f, 0.31f, 0.15f), Color(0.4f, 0.24f, 0.11f), false);
  for (float y : {260.0f, 440.0f, 620.0f}) paku(c, {7, y});
  papan_kayu(c, Rect2(722, 172, 8, 548), Color(0.5f, 0.31f, 0.15f), Color(0.4f, 0.24f, 0.11f), false);
  papan_kayu(c, Rect2(0, 706, 730, 14), Color(0.46f, 0.28f, 0.13f), Color(0.36f, 0.21f, 0.1f));
  // Painted last so that the shade falls over boxes, frame and apron alike.
  gradien(c, Rect2(0, 630, 730, 90), Color(0, 0, 0, 0), Color(0, 0, 0, 0.22f));
}

// --- Containers --------------------------------------------------------------------------------
// Each art is drawn for the left side, spout to the right, around its place.

void seni_es(Canvas& c) {
  const std::array<Vector2, 4> ember{Vector2(-36, -18), Vector2(36, -18), Vector2(28, 46), Vector2(-28, 46)};
  const std::array<Color, 4> w{Color(0.66f, 0.74f, 0.82f), Color(0.56f, 0.64f, 0.74f), Color(0.44f, 0.52f, 0.62f),
                               Color(0.5f, 0.58f, 0.68f)};
  // Cubes come before the bucket, whose front then hides their lower parts and makes them look
  // half sunk.
  for (const Vector2 p : {Vector2(-16, -24), Vector2(10, -26), Vector2(-2, -36), Vector2(20, -18)}) {
    c.draw_rect(Rect2(p - Vector2(11, 11), {22, 22}), Color(0.86f, 0.95f, 1.0f, 0.95f));
    c.draw_rect(Rect2(p - Vector2(11, 11), {22, 22}), PUTIH, false, 1.5f);
  }
  c.draw_polygon(ember, w);
  for (float y : {0.0f, 16.0f, 32.0f}) {
    // Half the bucket's width at this height. It narrows from 36 at y -18 to 28 at y 46, so the
    // band at y 16 gets 36 - 34 / 64 × 8 = 31.75 and ends on the slanted sides.
    const float hw = 36 - (y + 18) / 64 * 8;
    c.draw_line({-hw, y}, {hw, y}, Color(0.34f, 0.4f, 0.5f), 3);
  }
  c.draw_rect(Rect2(-39, -22, 78, 8), Color(0.74f, 0.8f, 0.88f));
}

void seni_teko(Canvas& c) {
  // The colour comes from a fixed RAK position, while seni chooses the art by key. Reordering RAK
  // would change the colour without changing the shape; the other arts that read RAK depend on
  // their index in the same way.
  const Color teh = EsTehTata::RAK[4].warna;
  // The spout is a wide white line with a narrower one in the drink's colour on top, which leaves
  // a rim of glass along both sides.
  c.draw_line({26, -6}, {50, -50}, Color(1, 1, 1, 0.8f), 9, true);
  c.draw_line({26, -6}, {49, -48}, teh, 5, true);
  // This arc is the left half of a circle, the handle opposite the spout.
  c.draw_arc({-34, 4}, 18, PI * 0.5f, PI * 1.5f, 12, Color(0.95f, 0.95f, 0.95f), 6, true);
  c.draw_circle({0, 6}, 36, Color(0.85f, 0.93f, 1.0f, 0.35f));
  std::array<Vector2, 12> isi;
  for (int i = 0; i < 12; ++i) {
    // Angles from 0 to PI trace the lower half of a circle, because y grows downward, so the pot
    // shows half full. The radius of 33 stays inside the wall at 36.
    const float a = PI * static_cast<float>(i) / 11;
    isi[i] = Vector2(0, 6) + Vector2(std::cos(a) * 33, std::sin(a) * 33);
  }
  c.draw_colored_polygon(isi, teh.with_alpha(0.9f));
  c.draw_circle_outline({0, 6}, 36, Color(1, 1, 1, 0.9f), 3);
  elips(c, {0, -30}, 20, 7, Color(0.82f, 0.2f, 0.18f));
  c.draw_circle({0, -38}, 5, Color(0.7f, 0.14f, 0.12f));
  c.draw_line({-16, -10}, {-10, 24}, Color(1, 1, 1, 0.5f), 3);
}

void seni_kendi(Canvas& c) {
  c.draw_arc({-34, 6}, 18, PI * 0.5f, PI * 1.5f, 12, COKLAT_TUA, 7, true);
  c.draw_circle({0, 10}, 36, Color(0.85f, 0.93f, 1.0f, 0.35f));
  // The liquid is smaller than the glass and sits 2 units lower, leaving clear glass at the top.
  c.draw_circle({0, 12}, 32, EsTehTata::RAK[5].warna.with_alpha(0.95f));
  c.draw_circle_outline({0, 10}, 36, Color(1, 1, 1, 0.85f), 3);
  c.draw_rect(Rect2(-10, -40, 20, 18), Color(0.85f, 0.93f, 1.0f, 0.5f));
  c.draw_rect(Rect2(-13, -50, 26, 10), Color(0.55f, 0.56f, 0.6f));
  c.draw_line({-18, -2}, {-12, 28}, Color(1, 1, 1, 0.45f), 3);
}

void seni_susu(Canvas& c) {
  const std::array<Vector2, 4> atap{Vector2(-26, -30), Vector2(26, -30), Vector2(26, -44), Vector2(-26, -44)};
  const std::array<Vector2, 3> puncak{Vector2(-26, -44), Vector2(26, -44), Vector2(0, -58)};
  c.draw_rect(Rect2(-26, -30, 52, 82), PUTIH);
  c.draw_colored_polygon(atap, Color(0.5f, 0.62f, 0.78f));
  c.draw_colored_polygon(puncak, Color(0.42f, 0.54f, 0.7f));
  c.draw_rect(Rect2(-26, 2, 52, 20), Color(0.3f, 0.5f, 0.8f));
  c.draw_circle({-12, 36}, 3, COKLAT_TUA);
  c.draw_circle({10, 40}, 3, COKLAT_TUA);
  c.draw_circle({0, -16}, 6, Color(0.3f, 0.5f, 0.8f));
  // The outline goes on after the label and the patches, since the label runs the full width of
  // the carton and would cover the edge.
  c.draw_rect(Rect2(-26, -30, 52, 82), Color(0.6f, 0.66f, 0.74f), false, 2);
}

void seni_galon(Canvas& c) {
  c.draw_arc({-34, 4}, 16, PI * 0.5f, PI * 1.5f, 12, Color(0.3f, 0.55f, 0.85f), 6, true);
  rr(c, Rect2(-34, -36, 68, 92), Color(0.75f, 0.9f, 1.0f, 0.45f), 16, Color(1, 1, 1, 0.8f), 2);
  rr(c, Rect2(-30, -8, 60, 60), Color(0.6f, 0.82f, 1.0f, 0.55f), 12);
  c.draw_rect(Rect2(4, -52, 24, 16), Color(0.2f, 0.45f, 0.8f));
  c.draw_line({-22, -24}, {-22, 40}, Color(1, 1, 1, 0.55f), 3);
}

void seni_botol(Canvas& c) {
  // Six corners going round from the bottom left: up the side, in along the shoulder to the neck,
  // then the same on the right.
  const std::array<Vector2, 6> badan{Vector2(-20, 52), Vector2(-20, -8), Vector2(-7, -30),
                                     Vector2(7, -30), Vector2(20, -8), Vector2(20, 52)};
  c.draw_colored_polygon(badan, EsTehTata::RAK[1].warna);
  c.draw_rect(Rect2(-7, -52, 14, 24), EsTehTata::RAK[1].warna.darkened(0.1f));
  c.draw_rect(Rect2(-8, -60, 16, 10), PUTIH);
  c.draw_rect(Rect2(-20, 6, 40, 26), Color(1, 0.96f, 0.84f));
  c.draw_line({-12, -4}, {-12, 46}, Color(1, 1, 1, 0.5f), 3);
}

// Body, neck, lip, spout and handle take shades of one base colour, so changing tanah recolours
// the jug as a whole. Handle and spout are drawn first and the round body covers their inner ends.
void seni_kendi_tanah(Canvas& c) {
  const Color tanah(0.56f, 0.32f, 0.18f);
  c.draw_arc({-34, 6}, 18, PI * 0.5f, PI * 1.5f, 12, tanah.darkened(0.2f), 7, true);
  c.draw_line({18, -18}, {31, -38}, tanah, 8, true);
  c.draw_circle({0, 14}, 36, tanah);
  c.draw_rect(Rect2(-12, -30, 24, 24), tanah.darkened(0.1f));
  c.draw_rect(Rect2(-16, -36, 32, 8), tanah.lightened(0.15f));
  c.draw_arc({0, 14}, 28, -2.6f, -1.6f, 8, Color(1, 1, 1, 0.3f), 3, true);
  c.draw_line({-34, 16}, {34, 16}, tanah.darkened(0.25f), 2);
}

void seni_jeruk(Canvas& c) {
  c.draw_circle({0, 0}, 38, Color(1.0f, 0.55f, 0.08f));
  c.draw_circle({0, 0}, 32, Color(1.0f, 0.88f, 0.55f));
  for (int i = 0; i < 9; ++i) {
    const float a = 2 * PI * static_cast<float>(i) / 9;
    c.draw_line({0, 0}, {std::cos(a) * 31, std::sin(a) * 31}, Color(1, 0.97f, 0.85f), 2);
    // The step between two spokes is 2 PI / 9, about 0.7, so an offset of 0.35 puts each pip in
    // the middle of its segment.
    c.draw_circle({std::cos(a + 0.35f) * 20, std::sin(a + 0.35f) * 20}, 3, Color(1.0f, 0.7f, 0.15f));
  }
  c.draw_circle({0, 0}, 5, Color(1, 0.97f, 0.85f));
  const std::array<Vector2, 4> daun{Vector2(4, -38), Vector2(20, -52), Vector2(32, -48), Vector2(16, -36)};
  c.draw_colored_polygon(daun, Color(0.3f, 0.62f, 0.25f));
}

// Picks the art by key. Any key without a branch falls through to the orange, so a new container
// needs its own branch here.
void seni(Canvas& c, std::string_view kunci) {
  if (kunci == "es") seni_es(c);
  else if (kunci == "teh") seni_teko(c);
  else if (kunci == "kopi") seni_kendi(c);
  else if (kunci == "susu") seni_susu(c);
  else if (kunci == "air") seni_galon(c);
  else if (kunci == "gula") seni_botol(c);
  else if (kunci == "aren") seni_kendi_tanah(c);
  else seni_jeruk(c);
}

// --- The vessel --------------------------------------------------------------------------------

std::array<Vector2, 4> tepi_luar(const EsTehTata::Bejana& b) {
  // Corners in a fixed order: top left, top right, bottom right, bottom left. The vessel functions
  // below index them as t[0] to t[3], so a changed order would swap walls and base.
  return {Vector2(b.gx - b.lebar_atas * 0.5f, b.atas), Vector2(b.gx + b.lebar_atas * 0.5f, b.atas),
          Vector2(b.gx + b.lebar_bawah * 0.5f, b.bawah), Vector2(b.gx - b.lebar_bawah * 0.5f, b.bawah)};
}

// The rim ellipse's back (upper) or front (lower) half.
void bibir(Canvas& c, const EsTehTata::Bejana& b, bool depan, Color w, float tebal) {
  std::array<Vector2, 13> t;
  for (int i = 0; i <= 12; ++i) {
    // Since y grows downward, angles from 0 to PI give the lower half, nearer the viewer, and
    // those from PI to 2 PI the upper one. The back half is drawn before the drink and the front
    // half after it.
    const float a = (depan ? 0 : PI) + PI * static_cast<float>(i) / 12;
    t[i] = {b.gx + std::cos(a) * b.lebar_atas * 0.5f, b.atas + std::sin(a) * 9};
  }
  c.draw_polyline(t, w, tebal, true);
}

void gelas_belakang(Canvas& c, const EsTehTata::Bejana& b, bool panel) {
  const auto t = tepi_luar(b);
  // The order view has pale tiles behind the glass, so there the fill is stronger and a dark
  // outline is added. That outline runs down, across and up, leaving the top open for the rim.
  c.draw_colored_polygon(t, Color(0.8f, 0.9f, 1.0f, panel ? 0.3f : 0.12f));
  if (panel) {
    const std::array<Vector2, 4> sisi{t[0], t[3], t[2], t[1]};
    c.draw_polyline(sisi, Color(0.35f, 0.45f, 0.55f, 0.6f), 2, true);
  }
  bibir(c, b, false, Color(1, 1, 1, 0.6f), 2);
}

void gelas_depan(Canvas& c, const EsTehTata::Bejana& b, bool ada_es) {
  const auto t = tepi_luar(b);
  // The thick bottom of the glass, TEBAL high and drawn over the drink.
  const std::array<Vector2, 4> dasar{Vector2(t[3].x + 2, b.bawah - EsTehTata::TEBAL),
                                     Vector2(t[2].x - 2, b.bawah - EsTehTata::TEBAL), t[2], t[3]};
  c.draw_colored_polygon(dasar, Color(0.85f, 0.93f, 1.0f, 0.55f));
  const std::array<Vector2, 5> garis{t[0], t[1], t[2], t[3], t[0]};
  c.draw_polyline(garis, Color(1, 1, 1, 0.9f), 3, true);
  const float h = b.bawah - b.atas;
  c.draw_line({t[0].x + 18, b.atas + 30}, {t[3].x + 16, b.bawah - 30}, Color(1, 1, 1, 0.35f), 6, true);
  c.draw_line({t[1].x - 20, b.atas + 40}, {t[2].x - 18, b.atas + h * 0.6f}, Color(1, 1, 1, 0.22f), 4, true);
  c.draw_circle({t[0].x + 22, b.atas + 18}, 4, Color(1, 1, 1, 0.7f));
  if (ada_es) {
    // Places a drop on the slanted wall: f is the depth as a share of the height, and x is taken
    // at that share between the top and bottom corners, then moved 3 units outward. Halfway down,
    // it lies midway between the two corners.
    const auto tetes = [&](float dy, int sisi) {
      const float f = dy / h;
      const float x = sisi < 0 ? t[0].x + (t[3].x - t[0].x) * f - 3 : t[1].x + (t[2].x - t[1].x) * f + 3;
      c.draw_circle({x, b.atas + dy}, 3, Color(0.9f, 0.97f, 1.0f, 0.8f));
    };
    for (float dy : {40.0f, 95.0f, 150.0f, 215.0f}) tetes(dy, -1);
    for (float dy : {70.0f, 130.0f, 190.0f}) tetes(dy, 1);
  }
  // Comes last so the near rim passes in front of drink, cubes and straw, which sells the illusion
  // that they are inside.
  bibir(c, b, true, Color(1, 1, 1, 0.95f), 3);
}

constexpr Color PORSELEN{0.97f, 0.96f, 0.93f};

void tatakan(Canvas& c, const EsTehTata::Bejana& b) {
  // Shadow, plate, inner ring, then the plate's outline. The cup is drawn afterwards and stands on
  // the ring.
  elips(c, {b.gx, b.bawah + 8}, 150, 18, Color(0, 0, 0, 0.15f));
  elips(c, {b.gx, b.bawah + 2}, 148, 16, PORSELEN);
  elips(c, {b.gx, b.bawah}, 100, 9, Color(0.86f, 0.85f, 0.82f));
  elips(c, {b.gx, b.bawah + 2}, 148, 16, Color(0.7f, 0.68f, 0.64f), 2, false);
}

void cangkir_belakang(Canvas& c, const EsTehTata::Bejana& b) {
  c.draw_colored_polygon(tepi_luar(b), PORSELEN);
  // The mouth seen from above. The drink is painted over it, and cangkir_depan redraws only its
  // outline.
  elips(c, {b.gx, b.atas}, b.lebar_atas * 0.5f, 9, Color(0.8f, 0.78f, 0.74f));
}

// A cup is opaque but its drink is shown as if cut open: side walls and a 14-unit bottom are
// painted over the edges of the liquid, while the middle stays visible. The walls thin to 60% of
// their width toward the foot.
void cangkir_depan(Canvas& c, const EsTehTata::Bejana& b) {
  const auto t = tepi_luar(b);
  const float w = EsTehTata::TEBAL + 3;
  const std::array<Vector2, 4> kiri{t[0], Vector2(t[0].x + w, t[0].y), Vector2(t[3].x + w * 0.6f, t[3].y), t[3]};
  const std::array<Vector2, 4> kanan{Vector2(t[1].x - w, t[1].y), t[1], t[2], Vector2(t[2].x - w * 0.6f, t[2].y)};
  c.draw_colored_polygon(kiri, PORSELEN);
  c.draw_colored_polygon(kanan, PORSELEN);
  c.draw_rect(Rect2(t[3].x, b.bawah - 14, t[2].x - t[3].x, 14), PORSELEN);
  const std::array<Vector2, 4> garis{t[0], t[3], t[2], t[1]};
  c.draw_polyline(garis, Color(0.62f, 0.6f, 0.56f), 2, true);
  elips(c, {b.gx, b.atas}, b.lebar_atas * 0.5f, 9, Color(0.62f, 0.6f, 0.56f), 2.5f, false);
  // The handle is centred on the midpoint of the right wall, moved a little out and up. Its right
  // half circle is drawn twice, wide in porcelain and then thin as a darker line.
  const Vector2 tengah = (t[1] + t[2]) * 0.5f + Vector2(8, -6);
  c.draw_arc(tengah, 36, -PI * 0.5f, PI * 0.5f, 16, PORSELEN, 10, true);
  c.draw_arc(tengah, 36, -PI * 0.5f, PI * 0.5f, 16, Color(0.62f, 0.6f, 0.56f, 0.5f), 2, true);
}

// The 17 points of a layer's edge at height y, with its wave.
std::array<Vector2, 17> tepi_lapis(const EsTehTata::Bejana& b, float y, double t, int k, float amp) {
  std::array<Vector2, 17> p;
  const float hw = b.setengah(y);
  for (int i = 0; i < 17; ++i) {
    const float f = static_cast<float>(i) / 16;
    const float x = -hw + 2 * hw * f;
    // The last factor is 0 at both ends, so the wave dies out at the walls and the liquid always
    // meets the glass. The layer number shifts the phase, which keeps neighbouring edges from
    // moving in step.
    const float dy = std::sin(0.06f * x + 3 * static_cast<float>(t) + static_cast<float>(k)) * amp * std::sin(PI * f);
    p[i] = {b.gx + x, y + dy};
  }
  return p;
}

// Draws the layers from the bottom up. l0 carries the fill level below the current layer and
// bawah_sblm the curve of its lower neighbour's top, so each layer starts on the edge where the
// last one ended.
void gambar_cairan(Canvas& c, const EsTehGelas& g, double t) {
  const EsTehTata::Bejana& b = g.bejana();
  const auto& lapis = g.lapis();
  double l0 = 0;
  // Surface waves are 1.2 units high at rest and 6.7 at a ripple of 1.
  const float riak = 1.2f + 5.5f * static_cast<float>(g.ripple());
  std::array<Vector2, 17> bawah_sblm{};
  for (size_t k = 0; k < lapis.size(); ++k) {
    const double l1 = l0 + lapis[k].jml;
    const float y1 = b.gelas_y(l1);
    const float y0 = k == 0 ? b.dasar_dalam() : b.gelas_y(l0);
    const bool puncak = k + 1 == lapis.size();
    const int ki = static_cast<int>(k);
    // A layer thinner than one unit is not painted, but the two lines at the end of the loop still
    // count it, so the layers above keep their right height.
    if (y0 - y1 >= 1.0f) {
      const auto atas = tepi_lapis(b, y1, t, ki, puncak ? riak : 0.8f);
      std::array<Vector2, 17> bawah = k == 0 ? tepi_lapis(b, y0, t, 0, 0) : bawah_sblm;
      // Both edges move on their own, and in a thin layer they could cross. Keeping the lower one
      // at least a unit below the upper prevents inside-out strips.
      for (int i = 0; i < 17; ++i) bawah[i].y = std::max(bawah[i].y, atas[i].y + 1);
      const Color w = EsTehTata::warna(lapis[k].id);
      // The lower edge leans 60% toward the colour beneath, so two drinks blend at the border
      // instead of showing a hard line. The lowest layer has no neighbour and only darkens.
      const Color bawah_w = k == 0 ? w.darkened(0.1f) : w.lerp(EsTehTata::warna(lapis[k - 1].id), 0.6f);
      const std::array<Color, 4> warna{w.lightened(0.1f), w.lightened(0.1f), bawah_w, bawah_w};
      // Upright strips rather than one long outline: the software rasteriser fills small convex
      // pieces far faster than the thin triangles a 34-point outline is cut into.
      // Opaque strips overlap by a hair so no seam shows; a clear liquid's would darken there, so
      // it is filled as one outline.
      if (w.a >= 1.0f) {
        for (int i = 0; i < 16; ++i) {
          // The last strip gets no overlap, as it would stick out past the right wall.
          const Vector2 lebih(i < 15 ? 0.8f : 0.0f, 0);
          const std::array<Vector2, 4> pita{atas[i], atas[i + 1] + lebih, bawah[i + 1] + lebih, bawah[i]};
          c.draw_polygon(pita, warna);
        }
      } else {
        std::array<Vector2, 34> poli;
        std::array<Color, 34> semua;
        for (int i = 0; i < 17; ++i) {
          poli[i] = atas[i];
          semua[i] = warna[0];
          // The outline goes left to right along the top and back along the bottom. Hence the
          // reversed index: bawah[16] lands at 17, right after atas[16] at 16.
          poli[33 - i] = bawah[i];
          semua[33 - i] = warna[2];
        }
        c.draw_polygon(poli, semua);
      }
      if (puncak) c.draw_polyline(atas, Color(1, 1, 1, 0.38f), 2, true);
    }
    // The edge for the next layer uses the same height, phase and 0.8 wave as the one just
    // painted, so no gap opens between them. Only the topmost layer is painted with a different
    // wave, and nothing follows it.
    bawah_sblm = tepi_lapis(b, y1, t, ki, 0.8f);
    l0 = l1;
  }
}

void gambar_kubus(Canvas& c, const EsTehGelas& g, double t) {
  for (const EsTehGelas::Kubus& k : g.kubus()) {
    Vector2 p = k.pos;
    // Only a landed cube bobs, by up to 1.6 units and with its own phase. The shift applies to the
    // drawn copy and leaves the position in EsTehGelas untouched.
    if (k.mendarat) p.y += std::sin(1.8f * static_cast<float>(t) + k.fase) * 1.6f;
    c.push_transform(Transform2D::from(p, k.rot));
    std::array<Vector2, 8> kotak;
    for (int i = 0; i < 8; ++i) {
      const float a = PI * 0.25f * static_cast<float>(i) + PI / 8;
      // 17 / cos(PI / 8) is the corner distance of an octagon whose flat sides lie 17 from the
      // centre. The 0.98 trims that to about 16.7, and starting at PI / 8 puts sides, not corners,
      // at the top and bottom.
      const float r = 17 / std::cos(PI / 8) * 0.98f;
      kotak[i] = {std::cos(a) * r, std::sin(a) * r};
    }
    c.draw_colored_polygon(kotak, Color(0.86f, 0.95f, 1.0f, 0.6f));
    std::array<Vector2, 9> tepi;
    std::copy(kotak.begin(), kotak.end(), tepi.begin());
    tepi[8] = kotak[0];
    c.draw_polyline(tepi, Color(1, 1, 1, 0.9f), 2, true);
    const std::array<Vector2, 3> kilap{Vector2(-12, -12), Vector2(2, -12), Vector2(-12, 2)};
    c.draw_colored_polygon(kilap, Color(1, 1, 1, 0.75f));
    c.draw_line({6, 11}, {11, 6}, Color(1, 1, 1, 0.8f), 2);
    c.pop_transform();
  }
}

void gambar_sedotan(Canvas& c, const EsTehTata::Bejana& b) {
  // Three points give the straw its bend: a short tip above the rim and a long part slanting down
  // into the glass.
  const Vector2 titik[3] = {{b.gx + 34, b.atas - 46}, {b.gx + 24, b.atas - 14}, {b.gx + 4, b.bawah - 40}};
  for (int s = 0; s < 2; ++s) {
    const Vector2 a = titik[s], z = titik[s + 1];
    const float panjang = a.distance_to(z);
    int n = 0;
    for (float d = 0; d < panjang; d += 12, ++n) {
      // Stripes are 12 units long and the last one is cut at the end of its part, so none
      // overshoots the bend. The stripe count restarts there, so both parts begin in red.
      const Vector2 p0 = a + (z - a) * (d / panjang), p1 = a + (z - a) * (std::min(d + 12, panjang) / panjang);
      c.draw_line(p0, p1, n % 2 ? PUTIH : Color(0.9f, 0.2f, 0.2f), 5);
    }
  }
}

void gambar_jeruk(Canvas& c, const EsTehTata::Bejana& b) {
  // Sits on the left end of the rim, partly outside the glass. gelas_depan is painted later and
  // passes in front of it.
  const Vector2 p(b.gx - b.lebar_atas * 0.5f + 10, b.atas - 2);
  c.draw_circle(p, 22, Color(1.0f, 0.55f, 0.08f));
  c.draw_circle(p, 18, Color(1.0f, 0.88f, 0.55f));
  for (int i = 0; i < 8; ++i) {
    const float a = PI * 0.25f * static_cast<float>(i);
    c.draw_line(p, p + Vector2(std::cos(a), std::sin(a)) * 17, Color(1, 0.97f, 0.85f), 1.5f);
  }
  c.draw_circle(p, 3, Color(1, 0.97f, 0.85f));
}

void gambar_uap(Canvas& c, const EsTehTata::Bejana& b, double level, double t) {
  const float y0 = b.gelas_y(level) - 6;
  for (int i = -1; i <= 1; ++i) {
    std::array<Vector2, 12> p;
    const float fase = static_cast<float>(i) * 1.7f;
    for (int j = 0; j < 12; ++j) {
      const float f = static_cast<float>(j) / 11;
      // The sway is multiplied by f, so each wisp is fixed at its foot and swings up to 10 units
      // at the top, 84 units higher. The phase differs per wisp, so the three do not move
      // together.
      p[j] = {b.gx + static_cast<float>(i) * 46 + std::sin(static_cast<float>(t) * 2 + f * 5 + fase) * 10 * f, y0 - 84 * f};
    }
    // Opacity breathes between 0.20 and 0.44. The wide pale line under the thin one softens the
    // edge.
    const float a = 0.32f + 0.12f * std::sin(static_cast<float>(t) * 1.5f + fase);
    c.draw_polyline(p, Color(1, 1, 1, a * 0.4f), 9, true);
    c.draw_polyline(p, Color(1, 1, 1, a), 3, true);
  }
}

}  // namespace

// --- The minigame's layers ---------------------------------------------------------------------

void EsTehMinigame::_gambar_statik(Canvas& c) {
  const Vector2 ukuran = EsTehTata::area(_mode_pesanan).ukuran;
  // One painter serves both routes, into the texture and straight to the screen, so the two cannot
  // differ.
  const auto lukis = [this](Canvas& k) {
    if (_mode_pesanan) gambar_latar_panel(k);
    else gambar_latar_bebas(k);
  };
  if (!_statik_dicoba) {
    // Set before the attempt, so a failed one is not repeated each frame. The picture shows the
    // mode of the first call, and nothing in this method repaints it, so the mode must be settled
    // by then.
    _statik_dicoba = true;
    eng::RenderContext* ctx = viewport() ? viewport()->render_context() : nullptr;
    // The backdrop covers its whole area: copied, not blended, each frame.
    if (ctx) _tekstur_statik = ctx->create_opaque_target(static_cast<int>(ukuran.x), static_cast<int>(ukuran.y));
    if (_tekstur_statik) {
      // Between begin_target and end_target, drawing on c goes to the texture, so every path has
      // to reach end_target before the screen is drawn again.
      c.begin_target(*_tekstur_statik);
      c.clear(Color(0, 0, 0, 1));
      lukis(c);
      c.end_target();
    }
  }
  if (_tekstur_statik) c.draw_texture_rect(*_tekstur_statik, Rect2({}, ukuran));
  else lukis(c);  // no screen to keep the picture on: painted afresh
}

// Returns a small picture painted once and kept under its key. On a hit lukis is not run, so a
// second call with the same key gets the first picture, whatever size or painter it passes. The
// cache owns the texture. The result is null when no texture could be made, and callers then draw
// the shapes directly.
const eng::Texture* EsTehMinigame::_sprite(Canvas& c, const std::string& kunci, Vector2 ukuran, Vector2 asal,
                                           const std::function<void(Canvas&)>& lukis, Color dasar) const {
  auto it = _sprite_cache.find(kunci);
  if (it != _sprite_cache.end()) return it->second.get();
  eng::RenderContext* ctx = viewport() ? viewport()->render_context() : nullptr;
  std::unique_ptr<eng::Texture> t;
  if (ctx) t = ctx->create_render_target(static_cast<int>(std::ceil(ukuran.x)), static_cast<int>(std::ceil(ukuran.y)));
  if (t) {
    c.begin_target(*t);
    c.clear(dasar);
    // Moves the origin to asal, so a painter can work around (0, 0) while the texture starts at
    // its top left corner.
    c.push_transform(Transform2D::translation(asal));
    lukis(c);
    c.pop_transform();
    c.end_target();
  }
  // A failure is stored as well, as a null texture, so creation is not tried again each frame.
  return _sprite_cache.emplace(kunci, std::move(t)).first->second.get();
}

namespace {

// Where container i stands now and how it is turned and scaled.
Transform2D xf(const EsTehMinigame& m, int i) {
  const EsTehTata::Rak& r = EsTehTata::RAK[i];
  const EsTehGelas& g = m.gelas();
  const bool panel = m.mode_pesanan();
  const float k = panel ? EsTehTata::SKALA_ITEM_PANEL : 1.0f;
  // A negative sisi flips the art through the x scale and, multiplied into the tilt below, makes
  // the container lean the other way.
  const float s = static_cast<float>(r.sisi);
  const float t = static_cast<float>(m.t());
  const float e = smooth(0, 1, static_cast<float>(g.angkat(i)));
  Vector2 skala(s * k, k);
  // A squeezed item pulses between full height and 85%, and only in proportion to how far it has
  // been lifted.
  if (r.jenis == "peras") skala.y *= 1 - 0.15f * e * (0.5f + 0.5f * std::sin(12 * t));
  Vector2 tempat = EsTehTata::slot(i, panel);
  if (r.jenis == "es") {
    // The ice bucket stays in its slot and just shakes. The swing is 0.07 radians when es_goyang
    // is 0.3 and shrinks with it to nothing.
    const float goyang = std::sin(40 * t) * 0.07f * static_cast<float>(g.es_goyang() / 0.3);
    return Transform2D::from(tempat, goyang, skala);
  }
  // Idle bobbing of 1.2 units, out of step from one container to the next. It stops on lifting, so
  // it does not disturb the path to the vessel.
  if (e < 0.02f) tempat.y += std::sin(1.6f * t + static_cast<float>(i)) * 1.2f;
  const EsTehTata::Bejana& b = g.bejana();
  const Vector2 tuang(b.gx, b.atas - 24);
  const Transform2D penuh = Transform2D::from({}, r.tilt * s, skala);
  // Finds where the container must stand for its spout to be at tuang, 24 units above the rim.
  // penuh is the fully tilted pose at the origin, so it gives the spout's offset, and subtracting
  // that from tuang leaves the position. At e = 1 the spout arrives exactly there.
  const Vector2 angkat = tuang - penuh.xform(r.spout);
  // Position and tilt both follow e, so the container turns while it travels and returns the same
  // way.
  return Transform2D::from(tempat + (angkat - tempat) * e, r.tilt * s * e, skala);
}

// The word on the carton and the bottle, reading the right way round on a mirrored one too.
void tulisan_item(Canvas& c, const EsTehTata::Rak& r) {
  const auto tulis = [&](std::string_view s, Vector2 p, int ukuran, Color w) {
    // Flips the word by sisi a second time. Inside the mirrored container the two flips cancel and
    // the letters read normally.
    c.push_transform(Transform2D::from(p, 0, {static_cast<float>(r.sisi), 1}));
    c.draw_string(eng::Font::get_default(), {-30, static_cast<float>(ukuran) * 0.35f}, tr(s), HAlign::CENTER, 60, ukuran, w);
    c.pop_transform();
  };
  if (r.kunci == "susu") tulis("SUSU", {0, 12}, 13, PUTIH);
  if (r.kunci == "gula") tulis("GULA", {0, 19}, 11, COKLAT);
}

void gambar_item(Canvas& c, const EsTehMinigame& m, int i) {
  const EsTehTata::Rak& r = EsTehTata::RAK[i];
  const float k = m.mode_pesanan() ? EsTehTata::SKALA_ITEM_PANEL : 1.0f;
  // The shadow stays at the slot while the container is away, which shows where it will come back
  // to.
  if (m.gelas().angkat(i) > 0.05) elips(c, EsTehTata::slot(i, m.mode_pesanan()) + Vector2(0, 58 * k), 34 * k, 6 * k, Color(0, 0, 0, 0.12f));
  c.push_transform(xf(m, i));
  seni(c, r.kunci);
  tulisan_item(c, r);
  c.pop_transform();
}

void gambar_aliran(Canvas& c, const EsTehMinigame& m) {
  const EsTehGelas& g = m.gelas();
  const int i = g.pegang();
  if (i < 0 || EsTehTata::RAK[i].jenis == "es") return;
  // The stream begins only after the lift passes 0.55 and reaches full width at 0.95; at 0.75 it
  // has half its width.
  const float flow = smooth(0.55f, 0.95f, static_cast<float>(g.angkat(i)));
  if (flow <= 0.02f) return;
  const EsTehTata::Rak& r = EsTehTata::RAK[i];
  const EsTehTata::Bejana& b = g.bejana();
  // Uses the same transform that draws the container, so the stream stays attached to the spout
  // through tilting and squeezing.
  const Vector2 mulut = xf(m, i).xform(r.spout);
  const float yp = b.gelas_y(g.total_level());
  const float t = static_cast<float>(m.t());
  std::array<Vector2, 15> p;
  for (int j = 0; j < 15; ++j) {
    const float f = static_cast<float>(j) / 14;
    // The stream curves to the middle of the vessel within the first 40% of its fall and drops
    // straight from there.
    const float x = mulut.x + (b.gx - mulut.x) * smooth(0, 0.4f, f);
    // The wobble fades toward the bottom, so the stream hits the surface at a steady point.
    p[j] = {x + std::sin(t * 20 + f * 9) * 0.8f * flow * (1 - f), mulut.y + (yp - mulut.y) * f};
  }
  Color w = r.warna;
  // A nearly clear drink is raised to 0.85 opacity, as its stream would hardly show otherwise.
  w.a = std::max(w.a, 0.85f);
  const float lebar = r.lebar * flow;
  c.draw_polyline(p, w, lebar, true);
  std::array<Vector2, 15> kilap = p;
  for (Vector2& q : kilap) q.x -= lebar * 0.22f;
  c.draw_polyline(kilap, Color(1, 1, 1, 0.4f), std::max(lebar * 0.3f, 1.0f), true);
  elips(c, {b.gx, yp}, 20 + 4 * std::sin(t * 14), 3, Color(1, 1, 1, 0.7f), 2, false);
}

void gambar_penanda(Canvas& c, const EsTehMinigame& m, const Minuman& resep) {
  const EsTehGelas& g = m.gelas();
  const int i = g.pegang();
  // No marker when nothing is held or when the recipe does not use the held ingredient.
  if (i < 0 || !resep.punya(EsTehTata::RAK[i].kunci)) return;
  const EsTehTata::Bejana& b = g.bejana();
  // The goal is a level in the vessel, not an amount. With a start of 0.2, a share of 0.5 and a
  // tolerance of 0.05 the goal is 0.7: a level of 0.6 shows yellow, 0.72 green and 0.8 red.
  const double target = g.tanda_dari() + resep.bagian(EsTehTata::RAK[i].kunci);
  const double level = g.total_level();
  const double tol = g.toleransi;
  const Color w = std::abs(level - target) <= tol ? Color(0.3f, 0.85f, 0.3f)
                  : level > target             ? Color(0.9f, 0.25f, 0.2f)
                                               : Color(1.0f, 0.85f, 0.2f);
  // A goal above 1 is drawn at the full mark, so the arrow never climbs beyond a full vessel.
  const float y = b.gelas_y(std::min(target, 1.0));
  const float f = std::clamp((y - b.atas) / (b.bawah - b.atas), 0.0f, 1.0f);
  // The wall slants, so the arrow's tip takes the vessel's width at this height, halved, plus a
  // gap of 6 units.
  const float ujung = b.gx + (b.lebar_atas + (b.lebar_bawah - b.lebar_atas) * f) * 0.5f + 6;
  const auto panah = [&](float lebih, Color warna, float batang) {
    c.draw_line({ujung + 14, y}, {ujung + 46 + lebih, y}, warna, batang);
    const std::array<Vector2, 3> kepala{Vector2(ujung - lebih, y), Vector2(ujung + 16 + lebih, y - 10 - lebih),
                                        Vector2(ujung + 16 + lebih, y + 10 + lebih)};
    c.draw_colored_polygon(kepala, warna);
  };
  // Drawn twice: slightly larger in dark brown, then in the signal colour, which leaves an outline
  // around the arrow.
  panah(3, COKLAT_TUA, 9);
  panah(0, w, 5);
  if (std::abs(level - target) <= tol) {
    c.draw_circle({ujung + 58, y}, 8, Color(0.3f, 0.85f, 0.3f, 0.5f + 0.4f * std::sin(10 * static_cast<float>(m.t()))));
  }
}

// --- The order card ---------------------------------------------------------------------------

void potret(Canvas& c, const Rect2& kotak, const std::string& tex, double mood, double t) {
  rr(c, kotak, KREM, 14, COKLAT, 4);
  Rect2 dalam(kotak.position + Vector2(5, 5), kotak.size - Vector2(10, 10));
  const bool marah = mood < 0.25;
  // Below a mood of 0.25 the picture trembles by up to 2.5 units inside its frame, which stays
  // still.
  if (marah) dalam.position.x += std::sin(40 * static_cast<float>(t)) * 2.5f;
  gradien(c, dalam, Color(1.0f, 0.84f, 0.7f), Color(0.82f, 0.62f, 0.44f));
  // Without a texture name, or when none is found, the gradient remains as the portrait.
  if (const eng::Texture* gbr = tex.empty() ? nullptr : MiniGfx::tex(tex)) {
    const Vector2 u(static_cast<float>(gbr->width()), static_cast<float>(gbr->height()));
    // Cuts the head and shoulders out of the full figure: from a 200 × 300 picture it takes 152 ×
    // 186 units starting at (24, 6).
    const Rect2 wajah(u.x * 0.12f, u.y * 0.02f, u.x * 0.76f, u.y * 0.62f);
    c.draw_texture_rect_region(*gbr, dalam, wajah, marah ? Color(1.04f, 0.8f, 0.78f) : Color(1.04f, 1.04f, 1.0f));
  }
  // The red veil starts at nothing when the mood is 0.25 and deepens to 0.12 at 0; a mood of 0.125
  // gives 0.06.
  if (marah) rr(c, kotak, Color(0.9f, 0.1f, 0.1f, 0.12f * static_cast<float>(1 - 4 * mood)), 14);
}

void chip_es(Canvas& c, Vector2 p, const EsTehKartu::ChipEs& e) {
  rr(c, Rect2(p, {126, 46}), Color(0.86f, 0.94f, 1.0f), 12, e.tepi_merah ? Color(0.85f, 0.2f, 0.2f) : Color(0.45f, 0.55f, 0.65f), 2);
  tx(c, p.x + 10, p.y + 18, "Es Batu", 14, COKLAT_TUA, HAlign::LEFT, -1, false);
  // One box per possible cube, not per cube ordered, so the chip keeps its size for every recipe.
  // The fill shows cubes from isi and the green edge comes from hijau, two separate marks.
  for (int j = 0; j < EsTehGelas::KUBUS_MAKS; ++j) {
    const Rect2 r(p.x + 10 + static_cast<float>(j) * 21, p.y + 25, 16, 14);
    c.draw_rect(r, e.isi[j] ? Color(0.55f, 0.8f, 1.0f) : Color(1, 1, 1, 0.6f));
    c.draw_rect(r, e.hijau[j] ? Color(0.2f, 0.65f, 0.25f) : Color(0.6f, 0.6f, 0.6f), false, 2);
  }
}

void chip_cair(Canvas& c, Vector2 p, const EsTehKartu::ChipCair& k, std::string_view nama) {
  rr(c, Rect2(p, {126, 46}), PUTIH, 12, k.tepi_merah ? Color(0.85f, 0.2f, 0.2f) : Color(0.72f, 0.56f, 0.4f), 2);
  const Color w = EsTehTata::warna(k.kunci);
  // Drawn fully opaque, since a clear drink's own colour would vanish on the white chip.
  c.draw_circle(p + Vector2(16, 13), 7, w.with_alpha(1));
  c.draw_circle_outline(p + Vector2(16, 13), 7, COKLAT_TUA, 1.5f);
  tx(c, p.x + 28, p.y + 18, nama, 14, COKLAT_TUA, HAlign::LEFT, -1, false);
  const Rect2 bar(p.x + 10, p.y + 27, EsTehKartu::BAR_CHIP, 11);
  c.draw_rect(bar, Color(0.9f, 0.87f, 0.82f));
  // The accepted range goes under the fill, so the player sees the bar grow across it.
  c.draw_rect(Rect2(bar.position.x + k.zona0, bar.position.y, k.zona1 - k.zona0, bar.size.y), Color(0.25f, 0.75f, 0.3f, 0.55f));
  if (k.panjang > 0) {
    const Rect2 isi(bar.position, {k.panjang, bar.size.y});
    c.draw_rect(isi, w.darkened(0.05f).with_alpha(1));
    c.draw_rect(isi, COKLAT_TUA.with_alpha(0.7f), false, 1);
  }
}

// Falls back to the key itself when no shelf entry has it. That result is the caller's own view,
// so the text behind kunci must live as long as the name is used.
std::string_view nama_bahan(std::string_view kunci) {
  const int i = EsTehTata::rak_dari_kunci(kunci);
  return i < 0 ? kunci : EsTehTata::RAK[i].nama;
}

}  // namespace

// Paints one frame from back to front, so the order of the steps decides what covers what. The
// vessel is split for this: its back, then drink, cubes, straw and stream, then its front. It
// reads the game state and changes only the sprite cache, which makes it harmless to call at any
// stage.
void EsTehMinigame::_gambar_dinamis(Canvas& c) const {
  const EsTehTata::Area& a = EsTehTata::area(_mode_pesanan);
  const EsTehTata::Bejana& b = _gelas.bejana();
  const bool main = _tahap == Tahap::MAIN;
  const bool ada_pesanan = MinumanData::ada(_pesanan);
  // Stays null without a valid order. The card and the marker both test it, so neither reads the
  // menu with a bad index.
  const Minuman* resep = ada_pesanan ? &MinumanData::MENU()[_pesanan] : nullptr;
  const float t = static_cast<float>(_t);
  const bool cangkir = _gelas.wadah() == "cangkir";
  const double level = _gelas.total_level();

  // 1. The string lights twinkle out of step.
  if (!_mode_pesanan) {
    // The texture is cleared to a warm tone at zero alpha, so the soft edge of the glow mixes with
    // yellow and not with black.
    const eng::Texture* cahaya = _sprite(c, "lampu", {34, 34}, {17, 17}, [](Canvas& k) {
      k.draw_circle({}, 16, Color(1, 0.85f, 0.45f, 0.2f));
      k.draw_circle({}, 8, Color(1, 0.92f, 0.6f, 0.65f));
    }, Color(1, 0.88f, 0.5f, 0));
    for (int w = 0; w < 8; ++w) {
      for (int k = 1; k <= 3; ++k) {
        const float f = static_cast<float>(k) / 4;
        const Vector2 p(static_cast<float>(w) * 160 + f * 160, 62 + 14 * std::sin(PI * f));
        const float nyala = 0.5f + 0.5f * std::sin(2.4f * t + static_cast<float>(w) * 1.3f + static_cast<float>(k) * 2.1f);
        if (cahaya) {
          c.draw_texture_rect(*cahaya, Rect2(p - Vector2(17, 17), {34, 34}), false, Color(1, 1, 1, 0.4f + 0.6f * nyala));
        } else {
          // Matches the tinted picture above: 0.2 × (0.4 + 0.6 × nyala) is 0.08 + 0.12 × nyala. A
          // change to one route needs the same change in the other.
          c.draw_circle(p, 16, Color(1, 0.85f, 0.45f, 0.08f + 0.12f * nyala));
          c.draw_circle(p, 8, Color(1, 0.92f, 0.6f, 0.25f + 0.4f * nyala));
        }
      }
    }
  }
  // 2–3. The order card and the HUD.
  if (main && resep) {
    // Centred in the area; a width of 730 puts it at x 21. In free play it sits lower, because the
    // HUD fills y 8 to 46.
    const Rect2 kartu((a.ukuran.x - 688) * 0.5f, _mode_pesanan ? 28.0f : 52.0f, 688, 122);
    rr(c, Rect2(kartu.position + Vector2(5, 8), kartu.size), Color(0, 0, 0, 0.22f), 20);
    rr(c, kartu, Color(1.0f, 0.96f, 0.86f), 20, COKLAT, 4);
    c.draw_line(kartu.position + Vector2(118, 7), Vector2(kartu.end().x - 10, kartu.position.y + 7), Color(1, 1, 1, 0.7f), 1);
    if (_mode_pesanan) {
      rr(c, Rect2(kartu.position + Vector2(6, 6), kartu.size - Vector2(12, 12)), Color(0, 0, 0, 0), 15, COKLAT.with_alpha(0.35f), 1);
      for (const Vector2 q : {Vector2(14, 14), Vector2(674, 14), Vector2(14, 108), Vector2(674, 108)}) paku(c, kartu.position + q, 3);
    }
    const Rect2 kotak(kartu.position + Vector2(12, 10), {96, 100});
    potret(c, kotak, _tex_pelanggan, _mood, _t);
    const Rect2 plat(kotak.position.x - 4, kotak.end().y - 16, kotak.size.x + 8, 26);
    rr(c, plat, COKLAT_TUA, 6, EMAS.darkened(0.2f), 1);
    // The customer's name is drawn as it is. tx would pass it through translation.
    c.draw_string(eng::Font::get_default(), {plat.position.x, plat.position.y + 18}, _nama_pelanggan, HAlign::CENTER,
                  plat.size.x, 14, KREM);
    const Rect2 tab(kartu.position.x + 120, kartu.position.y - 12, 142, 24);
    rr(c, tab, Color(0.82f, 0.22f, 0.18f), 10, Color(0.55f, 0.1f, 0.08f), 2);
    c.draw_string(eng::Font::get_default(), {tab.position.x, tab.position.y + 18},
                  trf("PESANAN #%d", _no), HAlign::CENTER, tab.size.x, 14, PUTIH);
    tx(c, kartu.position.x + 122, kartu.position.y + 46, resep->nama, 30, COKLAT_TUA, HAlign::LEFT, -1, false);
    const Rect2 suhu(kartu.end().x - 16 - 82, kartu.position.y + 18, 82, 36);
    rr(c, suhu, resep->panas() ? Color(0.92f, 0.38f, 0.18f) : Color(0.45f, 0.7f, 0.95f), 18);
    tx(c, suhu.position.x, suhu.position.y + 25, resep->panas() ? "PANAS" : "ES", 17, PUTIH, HAlign::CENTER, suhu.size.x);
    Vector2 p = kartu.position + Vector2(122, 64);
    const EsTehKartu::ChipEs es = EsTehKartu::chip_es(*resep, static_cast<int>(_gelas.kubus().size()));
    if (es.tampil) {
      chip_es(c, p, es);
      // 126 for a chip and 8 for the gap. The position moves only when a chip was drawn, so a
      // recipe without ice starts its liquids at the left.
      p.x += 134;
    }
    for (const EsTehKartu::ChipCair& k : EsTehKartu::chip_cair(*resep, _gelas.lapis(), _gelas.toleransi)) {
      chip_cair(c, p, k, nama_bahan(k.kunci));
      p.x += 134;
    }
    std::string info = teks_habis();
    // In the order view a message from teks_info replaces the out-of-stock text; when it is empty,
    // that text stays.
    if (_mode_pesanan && !teks_info().empty()) info = teks_info();
    if (!info.empty()) {
      const Rect2 r(kartu.position.x + 150, kartu.end().y + 6, kartu.size.x - 300, 30);
      rr(c, r, Color(0.82f, 0.22f, 0.18f), 14, Color(0.5f, 0.08f, 0.06f), 2);
      c.draw_string(eng::Font::get_default(), {r.position.x, r.position.y + 22}, info, HAlign::CENTER, r.size.x, 17, KREM);
    }
  }
  if (!_mode_pesanan && main) {
    // A total time of 0 gives an empty clock instead of a division by zero.
    const double f = waktu_total > 0 ? std::clamp(_sisa / waktu_total, 0.0, 1.0) : 0.0;
    const Rect2 kiri(14, 8, 312, 38);
    rr(c, Rect2(kiri.position + Vector2(2, 3), kiri.size), Color(0, 0, 0, 0.25f), 19);
    rr(c, kiri, COKLAT_TUA.with_alpha(0.88f), 19, EMAS.darkened(0.1f), 2);
    const Vector2 jam(kiri.position.x + 22, kiri.position.y + 19);
    c.draw_circle(jam, 13, KREM);
    c.draw_line(jam, jam + Vector2(0, -10), COKLAT_TUA, 2);
    // The hand turns clockwise as time runs out: straight up at the start, pointing right when
    // three quarters remain.
    const float sudut = 2 * PI * static_cast<float>(1 - f);
    c.draw_line(jam, jam + Vector2(std::sin(sudut), -std::cos(sudut)) * 10, Color(0.85f, 0.2f, 0.2f), 2);
    const Rect2 trek(kiri.position.x + 44, kiri.position.y + 13, EsTehKartu::BAR_HUD, 12);
    rr(c, trek, Color(1, 1, 1, 0.15f), 6);
    const float isi = EsTehKartu::isi_hud(_sisa, waktu_total);
    if (isi > 0) {
      rr(c, Rect2(trek.position, {isi, trek.size.y}), Color(0.85f, 0.2f, 0.2f).lerp(Color(0.3f, 0.8f, 0.3f), static_cast<float>(f)), 6);
      // The gloss line starts 4 units in, and the lower bound of 4 keeps its end from falling to
      // the left of its start on a nearly empty bar.
      c.draw_line(trek.position + Vector2(4, 3), trek.position + Vector2(std::max(isi - 4, 4.0f), 3), Color(1, 1, 1, 0.35f), 2);
    }
    c.draw_string(eng::Font::get_default(), {kiri.position.x + 204, kiri.position.y + 26},
                  trf("%d dtk", EsTehKartu::detik(_sisa)), HAlign::LEFT, -1, 18, PUTIH);
    const Rect2 kanan(a.ukuran.x - 14 - 316, 8, 316, 38);
    rr(c, Rect2(kanan.position + Vector2(2, 3), kanan.size), Color(0, 0, 0, 0.25f), 19);
    rr(c, kanan, COKLAT_TUA.with_alpha(0.88f), 19, EMAS.darkened(0.1f), 2);
    const Vector2 koin(kanan.position.x + 22, kanan.position.y + 19);
    c.draw_circle(koin, 13, EMAS);
    c.draw_circle_outline(koin, 13, EMAS.darkened(0.35f), 2);
    c.draw_string(eng::Font::get_default(), {koin.x - 13, koin.y + 4}, "Rp", HAlign::CENTER, 26, 12, COKLAT_TUA);
    c.draw_string(eng::Font::get_default(), {kanan.position.x + 44, kanan.position.y + 26},
                  trf("Sajian %d", _sajian), HAlign::LEFT, -1, 18, KREM);
    c.draw_string(eng::Font::get_default(), {kanan.position.x, kanan.position.y + 27},
                  trf("Rp %s", EsTehKartu::rp(_total)), HAlign::RIGHT, kanan.size.x - 14, 20, EMAS);
  }
  // 4. The containers at rest (and one sinking back). One at rest only bobs, so its picture is
  // painted once and moved.
  const int dipegang = _gelas.pegang();
  const float k_item = _mode_pesanan ? EsTehTata::SKALA_ITEM_PANEL : 1.0f;
  for (int i = 0; i < EsTehTata::JUMLAH_RAK; ++i) {
    // The held container is left out here and drawn in front of the vessel near the end. Both
    // places use the limit 0.02, so it appears exactly once in each frame.
    if (i == dipegang && _gelas.angkat(i) >= 0.02) continue;
    const EsTehTata::Rak& r = EsTehTata::RAK[i];
    // Only a resting container may use its stored picture, as that holds neither tilt, shake nor
    // squeeze.
    const bool diam = r.jenis == "es" ? _gelas.es_goyang() <= 0 : _gelas.angkat(i) < 0.02;
    const Vector2 asal(70 * k_item, 72 * k_item);
    const eng::Texture* gbr =
        diam ? _sprite(c, "item_" + std::string(r.kunci), asal * 2, asal,
                       [&r, k_item](Canvas& k) {
                         // Mirror and scale are painted into the picture, so the frame below takes
                         // just the position from xf, including the bobbing.
                         k.push_transform(Transform2D::from({}, 0, {static_cast<float>(r.sisi) * k_item, k_item}));
                         seni(k, r.kunci);
                         tulisan_item(k, r);
                         k.pop_transform();
                       })
             : nullptr;
    if (gbr) {
      const Transform2D x = xf(*this, i);
      c.draw_texture_rect(*gbr, Rect2(x.origin - asal, asal * 2));
    } else {
      gambar_item(c, *this, i);
    }
  }
  // 5. The stock badges.
  if (main && _gelas.pakai_stok) {
    for (int i = 0; i < EsTehTata::JUMLAH_RAK; ++i) {
      const EsTehKartu::Lencana l = EsTehKartu::lencana(i);
      Vector2 p = EsTehTata::slot(i, _mode_pesanan);
      // Moves the badge to the container's upper right. In free play it goes higher for shelf
      // items than for those on the counter, split at the same 400 as the name plates.
      p += _mode_pesanan ? Vector2(52, -30) : Vector2(50, p.y < 400 ? -54.0f : -24.0f);
      const Color w = l.warna == EsTehKartu::Lencana::Warna::BIRU    ? Color(0.25f, 0.5f, 0.9f)
                      : l.warna == EsTehKartu::Lencana::Warna::MERAH  ? Color(0.85f, 0.2f, 0.2f)
                      : l.warna == EsTehKartu::Lencana::Warna::ORANYE ? Color(0.95f, 0.55f, 0.1f)
                                                                       : Color(0.25f, 0.68f, 0.3f);
      const eng::Texture* cakram =
          _sprite(c, "lencana_" + std::to_string(static_cast<int>(l.warna)), {56, 58}, {28, 28}, [w](Canvas& k) {
            k.draw_circle({1, 3}, 24, Color(0, 0, 0, 0.25f));
            k.draw_circle({}, 24.5f, PUTIH);
            k.draw_circle({}, 21.5f, w);
          }, Color(0, 0, 0, 0));
      if (cakram) {
        c.draw_texture_rect(*cakram, Rect2(p - Vector2(28, 28), {56, 58}));
      } else {
        c.draw_circle(p + Vector2(1, 3), 24, Color(0, 0, 0, 0.25f));
        c.draw_circle(p, 24.5f, PUTIH);
        c.draw_circle(p, 21.5f, w);
      }
      c.draw_string(eng::Font::get_default(), {p.x - 23, p.y + static_cast<float>(l.ukuran) * 0.36f}, l.teks, HAlign::CENTER, 46,
                    l.ukuran, PUTIH);
      if (l.habis) {
        const Rect2 tag(p.x - 34, p.y + 24, 68, 20);
        rr(c, tag, Color(0.85f, 0.2f, 0.2f), 6, PUTIH, 2);
        tx(c, tag.position.x, tag.position.y + 15, "HABIS", 14, PUTIH, HAlign::CENTER, tag.size.x, false);
      }
    }
  }
  // 6–7. The puddle and the tint on the table.
  const auto& lapis = _gelas.lapis();
  const Color atas = lapis.empty() ? PUTIH : EsTehTata::warna(lapis.back().id);
  if (_gelas.genangan() > 0) {
    const float g = static_cast<float>(_gelas.genangan());
    // The puddle widens with the spill: at 0.5 its half width is 115 and its half height 10.5.
    elips(c, {b.gx, b.bawah + 10}, 50 + 130 * g, 6 + 9 * g, atas.with_alpha(0.75f));
  }
  if (!lapis.empty()) elips(c, {b.gx, b.bawah + 9}, 78, 9, atas.with_alpha(0.22f));
  // 8–13. The vessel and what it holds.
  if (cangkir) {
    tatakan(c, b);
    cangkir_belakang(c, b);
  } else {
    gelas_belakang(c, b, _mode_pesanan);
  }
  gambar_cairan(c, _gelas, _t);
  // Cubes come after the drink and so stay visible at any depth; their partial transparency lets
  // its colour through.
  gambar_kubus(c, _gelas, _t);
  if (main && !cangkir) {
    gambar_sedotan(c, b);
    // The slice is tied to a position in the menu, so reordering the menu would hand it to another
    // drink.
    if (_pesanan == 1) gambar_jeruk(c, b);
  }
  if (main) gambar_aliran(c, *this);
  if (cangkir) {
    cangkir_depan(c, b);
    // Steam goes over the cup's front because it rises out of it, and needs a level of at least
    // 0.03 so that an empty cup gives none.
    if (main && level >= 0.03) gambar_uap(c, b, level, _t);
  } else {
    gelas_depan(c, b, !_gelas.kubus().empty());
  }
  // 14–15. The marker and the held container in front.
  if (main && resep && (penanda_takaran || PadaroState::punya("gelas_takar"))) gambar_penanda(c, *this, *resep);
  if (dipegang >= 0 && _gelas.angkat(dipegang) >= 0.02) gambar_item(c, *this, dipegang);
  // 16. Particles fade in their last third of a second.
  for (const EsTehGelas::Partikel& p : _gelas.partikel()) {
    // Opacity is 3 × l, held between 0 and 0.9: at l = 0.1 it is 0.3, and from 0.3 upward it stays
    // at 0.9.
    const float al = std::max(std::min(p.l * 3, 0.9f), 0.0f);
    if (al > 0) c.draw_circle(p.p, p.r, p.c.with_alpha(p.c.a * al));
  }
  // The order view ends here, so the popup and the two full screens below belong to free play.
  if (_mode_pesanan) return;
  // 17. The feedback popup.
  if (main && _umpan_t > 0) {
    const double e = 1 - _umpan_t / lama_umpan;
    // e runs from 0 to 1 over the popup's life. The text swells to 1.25 at e = 0.125 and is back
    // to normal at 0.25, where the min holds it for the rest.
    const float sk = 1 + 0.25f * std::sin(PI * static_cast<float>(std::min(4 * e, 1.0)));
    c.push_transform(Transform2D::from({a.gx, 200}, 0, {sk, sk}));
    tx(c, -260, 0, _umpan_teks, 46, Color(1, 0.96f, 0.6f), HAlign::CENTER, 520);
    for (int j = 0; j < 3; ++j) _bintang_poli(c, {static_cast<float>(j - 1) * 44, 38}, 17, j < _umpan_bintang);
    if (_umpan_rp > 0) {
      tx(c, -260, 90, trf("+Rp %s", EsTehKartu::rp(_umpan_rp)), 26, EMAS,
         HAlign::CENTER, 520);
    }
    c.pop_transform();
  }
  // 18. The intro and result screens.
  const auto panel = [&](const Rect2& r) {
    // Dims the whole scene first, so the board and its text stand out against it.
    c.draw_rect(Rect2({}, a.ukuran), Color(0, 0, 0, 0.5f));
    rr(c, Rect2(r.position + Vector2(6, 10), r.size), Color(0, 0, 0, 0.3f), 20);
    rr(c, r, Color(1.0f, 0.96f, 0.86f), 20, COKLAT, 4);
  };
  if (_tahap == Tahap::INTRO) {
    const Rect2 r(280, 130, 720, 480);
    panel(r);
    tx(c, r.position.x, 190, "Stall Es Teh Solo", 40, COKLAT_TUA, HAlign::CENTER, r.size.x, false);
    tx(c, r.position.x, 222, "(mode uji dev)", 16, COKLAT, HAlign::CENTER, r.size.x, false);
    const std::string baris[5] = {
        tr("• TAHAN bahan di kiri / kanan: botol terangkat & menuang ke gelas."),
        trf("• TAP Es Batu untuk menjatuhkan satu es (maks %d).", static_cast<int64_t>(EsTehGelas::KUBUS_MAKS)),
        tr("• Ikuti pesanan: isi tiap bahan sampai GARIS HIJAU di sisi gelas."),
        tr("• Jangan sampai meluap! Bila sudah pas, tekan SAJIKAN."),
        trf("• Lebih pas = bintang & upah lebih banyak. Waktu %d detik.", static_cast<int64_t>(std::lround(waktu_total))),
    };
    for (int i = 0; i < 5; ++i) {
      // These lines were translated when the array was built, so they go to draw_string and not
      // through tx again.
      c.draw_string(eng::Font::get_default(), {r.position.x + 40, 278 + static_cast<float>(i) * 36}, baris[i], HAlign::LEFT, -1,
                    19, COKLAT_TUA);
    }
    tx(c, r.position.x, 505, "Upah hanya tampilan: belum masuk kas.", 15, COKLAT, HAlign::CENTER, r.size.x, false);
  } else if (_tahap == Tahap::HASIL) {
    const Rect2 r(340, 130, 600, 440);
    panel(r);
    tx(c, r.position.x, 195, _bahan_habis ? "Bahan habis!" : "Waktu habis!", 40, COKLAT_TUA, HAlign::CENTER, r.size.x, false);
    const auto tengah = [&](float y, const std::string& s, int ukuran, Color w) {
      c.draw_string(eng::Font::get_default(), {r.position.x, y}, s, HAlign::CENTER, r.size.x, ukuran, w);
    };
    tengah(260, trf("Sajian: %d", _sajian), 26, COKLAT_TUA);
    tengah(300, trf("Bintang: %d / %d", _bintang, 3 * _sajian), 22, COKLAT_TUA);
    // The total can far exceed three, so bintang_terisi turns stars and servings into how many of
    // the three are lit.
    const int terisi = EsTehKartu::bintang_terisi(_bintang, _sajian);
    for (int j = 0; j < 3; ++j) _bintang_poli(c, {a.gx + static_cast<float>(j - 1) * 50, 345}, 20, j < terisi);
    tengah(415, trf("Pendapatan: Rp %s", EsTehKartu::rp(_total)), 30, Color(0.6f, 0.4f, 0.08f));
    tx(c, r.position.x, 445, "(uji dev — belum masuk kas)", 15, COKLAT, HAlign::CENTER, r.size.x, false);
  }
}

void EsTehMinigame::_bintang_poli(Canvas& c, Vector2 p, float r, bool isi) {
  std::array<Vector2, 10> t;
  for (int i = 0; i < 10; ++i) {
    // Ten points 36 degrees apart, starting straight up. Even ones lie on the full radius and odd
    // ones at 45% of it, which makes the five tips.
    const float a = -PI * 0.5f + PI * static_cast<float>(i) / 5;
    const float rr_ = i % 2 ? r * 0.45f : r;
    t[i] = p + Vector2(std::cos(a), std::sin(a)) * rr_;
  }
  if (isi) {
    c.draw_colored_polygon(t, EMAS);
    std::array<Vector2, 11> tepi;
    std::copy(t.begin(), t.end(), tepi.begin());
    // The outline needs the first point again to close; the fill does not. An unlit star gets a
    // faint fill and no outline.
    tepi[10] = t[0];
    c.draw_polyline(tepi, Color(0.6f, 0.42f, 0.05f), 2, true);
  } else {
    c.draw_colored_polygon(t, Color(0.15f, 0.1f, 0.05f, 0.3f));
  }
}

}  // namespace padaro
