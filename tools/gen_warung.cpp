// Writes the stall's pictures into assets/minigame/: the counter's background with and without
// the drinks corner (background.jpg, background_upgrade.jpg, 1280×720), a tray per dish on the
// glass case (lauk_<id>, lauk_kosong), a portion per dish for the serving tray and the racks
// (plating_<id>), the raw pieces and the pans of the fried dishes (<id>_mentah, wajan_<id>,
// wajan_kosong, wajan_minyak), the plate and wrapping, their stacks, the wrapped parcel and the
// side bowls full and empty, and the bigger full bowls of the daily login's packs (sambal_merah,
// lalapan_penuh). Positions and sizes come from the counter's layout record, the
// dishes' shapes and colours from tools/figures/warung.json, so pictures and click areas agree.
// Drawn with the engine's canvas headless; fixed seeds, the same files on every run.
//   g++ -std=c++20 -O2 -Isrc tools/gen_warung.cpp build/default/libpadaro_engine.a
//       $(pkg-config --cflags --libs sdl2 SDL2_image SDL2_ttf SDL2_mixer tomlplusplus vorbisfile) -o /tmp/gen_warung
//   /tmp/gen_warung scenes/minigame/padaro_shop.json tools/figures/warung.json assets/minigame
#include <cmath>
#include <cstdio>
#include <fstream>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/canvas.hpp"
#include "engine/color.hpp"
#include "engine/font.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/stable_hash.hpp"
#include "engine/style_box_flat.hpp"

using namespace eng;
using nlohmann::json;

