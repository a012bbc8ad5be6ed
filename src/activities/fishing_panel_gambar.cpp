// What the fishing window shows: the evening sea under a low sun, the jetty with its lamp and
// the player, the rod, line and bobber, the power gauge and the reeling bar. None of it carries
// a rule; the frame and the jetty are painted once, the sea every second frame.
#include <algorithm>
#include <array>
#include <cmath>

#include "activities/fishing_panel.hpp"
#include "engine/canvas.hpp"
#include "engine/render_context.hpp"
#include "engine/transform2d.hpp"
#include "engine/viewport.hpp"
#include "items/item_icon.hpp"
#include "widgets/mini_gfx.hpp"
#include "widgets/shop_ui.hpp"

namespace padaro {

namespace {
using eng::Canvas;
using eng::Color;
using eng::Rect2;
using eng::Vector2;

constexpr float CAKRAWALA = 150.0f;  // the horizon, in the water scene
// In WATER's own coordinates. The painted arm ends here and the rod starts here, so moving it
// shifts both together.
constexpr Vector2 TANGAN{92.0f, 262.0f};
constexpr Color KAYU_TUA{0.42f, 0.26f, 0.13f};
constexpr Color KAYU_MUDA{0.62f, 0.42f, 0.24f};
constexpr float PI = 3.14159265f;

Color campur(Color a, Color b, float t) {
  return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

void awan(Canvas& c, Vector2 p, float s) {
  const Color w(1.0f, 0.82f, 0.72f, 0.85f);
  c.draw_circle(p, 18 * s, w);
  c.draw_circle(p + Vector2{20 * s, 4 * s}, 14 * s, w);
  c.draw_circle(p + Vector2{-20 * s, 5 * s}, 12 * s, w);
  c.draw_rect(Rect2(p.x - 30 * s, p.y + 4 * s, 62 * s, 12 * s), w);
}

// A bar frame: a dark rounded trough with a light rim.
void palung(Canvas& c, const Rect2& r) {
  // Grown by 4 so the rim lies outside r, which leaves the whole of r for the fill drawn over it.
  MiniGfx::kotak(c, r.grown(4), Color(0.16f, 0.2f, 0.28f), 10, ShopUI::KAYU, 3, false);
}
}  // namespace

void FishingPanel::_gambar_redup(Canvas& c) const {
  // Only around the window: a full-screen blend is the dearest thing the software renderer does.
  constexpr Color REDUP(0, 0, 0, 0.35f);
  const Vector2 layar = size();
  if (!_jendela) return;
  const Rect2 w = _jendela->get_global_rect();
  // The window's edges are clamped to the screen, and the far edges at least to x0 and y0, so no
  // strip gets a negative size when the window hangs off the screen.
  const float x0 = std::clamp(w.position.x, 0.0f, layar.x), y0 = std::clamp(w.position.y, 0.0f, layar.y);
  const float x1 = std::clamp(w.end().x, x0, layar.x), y1 = std::clamp(w.end().y, y0, layar.y);
  // The top and bottom strips take the full width and the side strips only the height between
  // them, so no pixel is darkened twice. A window at (230, 90) on a 1280x720 screen leaves strips
  // 90 high and 230 wide.
  if (y0 > 0) c.draw_rect(Rect2(0, 0, layar.x, y0), REDUP);
  if (y1 < layar.y) c.draw_rect(Rect2(0, y1, layar.x, layar.y - y1), REDUP);
  if (x0 > 0) c.draw_rect(Rect2(0, y0, x0, y1 - y0), REDUP);
  if (x1 < layar.x) c.draw_rect(Rect2(x1, y0, layar.x - x1, y1 - y0), REDUP);
}

void FishingPanel::_gambar(Canvas& c) {
  eng::RenderContext* ctx = viewport() ? viewport()->render_context() : nullptr;
  // The render targets need a context, so they are made on the first draw that has one rather than
  // in the constructor.
  if (!_tekstur_siap && ctx) {
    _statik = ctx->create_render_target(int(WIN.x), int(WIN.y));
    _dermaga = ctx->create_render_target(int(WATER.size.x), int(WATER.size.y));
    _air = ctx->create_render_target(int(WATER.size.x), int(WATER.size.y));
    if (_statik && _dermaga) {
      c.begin_target(*_statik);
      c.clear(Color(0, 0, 0, 0));
      _gambar_bingkai(c);
      c.end_target();
      c.begin_target(*_dermaga);
      c.clear(Color(0, 0, 0, 0));
      _gambar_dermaga(c);
      c.end_target();
      ++_statik_kali;
    }
    // Set even when a target could not be made: creation is not tried again each frame, and
    // drawing falls through to the direct path below.
    _tekstur_siap = true;
  }
  // Even counts repaint the sea, odd ones reuse the last picture. The increment stays outside the
  // branch so that it runs on every draw.
  const bool air_baru = _frame++ % 2 == 0;
  if (_statik && _dermaga && _air) {
    if (air_baru) {
      c.begin_target(*_air);
      _gambar_air(c);
      c.end_target();
      ++_air_kali;
    }
    // Back to front: the sea covers the frame's water area, then the jetty goes over it. The
    // jetty's target was cleared to transparent, so the sea shows around the posts.
    c.draw_texture_rect(*_statik, Rect2({}, WIN));
    c.draw_texture_rect(*_air, WATER);
    c.draw_texture_rect(*_dermaga, WATER);
  } else {
    // No screen to keep pictures on: everything afresh.
    _gambar_bingkai(c);
    // The sea and the jetty are painted with the water's corner as origin. Their targets give them
    // that for free; drawn directly they need this shift.
    c.push_transform(eng::Transform2D::translation(WATER.position));
    _gambar_air(c);
    _gambar_dermaga(c);
    c.pop_transform();
    ++_statik_kali;
    ++_air_kali;
  }
  _gambar_atas(c);
}

void FishingPanel::_gambar_bingkai(Canvas& c) const {
  MiniGfx::kotak(c, Rect2({}, WIN), ShopUI::KREM, 18, ShopUI::KAYU, 5, false);
  c.draw_rect(Rect2(WATER.position.x, 60, WIN.x - 2 * WATER.position.x, 2), Color(0.9f, 0.78f, 0.55f));
  // The sea later covers WATER exactly, so only the 4 pixel margin of this box stays visible, as a
  // wooden border.
  MiniGfx::kotak(c, WATER.grown(4), KAYU_TUA, 8, Color(0, 0, 0, 0), 0, false);
  palung(c, BAR);
  palung(c, METER);
}

void FishingPanel::_gambar_dermaga(Canvas& c) const {
  // Posts into the water, the deck, the lamp and the player seen from behind, rod in hand.
  for (float x : {12.0f, 62.0f, 112.0f, 150.0f}) {
    // The posts start at 318, above the deck's lower edge at 322, and are drawn first so that the
    // deck hides their tops.
    c.draw_rect(Rect2(x, 318, 9, 70), KAYU_TUA);
    c.draw_rect(Rect2(x - 2, 384, 13, 4), Color(1, 1, 1, 0.35f));
  }
  c.draw_rect(Rect2(0, 300, 172, 22), KAYU_MUDA);
  for (float x = 0; x < 172; x += 24) c.draw_rect(Rect2(x, 300, 2, 22), KAYU_TUA);
  c.draw_rect(Rect2(0, 320, 172, 4), KAYU_TUA);
  // The lamp.
  c.draw_rect(Rect2(150, 206, 5, 96), Color(0.2f, 0.18f, 0.16f));
  c.draw_circle({152, 204}, 26, Color(1.0f, 0.85f, 0.45f, 0.18f));
  c.draw_circle({152, 204}, 8, Color(1.0f, 0.92f, 0.6f));
  c.draw_rect(Rect2(144, 194, 16, 4), Color(0.2f, 0.18f, 0.16f));
  // The player: legs, shirt, arm, head with a hat.
  MiniGfx::bayangan(c, {70, 302}, 26, 6);
  c.draw_rect(Rect2(60, 262, 8, 38), Color(0.25f, 0.3f, 0.45f));
  c.draw_rect(Rect2(73, 262, 8, 38), Color(0.25f, 0.3f, 0.45f));
  MiniGfx::kotak(c, Rect2(54, 222, 34, 44), Color(0.9f, 0.45f, 0.3f), 8, Color(0.55f, 0.25f, 0.15f), 2, false);
  c.draw_line({84, 232}, TANGAN, Color(0.85f, 0.62f, 0.45f), 7, true);
  c.draw_circle({71, 210}, 14, Color(0.85f, 0.62f, 0.45f));
  c.draw_circle({71, 206}, 14, Color(0.2f, 0.14f, 0.1f));
  c.draw_rect(Rect2(50, 198, 42, 5), Color(0.85f, 0.75f, 0.45f));
  c.draw_circle({71, 196}, 11, Color(0.85f, 0.75f, 0.45f));
}

// Every position is worked out from _clock alone and nothing is carried over between calls, so
// skipping frames makes the motion coarser but never slower.
void FishingPanel::_gambar_air(Canvas& c) const {
  const float t = float(_clock);
  const float w = WATER.size.x, h = WATER.size.y;
  MiniGfx::gradien(c, Rect2(0, 0, w, CAKRAWALA), Color(0.36f, 0.27f, 0.5f), Color(1.0f, 0.62f, 0.38f));
  // The sun's centre is 6 above the horizon and its radius 32, so its lower part hangs below. The
  // water gradient, drawn afterwards, cuts it off at the horizon.
  c.draw_circle({400, CAKRAWALA - 6}, 44, Color(1.0f, 0.78f, 0.45f, 0.45f));
  c.draw_circle({400, CAKRAWALA - 6}, 32, Color(1.0f, 0.88f, 0.55f));
  for (int i = 0; i < 3; ++i) {
    // Wraps over the width plus 140 and shifts back by 70, so x runs from -70 to 630. The largest
    // cloud reaches about 41 to a side, so it jumps back while out of sight.
    const float x = std::fmod(60.0f + 210.0f * float(i) + t * 9.0f, w + 140.0f) - 70.0f;
    awan(c, {x, 38.0f + 26.0f * float(i % 2)}, 0.8f + 0.2f * float(i));
  }
  MiniGfx::gradien(c, Rect2(0, CAKRAWALA, w, h - CAKRAWALA), Color(0.82f, 0.5f, 0.42f), Color(0.1f, 0.32f, 0.4f));
  // The sun's path of glitter on the water.
  for (int i = 0; i < 14; ++i) {
    const float y = CAKRAWALA + 6.0f + 13.0f * float(i);
    // The sine factor stays between 0.2 and 1, so a streak shrinks but never vanishes: the first
    // one varies from 3.6 to 18 wide.
    const float lebar = (18.0f + 3.0f * float(i)) * (0.6f + 0.4f * std::sin(t * 3.1f + float(i) * 1.7f));
    c.draw_rect(Rect2(400 - lebar / 2 + 6.0f * std::sin(t + float(i)), y, lebar, 2.5f), Color(1.0f, 0.86f, 0.58f, 0.55f));
  }
  // Wave lines.
  for (int r = 0; r < 8; ++r) {
    const float y = CAKRAWALA + 30.0f + 32.0f * float(r);
    for (int k = 0; k < 5; ++k) {
      // Lower rows drift faster, from 10 to 24 pixels per unit of _clock, which makes them look
      // nearer. The shift of 40 matches the longest line (26 + 14), so a wrapped line enters from
      // just outside the left edge.
      const float x = std::fmod(40.0f + 120.0f * float(k) + 37.0f * float(r) + t * (10.0f + float(r) * 2), w + 80) - 40;
      c.draw_line({x, y}, {x + 26 + float(r) * 2, y}, Color(1, 1, 1, 0.16f), 2);
    }
  }
  // Fish shadows passing by.
  for (int k = 0; k < 2; ++k) {
    const float x = std::fmod(t * (26.0f + 12.0f * float(k)) + 300.0f * float(k), w + 160.0f) - 80.0f;
    const float y = 250.0f + 80.0f * float(k) + 6.0f * std::sin(t * 0.8f + float(k));
    // The tail is on the left because the shadows only move right.
    std::array<Vector2, 3> ekor{Vector2{x - 20, y}, Vector2{x - 32, y - 7}, Vector2{x - 32, y + 7}};
    c.draw_colored_polygon(ekor, Color(0, 0, 0, 0.16f));
    c.draw_circle({x, y}, 12, Color(0, 0, 0, 0.16f));
  }
}

eng::Vector2 FishingPanel::_ujung_joran() const {
  // Raised back while charging, out over the water once cast.
  if (_tahap == Tahap::SIAP) {
    // Y grows downward, so a negative angle points up. At power 0 the tip is near (185, 144),
    // ahead of the hand; at full power the angle is -1.8 and the tip near (58, 116), behind it.
    const float a = float(-0.9 - 0.9 * _power);
    return TANGAN + Vector2{std::cos(a), std::sin(a)} * 150.0f;
  }
  return TANGAN + Vector2{128, -96};
}

void FishingPanel::_gambar_atas(Canvas& c) const {
  const float t = float(_clock);
  c.push_transform(eng::Transform2D::translation(WATER.position));
  // The clip is given in the shifted coordinates, so it comes after the translation. It keeps the
  // rod, line and splashes inside the water window.
  c.push_clip_rect(Rect2({}, WATER.size));
  const Vector2 ujung = _ujung_joran();
  const bool tegang = _tahap == Tahap::NYAMBAR || _tahap == Tahap::TARIK;
  const float lentur = _tahap == Tahap::TARIK ? 38.0f : (_tahap == Tahap::NYAMBAR ? 22.0f : 6.0f);
  // The rod bends toward the water the harder it pulls.
  std::array<Vector2, 9> joran;
  for (size_t i = 0; i < joran.size(); ++i) {
    const float u = float(i) / float(joran.size() - 1);
    // The bend grows with the square of u: the hand end stays put, the middle drops a quarter of
    // lentur and the tip all of it. With 38 that is 0, 9.5 and 38.
    joran[i] = TANGAN + (ujung - TANGAN) * u + Vector2{0, lentur * u * u};
  }
  // The line hangs from this bent tip; starting at ujung would leave a gap to the rod.
  const Vector2 ujung_lentur = joran.back();
  c.draw_polyline(joran, Color(0.3f, 0.2f, 0.1f), 4, true);

  Vector2 pelampung = _bobber;
  bool tampil = _tahap != Tahap::SIAP && _tahap != Tahap::HASIL;
  if (_tahap == Tahap::LEMPAR) {
    // The flight takes 0.5 of state time. The cap holds the bobber at its landing point if the
    // state lasts longer.
    const float u = float(std::min(_t_state / 0.5, 1.0));
    // A straight path plus a sine arch that is zero at both ends and 110 high halfway, so the
    // bobber leaves the tip and lands exactly on _bobber.
    pelampung = ujung_lentur + (_bobber - ujung_lentur) * u + Vector2{0, -110.0f * std::sin(PI * u)};
  } else if (_tahap == Tahap::TUNGGU) {
    // The extra 4 pixel dip is held back once _t_state is within 0.6 of _wait. With _wait at 5 the
    // last such dip ends by 4.4.
    pelampung.y += 2.0f * std::sin(t * 3.0f) + (_nibble < 0.2 && _t_state < _wait - 0.6 ? 4.0f : 0.0f);
  } else if (tegang) {
    pelampung += Vector2{2.5f * std::sin(t * 47.0f), 6.0f};
  }
  if (tampil) {
    if (_tahap == Tahap::TUNGGU || tegang) {
      // Ripples, and a fish's shadow circling closer as a nibble nears.
      for (int i = 0; i < 2; ++i) {
        // Two rings half a cycle apart. Each is fully faded when f wraps to 0, so its jump back to
        // the small radius is not seen as a ring shrinking.
        const float f = std::fmod(t * 0.8f + 0.5f * float(i), 1.0f);
        c.draw_arc(_bobber + Vector2{0, 4}, 8 + 26 * f, 0, Canvas::TAU, 24, Color(1, 1, 1, 0.45f * (1 - f)), 1.5f);
      }
      if (_tahap == Tahap::TUNGGU) {
        const float r = _nibble < 0.5 ? 20.0f : 42.0f;
        // The vertical radius is 0.35 of the horizontal one, which flattens the circle so that it
        // seems to lie on the water.
        const Vector2 b = _bobber + Vector2{std::cos(t * 1.6f) * r, 10 + std::sin(t * 1.6f) * r * 0.35f};
        c.draw_circle(b, 10, Color(0, 0, 0, 0.2f));
      }
    }
    if (_tahap == Tahap::TARIK) {
      for (int i = 0; i < 5; ++i) {
        const float f = std::fmod(t * 2.2f + 0.2f * float(i), 1.0f);
        c.draw_circle(_bobber + Vector2{(float(i) - 2) * 5 * (1 + f), -20 * f}, 2.5f * (1 - f) + 0.5f, Color(1, 1, 1, 0.8f * (1 - f)));
      }
    }
    // The line sags slack while waiting and pulls straight at the bite.
    const Vector2 tengah = (ujung_lentur + pelampung) * 0.5f + Vector2{0, tegang ? 4.0f : 30.0f};
    std::array<Vector2, 10> tali;
    for (size_t i = 0; i < tali.size(); ++i) {
      const float u = float(i) / float(tali.size() - 1);
      // A quadratic curve from tip to bobber with tengah as control point. It passes only halfway
      // toward that point, so an offset of 30 sags the middle by 15 and one of 4 by 2.
      tali[i] = ujung_lentur * ((1 - u) * (1 - u)) + tengah * (2 * u * (1 - u)) + pelampung * (u * u);
    }
    c.draw_polyline(tali, Color(1, 1, 1, 0.75f), 1.2f, true);
    c.draw_circle(pelampung, 6, Color(0.92f, 0.2f, 0.15f));
    c.draw_circle(pelampung + Vector2{0, -3}, 3.5f, Color(1, 1, 1));
    if (_tahap == Tahap::NYAMBAR) {
      const float s = 1.0f + 0.15f * std::sin(t * 12.0f);
      const Vector2 p = pelampung + Vector2{0, -40};
      c.draw_circle(p, 17 * s, Color(0.9f, 0.15f, 0.1f));
      c.draw_circle_outline(p, 17 * s, Color(1, 1, 1), 2.5f);
      MiniGfx::teks(c, p + Vector2{-20, 9}, "!", 40, 26, Color(1, 1, 1), eng::HAlign::CENTER, false);
    }
  }
  // Both are undone before the gauges, because BAR and METER are in window coordinates and lie
  // outside the water clip.
  c.pop_clip();
  c.pop_transform();

  if (_tahap == Tahap::SIAP) _gambar_kekuatan(c);
  if (_tahap == Tahap::TARIK) _gambar_tarik(c);
}

void FishingPanel::_gambar_kekuatan(Canvas& c) const {
  const float p = float(_power);
  // Filled from the bottom up: power 0.5 gives 195 of 390, with the top edge at y 275.
  const float tinggi = BAR.size.y * p;
  if (tinggi > 0) {
    c.draw_rect(Rect2(BAR.position.x, BAR.end().y - tinggi, BAR.size.x, tinggi),
                campur(Color(0.95f, 0.35f, 0.2f), Color(0.35f, 0.8f, 0.3f), p));
  }
  // Quarter marks, drawn after the fill so that it cannot cover them.
  for (int i = 1; i < 4; ++i) {
    const float y = BAR.end().y - BAR.size.y * float(i) / 4.0f;
    c.draw_rect(Rect2(BAR.position.x, y - 1, 14, 2), Color(1, 1, 1, 0.7f));
  }
  MiniGfx::teks(c, {BAR.position.x - 30, BAR.position.y - 10 + BAR.size.y + 40}, "Kekuatan", BAR.size.x + 60, 15, ShopUI::TEKS,
                eng::HAlign::CENTER, false);
}

void FishingPanel::_gambar_tarik(Canvas& c) const {
  const float h = BAR.size.y;
  // Zone values are fractions of the bar measured from its bottom, so the upper edge on screen
  // comes from _zone_pos + _zone_h. Position 0.25 and height 0.28 give a box from y 263.3 down to
  // 372.5.
  const Rect2 zona(BAR.position.x + 3, BAR.end().y - float(_zone_pos + _zone_h) * h, BAR.size.x - 6, float(_zone_h) * h);
  const bool dalam = fish_inside();
  if (dalam) MiniGfx::kotak(c, zona.grown(3), Color(0.5f, 1.0f, 0.5f, 0.35f), 8, Color(0, 0, 0, 0), 0, false);
  MiniGfx::kotak(c, zona, dalam ? Color(0.4f, 0.92f, 0.4f, 0.85f) : Color(0.3f, 0.7f, 0.32f, 0.7f), 6, Color(0, 0, 0, 0), 0,
                 false);
  if (_fish) {
    // The same scale as the zone, with the 32 high box centred on the fish's position, so the
    // picture can overlap the zone while fish_inside() is still false.
    const float y = BAR.end().y - float(_fish_pos) * h;
    _gambar_ikan(c, Rect2(BAR.position.x + 4, y - 16, BAR.size.x - 8, 32), _fish_vel < 0 ? -1.0f : 1.0f);
  }
  const float m = float(_meter) * METER.size.y;
  if (m > 0) {
    c.draw_rect(Rect2(METER.position.x, METER.end().y - m, METER.size.x, m),
                campur(Color(0.9f, 0.25f, 0.2f), Color(0.3f, 0.85f, 0.3f), float(_meter)));
  }
  MiniGfx::teks(c, {BAR.position.x - 30, BAR.end().y + 30}, "Tarik!", BAR.size.x + 60, 18, ShopUI::MERAH, eng::HAlign::CENTER,
                false);
}

// The fish moves every frame while it is reeled in, but its picture stays the same for the
// whole pull: painted once each way it faces, it costs one texture a frame, not its polygons.
void FishingPanel::_gambar_ikan(Canvas& c, const Rect2& r, float arah) const {
  eng::RenderContext* ctx = viewport() ? viewport()->render_context() : nullptr;
  // Without a context there is nowhere to keep a picture, and a fish that has its own texture
  // gains nothing from a second one. _fish must be set here; _gambar_tarik checks it.
  if (!ctx || _fish->punya_tekstur()) {
    ItemIcon::draw_fish(c, r, *_fish, arah);
    return;
  }
  // The pictures belong to one fish and one context, so a change of either drops both. Hooking the
  // same fish twice running reuses them.
  if (_ikan_dari != _fish || _ikan_konteks != ctx) {
    for (auto& t : _ikan) t.reset();
    _ikan_dari = _fish;
    _ikan_konteks = ctx;
  }
  std::unique_ptr<eng::Texture>& t = _ikan[arah < 0 ? 1 : 0];
  if (!t) {
    // Made only when the fish first faces this way. The size comes from the first r, which works
    // because the caller's box is a fixed 56x32.
    t = ctx->create_render_target(int(r.size.x), int(r.size.y));
    if (!t) {
      // The slot stays empty after a failure, so the next frame tries again.
      ItemIcon::draw_fish(c, r, *_fish, arah);
      return;
    }
    c.begin_target(*t);
    c.clear(Color(0, 0, 0, 0));
    ItemIcon::draw_fish(c, Rect2({}, r.size), *_fish, arah);
    c.end_target();
    ++_ikan_kali;
  }
  c.draw_texture_rect(*t, r);
}

}  // namespace padaro
