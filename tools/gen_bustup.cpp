// Writes the portraits beside dialogue: busts of 384 × 480 on a transparent background, one per
// picture file, from the villagers' looks in tools/figures/karakter.json: under "npc" each
// named villager with its colours and a "potret" table of its picture files (each may change
// clothes or headwear: a uniform), under "warga" the generic customers, one picture each.
// Drawn with the engine's own canvas, headless; the same files on every run. Rerun from the
// repository root after a build (any build folder):
//   g++ -std=c++20 -O2 -Isrc tools/gen_bustup.cpp build/default/libpadaro_engine.a
//       $(pkg-config --cflags --libs sdl2 SDL2_image SDL2_ttf SDL2_mixer tomlplusplus vorbisfile) -o /tmp/gen_bustup
//   /tmp/gen_bustup tools/figures/karakter.json assets/bustup
//
// Look fields (all optional): kulit, rambut, baju (colours); rambut_gaya pendek, cepak, panjang,
// sanggul, ikat, botak or poni; jilbab (colour); pakaian kaos, kemeja, koko, jas (with luaran)
// or seragam (with lencana); dasi, celemek, kacamata, peci (colours); topi {warna, lencana};
// kumis, jenggot, tua, anak, cewek, stetoskop (true or false).
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/canvas.hpp"
#include "engine/color.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"

using namespace eng;
using nlohmann::json;