namespace {

constexpr float PI = 3.14159265f;

// One dish from the description file. bentuk picks the drawing branch in porsi, warna is the main
// fill and warna2 the detail colour. mentah takes the place of warna when the raw piece is drawn.
// id goes into the file names and into the random seeds, so renaming a dish also changes how its
// pieces are scattered.
struct Lauk {
  std::string id, bentuk;
  Color warna, warna2, mentah;
};

// Filled in main from the description's "warna" record before the first picture is drawn, and read
// through P.
std::map<std::string, Color> palet;
// Counts the calls to warn. Drawing goes on after a warning, and main turns a count above zero
// into exit code 1.
int peringatan = 0;

void warn(const std::string& msg) {
  std::fprintf(stderr, "gen_warung: %s\n", msg.c_str());
  ++peringatan;
}

// The contains test has to come first: reading a missing key from a const json object is
// undefined. A missing key or a value that is not a string gives def.
Color warna_dari(const json& j, const char* key, const char* def) {
  return Color::html(j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : def);
}

// A name that is not in the palette comes out as magenta, so a misspelt or missing colour shows up
// in the picture instead of stopping the run.
Color P(const char* nama) {
  auto it = palet.find(nama);
  return it != palet.end() ? it->second : Color(1, 0, 1);
}

// --- Shapes: flat fills with a 2 px darker outline ---------------------------------------------

std::vector<Vector2> elips(Vector2 c, float rx, float ry, float putar = 0.0f, int n = 28) {
  // Puts n points at equal angles around c, then turns them by putar radians. The first point is
  // not repeated at the end. With putar 0, cs is 1 and sn is 0, so for n = 28 point 7 is a quarter
  // turn on, at (c.x, c.y + ry), the lowest point on the screen.
  std::vector<Vector2> pts;
  const float cs = std::cos(putar), sn = std::sin(putar);
  for (int i = 0; i < n; ++i) {
    const float a = 2 * PI * float(i) / float(n);
    const float x = std::cos(a) * rx, y = std::sin(a) * ry;
    pts.push_back({c.x + x * cs - y * sn, c.y + x * sn + y * cs});
  }
  return pts;
}

// pts is taken by value because the outline needs one more point than the fill; the caller's list
// stays as it was. With garis 0 there is no outline. With an outline the list must not be empty,
// since its front is read.
void bentuk(Canvas& c, std::vector<Vector2> pts, Color fill, float garis = 2.0f) {
  c.draw_colored_polygon(pts, fill);
  if (garis > 0) {
    // The polyline joins neighbouring points, so the first point is repeated to draw the edge from
    // the last corner back to the start.
    pts.push_back(pts.front());
    c.draw_polyline(pts, fill.darkened(0.38f), garis, true);
  }
}

// The two trailing numbers are the turn in radians and then the outline width. Calls ending in "0,
// 0" therefore ask for an unturned ellipse with no outline, used for shading and highlights inside
// a larger shape.
void lonjong(Canvas& c, Vector2 p, float rx, float ry, Color fill, float putar = 0.0f, float garis = 2.0f) {
  bentuk(c, elips(p, rx, ry, putar), fill, garis);
}

// p is the middle of the rectangle, and putar turns it about that point. The corners are listed
// going round, so the polygon's edges do not cross.
void kotak(Canvas& c, Vector2 p, float w, float h, float putar, Color fill) {
  const float cs = std::cos(putar), sn = std::sin(putar);
  std::vector<Vector2> pts;
  for (auto [x, y] : {std::pair{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}}) {
    pts.push_back({p.x + x * cs - y * sn, p.y + x * sn + y * cs});
  }
  bentuk(c, pts, fill);
}

// A lumpy blob: an ellipse whose radius wobbles.
void gumpal(Canvas& c, Vector2 p, float rx, float ry, Color fill, RandomNumberGenerator& rng) {
  std::vector<Vector2> pts;
  for (int i = 0; i < 24; ++i) {
    const float a = 2 * PI * float(i) / 24.0f;
    // The radius factor starts at 0.86 and adds up to 0.22 for a draw of 1, so a bump can stand 8%
    // outside rx and ry. A draw of 0.5 gives 0.97. A blob uses 24 draws, so changing the point
    // count also shifts whatever is drawn later from the same generator.
    const float k = 0.86f + 0.22f * float(rng.randf());
    pts.push_back({p.x + std::cos(a) * rx * k, p.y + std::sin(a) * ry * k});
  }
  bentuk(c, pts, fill);
}

// Maps one draw onto the range a to b: a draw of 0.5 between -0.6 and 0.2 gives -0.2.
float acak(RandomNumberGenerator& rng, float a, float b) { return a + (b - a) * float(rng.randf()); }

// --- One portion of a dish, about r around p ---------------------------------------------------

void potongan_goreng(Canvas& c, Vector2 p, float r, const Lauk& l, Color w, RandomNumberGenerator& rng) {
  // The body colour w comes in separately from the dish, so one shape serves the cooked portion,
  // the raw piece and the half-done piece in the pan. The details keep warna2 in all three.
  if (l.bentuk == "ayam") {
    // The bone goes down before the meat, so the blob covers its inner end and the two look
    // joined.
    c.draw_line(p + Vector2{r * 0.35f, r * 0.2f}, p + Vector2{r * 0.95f, r * 0.55f}, Color::html("#f3ead8"), r * 0.22f, true);
    lonjong(c, p + Vector2{r * 0.98f, r * 0.58f}, r * 0.12f, r * 0.12f, Color::html("#f3ead8"));
    gumpal(c, p + Vector2{-r * 0.1f, -r * 0.05f}, r * 0.62f, r * 0.5f, w, rng);
    for (int i = 0; i < 7; ++i) {
      c.draw_circle(p + Vector2{acak(rng, -0.5f, 0.35f) * r, acak(rng, -0.35f, 0.3f) * r}, r * 0.07f, l.warna2);
    }
  } else if (l.bentuk == "ikan") {
    // The tail is drawn first and its tip lies at 0.55r, while the body reaches 0.6r to the right
    // (-0.1r + 0.7r), so the body hides the joint.
    std::vector<Vector2> ekor{p + Vector2{r * 0.55f, 0}, p + Vector2{r, -r * 0.35f}, p + Vector2{r, r * 0.35f}};
    bentuk(c, ekor, w.darkened(0.1f));
    lonjong(c, p + Vector2{-r * 0.1f, 0}, r * 0.7f, r * 0.36f, w);
    c.draw_circle(p + Vector2{-r * 0.55f, -r * 0.08f}, r * 0.07f, Color::html("#2a1a10"));
    for (int i = 0; i < 3; ++i) {
      const float x = -r * 0.2f + float(i) * r * 0.22f;
      c.draw_line(p + Vector2{x, -r * 0.22f}, p + Vector2{x + r * 0.1f, r * 0.22f}, l.warna2, 2.0f, true);
    }
  } else {  // empal: a flat patty of beef with its fibres
    gumpal(c, p, r * 0.8f, r * 0.55f, w, rng);
    for (int i = 0; i < 5; ++i) {
      const float y = -r * 0.3f + float(i) * r * 0.15f;
      c.draw_line(p + Vector2{-r * 0.55f, y}, p + Vector2{r * 0.5f, y + r * 0.05f}, l.warna2, 1.5f, true);
    }
  }
}

// Draws by the dish's shape name, with r as a scale and not a strict limit. The caller supplies
// the generator, so its seed fixes the scatter, and repeated calls with the same generator give
// pieces that differ from one another.
void porsi(Canvas& c, Vector2 p, float r, const Lauk& l, RandomNumberGenerator& rng) {
  const std::string& b = l.bentuk;
  if (b == "nasi") {
    // Three layers make the heap: an outlined base, a warna2 shade low on it, and a top in the
    // main colour. The top ends at 0.45r below p and the shade at 0.66r, so a crescent of shade
    // stays visible beneath it.
    lonjong(c, p + Vector2{0, r * 0.1f}, r * 0.95f, r * 0.7f, l.warna);
    lonjong(c, p + Vector2{0, r * 0.28f}, r * 0.8f, r * 0.38f, l.warna2, 0, 0);
    lonjong(c, p + Vector2{0, -r * 0.05f}, r * 0.8f, r * 0.5f, l.warna, 0, 0);
    for (int i = 0; i < 16; ++i) {
      lonjong(c, p + Vector2{acak(rng, -0.7f, 0.7f) * r, acak(rng, -0.45f, 0.45f) * r}, 3, 1.6f, l.warna2,
              acak(rng, 0, PI), 0);
    }
  } else if (b == "lembar") {
    gumpal(c, p, r * 0.95f, r * 0.7f, l.warna, rng);
    for (int i = 0; i < 6; ++i) {
      lonjong(c, p + Vector2{acak(rng, -0.6f, 0.6f) * r, acak(rng, -0.4f, 0.4f) * r}, r * 0.12f, r * 0.08f,
              l.warna2, 0, 0);
    }
    c.draw_line(p + Vector2{-r * 0.4f, -r * 0.1f}, p + Vector2{-r * 0.2f, -r * 0.15f}, Color::html("#3f8f3a"), 3, true);
  } else if (b == "ayam" || b == "ikan" || b == "empal") {
    potongan_goreng(c, p, r, l, l.warna, rng);
  } else if (b == "mi") {
    lonjong(c, p, r * 0.9f, r * 0.62f, l.warna.darkened(0.08f));
    for (int i = 0; i < 14; ++i) {
      const Vector2 q = p + Vector2{acak(rng, -0.55f, 0.55f) * r, acak(rng, -0.35f, 0.35f) * r};
      // The start angle is taken from 0 to PI and the end from PI upwards, so a strand runs
      // forward from its start and does not fold back.
      c.draw_arc(q, r * acak(rng, 0.2f, 0.35f), acak(rng, 0, PI), acak(rng, PI, 2.2f * PI), 8,
                 l.warna.lightened(0.2f), 2.0f, true);
    }
    for (int i = 0; i < 5; ++i) {
      c.draw_circle(p + Vector2{acak(rng, -0.5f, 0.5f) * r, acak(rng, -0.3f, 0.3f) * r}, r * 0.06f, l.warna2);
    }
    c.draw_circle(p + Vector2{r * 0.2f, -r * 0.2f}, r * 0.1f, Color::html("#3f8f3a"));
  } else if (b == "potong" || b == "kotak") {
    // "kotak" gives four large blocks and "potong" eleven small pieces: at r = 36 the long sides
    // are 19.8 and about 10 px. The i % 3 test below colours pieces 0, 3, 6 and 9 with warna2 and
    // the others with warna.
    const int n = b == "kotak" ? 4 : 11;
    const float s = b == "kotak" ? r * 0.55f : r * 0.28f;
    for (int i = 0; i < n; ++i) {
      const Vector2 q = p + Vector2{acak(rng, -0.5f, 0.5f) * r, acak(rng, -0.32f, 0.32f) * r};
      kotak(c, q, s, b == "kotak" ? s * 0.8f : s * 0.55f, acak(rng, -0.6f, 0.6f), i % 3 ? l.warna : l.warna2);
    }
  } else if (b == "daun") {
    for (int i = 0; i < 9; ++i) {
      const Vector2 q = p + Vector2{acak(rng, -0.55f, 0.55f) * r, acak(rng, -0.35f, 0.35f) * r};
      lonjong(c, q, r * 0.36f, r * 0.13f, i % 2 ? l.warna : l.warna2, acak(rng, -1.2f, 1.2f));
    }
    for (int i = 0; i < 4; ++i) {
      c.draw_circle(p + Vector2{acak(rng, -0.5f, 0.5f) * r, acak(rng, -0.3f, 0.3f) * r}, r * 0.06f,
                    Color::html("#c0392b"));
    }
  } else if (b == "bulat") {
    // Round dishes share one shape name, so the id decides the detail: one containing "telur" gets
    // an inner oval in warna2, the others two dots. Renaming such a dish can change its picture.
    const bool telur = l.id.find("telur") != std::string::npos;
    for (auto [dx, dy] : {std::pair{-0.35f, 0.1f}, {0.35f, 0.1f}, {0.0f, -0.2f}}) {
      const Vector2 q = p + Vector2{dx * r, dy * r};
      if (telur) {
        lonjong(c, q, r * 0.38f, r * 0.3f, l.warna);
        lonjong(c, q + Vector2{0, -r * 0.04f}, r * 0.3f, r * 0.18f, l.warna2, 0, 0);
      } else {
        lonjong(c, q, r * 0.38f, r * 0.3f, l.warna);
        c.draw_circle(q + Vector2{-r * 0.1f, -r * 0.08f}, r * 0.05f, l.warna2);
        c.draw_circle(q + Vector2{r * 0.12f, r * 0.05f}, r * 0.05f, l.warna2);
      }
    }
  } else if (b == "terong") {
    for (int i = 0; i < 4; ++i) {
      const Vector2 q = p + Vector2{acak(rng, -0.4f, 0.4f) * r, acak(rng, -0.25f, 0.25f) * r};
      lonjong(c, q, r * 0.45f, r * 0.17f, l.warna, acak(rng, -0.7f, 0.7f));
    }
    for (int i = 0; i < 6; ++i) {
      lonjong(c, p + Vector2{acak(rng, -0.5f, 0.5f) * r, acak(rng, -0.3f, 0.3f) * r}, r * 0.14f, r * 0.09f, l.warna2, 0, 0);
    }
  } else if (b == "kerang") {
    for (int i = 0; i < 5; ++i) {
      const Vector2 q = p + Vector2{acak(rng, -0.5f, 0.5f) * r, acak(rng, -0.3f, 0.3f) * r};
      // The turn is kept in a variable because the shell and its filling must share it; a second
      // draw would set the inner oval crosswise.
      const float a = acak(rng, -0.8f, 0.8f);
      lonjong(c, q, r * 0.32f, r * 0.18f, l.warna, a);
      lonjong(c, q, r * 0.22f, r * 0.1f, l.warna2, a, 0);
    }
  } else if (b == "udang") {
    for (int i = 0; i < 4; ++i) {
      const Vector2 q = p + Vector2{acak(rng, -0.4f, 0.4f) * r, acak(rng, -0.25f, 0.25f) * r};
      // The sweep of 3.6 radians is a little over half a turn (3.14), which gives the curled body.
      // The thin line repeats the same arc on top of the thick one, so both need the same a0.
      const float a0 = acak(rng, 0, 2 * PI);
      c.draw_arc(q, r * 0.26f, a0, a0 + 3.6f, 10, l.warna, r * 0.2f, true);
      c.draw_arc(q, r * 0.26f, a0, a0 + 3.6f, 10, l.warna2, 1.5f, true);
    }
  } else if (b == "sambal") {
    gumpal(c, p, r * 0.8f, r * 0.55f, l.warna, rng);
    for (int i = 0; i < 10; ++i) {
      c.draw_circle(p + Vector2{acak(rng, -0.55f, 0.55f) * r, acak(rng, -0.35f, 0.35f) * r}, r * 0.05f,
                    i % 2 ? l.warna2 : Color::html("#f3e3a0"));
    }
  } else if (b == "lalap") {
    lonjong(c, p + Vector2{-r * 0.25f, -r * 0.1f}, r * 0.55f, r * 0.35f, Color::html("#b8d98a"), -0.3f);
    for (auto [dx, dy] : {std::pair{0.3f, 0.1f}, {0.0f, 0.25f}, {0.45f, -0.25f}}) {
      const Vector2 q = p + Vector2{dx * r, dy * r};
      lonjong(c, q, r * 0.25f, r * 0.2f, l.warna);
      lonjong(c, q, r * 0.18f, r * 0.14f, l.warna2, 0, 0);
    }
    for (int i = 0; i < 4; ++i) {
      lonjong(c, p + Vector2{acak(rng, -0.6f, 0.2f) * r, acak(rng, -0.3f, 0.3f) * r}, r * 0.14f, r * 0.07f,
              Color::html("#2f6e2a"), acak(rng, -1, 1));
    }
  } else {
    // An unknown shape still gets a plain blob, so its files are written, but each portion adds a
    // warning. Such a dish counts seven: six portions on the tray and one in the plating picture.
    warn("dish '" + l.id + "' has an unknown shape '" + b + "'");
    gumpal(c, p, r * 0.8f, r * 0.6f, l.warna, rng);
  }
}

// --- Pictures -----------------------------------------------------------------------------------

using Lukis = std::function<void(Canvas&)>;

// Makes a renderer of exactly the picture's size, lets lukis paint on it and saves the result.
// True means the file was saved, and main counts pictures by it.
bool tulis(const std::string& path, int w, int h, const Lukis& lukis, bool transparan = true) {
  auto renderer = SdlRenderer::create_software(w, h);
  if (!renderer) return false;
  {
    // The inner block ends the canvas before the screenshot is taken. The canvas also refers to
    // the renderer, so it must not outlive it.
    SdlCanvas canvas(*renderer);
    // The JPEG backgrounds start from opaque black, as that format holds no alpha. The other
    // pictures start fully transparent so that they can lie over the counter.
    canvas.clear(transparan ? Color(0, 0, 0, 0) : Color(0, 0, 0, 1));
    lukis(canvas);
  }
  if (!renderer->save_screenshot(path, 88)) {
    warn("cannot write " + path);
    return false;
  }
  return true;
}

void baki(Canvas& c, Vector2 s) {
  StyleBoxFlat luar;
  luar.bg_color = P("baki");
  luar.border_color = P("baki").darkened(0.4f);
  luar.set_border_width_all(2);
  luar.set_corner_radius_all(12);
  c.draw_style_box(luar, {{3, 3}, {s.x - 6, s.y - 6}});
  // A copy of the outer style, so the inner floor keeps the 2 px border and changes just its
  // colours and corner radius. For a 160×104 tray the outer box is 154×98 and the floor 136×84.
  StyleBoxFlat dalam = luar;
  dalam.bg_color = P("baki").darkened(0.12f);
  dalam.border_color = P("baki").darkened(0.25f);
  dalam.set_corner_radius_all(8);
  c.draw_style_box(dalam, {{12, 10}, {s.x - 24, s.y - 20}});
  c.draw_line({16, 12}, {s.x - 20, 12}, Color(1, 1, 1, 0.5f), 2);
}

void lauk_baki(Canvas& c, Vector2 s, const Lauk& l) {
  baki(c, s);
  // The seed comes from the dish's id, so adding, removing or reordering other dishes leaves this
  // tray unchanged.
  RandomNumberGenerator rng(stable_hash("lauk_" + l.id));
  if (l.bentuk == "nasi") {
    porsi(c, {s.x / 2, s.y / 2 + 2}, s.x * 0.36f, l, rng);
    return;
  }
  const float r = s.y * 0.3f;
  for (int row = 0; row < 2; ++row) {
    for (int k = 0; k < 3; ++k) {
      // The back row is drawn first and shifted 6 px left, the front row 10 px right, so front
      // portions overlap the gaps behind them. On a 160×104 tray the back row's centres are at x
      // 37, 74 and 111 with y 39.5, the front row's at x 53, 90 and 127 with y 66.6.
      const Vector2 p{s.x * (0.27f + 0.23f * float(k)) + (row ? 10.0f : -6.0f), s.y * (0.38f + 0.26f * float(row))};
      porsi(c, p, r, l, rng);
    }
  }
}

void wajan(Canvas& c, Vector2 s, bool minyak) {
  // The pan sits 6 px left of the middle to leave room for the handle. For 132×88 the centre is
  // (60, 46), the handle starts at x 107.5 and the rim ends at 115.4, so the rim drawn afterwards
  // covers the handle's inner end.
  const Vector2 m{s.x / 2 - 6, s.y / 2 + 2};
  c.draw_line(m + Vector2{s.x * 0.36f, 0}, {s.x - 2, m.y - 8}, P("kayu_gelap"), 9, true);
  lonjong(c, m, s.x * 0.42f, s.y * 0.4f, Color::html("#2b2d31"));
  lonjong(c, m + Vector2{0, 2}, s.x * 0.36f, s.y * 0.32f, Color::html("#44474d"), 0, 0);
  if (minyak) {
    lonjong(c, m + Vector2{0, 3}, s.x * 0.32f, s.y * 0.27f, Color(0.86f, 0.68f, 0.25f, 0.9f), 0, 0);
    c.draw_arc(m + Vector2{-8, -2}, s.x * 0.18f, 3.5f, 4.6f, 8, Color(1, 1, 0.85f, 0.7f), 2, true);
  }
}

void piring(Canvas& c, Vector2 p, float rx, float ry) {
  // The shadow lies 4 px lower than the plate and shows as a thin rim beneath it; in the stack it
  // falls on the plate below and keeps the two apart.
  lonjong(c, p + Vector2{0, 4}, rx, ry, Color(0, 0, 0, 0.15f), 0, 0);
  lonjong(c, p, rx, ry, P("piring"));
  lonjong(c, p, rx * 0.72f, ry * 0.7f, P("piring").darkened(0.05f), 0, 1.0f);
}

void kertas(Canvas& c, Vector2 p, float w, float h) {
  // The corners are pulled in by 6 or 8 px on alternating sides, which makes the sheet look
  // slightly askew. The leaf's corners are fractions of w and h, so it stays inside the paper at
  // the sizes used here.
  std::vector<Vector2> pts{p + Vector2{-w / 2, -h / 2 + 6}, p + Vector2{w / 2 - 8, -h / 2},
                           p + Vector2{w / 2, h / 2 - 6}, p + Vector2{-w / 2 + 8, h / 2}};
  bentuk(c, pts, P("kertas"));
  std::vector<Vector2> daun{p + Vector2{-w * 0.35f, -h * 0.3f}, p + Vector2{w * 0.33f, -h * 0.34f},
                            p + Vector2{w * 0.36f, h * 0.3f}, p + Vector2{-w * 0.32f, h * 0.34f}};
  bentuk(c, daun, P("daun"));
  c.draw_line(p + Vector2{-w * 0.3f, 0}, p + Vector2{w * 0.3f, -h * 0.02f}, P("daun").lightened(0.25f), 2, true);
}

// A null isi draws the empty bowl. The pointer is read during this call and not kept.
void mangkuk(Canvas& c, Vector2 s, const Lauk* isi) {
  const Vector2 m{s.x / 2, s.y * 0.42f};
  std::vector<Vector2> badan;
  // Both ends are included, giving 17 points over the lower half of an ellipse. The last point, at
  // angle PI, is the left end of the rim; bentuk then closes the shape straight across, and the
  // rim ellipse drawn next covers that line.
  for (int i = 0; i <= 16; ++i) {
    const float a = PI * float(i) / 16.0f;
    badan.push_back({m.x + std::cos(a) * s.x * 0.44f, m.y + std::sin(a) * s.y * 0.5f});
  }
  bentuk(c, badan, P("mangkuk"));
  lonjong(c, m, s.x * 0.44f, s.y * 0.16f, P("mangkuk").darkened(0.1f));
  c.draw_line(m + Vector2{-s.x * 0.3f, s.y * 0.3f}, m + Vector2{s.x * 0.3f, s.y * 0.3f}, Color::html("#4a7fb5"), 3, true);
  if (isi != nullptr) {
    RandomNumberGenerator rng(stable_hash("bowl_" + isi->id));
    if (isi->bentuk == "sambal") {
      lonjong(c, m + Vector2{0, -2}, s.x * 0.38f, s.y * 0.13f, isi->warna, 0, 0);
      for (int i = 0; i < 8; ++i) {
        c.draw_circle(m + Vector2{acak(rng, -0.3f, 0.3f) * s.x, acak(rng, -0.08f, 0.06f) * s.y}, 2.5f,
                      i % 2 ? isi->warna2 : Color::html("#f3e3a0"));
      }
    } else {
      // The heap is raised by 0.12 of the height so that it stands above the rim: 8.6 px in a 72
      // px bowl. Sambal lies flat inside the rim instead.
      porsi(c, m + Vector2{0, -s.y * 0.12f}, s.x * 0.36f, *isi, rng);
    }
  }
}

// --- The counter ------------------------------------------------------------------------------

struct Objek {
  std::string kelas, nama;
  Vector2 pos;
  // The position is an offset from pos, as the sign's rectangle shows; the size also sets the size
  // of several pictures in main.
  Rect2 area;
  std::vector<Vector2> titik;  // the lamps' points
};

// Paints from back to front, so later steps cover the lower ends of earlier ones and the order
// matters. Lamps, burners, tray shadows and the sign follow the layout's objects; the rest has
// fixed coordinates for 1280×720.
void latar(Canvas& c, const std::vector<Objek>& objek, bool upgrade, const Font* font) {
  // The generator starts afresh with the same seed on each call, so houses and trees stand in the
  // same places in both backgrounds and the pictures differ just by the drinks corner.
  RandomNumberGenerator rng(20261231);
  // The village across the road, seen over the counter.
  c.draw_rect({{0, 0}, {1280, 460}}, P("langit"));
  c.draw_rect({{0, 250}, {1280, 210}}, Color::html("#e8c08a"));
  for (int i = 0; i < 6; ++i) {
    // House walls stand on y 300, where the road begins. With h = 120 the wall starts at y 180 and
    // the roof's peak is at y 120. The spacing of 230 px varies by up to 20 px either way, and the
    // first house is partly off the left edge.
    const float x = -40 + float(i) * 230 + acak(rng, -20, 20);
    const float w = 180, h = 120 + acak(rng, 0, 40);
    c.draw_rect({{x, 300 - h}, {w, h}}, Color::html(i % 2 ? "#f1e4c8" : "#e9d3b0"));
    c.draw_rect({{x, 300 - h}, {w, h}}, Color::html("#a88860"), false, 2);
    std::vector<Vector2> atap{{x - 16, 300 - h}, {x + w / 2, 300 - h - 60}, {x + w + 16, 300 - h}};
    bentuk(c, atap, Color::html(i % 3 ? "#b5553a" : "#a3482f"));
    c.draw_rect({{x + 30, 300 - h + 30}, {36, 40}}, Color::html("#6b8fa6"));
    c.draw_rect({{x + 110, 300 - h + 40}, {40, h - 40}}, Color::html("#6e4a2a"));
  }
  for (int i = 0; i < 8; ++i) {
    const float x = 60 + float(i) * 170 + acak(rng, -30, 30);
    c.draw_line({x, 300}, {x, 230}, Color::html("#7a5230"), 8);
    lonjong(c, {x, 210}, 46, 36, Color::html(i % 2 ? "#6fa35a" : "#5d9150"));
  }
  c.draw_rect({{0, 300}, {1280, 160}}, Color::html("#d9b98a"));
  c.draw_rect({{0, 300}, {1280, 6}}, Color::html("#c4a274"));
  // The awning, its scallops and the posts.
  for (int i = 0; i < 16; ++i) {
    // Sixteen strips of 80 px fill the 1280 px width. The scallop under a strip takes the same
    // colour and hangs to y 78.
    c.draw_rect({{float(i) * 80, 0}, {80, 62}}, i % 2 ? P("tenda2") : P("tenda"));
    lonjong(c, {float(i) * 80 + 40, 62}, 40, 16, i % 2 ? P("tenda2") : P("tenda"), 0, 0);
  }
  c.draw_line({0, 62}, {1280, 62}, P("tenda").darkened(0.4f), 2);
  for (float x : {10.0f, 1270.0f}) c.draw_rect({{x - 10, 60}, {20, 500}}, P("kayu_gelap"));
  // The lamps hang from the awning: a cord and a shade over each bulb.
  for (const Objek& o : objek) {
    for (const Vector2 t : o.titik) {
      c.draw_line({t.x, 56}, t + Vector2{0, -14}, Color::html("#3a2a1a"), 2);
      std::vector<Vector2> kap{t + Vector2{-8, -16}, t + Vector2{8, -16}, t + Vector2{20, 2}, t + Vector2{-20, 2}};
      bentuk(c, kap, Color::html("#4f6b4a"));
      lonjong(c, t + Vector2{0, 5}, 8, 6, Color::html("#fff4d0"));
    }
  }
  // Stove under the pans.
  c.draw_rect({{0, 452}, {490, 112}}, P("kompor"));
  c.draw_rect({{0, 452}, {490, 8}}, P("kompor").lightened(0.2f));
  for (const Objek& o : objek) {
    if (o.kelas == "Wajan") {
      // The burner is set 10 px below the pan's position, so moving a pan in the layout moves its
      // burner once the backgrounds are made again.
      lonjong(c, o.pos + Vector2{0, 10}, 44, 18, Color::html("#1e2024"), 0, 0);
      c.draw_circle_outline(o.pos + Vector2{0, 10}, 26, Color::html("#5b5f66"), 3, true);
    }
  }
  // The glass case, framed in wood, with a shelf under each row of trays.
  const Rect2 kasus{{500, 248}, {760, 312}};
  c.draw_rect(kasus, P("kaca").darkened(0.25f));
  c.draw_rect({kasus.position + Vector2{8, 8}, kasus.size - Vector2{16, 16}}, P("kaca"));
  for (float y : {382.0f, 510.0f}) c.draw_rect({{508, y}, {744, 10}}, P("kayu_terang"));
  for (const Objek& o : objek) {
    // The slot number follows the seven letters of "Etalase": "Etalase1" gives 1. The size test
    // keeps the text passed to stoi from being empty, and stoi throws unless digits follow, so
    // slots of this class must keep that naming. Slots above 8 get no tray shadow.
    if (o.kelas == "EtalaseSlot" && o.nama.size() > 7 && std::stoi(o.nama.substr(7)) <= 8) {
      lonjong(c, o.pos + Vector2{0, o.area.size.y / 2 - 4}, o.area.size.x / 2, 8, Color(0, 0, 0, 0.15f), 0, 0);
    }
  }
  c.draw_line({530, 262}, {600, 262}, Color(1, 1, 1, 0.7f), 4);
  c.draw_rect(kasus, P("kayu"), false, 8);
  // The counter top.
  c.draw_rect({{0, 560}, {1280, 160}}, P("kayu"));
  for (int i = 0; i < 4; ++i) c.draw_line({0, 600 + float(i) * 34}, {1280, 600 + float(i) * 34}, P("kayu").darkened(0.18f), 2);
  c.draw_rect({{0, 556}, {1280, 10}}, P("kayu_gelap"));
  // The stall's sign hangs from the awning on two cords, below the band where the stall's notices
  // show at the top centre and right of the orders list at the top left.
  const auto papan_nama = std::find_if(objek.begin(), objek.end(), [](const Objek& o) { return o.nama == "PapanNama"; });
  // Without the sign's object the rest of the background is still painted. Both backgrounds pass
  // through here, so a missing sign counts two warnings.
  if (papan_nama == objek.end()) {
    warn("no object named 'PapanNama' for the stall's sign");
  } else if (font != nullptr) {
    const Rect2 r(papan_nama->pos + papan_nama->area.position, papan_nama->area.size);
    for (const float x : {r.position.x + 24, r.end().x - 24}) {
      c.draw_line({x, 56}, {x, r.position.y + 4}, Color::html("#3a2a1a"), 3);
    }
    StyleBoxFlat papan;
    papan.bg_color = P("kayu_gelap");
    papan.border_color = P("kayu_terang");
    papan.set_border_width_all(3);
    papan.set_corner_radius_all(10);
    c.draw_style_box(papan, r);
    c.draw_string(font, {r.position.x, r.position.y + 34}, "WARUNG PADARO", HAlign::CENTER, r.size.x, 24,
                  Color::html("#f7ecd4"));
  }
  if (upgrade) {
    // The drinks corner: a shelf of glasses and a jug on the case's right end.
    c.draw_rect({{1010, 150}, {240, 98}}, P("kayu_terang"));
    c.draw_rect({{1010, 150}, {240, 98}}, P("kayu_gelap"), false, 3);
    for (int i = 0; i < 5; ++i) {
      const float x = 1030 + float(i) * 30;
      c.draw_rect({{x, 204}, {20, 34}}, Color(0.85f, 0.95f, 1.0f, 0.8f));
      c.draw_rect({{x, 218}, {20, 20}}, Color::html(i % 2 ? "#d9822b" : "#7a4a2a"));
    }
    lonjong(c, {1210, 210}, 26, 30, Color(0.8f, 0.92f, 1.0f, 0.9f));
    lonjong(c, {1210, 220}, 20, 18, Color::html("#e0a030"), 0, 0);
    // Its label is written over the picture by the game, in the language shown.
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string layout_path = argc > 1 ? argv[1] : "scenes/minigame/padaro_shop.json";
  const std::string desc_path = argc > 2 ? argv[2] : "tools/figures/warung.json";
  const std::string out = argc > 3 ? argv[3] : "assets/minigame";
  std::ifstream l_in(layout_path), d_in(desc_path);
  // With exceptions turned off, a missing file or broken JSON gives a discarded value. That is not
  // an object, so the test below catches both cases with one message.
  const json layout = json::parse(l_in, nullptr, false), desc = json::parse(d_in, nullptr, false);
  if (!layout.is_object() || !desc.is_object()) {
    std::fprintf(stderr, "gen_warung: cannot read %s or %s\n", layout_path.c_str(), desc_path.c_str());
    return 1;
  }
  if (desc.contains("warna") && desc["warna"].is_object()) {
    for (const auto& [k, v] : desc["warna"].items()) {
      if (v.is_string()) palet[k] = Color::html(v.get<std::string>());
    }
  }
  std::vector<Lauk> lauk;
  if (desc.contains("lauk") && desc["lauk"].is_object()) {
    for (const auto& [id, d] : desc["lauk"].items()) {
      if (!d.is_object()) {
        warn(desc_path + ": dish '" + id + "' is not a record");
        continue;
      }
      // A dish without a shape gets an empty name, which porsi reports as unknown; missing colours
      // fall back to the browns given here.
      Lauk l{id, d.value("bentuk", ""), warna_dari(d, "warna", "#c08040"), warna_dari(d, "warna2", "#804020"),
             warna_dari(d, "mentah", "#e8c0a0")};
      lauk.push_back(l);
    }
  }
  std::vector<Objek> objek;
  // The classes the layout may use. An object of another class is dropped with a warning, so
  // neither cari nor latar will see it; a new class in the layout has to be added here as well.
  static const std::vector<std::string> KELAS{"EtalaseSlot", "HalamanTombol", "RakMatang", "StockBowl",
                                              "TatakanSource", "Tatakan", "Wajan", "LampuMalam", "Titik"};
  if (layout.contains("objek") && layout["objek"].is_array()) {
    for (const json& e : layout["objek"]) {
      Objek o;
      o.kelas = e.value("kelas", "");
      o.nama = e.value("nama", "");
      if (std::find(KELAS.begin(), KELAS.end(), o.kelas) == KELAS.end()) {
        warn(layout_path + ": '" + o.nama + "' has an unknown class '" + o.kelas + "'");
        continue;
      }
      if (e.contains("pos") && e["pos"].is_array() && e["pos"].size() == 2) o.pos = {e["pos"][0], e["pos"][1]};
      if (e.contains("area") && e["area"].is_array() && e["area"].size() == 4) {
        o.area = {e["area"][0], e["area"][1], e["area"][2], e["area"][3]};
      }
      if (e.contains("titik") && e["titik"].is_array()) {
        for (const json& t : e["titik"]) {
          if (t.is_array() && t.size() == 2 && t[0].is_number() && t[1].is_number()) o.titik.push_back({t[0], t[1]});
        }
      }
      objek.push_back(o);
    }
  }
  // Returns a pointer into objek, so the list must be complete before the first call: a later
  // push_back could move the elements and leave the pointers dangling. A missing name counts a
  // warning and gives null, for which the callers use a fixed size.
  auto cari = [&](const std::string& nama) -> const Objek* {
    for (const Objek& o : objek) {
      if (o.nama == nama) return &o;
    }
    warn(layout_path + ": no object named '" + nama + "'");
    return nullptr;
  };
  const Objek* etalase = cari("Etalase1");
  const Objek* wajan1 = cari("Wajan1");
  const Objek* tumpukan = cari("TumpukanPiring");
  const Objek* bungkusan = cari("Bungkusan");
  const Objek* tatakan = cari("Tatakan");
  const Vector2 s_baki = etalase ? etalase->area.size : Vector2{160, 104};
  const Vector2 s_wajan = wajan1 ? wajan1->area.size : Vector2{132, 88};
  const Vector2 s_tatakan = tatakan ? tatakan->area.size : Vector2{240, 160};
  const Font* font = Font::get_default();
  const std::string dir = out + "/";
  int n = 0;
  // Writes a PNG with a transparent ground and counts it if it was saved. Fractions in a size
  // taken from the layout are cut off.
  auto buat = [&](const std::string& nama, Vector2 s, const Lukis& f) {
    if (tulis(dir + nama + ".png", int(s.x), int(s.y), f)) ++n;
  };

  for (bool up : {false, true}) {
    if (tulis(dir + (up ? "background_upgrade" : "background") + ".jpg", 1280, 720,
              [&](Canvas& c) { latar(c, objek, up, font); }, false)) {
      ++n;
    }
  }
  buat("lauk_kosong", s_baki, [&](Canvas& c) { baki(c, s_baki); });
  for (const Lauk& l : lauk) {
    // Side dishes are served from bowls, so they get a full and an empty bowl instead of a tray.
    // They still get a plating picture like the other dishes.
    const bool sisi = l.bentuk == "sambal" || l.bentuk == "lalap";
    const bool goreng = l.bentuk == "ayam" || l.bentuk == "ikan" || l.bentuk == "empal";
    if (!sisi) buat("lauk_" + l.id, s_baki, [&](Canvas& c) { lauk_baki(c, s_baki, l); });
    buat("plating_" + l.id, {84, 84}, [&](Canvas& c) {
      // The generator is made inside the painter with a seed named after the picture, so the
      // result does not depend on which pictures came before.
      RandomNumberGenerator rng(stable_hash("plating_" + l.id));
      porsi(c, {42, 42}, 36, l, rng);
    });
    if (goreng) {
      buat(l.id + "_mentah", {84, 84}, [&](Canvas& c) {
        RandomNumberGenerator rng(stable_hash("mentah_" + l.id));
        potongan_goreng(c, {42, 42}, 36, l, l.mentah, rng);
      });
      buat("wajan_" + l.id, s_wajan, [&](Canvas& c) {
        wajan(c, s_wajan, true);
        RandomNumberGenerator rng(stable_hash("wajan_" + l.id));
        // The piece is centred 6 px left like the pan, so the two offsets must change together.
        // Its colour lies 40% of the way from cooked to raw: a channel of 100 cooked and 200 raw
        // gives 140.
        potongan_goreng(c, {s_wajan.x / 2 - 6, s_wajan.y / 2}, s_wajan.y * 0.3f, l, l.warna.lerp(l.mentah, 0.4f), rng);
        for (int i = 0; i < 6; ++i) {
          c.draw_circle_outline({acak(rng, 0.25f, 0.65f) * s_wajan.x, acak(rng, 0.3f, 0.7f) * s_wajan.y}, 3,
                                Color(1, 1, 0.9f, 0.8f), 1.5f, true);
        }
      });
    }
    if (sisi) {
      // The daily login's pack boxes show the two side dishes it gives as a bigger full bowl.
      if (l.id == "sambal_merah" || l.id == "lalapan") {
        // mangkuk scales with the size it is given and seeds from the dish's id, so this larger
        // bowl repeats the arrangement of the ordinary full one.
        buat(l.id == "lalapan" ? "lalapan_penuh" : l.id, {120, 94}, [&](Canvas& c) { mangkuk(c, {120, 94}, &l); });
      }
      buat("bowl_" + l.id, {92, 72}, [&](Canvas& c) { mangkuk(c, {92, 72}, &l); });
      buat("bowl_" + l.id + "_kosong", {92, 72}, [&](Canvas& c) { mangkuk(c, {92, 72}, nullptr); });
    }
  }
  buat("wajan_kosong", s_wajan, [&](Canvas& c) { wajan(c, s_wajan, false); });
  buat("wajan_minyak", s_wajan, [&](Canvas& c) { wajan(c, s_wajan, true); });
  buat("piring", s_tatakan, [&](Canvas& c) { piring(c, s_tatakan / 2, s_tatakan.x / 2 - 4, s_tatakan.y / 2 - 6); });
  buat("bungkus", s_tatakan, [&](Canvas& c) { kertas(c, s_tatakan / 2, s_tatakan.x - 16, s_tatakan.y - 12); });
  const Vector2 s_tumpuk = tumpukan ? tumpukan->area.size : Vector2{108, 100};
  buat("tumpukan_piring", s_tumpuk, [&](Canvas& c) {
    // The stack is built from the bottom up, each plate 8 px higher and over the one before. At
    // 108×100 the centres run from y 78 to y 38, and the top plate's edge reaches y 22.
    for (int i = 0; i < 6; ++i) piring(c, {s_tumpuk.x / 2, s_tumpuk.y - 22 - float(i) * 8}, s_tumpuk.x / 2 - 4, 16);
  });
  const Vector2 s_bungkus = bungkusan ? bungkusan->area.size : Vector2{100, 88};
  buat("tumpukan_bungkus", s_bungkus, [&](Canvas& c) {
    for (int i = 0; i < 5; ++i) {
      // Every second sheet is shifted 3 px right, so the pile looks loosely laid. At a height of
      // 88 the centres rise from y 60 to y 32 in steps of 7.
      kertas(c, {s_bungkus.x / 2 + float(i % 2) * 3, s_bungkus.y - 28 - float(i) * 7}, s_bungkus.x - 14, 40);
    }
  });
  buat("bungkusan", {96, 80}, [&](Canvas& c) {
    std::vector<Vector2> b{{12, 40}, {48, 12}, {86, 36}, {84, 62}, {48, 72}, {14, 62}};
    bentuk(c, b, P("kertas"));
    c.draw_line({48, 12}, {48, 72}, P("kertas").darkened(0.25f), 2, true);
    c.draw_line({14, 44}, {86, 44}, Color::html("#c8453a"), 4, true);
  });
  std::printf("gen_warung: %d pictures\n", n);
  // The exit code can be 1 although the pictures were written: an unknown class or a dish that is
  // not a record is enough.
  return peringatan > 0 ? 1 : 0;
}
