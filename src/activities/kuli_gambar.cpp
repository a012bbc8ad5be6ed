// What the building site shows: the backdrop painted once (sky, sun, hills, crane, buildings,
// trees, the hoarding and cones), drifting clouds, the labourers, and each job's moving parts,
// words, sparks and the time bar.
#include <algorithm>
#include <array>
#include <cmath>

#include "activities/kuli_minigame.hpp"
#include "core/teks.hpp"
#include "engine/canvas.hpp"
#include "engine/render_context.hpp"
#include "engine/text_format.hpp"
#include "engine/texture.hpp"
#include "engine/transform2d.hpp"
#include "engine/viewport.hpp"
#include "widgets/mini_gfx.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using eng::Canvas;
using eng::Color;
using eng::Rect2;
using eng::Vector2;

constexpr Color EMAS{0.9f, 0.72f, 0.25f};
constexpr Color TANAH{0.62f, 0.45f, 0.28f};
constexpr Color KULIT{0.85f, 0.65f, 0.48f};
constexpr Color HELM{1.0f, 0.82f, 0.1f};
constexpr Color BATA_W{0.75f, 0.3f, 0.18f};
constexpr Color SEMEN{0.85f, 0.83f, 0.78f};
// Indexed by the value of _mode, so the order must follow the enum. kuli_minigame.cpp holds its
// own copy for the opening card, and a renamed job has to change in both.
constexpr std::array<const char*, 3> NAMA{"Pindahin Pasir dari Mobil", "Angkat Karung Semen", "Tangkap Bata"};

// A labourer in a hard hat, feet at p; his legs swing with ayun.
void kuli(Canvas& c, Vector2 p, Color baju, float ayun, bool angkat = false) {
  // The shadow is drawn first so that the legs cover it. All offsets start from the feet, and y
  // grows downwards, so negative values lie higher up the body.
  MiniGfx::bayangan(c, p, 18, 5);
  c.draw_line(p + Vector2{-4, -30}, p + Vector2{-4 + ayun, 0}, Color(0.25f, 0.25f, 0.35f), 6);
  // The legs swing in opposite directions: with ayun at 6 the feet stand at +2 and -2, crossed,
  // and at -6 they are 10 pixels either side.
  c.draw_line(p + Vector2{4, -30}, p + Vector2{4 - ayun, 0}, Color(0.25f, 0.25f, 0.35f), 6);
  MiniGfx::kotak(c, Rect2(p.x - 12, p.y - 62, 24, 34), baju, 6, Color(0, 0, 0, 0), 0, false);
  c.draw_line(p + Vector2{10, -56}, angkat ? p + Vector2{18, -84} : p + Vector2{18, -36}, KULIT, 5);
  c.draw_circle(p + Vector2{0, -72}, 10, KULIT);
  // From pi to two pi is the upper half of the circle when y points down. It comes after the head
  // so that the hat covers the top of it.
  c.draw_arc(p + Vector2{0, -74}, 12, 3.14159f, 6.28318f, 10, HELM, 7);
}

void gambar_bata(Canvas& c, Vector2 p, float rot) {
  const float ca = std::cos(rot), sa = std::sin(rot);
  std::array<Vector2, 4> t;
  const std::array<Vector2, 4> s{{{-14, -7}, {14, -7}, {14, 7}, {-14, 7}}};
  // Turns each corner about the brick's centre by rot radians, then moves it to p. A quarter turn
  // takes the corner (14, -7) to (7, 14).
  for (size_t i = 0; i < 4; ++i) t[i] = p + Vector2{s[i].x * ca - s[i].y * sa, s[i].x * sa + s[i].y * ca};
  c.draw_colored_polygon(t, BATA_W);
}

void gambar_karung(Canvas& c, Vector2 p, float gelap) {
  // gelap scales the fill only, 1 being the full colour; the outline and the word keep theirs.
  MiniGfx::kotak(c, Rect2(p.x - 26, p.y - 18, 52, 36), Color(SEMEN.r * gelap, SEMEN.g * gelap, SEMEN.b * gelap), 8, Color(0.5f, 0.48f, 0.42f), 2, false);
  MiniGfx::teks(c, p + Vector2{-26, 5}, "SEMEN", 52, 12, Color(0.3f, 0.3f, 0.5f), eng::HAlign::CENTER, false);
}
}  // namespace