namespace {

// Turns JSON descriptions into PNG busts. main picks the entries and merges a picture's changes
// into its villager's look, tulis gives each picture a fresh software renderer, and gambar paints
// it back to front: hair behind the head, body, face, headgear. The painters share no state but
// the canvas; they take the look through Rupa, which supplies fallbacks, and the proportions from
// one Ukuran, so head, hair and clothes line up. Coordinates are canvas pixels with y growing
// downwards, which makes angles from 0 to PI the lower half of an arc.
constexpr int W = 384;
constexpr int H = 480;
constexpr float CX = W / 2.0f;
constexpr float PI = std::numbers::pi_v<float>;
const Color MATA = Color::html("#2b1d14");

struct Rupa {
  // A reference and not a copy, so the JSON must outlive the Rupa. That holds for the argument of
  // tulis and for the nested cap object in tutup_kepala.
  const json& j;
  // contains() has to come first: operator[] on a const json needs the key to exist. It is also
  // false for a value that is no object, so such an entry is drawn wholly from fallbacks.
  Color warna(const char* key, const char* def) const {
    return Color::html(j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : def);
  }
  // A field counts as present only when it holds a string, so null switches a garment off.
  bool ada(const char* key) const { return j.contains(key) && j[key].is_string(); }
  // Only a JSON true counts; the string "true" or the number 1 reads as no.
  bool ya(const char* key) const { return j.contains(key) && j[key].is_boolean() && j[key].get<bool>(); }
  std::string teks(const char* key, const char* def) const {
    return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : def;
  }
};

// A flat fill with the house's 2 px darker outline.
void bentuk(Canvas& c, std::vector<Vector2> pts, Color fill) {
  c.draw_colored_polygon(pts, fill);
  // The outline needs the first point again to close, while the fill takes the open list. The list
  // must not be empty.
  pts.push_back(pts.front());
  c.draw_polyline(pts, fill.darkened(0.35f), 2.0f, true);
}

// Points along an ellipse from angle dari to sampai, both ends included, so n steps give n + 1
// points and n must be above zero. Angle 0 is right, PI / 2 the bottom, PI left and 1.5 PI the
// top. With sampai below dari the points run the other way round, which the scarf's frame relies
// on.
std::vector<Vector2> elips(Vector2 p, float rx, float ry, float dari = 0, float sampai = 2 * PI, int n = 48) {
  std::vector<Vector2> pts;
  for (int i = 0; i <= n; ++i) {
    const float a = dari + (sampai - dari) * float(i) / float(n);
    pts.push_back(p + Vector2{std::cos(a) * rx, std::sin(a) * ry});
  }
  // After a full turn the last point lies on the first. Dropping it leaves 48 points by default,
  // and bentuk closes the ring itself.
  if (sampai - dari >= 2 * PI) pts.pop_back();
  return pts;
}

void lonjong(Canvas& c, Vector2 p, float rx, float ry, Color fill) { bentuk(c, elips(p, rx, ry), fill); }

struct Ukuran {
  Vector2 kepala;
  // Half the head's width and height, measured from its centre in kepala.
  float rx, ry;
  // bahu_y is the top edge of the shoulders. bahu_lebar is a half width from CX: the adult's 150
  // puts the body's lower corners at 192 ± 190, that is x 2 and 382, just inside the canvas.
  float bahu_y, bahu_lebar;
};

Ukuran ukuran(const Rupa& r) {
  // A child has a smaller head set lower, and narrower, lower shoulders. The chin is at 185 + 98 =
  // 283 with the shoulders at 338, against 276 and 318 for an adult.
  if (r.ya("anak")) return {{CX, 185}, 90, 98, 338, 118};
  return {{CX, 168}, 96, 108, 318, 150};
}

// Paints what lies behind the head and must therefore run before badan and wajah, which cover its
// inner parts.
void rambut_belakang(Canvas& c, const Rupa& r, const Ukuran& u) {
  const Color rambut = r.warna("rambut", "#2b1d14");
  // A scarf replaces the hair altogether, hence the early return. It is painted in three layers
  // that have to fit together: this back part, the front fall in badan and the frame around the
  // face in wajah.
  if (r.ada("jilbab")) {
    const Color jilbab = r.warna("jilbab", "#4f8a6e");
    bentuk(c, {{u.kepala.x - u.rx - 22, u.kepala.y}, {u.kepala.x - u.rx - 40, u.bahu_y + 60},
               {u.kepala.x + u.rx + 40, u.bahu_y + 60}, {u.kepala.x + u.rx + 22, u.kepala.y}},
           jilbab);
    lonjong(c, u.kepala + Vector2{0, -6}, u.rx + 24, u.ry + 22, jilbab);
    return;
  }
  const std::string gaya = r.teks("rambut_gaya", "pendek");
  if (gaya == "panjang") {
    bentuk(c, {{u.kepala.x - u.rx - 14, u.kepala.y - 20}, {u.kepala.x - u.rx - 22, u.bahu_y + 40},
               {u.kepala.x + u.rx + 22, u.bahu_y + 40}, {u.kepala.x + u.rx + 14, u.kepala.y - 20}},
           rambut);
  } else if (gaya == "sanggul") {
    lonjong(c, u.kepala + Vector2{0, -u.ry - 8}, 46, 36, rambut);
  } else if (gaya == "ikat") {
    // The tail hangs on the right side only, and its upper end is covered by the hair ellipse and
    // the face.
    bentuk(c, {{u.kepala.x + u.rx - 10, u.kepala.y - 40}, {u.kepala.x + u.rx + 34, u.kepala.y + 30},
               {u.kepala.x + u.rx + 20, u.kepala.y + 110}, {u.kepala.x + u.rx - 4, u.kepala.y + 20}},
           rambut);
  }
  // A rim of hair around the skull for the other styles, a style name not known here included. For
  // an adult it spans y 46 to 274 and the head 60 to 276, so it shows 14 px above the crown and
  // stays hidden at the chin.
  if (gaya != "botak" && gaya != "cepak") lonjong(c, u.kepala + Vector2{0, -8}, u.rx + 8, u.ry + 6, rambut);
}

// Paints the clothes from the inside out: neck, body, apron, collar and tie, coat, scarf,
// stethoscope. Each later layer hides the raw edges of the ones before, so moving a step changes
// what overlaps what.
void badan(Canvas& c, const Rupa& r, const Ukuran& u) {
  const Color baju = r.warna("baju", "#3f7cac");
  const Color kulit = r.warna("kulit", "#d9a27a");
  const float l = u.bahu_lebar, y = u.bahu_y;
  const std::string pakaian = r.teks("pakaian", "kaos");
  // Neck first, so the collar sits over it.
  if (!r.ada("jilbab")) bentuk(c, {{CX - 30, u.kepala.y + u.ry - 30}, {CX + 30, u.kepala.y + u.ry - 30}, {CX + 34, y + 20}, {CX - 34, y + 20}},
         kulit.darkened(0.12f));
  // The body runs to the canvas's lower edge, so the bust is cut off by the picture and not by a
  // hem. The coat halves below repeat these outer corners and have to change with them.
  const std::vector<Vector2> tubuh = {{CX - l - 40, float(H)}, {CX - l - 20, y + 60}, {CX - l + 40, y},
                                      {CX + l - 40, y},        {CX + l + 20, y + 60}, {CX + l + 40, float(H)}};
  bentuk(c, tubuh, baju);
  // One light tone on the shoulders.
  c.draw_line({CX - l + 40, y + 10}, {CX - l - 8, y + 64}, baju.lightened(0.25f), 6, true);
  c.draw_line({CX + l - 40, y + 10}, {CX + l + 8, y + 64}, baju.lightened(0.25f), 6, true);

  if (r.ada("celemek")) {
    const Color celemek = r.warna("celemek", "#e8d8b8");
    // The apron comes before the collar, so a shirt's collar points lie over the tops of the
    // straps.
    bentuk(c, {{CX - 70, y + 70}, {CX + 70, y + 70}, {CX + 84, float(H)}, {CX - 84, float(H)}}, celemek);
    c.draw_line({CX - 70, y + 70}, {CX - 40, y + 8}, celemek.darkened(0.2f), 6, true);
    c.draw_line({CX + 70, y + 70}, {CX + 40, y + 8}, celemek.darkened(0.2f), 6, true);
  }
  if (pakaian == "kaos") {
    // The lower half of a circle makes the round neckline, 36 px below the shoulder line at its
    // deepest.
    c.draw_arc({CX, y - 4}, 40, 0.15f, PI - 0.15f, 16, baju.darkened(0.3f), 6, true);
  } else if (pakaian == "koko") {
    bentuk(c, {{CX - 36, y - 6}, {CX + 36, y - 6}, {CX + 30, y + 12}, {CX - 30, y + 12}}, baju.darkened(0.08f));
    // Buttons every 36 px while they stay 20 px clear of the lower edge: an adult gets four, at y
    // 348, 384, 420 and 456, and a child three.
    for (float by = y + 30; by < H - 20; by += 36) c.draw_circle({CX, by}, 5, baju.darkened(0.35f));
    c.draw_line({CX, y + 12}, {CX, float(H)}, baju.darkened(0.2f), 2, true);
  } else {
    // This branch takes shirt, coat and uniform, and also a clothing name not known here, which
    // becomes a plain shirt. A coat's shirt has a colour field of its own, "dalam"; otherwise the
    // shirt is the body's colour.
    const Color dalam = pakaian == "jas" ? r.warna("dalam", "#f4f4f0") : baju;
    if (pakaian == "jas") {
      bentuk(c, {{CX - 50, y}, {CX + 50, y}, {CX + 34, float(H)}, {CX - 34, float(H)}}, dalam);
    }
    // Shirt collar: two points either side of the neck.
    bentuk(c, {{CX - 42, y - 8}, {CX - 4, y + 34}, {CX - 48, y + 28}}, dalam.lightened(0.1f));
    bentuk(c, {{CX + 42, y - 8}, {CX + 4, y + 34}, {CX + 48, y + 28}}, dalam.lightened(0.1f));
    // Read only in this branch, so a tie given with "kaos" or "koko" is not drawn. Its tip at y +
    // 138 is 456 for an adult and 476 for a child, still inside the 480 px.
    if (r.ada("dasi")) {
      const Color dasi = r.warna("dasi", "#2e3a6e");
      bentuk(c, {{CX - 10, y + 30}, {CX + 10, y + 30}, {CX + 16, y + 120}, {CX, y + 138}, {CX - 16, y + 120}}, dasi);
    } else {
      c.draw_line({CX, y + 34}, {CX, float(H)}, dalam.darkened(0.25f), 2, true);
    }
    // The coat waits until collar and tie are done: its inner edge at 44 px from the middle
    // overlaps the collar's outer corners at 48, while the tie, at most 16 px to either side,
    // stays free in the opening.
    if (pakaian == "jas") {
      const Color luaran = r.warna("luaran", "#f4f4f0");
      bentuk(c, {{CX - l - 40, float(H)}, {CX - l - 20, y + 60}, {CX - l + 40, y}, {CX - 44, y}, {CX - 40, float(H)}},
             luaran);
      bentuk(c, {{CX + l + 40, float(H)}, {CX + l + 20, y + 60}, {CX + l - 40, y}, {CX + 44, y}, {CX + 40, float(H)}},
             luaran);
      c.draw_rect({{CX - l + 10, y + 100}, {46, 8}}, luaran.darkened(0.2f));
    }
    if (pakaian == "seragam") {
      // Breast pockets, shoulder straps and a badge.
      for (float s : {-1.0f, 1.0f}) {
        bentuk(c, {{CX + s * 60, y + 70}, {CX + s * 110, y + 70}, {CX + s * 110, y + 120}, {CX + s * 60, y + 120}},
               baju.darkened(0.1f));
        // The straps are placed from the shoulder width, so they move inwards on a child, while
        // the pockets keep fixed distances from the middle.
        bentuk(c, {{CX + s * (l - 70), y - 2}, {CX + s * (l - 20), y + 10}, {CX + s * (l - 22), y + 24},
                   {CX + s * (l - 72), y + 12}},
               baju.darkened(0.25f));
      }
      // The uniform's own badge, separate from the cap's field of the same name. It is centred on
      // the left pocket, at CX - 85 between 60 and 110, and ends 8 px above it.
      if (r.ada("lencana")) {
        const Color lencana = r.warna("lencana", "#e0b040");
        bentuk(c, {{CX - 85, y + 40}, {CX - 73, y + 48}, {CX - 76, y + 62}, {CX - 94, y + 62}, {CX - 97, y + 48}},
               lencana);
      }
    }
  }
  if (r.ada("jilbab")) {
    // The scarf's front falls over the neck and the top of the chest.
    bentuk(c, {{CX - u.rx - 14, u.kepala.y + 10}, {CX - l + 20, y + 30}, {CX - 40, y + 96}, {CX + 40, y + 96},
               {CX + l - 20, y + 30}, {CX + u.rx + 14, u.kepala.y + 10}},
           r.warna("jilbab", "#4f8a6e"));
  }
  if (r.ya("stetoskop")) {
    const Color selang = Color::html("#33363c");
    c.draw_arc({CX, y + 14}, 56, 0.2f, PI - 0.2f, 20, selang, 6, true);
    // The tube continues from the arc's right end: 56 · cos 0.2 is about 55 across and 14 + 56 ·
    // sin 0.2 about 25 down, so this start point has to follow any change to the arc.
    c.draw_line({CX + 54, y + 26}, {CX + 60, y + 110}, selang, 6, true);
    c.draw_circle({CX + 60, y + 118}, 12, Color::html("#b8bcc4"));
    c.draw_circle_outline({CX + 60, y + 118}, 12, selang, 2);
  }
}

// Paints skin, then the front hair or scarf edge, then the features, so brows and eyes stay
// visible over a low fringe. Offsets are from the head's centre; the eyes, nose and mouth keep the
// same distances for adult and child.
void wajah(Canvas& c, const Rupa& r, const Ukuran& u) {
  const Color kulit = r.warna("kulit", "#d9a27a");
  const Color rambut = r.warna("rambut", "#2b1d14");
  const Vector2 k = u.kepala;
  if (!r.ada("jilbab")) {
    // Ears go under the face: their centres lie 2 px inside its edge, so the face hides the inner
    // half and about 16 px stand out. A scarf covers them, so they are left out.
    lonjong(c, k + Vector2{-u.rx + 2, 12}, 18, 24, kulit);
    lonjong(c, k + Vector2{u.rx - 2, 12}, 18, 24, kulit);
  }
  lonjong(c, k, u.rx, u.ry, kulit);
  // Shadow under the jaw, the surface's one dark tone.
  c.draw_arc(k, u.ry - 6, 0.5f, PI - 0.5f, 24, kulit.darkened(0.08f), 8, true);

  const std::string gaya = r.teks("rambut_gaya", "pendek");
  // Tested before the hair styles, so a rambut_gaya given along with a scarf has no effect on the
  // face.
  if (r.ada("jilbab")) {
    // The scarf's edge framing the face.
    const Color jilbab = r.warna("jilbab", "#4f8a6e");
    // The outer edge runs from lower left over the top to lower right, and the inner edge is added
    // from right back to left. Joined, they form a horseshoe open at the chin; with both edges in
    // the same direction the outline would cross itself.
    std::vector<Vector2> bingkai = elips(k + Vector2{0, 4}, u.rx + 12, u.ry + 12, PI * 0.75f, PI * 2.25f, 36);
    for (Vector2 p : elips(k + Vector2{0, 12}, u.rx - 8, u.ry - 34, PI * 2.1f, PI * 0.9f, 36)) bingkai.push_back(p);
    bentuk(c, bingkai, jilbab);
  } else if (gaya == "botak") {
    // A bald head keeps two short strokes of hair above the ears. The right one runs past 2 PI so
    // that it passes through angle 0 in one piece.
    c.draw_arc(k + Vector2{0, 10}, u.rx - 2, PI * 0.9f, PI * 1.15f, 8, rambut, 12, true);
    c.draw_arc(k + Vector2{0, 10}, u.rx - 2, PI * 1.85f, PI * 2.1f, 8, rambut, 12, true);
  } else if (gaya == "cepak") {
    // bentuk closes the arc with a straight line, which becomes the hairline: for an adult 4 + 108
    // · sin(0.05 PI), about 21 px above the head's centre.
    bentuk(c, elips(k + Vector2{0, -4}, u.rx + 2, u.ry, PI * 1.05f, PI * 1.95f, 32), rambut);
  } else {
    // Fringe: swept for short hair, straight across for poni, parted for long hair.
    const float atas = k.y - u.ry - 4;
    if (gaya == "poni") {
      bentuk(c, {{k.x - u.rx, k.y - 20}, {k.x - u.rx + 6, atas + 30}, {k.x, atas}, {k.x + u.rx - 6, atas + 30},
                 {k.x + u.rx, k.y - 20}, {k.x + 50, k.y - 44}, {k.x - 50, k.y - 44}},
             rambut);
    } else if (gaya == "panjang" || gaya == "sanggul" || gaya == "ikat") {
      bentuk(c, {{k.x - u.rx - 4, k.y + 10}, {k.x - u.rx + 4, atas + 40}, {k.x - 20, atas}, {k.x + 30, atas + 2},
                 {k.x + u.rx - 4, atas + 40}, {k.x + u.rx + 4, k.y + 10}, {k.x + 70, k.y - 40}, {k.x - 4, k.y - 54},
                 {k.x - 70, k.y - 30}},
             rambut);
    } else {
      // The short cut, and also the fallback for a style name not known here. The uneven lower
      // points, 48, 40 and 56 px above the centre, give the sweep.
      bentuk(c, {{k.x - u.rx - 2, k.y}, {k.x - u.rx + 6, atas + 36}, {k.x - 30, atas}, {k.x + 40, atas + 4},
                 {k.x + u.rx - 2, atas + 40}, {k.x + u.rx + 2, k.y}, {k.x + 60, k.y - 48}, {k.x - 10, k.y - 40},
                 {k.x - 62, k.y - 56}},
             rambut);
    }
  }

  // Old age lightens the brows only; the hair keeps the colour given for it.
  const Color alis = r.ya("tua") ? rambut.lightened(0.3f) : rambut.darkened(0.1f);
  // s mirrors the face: offsets multiplied by it point outwards on both sides, as with the brow,
  // whose inner end is 4 px higher than the outer.
  for (float s : {-1.0f, 1.0f}) {
    const Vector2 mata = k + Vector2{s * 36, 4};
    c.draw_circle(mata, 13, Color(1, 1, 1));
    c.draw_circle(mata + Vector2{0, 2}, 8, MATA);
    // The highlight is not multiplied by s, so both eyes catch the light from the same side.
    c.draw_circle(mata + Vector2{-3, -1}, 3, Color(1, 1, 1));
    c.draw_line(mata + Vector2{s * 20, -24}, mata + Vector2{-s * 14, -28}, alis, 7, true);
    if (r.ya("cewek")) c.draw_line(mata + Vector2{s * 10, -9}, mata + Vector2{s * 18, -15}, MATA, 3, true);
    if (r.ya("tua")) c.draw_arc(mata + Vector2{s * 4, 6}, 18, 0.4f, PI - 0.4f, 8, kulit.darkened(0.3f), 2, true);
    c.draw_circle(k + Vector2{s * 56, 40}, 14, Color(0.95f, 0.5f, 0.45f, r.ya("cewek") ? 0.4f : 0.22f));
  }
  c.draw_line(k + Vector2{0, 14}, k + Vector2{-6, 38}, kulit.darkened(0.3f), 3, true);
  c.draw_line(k + Vector2{-6, 38}, k + Vector2{4, 40}, kulit.darkened(0.3f), 3, true);
  const Color bibir = r.ya("cewek") ? Color::html("#b84a4a") : Color::html("#8a3b32");
  // An arc of the lower half curves down in the middle and so reads as a smile. Its lowest point
  // is 48 + 22 = 70 px below the head's centre.
  c.draw_arc(k + Vector2{0, 48}, 22, 0.4f, PI - 0.4f, 16, bibir, 5, true);
  if (r.ya("tua")) {
    c.draw_line(k + Vector2{-30, -54}, k + Vector2{30, -54}, kulit.darkened(0.2f), 2, true);
    c.draw_arc(k + Vector2{-40, 52}, 14, PI * 0.6f, PI * 1.1f, 6, kulit.darkened(0.25f), 2, true);
    // The mirror image of the line before: angle a becomes PI - a, and a full turn is added to
    // keep the range rising, so 0.6 to 1.1 PI turns into 1.9 to 2.4 PI.
    c.draw_arc(k + Vector2{40, 52}, 14, PI * 1.9f, PI * 2.4f, 6, kulit.darkened(0.25f), 2, true);
  }
  if (r.ya("kumis")) {
    bentuk(c, {{k.x - 30, k.y + 46}, {k.x - 4, k.y + 38}, {k.x + 4, k.y + 38}, {k.x + 30, k.y + 46}, {k.x, k.y + 48}},
           rambut);
  }
  // Starts level with the mouth's lowest point and tapers to 28 px below the chin. The tip is at y
  // 304 for an adult, above the shoulder line at 318.
  if (r.ya("jenggot")) {
    bentuk(c, {{k.x - 40, k.y + 70}, {k.x + 40, k.y + 70}, {k.x + 22, k.y + u.ry + 18}, {k.x, k.y + u.ry + 28},
               {k.x - 22, k.y + u.ry + 18}},
           rambut);
  }
  if (r.ada("kacamata")) {
    const Color bingkai = r.warna("kacamata", "#33363c");
    // The rings are centred on the pupils, 6 px below the head's centre. With 36 - 22 = 14 their
    // inner edges are at 14 px on either side, which is where the bridge begins and ends.
    for (float s : {-1.0f, 1.0f}) c.draw_circle_outline(k + Vector2{s * 36, 6}, 22, bingkai, 4);
    c.draw_line(k + Vector2{-14, 4}, k + Vector2{14, 4}, bingkai, 4, true);
  }
}

// Runs last, since headgear lies over hair, fringe and scarf alike. The two kinds do not exclude
// each other; with both given, the cap is painted over the peci.
void tutup_kepala(Canvas& c, const Rupa& r, const Ukuran& u) {
  const Vector2 k = u.kepala;
  if (r.ada("peci")) {
    const Color peci = r.warna("peci", "#1f1f24");
    bentuk(c, {{k.x - u.rx + 10, k.y - u.ry + 44}, {k.x - u.rx + 16, k.y - u.ry - 6}, {k.x + u.rx - 16, k.y - u.ry - 6},
               {k.x + u.rx - 10, k.y - u.ry + 44}},
           peci);
    c.draw_line({k.x - u.rx + 14, k.y - u.ry + 30}, {k.x + u.rx - 14, k.y - u.ry + 30}, peci.lightened(0.2f), 3, true);
  }
  // The cap has to be an object; a plain colour string is ignored. An empty object still gives a
  // cap, in the fallback colour without a badge.
  if (r.j.contains("topi") && r.j["topi"].is_object()) {
    const Rupa topi{r.j["topi"]};
    const Color warna = topi.warna("warna", "#3b5b3a");
    // The upper half of an ellipse, closed by a straight line at the height where the brim starts.
    // On an adult the crown's top is at 168 - 108 + 46 - 98 = 8, so little room is left above it.
    bentuk(c, elips(k + Vector2{0, -u.ry + 46}, u.rx + 6, u.ry - 10, PI, 2 * PI, 24), warna);
    bentuk(c, {{k.x - u.rx - 8, k.y - u.ry + 46}, {k.x + u.rx + 8, k.y - u.ry + 46}, {k.x + u.rx - 10, k.y - u.ry + 66},
               {k.x - u.rx + 10, k.y - u.ry + 66}},
           warna.darkened(0.2f));
    if (topi.ada("lencana")) {
      const Color lencana = topi.warna("lencana", "#e0b040");
      bentuk(c, {{k.x, k.y - u.ry - 16}, {k.x + 16, k.y - u.ry + 4}, {k.x, k.y - u.ry + 30}, {k.x - 16, k.y - u.ry + 4}},
             lencana);
    }
  }
}

void gambar(Canvas& c, const Rupa& r) {
  const Ukuran u = ukuran(r);
  rambut_belakang(c, r, u);
  badan(c, r, u);
  wajah(c, r, u);
  tutup_kepala(c, r, u);
}

bool tulis(const json& rupa, const std::string& out) {
  // A new surface for each picture, so nothing of the previous portrait can show through. False
  // means that the renderer could not be made or the file not saved.
  auto renderer = SdlRenderer::create_software(W, H);
  if (!renderer) return false;
  {
    // The inner block ends the canvas's life before the picture is saved and before the renderer
    // it refers to goes away.
    SdlCanvas canvas(*renderer);
    canvas.clear(Color(0, 0, 0, 0));
    gambar(canvas, Rupa{rupa});
  }
  return renderer->save_screenshot(out);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string desc_path = argc > 1 ? argv[1] : "tools/figures/karakter.json";
  const std::string out_root = argc > 2 ? argv[2] : "assets/bustup";
  std::ifstream in(desc_path);
  // Parsing without exceptions: a missing file and broken JSON both give a discarded value, which
  // is no object and ends in the message below.
  const json desc = json::parse(in, nullptr, false);
  if (!desc.is_object()) {
    std::fprintf(stderr, "gen_bustup: cannot read %s\n", desc_path.c_str());
    return 1;
  }
  // Creates the output root along with the subfolder.
  std::filesystem::create_directories(out_root + "/warga");
  int n = 0;
  // Counts only pictures that were written. A false from it makes main stop with 1, and the files
  // finished before that stay on disk.
  auto buat = [&](const json& rupa, const std::string& out) {
    if (!tulis(rupa, out)) {
      std::fprintf(stderr, "gen_bustup: cannot write %s\n", out.c_str());
      return false;
    }
    ++n;
    return true;
  };
  if (desc.contains("npc") && desc["npc"].is_object()) {
    for (const auto& [id, npc] : desc["npc"].items()) {
      // A villager without a table of pictures gets no portrait; this is not an error.
      if (!npc.contains("potret") || !npc["potret"].is_object()) continue;
      for (const auto& [file, ubah] : npc["potret"].items()) {
        // A fresh copy per picture, so that one picture's changes do not carry over to the next.
        json rupa = npc;
        rupa.erase("potret");
        // Keys in the change replace the villager's own at the top level only: a new "topi"
        // replaces the old one whole, badge included, and "jilbab": null takes the scarf off. A
        // value that is no object leaves the usual look.
        if (ubah.is_object()) rupa.update(ubah);
        if (!buat(rupa, out_root + "/" + file + ".png")) return 1;
      }
    }
  }
  if (desc.contains("warga") && desc["warga"].is_object()) {
    // Customers are drawn straight from their entry, with no changes merged in, and their own
    // folder keeps their names from clashing with a villager's picture.
    for (const auto& [id, rupa] : desc["warga"].items()) {
      if (!buat(rupa, out_root + "/warga/" + id + ".png")) return 1;
    }
  }
  std::printf("gen_bustup: %d portraits\n", n);
  return 0;
}
