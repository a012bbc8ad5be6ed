/*
 * Draws a phone app icon entirely from shapes: a rounded tile, a white pictogram chosen by the app
 * id, and a red capsule with text on top. The constructor reads the unread count and the day once,
 * and _draw uses only those stored values, so a later change shows up when the icon is created
 * anew. Pictogram points are offsets from the tile's centre with y growing downwards.
 */
#include "phone/ikon_app.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "core/game_calendar.hpp"
#include "engine/canvas.hpp"
#include "engine/font.hpp"
#include "engine/style_box_flat.hpp"
#include "phone/phone_ui.hpp"
#include "phone/sms_inbox.hpp"

namespace padaro {

namespace {

using eng::Color;
using eng::Vector2;

constexpr Color PUTIH{1.0f, 1.0f, 1.0f};
constexpr Color PUTIH_BENING{1.0f, 1.0f, 1.0f, 0.6f};
constexpr Color MERAH_PIN{0.93f, 0.3f, 0.2f};
constexpr Color MERAH_KAPSUL{0.9f, 0.15f, 0.15f};
constexpr Color BAYANGAN{0.0f, 0.0f, 0.0f, 0.18f};

// Takes two opposite corners, top left and bottom right, and converts them to the position and
// size a rectangle needs.
void kotak(eng::Canvas& c, Vector2 a, Vector2 b, Color w) { c.draw_rect({a, b - a}, w); }

// The points are offsets from o, so a shape can be written around (0, 0) and placed at the icon's
// centre.
void poligon(eng::Canvas& c, Vector2 o, std::initializer_list<Vector2> titik, Color w) {
  std::vector<Vector2> p;
  p.reserve(titik.size());
  for (Vector2 t : titik) p.push_back(o + t);
  c.draw_colored_polygon(p, w);
}

void garis(eng::Canvas& c, Vector2 o, std::initializer_list<Vector2> titik, Color w, float tebal) {
  std::vector<Vector2> p;
  for (Vector2 t : titik) p.push_back(o + t);
  c.draw_polyline(p, w, tebal, true);
}

void rounded(eng::Canvas& c, Vector2 a, Vector2 b, float radius, Color w) {
  eng::StyleBoxFlat s;
  s.bg_color = w;
  s.set_corner_radius_all(radius);
  c.draw_style_box(s, {a, b - a});
}

}  // namespace

// The base class is built first and copies id into the node name before id is moved into _id. The
// body must therefore use _id. An id unknown to PhoneUI gets no tooltip, and without a calendar
// _hari keeps its initial value.
IkonApp::IkonApp(std::string id, Color warna) : eng::Button("Ikon_" + id), _id(std::move(id)), _warna(warna) {
  set_custom_minimum_size({PhoneUI::KOTAK_APP, PhoneUI::KOTAK_APP});
  set_focus_mode(eng::FocusMode::NONE);
  set_flat(true);
  if (const PhoneUI::App* a = PhoneUI::app(_id)) set_tooltip_text(a->label);
  if (_id == "sms") _kapsul = PhoneUI::teks_kapsul(SmsInbox::unread());
  if (GameCalendar* cal = GameCalendar::instance.get()) _hari = cal->day;
}

// A held icon looks pushed in: its tile is 15 percent darker and its shadow has size 0. The order
// matters, as each later layer covers the one before it.
void IkonApp::_draw(eng::Canvas& c) {
  const bool ditekan = get_draw_mode() == DrawMode::PRESSED || get_draw_mode() == DrawMode::HOVER_PRESSED;
  eng::StyleBoxFlat s;
  s.bg_color = ditekan ? _warna.darkened(0.15f) : _warna;
  s.set_corner_radius_all(16);
  s.shadow_color = BAYANGAN;
  s.shadow_size = ditekan ? 0 : 3;
  s.shadow_offset = {0, 2};
  c.draw_style_box(s, {{}, size()});
  _draw_pictogram(c);
  _draw_kapsul(c);
}

// Details inside a white shape are drawn in the tile colour _warna, which makes them look like
// holes. An id that matches no branch leaves the tile blank.
void IkonApp::_draw_pictogram(eng::Canvas& c) const {
  const Vector2 o = size() * 0.5f;
  const Color w = PUTIH;
  if (_id == "kontak") {
    c.draw_circle(o + Vector2{-9, -9}, 6.5f, w);
    c.draw_circle(o + Vector2{9, -9}, 6.5f, w);
    // One shared body: a dome over both.
    std::vector<Vector2> badan;
    // Seventeen points run along half an ellipse from (-20, 14) over the top at (0, 1) to (20,
    // 14). The polygon's closing edge forms the flat bottom.
    for (int i = 0; i <= 16; ++i) {
      const float a = std::numbers::pi_v<float> * static_cast<float>(i) / 16.0f;
      badan.push_back(o + Vector2{-20.0f * std::cos(a), 14.0f - 13.0f * std::sin(a)});
    }
    c.draw_colored_polygon(badan, w);
  } else if (_id == "sms") {
    rounded(c, o + Vector2{-19, -14}, o + Vector2{19, 9}, 9, w);
    poligon(c, o, {{-13, 7}, {-17, 18}, {-3, 8}}, w);
    for (float x : {-9.0f, 0.0f, 9.0f}) c.draw_circle(o + Vector2{x, -2.5f}, 2.8f, _warna);
  } else if (_id == "bank") {
    poligon(c, o, {{-21, -8}, {0, -20}, {21, -8}}, w);
    for (float x : {-15.0f, -6.0f, 3.0f, 12.0f}) kotak(c, o + Vector2{x, -5}, o + Vector2{x + 4, 10}, w);
    kotak(c, o + Vector2{-21, 11}, o + Vector2{21, 16}, w);
  } else if (_id == "ojek") {
    for (float x : {-13.0f, 13.0f}) {
      c.draw_circle(o + Vector2{x, 8}, 7.5f, w);
      c.draw_circle(o + Vector2{x, 8}, 2.8f, _warna);
    }
    garis(c, o, {{-13, 8}, {-5, -2}, {8, -2}, {13, 8}}, w, 3.5f);
    kotak(c, o + Vector2{-12, -7}, o + Vector2{1, -2}, w);
    garis(c, o, {{8, -2}, {10, -13}, {16, -14}}, w, 3.0f);
  } else if (_id == "resep") {
    c.draw_circle(o + Vector2{-9, -6}, 8.0f, w);
    c.draw_circle(o + Vector2{9, -6}, 8.0f, w);
    c.draw_circle(o + Vector2{0, -10}, 9.5f, w);
    kotak(c, o + Vector2{-12, -3}, o + Vector2{12, 14}, w);
    c.draw_line(o + Vector2{-12, 6}, o + Vector2{12, 6}, _warna, 2.5f);
  } else if (_id == "wiki") {
    poligon(c, o, {{-21, -13}, {-1, -10}, {-1, 15}, {-21, 12}}, w);
    poligon(c, o, {{1, -10}, {21, -13}, {21, 12}, {1, 15}}, Color(1, 1, 1, 0.8f));
    // The text lines sit at y -4, 2 and 8 and drop by 1 towards the spine, following the slant of
    // the pages.
    for (int i = 0; i < 3; ++i) {
      const float y = -4.0f + 6.0f * static_cast<float>(i);
      c.draw_line(o + Vector2{-17, y}, o + Vector2{-5, y + 1}, _warna, 2.0f);
      c.draw_line(o + Vector2{5, y + 1}, o + Vector2{17, y}, _warna, 2.0f);
    }
    poligon(c, o, {{11, -12}, {16, -12.6f}, {16, 0}, {13.5f, -3}, {11, 0}}, MERAH_PIN);
  } else if (_id == "peta") {
    poligon(c, o, {{-21, -12}, {-7, -16}, {-7, 12}, {-21, 16}}, w);
    poligon(c, o, {{-7, -16}, {7, -12}, {7, 16}, {-7, 12}}, PUTIH_BENING);
    poligon(c, o, {{7, -12}, {21, -16}, {21, 12}, {7, 16}}, w);
    c.draw_circle(o + Vector2{1, -5}, 6.5f, MERAH_PIN);
    // The triangle overlaps the lower part of the circle and ends at (1, 8), so both together read
    // as one map pin.
    poligon(c, o, {{-4.5f, -2}, {6.5f, -2}, {1, 8}}, MERAH_PIN);
    c.draw_circle(o + Vector2{1, -5}, 2.3f, w);
  } else if (_id == "order") {
    kotak(c, o + Vector2{-16, -11}, o + Vector2{16, 15}, w);
    c.draw_line(o + Vector2{0, -11}, o + Vector2{0, 15}, _warna, 4.0f);
    c.draw_line(o + Vector2{-16, 2}, o + Vector2{16, 2}, _warna, 4.0f);
    garis(c, o, {{-12, -11}, {-12, -17}, {-6, -17}}, w, 2.5f);
  } else if (_id == "review") {
    std::array<Vector2, 10> bintang;
    // Even points lie on the outer radius 20 and odd ones on the inner radius 8.5, 36 degrees
    // apart. The start at -90 degrees puts the first tip straight up at (0, -20), and the next
    // point falls at about (5, -6.9).
    for (size_t i = 0; i < bintang.size(); ++i) {
      const float r = (i % 2 == 0) ? 20.0f : 8.5f;
      const float a = -std::numbers::pi_v<float> / 2.0f + std::numbers::pi_v<float> * static_cast<float>(i) / 5.0f;
      bintang[i] = o + Vector2{r * std::cos(a), r * std::sin(a)};
    }
    c.draw_colored_polygon(bintang, w);
  } else if (_id == "kalender") {
    c.draw_rect({o + Vector2{-17, -15}, {34, 31}}, w, false, 2.5f);
    kotak(c, o + Vector2{-17, -15}, o + Vector2{17, -6}, w);
    for (float x : {-9.0f, 9.0f}) c.draw_line(o + Vector2{x, -19}, o + Vector2{x, -12}, w, 3.0f);
    if (const eng::Font* f = eng::Font::get_default()) {
      const int uk = 17;
      // draw_string places text by its baseline. The line's top is half its height above the
      // centre of the space below the header, 5 under the icon's centre, and adding the ascent
      // gives the baseline. A height of 20 and an ascent of 15 would put it at o.y + 10.
      const float y = o.y + 5.0f - f->get_height(uk) * 0.5f + f->get_ascent(uk);
      c.draw_string(f, {o.x - 17, y}, std::to_string(_hari), eng::HAlign::CENTER, 34, uk, w);
    }
  }
}

// An empty text means no capsule at all.
void IkonApp::_draw_kapsul(eng::Canvas& c) const {
  if (_kapsul.empty()) return;
  const eng::Font* f = eng::Font::get_default();
  const int uk = 13;
  // Without a font the width is estimated at 8 per byte, so two digits give 16 and, with 12 of
  // padding, 28. The minimum width still applies to short texts.
  const float lebar_teks = f ? f->get_string_size(_kapsul, uk).x : 8.0f * static_cast<float>(_kapsul.size());
  const float lebar = std::max(PhoneUI::LEBAR_KAPSUL_MIN, lebar_teks + 12.0f);
  // The right edge stays 3 inside the tile, so a longer text makes the capsule grow to the left.
  const eng::Rect2 r{{size().x - 3.0f - lebar, 3.0f}, {lebar, PhoneUI::TINGGI_KAPSUL}};
  eng::StyleBoxFlat s;
  s.bg_color = MERAH_KAPSUL;
  s.border_color = PUTIH;
  s.set_border_width_all(2);
  // A radius of half the height turns both ends into half circles.
  s.set_corner_radius_all(PhoneUI::TINGGI_KAPSUL * 0.5f);
  c.draw_style_box(s, r);
  // Without a font the capsule is still drawn, just without its text.
  if (!f) return;
  const float y = r.position.y + (r.size.y - f->get_height(uk)) * 0.5f + f->get_ascent(uk);
  c.draw_string(f, {r.position.x, y}, _kapsul, eng::HAlign::CENTER, r.size.x, uk, PUTIH);
}

}  // namespace padaro