void KuliMinigame::_gambar(Canvas& c) const {
  // Dims the whole control, so it has to come before the shift to window coordinates.
  c.draw_rect(Rect2({}, size()), Color(0, 0, 0, 0.45f));
  // The same origin that _terima subtracts from pointer positions. Both must use _asal, or taps
  // would land beside what is drawn.
  c.push_transform(eng::Transform2D::translation(_asal()));
  if (!_latar_dicoba) {
    // Set before the attempt, so a missing context or a failed target is not tried again every
    // frame; the backdrop is then painted directly each time.
    _latar_dicoba = true;
    eng::RenderContext* ctx = viewport() ? viewport()->render_context() : nullptr;
    if (ctx) _latar = ctx->create_render_target(int(WIN.x), int(WIN.y));
    if (_latar) {
      c.begin_target(*_latar);
      // Starts from full transparency so the area outside the backdrop's rounded corners does not
      // show as a filled square.
      c.clear(Color(0, 0, 0, 0));
      _gambar_latar(c);
      c.end_target();
    }
  }
  if (_latar) c.draw_texture_rect(*_latar, Rect2({}, WIN));
  else _gambar_latar(c);
  // The inset of 4 equals the width of the gold border, which keeps clouds, sparks and moving
  // parts from painting over it.
  c.push_clip_rounded(Rect2(4, 4, WIN.x - 8, WIN.y - 8), 14);
  for (int i = 0; i < 3; ++i) {
    // The clouds move at 7, 10 and 13 pixels a second, starting 300 apart. Each wraps after 1000
    // and is moved back by 100, so x runs from -100 to just under 900: cloud 1 at _jam 80 gives
    // 1100, wrapped to 100, drawn at 0.
    const float x = float(std::fmod(_jam * (7.0 + 3.0 * i) + i * 300.0, 1000.0)) - 100.0f;
    const Vector2 p{x, 110.0f + float(i) * 26.0f};
    c.draw_circle(p, 16, Color(1, 1, 1, 0.85f));
    c.draw_circle(p + Vector2{18, 4}, 12, Color(1, 1, 1, 0.85f));
    c.draw_circle(p + Vector2{-16, 5}, 11, Color(1, 1, 1, 0.85f));
  }
  _gambar_kerja(c);
  for (const Percik& p : _percik) {
    // Falls from 1 to 0 over the spark's life and drives both its radius and its opacity.
    const float k = float(1.0 - p.t / p.umur);
    if (k > 0) c.draw_circle(p.pos, 3.0f * k, Color(p.warna.r, p.warna.g, p.warna.b, k));
  }
  // 0.9 is also the age at which _process removes these texts; the two have to change together.
  gambar_teks_apung(c, _teks, 0.9, 45.0f, 22);
  _gambar_hud(c);
  c.pop_clip();
  c.pop_transform();
}

