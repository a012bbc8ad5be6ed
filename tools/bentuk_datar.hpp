#pragma once
// The flat shapes the picture generators draw with: fills with the house's 2 px darker outline,
// round-ended limbs and vertical gradients, on the engine's canvas; and a figure's colours read
// from its description. Header-only, for the tools' one-file builds.
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/canvas.hpp"
#include "engine/color.hpp"

namespace bentuk_datar {

inline eng::Color warna(const nlohmann::json& j, const char* key, const char* def) {
  return eng::Color::html(j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : def);
}

// A figure's colours from its description; the headscarf only where it names one. A cap and
// a badge are the drawing's own choice.
struct Orang {
  eng::Color kulit, rambut, baju, bawah;
  bool rambut_panjang = false;
  bool rok = false;
  eng::Color kerudung{0, 0, 0, 0};  // alpha 0: none
  eng::Color topi{0, 0, 0, 0};
  eng::Color lencana{0, 0, 0, 0};
};

inline Orang baca_orang(const nlohmann::json& j) {
  Orang o;
  o.kulit = warna(j, "kulit", "#d9a27a");
  o.rambut = warna(j, "rambut", "#2b1d14");
  o.baju = warna(j, "baju", "#3f7cac");
  o.bawah = warna(j, "celana", "#3b4252");
  o.rambut_panjang = j.value("rambut_panjang", false);
  o.rok = j.value("rok", false);
  if (j.contains("kerudung")) o.kerudung = warna(j, "kerudung", "#7a4f8a");
  return o;
}

inline void bentuk(eng::Canvas& c, std::vector<eng::Vector2> pts, eng::Color fill) {
  c.draw_colored_polygon(pts, fill);
  pts.push_back(pts.front());
  c.draw_polyline(pts, fill.darkened(0.35f), 2.0f, true);
}

inline void kotak(eng::Canvas& c, float x, float y, float w, float h, eng::Color fill) {
  bentuk(c, {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, fill);
}

inline void bulat(eng::Canvas& c, eng::Vector2 p, float r, eng::Color fill) {
  c.draw_circle(p, r, fill);
  c.draw_circle_outline(p, r, fill.darkened(0.35f), 2.0f);
}

inline void lonjong(eng::Canvas& c, eng::Vector2 p, float rx, float ry, eng::Color fill, bool garis = true) {
  std::vector<eng::Vector2> pts;
  for (int i = 0; i < 40; ++i) {
    const float a = static_cast<float>(i) * 6.2831853f / 40.0f;
    pts.push_back({p.x + rx * std::cos(a), p.y + ry * std::sin(a)});
  }
  if (garis) {
    bentuk(c, pts, fill);
  } else {
    c.draw_colored_polygon(pts, fill);
  }
}

// A limb: a thick line with round ends.
inline void lengan(eng::Canvas& c, eng::Vector2 a, eng::Vector2 b, float tebal, eng::Color fill) {
  c.draw_line(a, b, fill.darkened(0.35f), tebal + 4, true);
  c.draw_circle(a, tebal / 2 + 2, fill.darkened(0.35f));
  c.draw_circle(b, tebal / 2 + 2, fill.darkened(0.35f));
  c.draw_line(a, b, fill, tebal, true);
  c.draw_circle(a, tebal / 2, fill);
  c.draw_circle(b, tebal / 2, fill);
}

// A vertical gradient over the rectangle from x0 to x1.
inline void gradasi(eng::Canvas& c, float y0, float y1, eng::Color atas, eng::Color bawah, float x0, float x1) {
  const eng::Vector2 pts[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  const eng::Color cols[] = {atas, atas, bawah, bawah};
  c.draw_polygon(pts, cols);
}

}  // namespace bentuk_datar