// Normally runs once, into the stored texture, so nothing here may depend on _jam, the score or
// the phase: it would freeze at its first value. Shapes are painted from back to front.
void KuliMinigame::_gambar_latar(Canvas& c) const {
  MiniGfx::kotak(c, Rect2({}, WIN), Color(0.55f, 0.78f, 0.95f), 18, EMAS, 4);
  c.push_clip_rounded(Rect2(4, 4, WIN.x - 8, WIN.y - 8), 14);
  MiniGfx::gradien(c, Rect2(4, 4, WIN.x - 8, 456), Color(0.5f, 0.75f, 0.95f), Color(0.85f, 0.92f, 0.98f));
  c.draw_circle({760, 130}, 34, Color(1.0f, 0.9f, 0.45f));
  for (int i = 0; i < 5; ++i) c.draw_circle({float(i) * 220.0f, 470}, 150, Color(0.45f, 0.65f, 0.4f));
  // The tower crane.
  c.draw_rect(Rect2(640, 150, 12, 310), Color(0.95f, 0.7f, 0.1f));
  c.draw_rect(Rect2(520, 150, 300, 10), Color(0.95f, 0.7f, 0.1f));
  c.draw_line({760, 160}, {760, 240}, Color(0.3f, 0.3f, 0.3f), 2);
  for (int i = 0; i < 6; ++i) {
    // The height varies by a fixed pattern, adding 0, 37, 74, 21, 58 and 5. The top rises by the
    // same amount as the height grows, so every building ends at y = 460, where the ground begins.
    const Rect2 r(40.0f + float(i) * 135.0f, 300.0f - float((i * 37) % 90), 90, 160.0f + float((i * 37) % 90));
    c.draw_rect(r, Color(0.72f + 0.04f * float(i % 2), 0.7f, 0.68f));
    // The loop limits leave a margin at the right and bottom walls. The first building, from x =
    // 40 to 130, gets windows at 52, 78 and 104.
    for (float y = r.position.y + 14; y < r.end().y - 20; y += 30)
      for (float x = r.position.x + 12; x < r.end().x - 14; x += 26) c.draw_rect(Rect2(x, y, 14, 16), Color(0.45f, 0.6f, 0.75f));
  }
  for (int i = 0; i < 8; ++i) {
    const float x = 30.0f + float(i) * 110.0f;
    c.draw_rect(Rect2(x - 4, 420, 8, 40), Color(0.45f, 0.3f, 0.15f));
    c.draw_circle({x, 410}, 24, Color(0.25f, 0.52f, 0.25f));
  }
  c.draw_rect(Rect2(4, 460, WIN.x - 8, 80), TANAH);
  // The hoarding and cones.
  c.draw_rect(Rect2(300, 410, 220, 50), Color(0.95f, 0.95f, 0.9f));
  c.draw_rect(Rect2(300, 410, 220, 50), Color(0.8f, 0.2f, 0.15f), false, 3);
  MiniGfx::teks(c, {300, 442}, "AWAS PROYEK", 220, 20, Color(0.8f, 0.2f, 0.15f), eng::HAlign::CENTER, false);
  for (float x : {560.0f, 600.0f}) {
    const std::array<Vector2, 3> k{{{x, 440}, {x - 11, 470}, {x + 11, 470}}};
    c.draw_colored_polygon(k, Color(1.0f, 0.5f, 0.1f));
  }
  // Darkens the strip behind the title and time bar so that their white text stands out from the
  // pale sky.
  c.draw_rect(Rect2(4, 4, WIN.x - 8, 86), Color(0, 0, 0, 0.25f));
  c.pop_clip();
}

void KuliMinigame::_gambar_kerja(Canvas& c) const {
  const bool jalan = _tahap == Tahap::MAIN;
  // Swings up to 6 pixels each way while the job runs; zero keeps the legs still on the opening
  // and result cards.
  const float ayun = jalan ? float(std::sin(_jam * 9.0)) * 6.0f : 0.0f;
  if (_mode == Mode::PASIR) {
    // The truck with its heap.
    MiniGfx::kotak(c, Rect2(30, 380, 300, 70), Color(0.2f, 0.45f, 0.75f), 8, Color(0.1f, 0.25f, 0.45f), 3, false);
    MiniGfx::teks(c, {30, 422}, "JAYA ABADI", 300, 20, Color(1, 1, 1), eng::HAlign::CENTER, false);
    for (float x : {80.0f, 270.0f}) c.draw_circle({x, 458}, 18, Color(0.15f, 0.15f, 0.15f));
    // _update_pasir lowers _tumpukan with each shovel but not below 0, so a heap of 20 pixels
    // always remains.
    const float tinggi = 20.0f + 70.0f * float(_tumpukan);
    const std::array<Vector2, 3> gunung{{{60, 380}, {300, 380}, {180, 380 - tinggi}}};
    c.draw_colored_polygon(gunung, Color(0.86f, 0.72f, 0.45f));
    // The worker goes between the heap and the barrow.
    float x = 330.0f;
    // The walk is finished at 0.62 of the carry and the rest is spent at the barrow: _tuang 0.31
    // puts him halfway, at x = 425. The arm goes up just before he arrives.
    if (membawa()) x = 330.0f + 190.0f * float(std::min(1.0, _tuang / 0.62));
    kuli(c, {x, 470}, Color(0.3f, 0.55f, 0.8f), membawa() ? ayun : 0.0f, membawa() && _tuang > 0.6);
    MiniGfx::kotak(c, Rect2(620, 410, 120, 44), Color(0.8f, 0.2f, 0.15f), 8, Color(0.5f, 0.1f, 0.08f), 2, false);
    const float isi = std::min(1.0f, float(_muatan) / 120.0f);
    // Fills from the bottom: at half load the sand starts at 429 and is 15 high, ending at 444 as
    // it does when full. _muatan of 120 or more shows a full barrow.
    if (isi > 0) c.draw_rect(Rect2(628, 414 + 30 * (1 - isi), 104, 30 * isi), Color(0.86f, 0.72f, 0.45f));
    c.draw_circle({680, 462}, 10, Color(0.15f, 0.15f, 0.15f));
    // The timing bar.
    MiniGfx::kotak(c, BAR, Color(0.2f, 0.2f, 0.2f), 8, Color(0, 0, 0, 0), 0, false);
    const float zx = BAR.position.x + BAR.size.x * float(_zona);
    c.draw_rect(Rect2(zx - 50, BAR.position.y + 3, 100, BAR.size.y - 6), Color(0.3f, 0.8f, 0.35f));
    c.draw_rect(Rect2(zx - 9, BAR.position.y + 3, 18, BAR.size.y - 6), Color(0.8f, 1.0f, 0.8f));
    const float kx = BAR.position.x + BAR.size.x * float(_kursor);
    c.draw_rect(Rect2(kx - 3, BAR.position.y - 8, 6, BAR.size.y + 16), Color(1, 1, 1));
    MiniGfx::teks(c, {BAR.position.x, 202}, "TAP saat penunjuk di zona hijau", BAR.size.x, 15, Color(1, 1, 1));
  } else if (_mode == Mode::KARUNG) {
    c.draw_rect(Rect2(20, 330, 620, 18), Color(0.25f, 0.25f, 0.28f));
    // The wrap length equals the spacing of the stripes, so the jump back cannot be seen. 230 is
    // the bags' starting speed in _update_karung; the stripes do not follow its later increase.
    const float geser = float(std::fmod(_jam * 230.0, 40.0));
    for (float x = 20 + geser; x < 640; x += 40) c.draw_line({x, 332}, {x - 10, 346}, Color(0.45f, 0.45f, 0.5f), 3);
    const float denyut = 0.25f + 0.15f * float(std::sin(_jam * 6.0));
    // Shows what tap accepts: 50 pixels either side of x = 570 for a lift, and the brighter 16
    // either side for a perfect one. Changing those distances or ZONA_KARUNG means changing these
    // rectangles.
    c.draw_rect(Rect2(520, 300, 100, 48), Color(1.0f, 0.9f, 0.2f, denyut));
    c.draw_rect(Rect2(554, 300, 32, 48), Color(1.0f, 0.9f, 0.2f, denyut + 0.2f));
    const float bob = float(std::sin(_jam * 5.0)) * 5.0f;
    const std::array<Vector2, 3> panah{{{560, 270 + bob}, {580, 270 + bob}, {570, 288 + bob}}};
    c.draw_colored_polygon(panah, Color(1.0f, 0.85f, 0.1f));
    // The truck bed with what was loaded.
    MiniGfx::kotak(c, Rect2(700, 372, 130, 60), Color(0.2f, 0.45f, 0.75f), 6, Color(0.1f, 0.25f, 0.45f), 2, false);
    // Four bags to a row, each row 22 higher. Beyond 12 the pile stops growing while _tumpuk goes
    // on counting.
    for (int i = 0; i < std::min(_tumpuk, 12); ++i)
      gambar_karung(c, {718.0f + float(i % 4) * 30.0f, 362.0f - float(i / 4) * 22.0f}, 1.0f);
    bool angkat = false;
    for (const Karung& k : _karung) {
      if (k.nasib == 0) {
        gambar_karung(c, {k.x, 310}, 1.0f);
      } else if (k.nasib == 1) {
        // For a lifted bag y is not a position but its progress from 0 to 1.
        const float t = float(k.y);
        angkat = angkat || t < 0.45f;
        // A straight path to the truck bed with a hop of 80 added. A bag taken at x = 570 is at
        // (658, 251) halfway.
        gambar_karung(c, {k.x + (746 - k.x) * t, 310 + (352 - 310) * t - 80 * std::sin(t * 3.14159f)}, 1.0f);
      } else {
        // A dropped bag also uses y as progress: it sinks 150 pixels and darkens to 60 percent.
        gambar_karung(c, {k.x, 310 + 150 * float(k.y)}, 1.0f - 0.4f * float(k.y));
      }
    }
    kuli(c, {570, 470}, _keseleo > 0 ? Color(0.85f, 0.25f, 0.2f) : Color(0.25f, 0.45f, 0.85f), 0.0f, angkat);
    MiniGfx::teks(c, {20, 510}, "TAP / Spasi saat karung di zona kuning", 820, 15, Color(1, 1, 1));
  } else {
    c.draw_rect(Rect2(22, 208, 170, 12), Color(0.5f, 0.35f, 0.2f));
    for (float x : {30.0f, 180.0f}) c.draw_rect(Rect2(x, 220, 6, 240), Color(0.5f, 0.35f, 0.2f));
    for (int i = 0; i < 6; ++i) gambar_bata(c, {150.0f + float(i % 2) * 28.0f, 200.0f - float(i / 2) * 14.0f}, 0.0f);
    kuli(c, {80, 208}, Color(0.9f, 0.5f, 0.15f), 0.0f, _lempar_anim > 0.0);
    for (const Bata& b : _bata) {
      // Marks where the brick was aimed, at the height where _update_bata decides between caught
      // and broken, so the player can move there in time.
      c.draw_circle_outline({b.tujuan, 454}, 14, Color(1, 1, 1, 0.6f), 2);
      MiniGfx::bayangan(c, {b.pos.x, 462}, 12, 4, 0.2f);
      gambar_bata(c, b.pos, float(b.rot));
    }
    const std::array<Vector2, 4> gerobak{{{_gerobak - 62, 440}, {_gerobak + 62, 440}, {_gerobak + 48, 474}, {_gerobak - 48, 474}}};
    c.draw_colored_polygon(gerobak, Color(0.2f, 0.45f, 0.85f));
    // Each caught brick adds 10 to _skor, so the division gives the number caught; the drawing
    // stops at 12.
    for (int i = 0; i < std::min(_skor / 10, 12); ++i)
      gambar_bata(c, {_gerobak - 42 + float(i % 4) * 28.0f, 434.0f - float(i / 4) * 12.0f}, 0.0f);
    c.draw_circle({_gerobak, 482}, 9, Color(0.15f, 0.15f, 0.15f));
    kuli(c, {_gerobak - 80, 480}, Color(0.3f, 0.55f, 0.8f), jalan ? ayun : 0.0f);
    MiniGfx::teks(c, {20, 510}, trf("TAHAN & GESER untuk menggerakkan gerobak · pecah: %d", _jatuh), 820, 15,
                  Color(1, 1, 1));
  }
}

void KuliMinigame::_gambar_hud(Canvas& c) const {
  MiniGfx::teks(c, {20, 36}, trf("Kerja Kuli · %s", tr(NAMA[size_t(_mode)])), 500, 22, Color(1, 1, 1),
                eng::HAlign::LEFT);
  if (_tahap == Tahap::INTRO) return;
  const Rect2 bar(20, 52, 420, 20);
  MiniGfx::kotak(c, bar, Color(0, 0, 0, 0.5f), 8, Color(0, 0, 0, 0), 0, false);
  // Guards against dividing by a total time of zero; the bar is then empty.
  const double sisa = waktu_total > 0 ? _sisa / waktu_total : 0.0;
  if (sisa > 0.01)
    MiniGfx::kotak(c, Rect2(bar.position, {bar.size.x * float(std::min(sisa, 1.0)), bar.size.y}),
                   sisa > 0.3 ? Color(0.3f, 0.8f, 0.35f) : Color(0.9f, 0.25f, 0.2f), 8, Color(0, 0, 0, 0), 0, false);
  // Rounded up, so the last part of a second still reads 1 and 0 appears only when time is up.
  c.draw_string(nullptr, {460, 68}, trf("%d dtk · skor %s", int(std::ceil(std::max(_sisa, 0.0))), fmt(_skor)),
                eng::HAlign::LEFT, 250, 18, Color(1, 1, 1));
}

}  // namespace padaro
