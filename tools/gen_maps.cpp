// Writes a map from its layout description tools/layouts/<name>.json: the picture
// assets/maps/<name>/base.jpg and the map file scenes/maps/<name>.tmj with the walkable grid,
// the spawn points and the doors. Picture and grid come from the same shapes, so what looks
// walkable is walkable. Drawn with the engine's own canvas, headless; the same files on every
// run. Rerun from the repository root after a build (any build folder):
//   g++ -std=c++20 -O2 -Isrc tools/gen_maps.cpp build/default/libpadaro_engine.a
//       $(pkg-config --cflags --libs sdl2 SDL2_image SDL2_ttf SDL2_mixer tomlplusplus vorbisfile) -o /tmp/gen_maps
//   /tmp/gen_maps padaro jalan1
//
// A layout: "cols", "rows" and "cell" (px) size the grid; "ground" is the grass colour;
// "properties" are the map's settings (written with their JSON types); "items" are shapes in
// cells, applied in order (a later shape decides a cell's walkability, so a road cuts through
// a hedge): "rumput" (a grass patch), "rumput_tinggi" (long grass), "jalan" (road), "setapak"
// (footpath), "bunga" (flower bed), "pasir" (sand), "lapangan" (a playing field with its lines)
// and "dermaga" (a wooden jetty) walk; "pagar_hidup" (hedge), "pagar" (wooden fence), "air"
// (a pond), "laut" (sea; "buih" names the shore side, "atas"/"bawah"/"kiri"/"kanan", that gets
// the foam), "lereng" (a mountain slope; "puncak" peaks rise from it, "salju" caps them with
// snow), "bangunan" (a building: "dinding", "atap", optional "papan" sign text and "papan_at"
// its centre in cells from the building's corner, "pintu"
// doorway columns from its left edge and "pintu_tutup" closed doors) and "lapak" (a market
// stall with a striped awning: "warna", "papan") block; "pohon" (a tree at "at" with radius "r";
// "cemara" true draws a pine), "batu" (a rock at "at", radius "r"), "plang" (a signpost at
// "at" with "tulisan", in type of size "ukuran", 20 by default; a shop's name board beside its
// door, out from under the HUD where the player steps out) and "lampu" (a street lamp at "at") block around their foot; a
// building's "kubah" colour puts a dome on its roof. Indoors: "lantai" (floorboards) walks,
// "tembok" (wall) blocks, "perabot" (furniture: "warna", optional "tulisan" caption) blocks.
// Drawn over everything and leaving the grid as it is: "bendera" (bunting from "dari" to "ke")
// and "layangan" (a kite at "at", "warna"). No words are painted: every sign's, board's and
// caption's text is listed beside the picture in assets/maps/<name>/tulisan.json with its board
// (where it stands in Indonesian), its kind and type size, and the game draws it there in the
// language shown. An item's "konteks" names the catalogue context of a word that alone means
// something else ("Cat" the paint, not the animal).
// Whatever the items say, the band along the top edge as tall as a standing figure never walks
// (the camera stops at the picture's edge and would cut the figure off).
// "spawns" and "doors" are objects at pixel positions (a door's "kelas", MapDoor by default,
// may name a subclass such as ShopDoor, whose further "properties" follow; a walk-in door within
// eight cells of the picture's edge gets an "arrow_angle" pointing off it, and a door or a spot
// of the Doors layer used standing in front of it an arrow beside the figure, pointing at it); "objects" are any
// other map objects ("nama", "kelas", "at", "layer", optional "properties" and "template", an
// object template scenes/npc/<template>.tj whose settings the properties override; a property
// named "warna…" holding "#rrggbb" is written as a colour), each in its layer: "Root" puts it under the map's root, "Spawns" and "Doors" join those.
//
// "dasar" names another layout this one varies (an event's or an upgrade's copy of a map): its
// settings, items, spawns, doors and objects come first; an item with the "id" of a base item
// takes its place, a spawn, door or object with a base one's "nama" replaces it, the rest is
// added after the base's; "hapus" lists base spawns, doors and objects to leave out.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/canvas.hpp"
#include "engine/color.hpp"
#include "engine/font.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "world/tulisan_peta.hpp"

using namespace eng;
using nlohmann::json;

namespace {

// A standing figure's frame at character scale 1, feet at its bottom.
constexpr float TINGGI_SOSOK = 192.0f;

using Gaya = padaro::TulisanPeta::Gaya;

// Every text on the current map, with its board: written beside the picture, for the game to
// draw and the map checks to keep HUD and door arrows off.
std::vector<json> tulisan_peta;

// The board of teks in type size ukuran centred on pusat, listed for the game.
Rect2 catat_tulisan(const Font* font, const json& item, const std::string& teks, Vector2 pusat, Gaya gaya,
                    int ukuran) {
  const Rect2 r = padaro::TulisanPeta::papan_di(pusat, font->get_string_size(teks, ukuran), gaya);
  const char* nama = gaya == Gaya::PAPAN ? "papan" : gaya == Gaya::PLANG ? "plang" : "perabot";
  json t = {{"teks", teks},
            {"rect", {r.position.x, r.position.y, r.size.x, r.size.y}},
            {"gaya", nama},
            {"ukuran", ukuran}};
  if (item.contains("konteks")) t["konteks"] = item["konteks"];
  tulisan_peta.push_back(std::move(t));
  return r;
}

struct Peta {
  int cols = 0, rows = 0, cell = 32;
  std::vector<uint8_t> jalan;  // 1 = walkable
  void tandai(int x, int y, int w, int h, bool walk) {
    for (int j = std::max(0, y); j < std::min(rows, y + h); ++j) {
      for (int i = std::max(0, x); i < std::min(cols, x + w); ++i) jalan[size_t(j * cols + i)] = walk ? 1 : 0;
    }
  }
};

Color warna(const json& j, const char* key, const char* def) {
  return Color::html(j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : def);
}

Rect2 kotak_px(const json& item, int cell) {
  const json& r = item.at("rect");
  return {r[0].get<float>() * cell, r[1].get<float>() * cell, r[2].get<float>() * cell, r[3].get<float>() * cell};
}

void isi_garis(Canvas& c, const Rect2& r, Color fill) {
  c.draw_rect(r, fill);
  c.draw_rect(r, fill.darkened(0.35f), false, 2.0f);
}

void gambar_rumput(Canvas& c, const Rect2& r, Color w) {
  c.draw_rect(r, w);
  // Soft round edges so patches do not read as walls.
  for (float x = r.position.x; x < r.end().x; x += 48.0f) {
    c.draw_circle({x + 24.0f, r.position.y}, 22.0f, w);
    c.draw_circle({x + 24.0f, r.end().y}, 22.0f, w);
  }
}

void gambar_jalan(Canvas& c, const Rect2& r, Color w, bool lebar) {
  c.draw_rect(r, w);
  const Color tepi = w.darkened(0.18f);
  const bool mendatar = r.size.x >= r.size.y;
  if (mendatar) {
    c.draw_rect({r.position.x, r.position.y, r.size.x, 6.0f}, tepi);
    c.draw_rect({r.position.x, r.end().y - 6.0f, r.size.x, 6.0f}, tepi);
    if (lebar) {
      const float y = r.position.y + r.size.y / 2.0f;
      for (float x = r.position.x + 20.0f; x + 60.0f < r.end().x; x += 120.0f) {
        c.draw_rect({x, y - 3.0f, 60.0f, 6.0f}, w.lightened(0.35f));
      }
    }
  } else {
    c.draw_rect({r.position.x, r.position.y, 6.0f, r.size.y}, tepi);
    c.draw_rect({r.end().x - 6.0f, r.position.y, 6.0f, r.size.y}, tepi);
  }
}

void gambar_pagar(Canvas& c, const Rect2& r, Color w) {
  isi_garis(c, r, w);
  const bool mendatar = r.size.x >= r.size.y;
  const float rad = std::min(r.size.x, r.size.y) * 0.35f;
  for (float t = rad; t < (mendatar ? r.size.x : r.size.y); t += rad * 1.6f) {
    const Vector2 p = mendatar ? Vector2{r.position.x + t, r.position.y + rad * 0.9f}
                               : Vector2{r.position.x + rad * 0.9f, r.position.y + t};
    c.draw_circle(p, rad * 0.7f, w.lightened(0.18f));
  }
}

void gambar_air(Canvas& c, const Rect2& r, Color w) {
  isi_garis(c, r.grown(4.0f), Color::html("#c9b68a"));
  isi_garis(c, r, w);
  for (float y = r.position.y + 24.0f; y < r.end().y - 12.0f; y += 40.0f) {
    c.draw_line({r.position.x + 24.0f, y}, {r.position.x + r.size.x * 0.45f, y}, w.lightened(0.3f), 3.0f, true);
    c.draw_line({r.position.x + r.size.x * 0.55f, y + 18.0f}, {r.end().x - 24.0f, y + 18.0f}, w.lightened(0.3f), 3.0f,
                true);
  }
}

void gambar_bunga(Canvas& c, const Rect2& r) {
  isi_garis(c, r, Color::html("#6f9e4f"));
  const Color warna_bunga[] = {Color::html("#f2cc5c"), Color::html("#e86f7d"), Color::html("#f4f1e8")};
  int i = 0;
  for (float y = r.position.y + 14.0f; y < r.end().y - 6.0f; y += 22.0f) {
    for (float x = r.position.x + 14.0f + (i % 2) * 10.0f; x < r.end().x - 6.0f; x += 26.0f) {
      c.draw_circle({x, y}, 6.0f, warna_bunga[i++ % 3]);
    }
  }
}

void gambar_lantai(Canvas& c, const Rect2& r, Color w) {
  c.draw_rect(r, w);
  // Planks run left to right, their joints staggered row by row.
  int baris = 0;
  for (float y = r.position.y; y < r.end().y; y += 24.0f, ++baris) {
    c.draw_line({r.position.x, y}, {r.end().x, y}, w.darkened(0.18f), 2.0f);
    for (float x = r.position.x + (baris % 2) * 64.0f + 40.0f; x < r.end().x; x += 128.0f) {
      c.draw_line({x, y}, {x, std::min(y + 24.0f, r.end().y)}, w.darkened(0.18f), 2.0f);
    }
  }
}

void gambar_tembok(Canvas& c, const Rect2& r, Color w) {
  isi_garis(c, r, w);
  // The wall's foot, so a room reads as enclosed from above.
  c.draw_rect({r.position.x, r.end().y - 10.0f, r.size.x, 10.0f}, w.darkened(0.25f));
}

void gambar_perabot(Canvas& c, const json& item, int cell, const Font* font) {
  const Rect2 r = kotak_px(item, cell);
  const Color w = warna(item, "warna", "#9b6b43");
  c.draw_rect({r.position.x + 8.0f, r.position.y + 10.0f, r.size.x, r.size.y}, Color(0, 0, 0, 0.2f));
  isi_garis(c, r, w);
  c.draw_rect({r.position.x + 4.0f, r.position.y + 4.0f, r.size.x - 8.0f, r.size.y * 0.3f}, w.lightened(0.18f));
  if (item.contains("tulisan") && font) catat_tulisan(font, item, item["tulisan"].get<std::string>(), r.center(), Gaya::PERABOT, 22);
}

void gambar_pohon(Canvas& c, Vector2 dasar, float r) {
  // Shadow, trunk, then a canopy of three leaf discs with a light one on top.
  c.push_transform(Transform2D::from(dasar + Vector2{8.0f, 4.0f}, 0.0f, {1.0f, 0.45f}));
  c.draw_circle({}, r * 0.9f, Color(0, 0, 0, 0.22f));
  c.pop_transform();
  isi_garis(c, {dasar.x - r * 0.14f, dasar.y - r * 0.9f, r * 0.28f, r * 0.9f}, Color::html("#7a5232"));
  const Color daun = Color::html("#4f8f43");
  const Vector2 pusat = dasar - Vector2{0.0f, r * 1.15f};
  for (Vector2 o : {Vector2{-r * 0.45f, r * 0.15f}, Vector2{r * 0.45f, r * 0.15f}, Vector2{0.0f, -r * 0.3f}}) {
    c.draw_circle(pusat + o, r * 0.62f, daun);
    c.draw_circle_outline(pusat + o, r * 0.62f, daun.darkened(0.35f), 2.0f);
  }
  c.draw_circle(pusat + Vector2{-r * 0.15f, -r * 0.35f}, r * 0.3f, daun.lightened(0.2f));
}

void gambar_bangunan(Canvas& c, const json& item, int cell, const Font* font) {
  const Rect2 r = kotak_px(item, cell);
  const Color dinding = warna(item, "dinding", "#f1e2c4");
  const Color atap = warna(item, "atap", "#c4603c");
  // The wall takes over half the height, so that a doorway fits a standing figure.
  const float tinggi_atap = std::round(r.size.y * 0.45f);
  const float y_dinding = r.position.y + tinggi_atap;

  // A soft shadow to the lower right, the wall (the front, seen at a slant), then the roof.
  c.draw_rect({r.position.x + 14.0f, r.position.y + 18.0f, r.size.x, r.size.y}, Color(0, 0, 0, 0.18f));
  isi_garis(c, {r.position.x, y_dinding, r.size.x, r.end().y - y_dinding}, dinding);
  c.draw_rect({r.position.x + 2.0f, r.end().y - 14.0f, r.size.x - 4.0f, 12.0f}, dinding.darkened(0.2f));
  const float o = 10.0f;
  std::vector<Vector2> genteng = {{r.position.x - o, y_dinding + 8.0f},
                                  {r.position.x + o * 2.0f, r.position.y},
                                  {r.end().x - o * 2.0f, r.position.y},
                                  {r.end().x + o, y_dinding + 8.0f}};
  c.draw_colored_polygon(genteng, atap);
  for (float x = r.position.x + 24.0f; x < r.end().x - 12.0f; x += 28.0f) {
    c.draw_line({x, r.position.y + 4.0f}, {x + (x - r.position.x - r.size.x / 2.0f) * 0.05f, y_dinding + 4.0f},
                atap.darkened(0.18f), 2.0f, true);
  }
  c.draw_rect({r.position.x - o, y_dinding, r.size.x + 2.0f * o, 10.0f}, atap.darkened(0.25f));
  genteng.push_back(genteng.front());
  c.draw_polyline(genteng, atap.darkened(0.4f), 2.0f, true);
  if (item.contains("kubah")) {
    // A dome with its finial, sitting on the middle of the roof.
    const Color k = warna(item, "kubah", "#3f8f6b");
    const float rk = std::min(r.size.x * 0.14f, tinggi_atap * 0.34f);
    const Vector2 pk{r.center().x, r.position.y + tinggi_atap * 0.36f};
    c.draw_circle(pk, rk, k);
    c.draw_circle_outline(pk, rk, k.darkened(0.4f), 2.0f);
    isi_garis(c, {pk.x - rk - 1.0f, pk.y, rk * 2.0f + 2.0f, rk + 2.0f}, k.darkened(0.15f));  // the drum under it
    c.draw_line({pk.x, pk.y - rk}, {pk.x, pk.y - rk - 22.0f}, Color::html("#e8c15a"), 3.0f);
    c.draw_circle({pk.x, pk.y - rk - 28.0f}, 7.0f, Color::html("#e8c15a"));
  }

  // Doorways (dark, with a mat in front) and windows between them.
  const float h_dinding = r.end().y - y_dinding;
  std::vector<float> pintu;
  if (item.contains("pintu")) {
    for (const json& p : item["pintu"]) pintu.push_back(r.position.x + p.get<float>() * cell);
  }
  // Doorways as tall as a figure's frame and as wide as two figures' shoulders, centred on their
  // column's middle (where the door stands), with a lintel of wall left above.
  const float lebar_pintu = cell * 2.2f;
  const float tinggi_pintu = std::min(TINGGI_SOSOK + 8.0f, h_dinding - 16.0f);
  for (float& x : pintu) x += (cell * 1.6f - lebar_pintu) / 2.0f;
  for (float x : pintu) {
    isi_garis(c, {x, r.end().y - tinggi_pintu, lebar_pintu, tinggi_pintu}, Color::html("#3a2a22"));
    isi_garis(c, {x - 8.0f, r.end().y + 2.0f, lebar_pintu + 16.0f, 14.0f}, Color::html("#9b6b43"));
  }
  // Closed doors of houses that are not entered: a wooden panel with a knob, no dark gap or mat.
  if (item.contains("pintu_tutup")) {
    for (const json& p : item["pintu_tutup"]) {
      const float x = r.position.x + p.get<float>() * cell + (cell * 1.6f - lebar_pintu) / 2.0f;
      pintu.push_back(x);
      const Rect2 daun{x, r.end().y - tinggi_pintu, lebar_pintu, tinggi_pintu - 6.0f};
      isi_garis(c, daun, Color::html("#9b6b43"));
      c.draw_rect(daun.grown(-7.0f), Color::html("#8a5a3a"), false, 2.0f);
      c.draw_circle({daun.end().x - 11.0f, daun.center().y + 4.0f}, 4.0f, Color::html("#e8c15a"));
    }
  }
  // The sign: centred above the wall, or where "papan_at" puts its centre (cells from the
  // building's corner), such as on the wall beside a door, out from under the HUD.
  // The windows keep clear of its board as it stands in Indonesian.
  std::optional<Rect2> papan;
  const int ukuran_papan = 30;
  if (item.contains("papan") && font) {
    const std::string teks = item["papan"].get<std::string>();
    Vector2 pusat{r.center().x, y_dinding - font->get_string_size(teks, ukuran_papan).y / 2.0f - 6.0f};
    if (item.contains("papan_at")) {
      pusat = r.position + Vector2{item["papan_at"][0].get<float>(), item["papan_at"][1].get<float>()} * float(cell);
    }
    papan = catat_tulisan(font, item, teks, pusat, Gaya::PAPAN, ukuran_papan);
  }
  const float w_jendela = cell * 1.4f, h_jendela = h_dinding * 0.38f;
  for (float x = r.position.x + cell * 0.8f; x + w_jendela < r.end().x - cell * 0.5f; x += cell * 2.6f) {
    bool kena = false;
    for (float p : pintu) kena = kena || (x < p + lebar_pintu + 12.0f && x + w_jendela > p - 12.0f);
    if (papan) {
      const Rect2 j{x, y_dinding + h_dinding * 0.28f, w_jendela, h_jendela};
      kena = kena || j.grown(8.0f).intersects(*papan);
    }
    if (kena) continue;
    const Rect2 j{x, y_dinding + h_dinding * 0.28f, w_jendela, h_jendela};
    isi_garis(c, j.grown(3.0f), Color::html("#8a5a3a"));
    isi_garis(c, j, Color::html("#8fc3d9"));
    c.draw_line({j.center().x, j.position.y}, {j.center().x, j.end().y}, Color::html("#8a5a3a"), 3.0f);
  }
}

void gambar_cemara(Canvas& c, Vector2 dasar, float r) {
  // A pine: shadow, a short trunk and three stacked tiers, darker at the bottom.
  c.push_transform(Transform2D::from(dasar + Vector2{8.0f, 4.0f}, 0.0f, {1.0f, 0.45f}));
  c.draw_circle({}, r * 0.75f, Color(0, 0, 0, 0.22f));
  c.pop_transform();
  isi_garis(c, {dasar.x - r * 0.12f, dasar.y - r * 0.55f, r * 0.24f, r * 0.55f}, Color::html("#6b4a2e"));
  const Color daun = Color::html("#2f6b45");
  for (int i = 0; i < 3; ++i) {
    const float lebar = r * (0.95f - 0.22f * i), bawah = dasar.y - r * (0.4f + 0.62f * i);
    std::vector<Vector2> segitiga = {{dasar.x - lebar, bawah}, {dasar.x, bawah - r * 1.05f}, {dasar.x + lebar, bawah}};
    const Color w = daun.lightened(0.08f * i);
    c.draw_colored_polygon(segitiga, w);
    segitiga.push_back(segitiga.front());
    c.draw_polyline(segitiga, w.darkened(0.35f), 2.0f, true);
  }
}

void gambar_rumput_tinggi(Canvas& c, const Rect2& r, Color w) {
  isi_garis(c, r, w);
  // Tufts in a fixed pattern: three blades each, so the patch reads as uncut grass.
  int baris = 0;
  for (float y = r.position.y + 22.0f; y < r.end().y - 4.0f; y += 20.0f, ++baris) {
    for (float x = r.position.x + 10.0f + (baris % 2) * 11.0f; x < r.end().x - 8.0f; x += 22.0f) {
      const Color daun = w.darkened(0.22f);
      c.draw_line({x, y}, {x - 5.0f, y - 14.0f}, daun, 2.0f, true);
      c.draw_line({x, y}, {x, y - 17.0f}, daun, 2.0f, true);
      c.draw_line({x, y}, {x + 5.0f, y - 14.0f}, daun, 2.0f, true);
    }
  }
}

void gambar_pasir(Canvas& c, const Rect2& r, Color w) {
  c.draw_rect(r, w);
  int baris = 0;
  for (float y = r.position.y + 12.0f; y < r.end().y; y += 28.0f, ++baris) {
    for (float x = r.position.x + 10.0f + (baris % 2) * 17.0f; x < r.end().x; x += 34.0f) {
      c.draw_circle({x, y}, 2.5f, w.darkened(0.14f));
    }
  }
}

void gambar_laut(Canvas& c, const Rect2& r, Color w, const std::string& buih) {
  c.draw_rect(r, w);
  // Rows of short wave crests, staggered; the shore side gets a band of foam.
  int baris = 0;
  for (float y = r.position.y + 30.0f; y < r.end().y - 10.0f; y += 44.0f, ++baris) {
    for (float x = r.position.x + 20.0f + (baris % 2) * 60.0f; x + 40.0f < r.end().x; x += 120.0f) {
      c.draw_arc({x + 20.0f, y + 12.0f}, 20.0f, -2.4f, -0.7f, 8, w.lightened(0.28f), 3.0f, true);
    }
  }
  const Color putih = Color::html("#f4f1e8");
  auto scallops = [&](Vector2 a, Vector2 b, Vector2 ke_laut) {
    const float panjang = (b - a).length();
    const Vector2 arah = (b - a) / panjang;
    for (float t = 12.0f; t < panjang; t += 28.0f) c.draw_circle(a + arah * t + ke_laut * 4.0f, 11.0f, putih);
  };
  if (buih == "atas") scallops(r.position, {r.end().x, r.position.y}, {0, 1});
  if (buih == "bawah") scallops({r.position.x, r.end().y}, r.end(), {0, -1});
  if (buih == "kiri") scallops(r.position, {r.position.x, r.end().y}, {1, 0});
  if (buih == "kanan") scallops({r.end().x, r.position.y}, r.end(), {-1, 0});
}

void gambar_lereng(Canvas& c, const Rect2& r, Color w, int puncak, bool salju) {
  // Terraces of the slope from light at the top to dark at the foot, a cliff shadow at the
  // foot, optional peaks rising from it (lit on the left, shaded on the right, snow on top),
  // then shrubs and stones, so it never reads as open ground.
  c.draw_rect(r, w);
  const int pita = std::max(1, static_cast<int>(r.size.y / 48.0f));
  for (int i = 0; i < pita; ++i) {
    const float y = r.position.y + r.size.y * i / pita;
    const Color t = w.lightened(0.12f * (pita - 1 - i) / std::max(1, pita - 1)).darkened(0.1f * i / pita);
    c.draw_rect({r.position.x, y, r.size.x, r.size.y / pita + 1.0f}, t);
    c.draw_line({r.position.x, y}, {r.end().x, y}, t.darkened(0.2f), 2.0f);
  }
  uint32_t acak = 2166136261u ^ static_cast<uint32_t>(r.position.x * 7 + r.position.y * 13 + r.size.x);
  auto berikut = [&] {
    acak = acak * 1664525u + 1013904223u;
    return (acak >> 8) / float(1 << 24);
  };
  const float kaki = r.end().y - 16.0f;
  for (int i = 0; i < puncak; ++i) {
    const float lebar = r.size.x / puncak;
    const float tengah = r.position.x + lebar * (i + 0.5f) + (berikut() - 0.5f) * lebar * 0.3f;
    const float atas = r.position.y + 8.0f + berikut() * r.size.y * 0.25f;
    const float kiri = tengah - lebar * 0.75f, kanan = tengah + lebar * 0.75f;
    const Color batu = w.darkened(0.12f);
    const std::vector<Vector2> sisi_terang = {{kiri, kaki}, {tengah, atas}, {tengah + lebar * 0.08f, kaki}};
    const std::vector<Vector2> sisi_gelap = {{tengah + lebar * 0.08f, kaki}, {tengah, atas}, {kanan, kaki}};
    c.draw_colored_polygon(sisi_terang, batu.lightened(0.12f));
    c.draw_colored_polygon(sisi_gelap, batu.darkened(0.18f));
    std::vector<Vector2> garis = {{kiri, kaki}, {tengah, atas}, {kanan, kaki}};
    c.draw_polyline(garis, batu.darkened(0.4f), 2.0f, true);
    if (salju) {
      const float t = 0.28f;
      const Vector2 kiri_salju{tengah + (kiri - tengah) * t, atas + (kaki - atas) * t};
      const Vector2 kanan_salju{tengah + (kanan - tengah) * t, atas + (kaki - atas) * t};
      const std::vector<Vector2> topi = {kiri_salju, {tengah, atas}, kanan_salju,
                                         {tengah + (kanan_salju.x - tengah) * 0.4f, kanan_salju.y - 10.0f},
                                         {tengah, kanan_salju.y + 6.0f},
                                         {tengah - (tengah - kiri_salju.x) * 0.45f, kiri_salju.y - 12.0f}};
      c.draw_colored_polygon(topi, Color::html("#f4f6f2"));
    }
  }
  c.draw_rect({r.position.x, r.end().y - 12.0f, r.size.x, 12.0f}, w.darkened(0.4f));
  const int jumlah = static_cast<int>(r.size.x * r.size.y / 14000.0f);
  for (int i = 0; i < jumlah; ++i) {
    const Vector2 p{r.position.x + 20.0f + berikut() * (r.size.x - 40.0f),
                    r.position.y + r.size.y * 0.45f + berikut() * (r.size.y * 0.55f - 30.0f)};
    if (berikut() < 0.6f) {
      c.draw_circle(p + Vector2{4.0f, 5.0f}, 15.0f, Color(0, 0, 0, 0.18f));
      c.draw_circle(p, 15.0f, Color::html("#4f7a3a"));
      c.draw_circle(p + Vector2{-5.0f, -5.0f}, 7.0f, Color::html("#6e9a4f"));
    } else {
      c.draw_circle(p, 11.0f, Color::html("#8d8a80"));
      c.draw_circle(p + Vector2{-3.0f, -3.0f}, 5.0f, Color::html("#a9a59a"));
      c.draw_circle_outline(p, 11.0f, Color::html("#5e5b53"), 2.0f);
    }
  }
}

void gambar_lapangan(Canvas& c, const Rect2& r, Color w) {
  // Mown stripes, the white lines, the centre circle and a goal at each end.
  const float lebar = 64.0f;
  int i = 0;
  for (float x = r.position.x; x < r.end().x; x += lebar, ++i) {
    c.draw_rect({x, r.position.y, std::min(lebar, r.end().x - x), r.size.y}, i % 2 ? w.darkened(0.06f) : w);
  }
  const Color garis = Color(1, 1, 1, 0.85f);
  const Rect2 dalam = r.grown(-24.0f);
  c.draw_rect(dalam, garis, false, 4.0f);
  c.draw_line({dalam.center().x, dalam.position.y}, {dalam.center().x, dalam.end().y}, garis, 4.0f);
  c.draw_circle_outline(dalam.center(), std::min(dalam.size.y * 0.18f, 110.0f), garis, 4.0f);
  const float tinggi_gawang = std::min(dalam.size.y * 0.3f, 160.0f);
  for (float x : {dalam.position.x, dalam.end().x}) {
    const float arah = x == dalam.position.x ? 1.0f : -1.0f;
    c.draw_rect({std::min(x, x + arah * 90.0f), dalam.center().y - tinggi_gawang, 90.0f, tinggi_gawang * 2.0f}, garis,
                false, 4.0f);
    c.draw_line({x, dalam.center().y - tinggi_gawang * 0.45f}, {x, dalam.center().y + tinggi_gawang * 0.45f},
                Color::html("#f4f1e8"), 10.0f);
  }
}

void gambar_dermaga(Canvas& c, const Rect2& r, Color w) {
  // Posts under the deck, then planks across its length.
  const bool mendatar = r.size.x >= r.size.y;
  c.draw_rect({r.position.x + 6.0f, r.position.y + 10.0f, r.size.x, r.size.y}, Color(0, 0, 0, 0.25f));
  isi_garis(c, r, w);
  const float panjang = mendatar ? r.size.x : r.size.y;
  for (float t = 0.0f; t < panjang; t += 18.0f) {
    if (mendatar) {
      c.draw_line({r.position.x + t, r.position.y}, {r.position.x + t, r.end().y}, w.darkened(0.25f), 2.0f);
    } else {
      c.draw_line({r.position.x, r.position.y + t}, {r.end().x, r.position.y + t}, w.darkened(0.25f), 2.0f);
    }
  }
  for (float t = 40.0f; t < panjang; t += 96.0f) {
    for (float s : {0.0f, 1.0f}) {
      const Vector2 p = mendatar ? Vector2{r.position.x + t, s ? r.end().y : r.position.y}
                                 : Vector2{s ? r.end().x : r.position.x, r.position.y + t};
      c.draw_circle(p, 8.0f, w.darkened(0.4f));
    }
  }
}

void gambar_pagar_kayu(Canvas& c, const Rect2& r, Color w) {
  const bool mendatar = r.size.x >= r.size.y;
  const Color gelap = w.darkened(0.35f);
  if (mendatar) {
    for (float dy : {0.3f, 0.65f}) {
      c.draw_rect({r.position.x, r.position.y + r.size.y * dy, r.size.x, 6.0f}, w);
      c.draw_rect({r.position.x, r.position.y + r.size.y * dy + 6.0f, r.size.x, 2.0f}, gelap);
    }
    for (float x = r.position.x + 6.0f; x < r.end().x; x += 40.0f) isi_garis(c, {x, r.position.y, 8.0f, r.size.y}, w);
  } else {
    for (float dx : {0.3f, 0.65f}) c.draw_rect({r.position.x + r.size.x * dx, r.position.y, 6.0f, r.size.y}, w);
    for (float y = r.position.y + 6.0f; y < r.end().y; y += 40.0f) isi_garis(c, {r.position.x, y, r.size.x, 8.0f}, w);
  }
}

void gambar_batu(Canvas& c, Vector2 dasar, float r) {
  c.push_transform(Transform2D::from(dasar + Vector2{6.0f, 2.0f}, 0.0f, {1.0f, 0.45f}));
  c.draw_circle({}, r, Color(0, 0, 0, 0.22f));
  c.pop_transform();
  const Color w = Color::html("#8f8b80");
  std::vector<Vector2> bentuk = {{dasar.x - r, dasar.y},           {dasar.x - r * 0.8f, dasar.y - r * 0.9f},
                                 {dasar.x - r * 0.1f, dasar.y - r * 1.3f}, {dasar.x + r * 0.75f, dasar.y - r * 0.95f},
                                 {dasar.x + r, dasar.y}};
  c.draw_colored_polygon(bentuk, w);
  std::vector<Vector2> terang = {{dasar.x - r * 0.7f, dasar.y - r * 0.8f}, {dasar.x - r * 0.1f, dasar.y - r * 1.18f},
                                 {dasar.x + r * 0.3f, dasar.y - r * 0.9f}, {dasar.x - r * 0.3f, dasar.y - r * 0.55f}};
  c.draw_colored_polygon(terang, w.lightened(0.25f));
  bentuk.push_back(bentuk.front());
  c.draw_polyline(bentuk, w.darkened(0.4f), 2.0f, true);
}

void gambar_plang(Canvas& c, const Font* font, const json& item, Vector2 dasar, const std::string& teks, int ukuran) {
  // A signpost: a post on its shadow; its board at head height is the game's.
  c.draw_rect({dasar.x - 4.0f + 6.0f, dasar.y - 4.0f, 12.0f, 6.0f}, Color(0, 0, 0, 0.2f));
  isi_garis(c, {dasar.x - 5.0f, dasar.y - 86.0f, 10.0f, 86.0f}, Color::html("#7a5232"));
  if (font) catat_tulisan(font, item, teks, {dasar.x, dasar.y - 96.0f}, Gaya::PLANG, ukuran);
}

void gambar_lapak(Canvas& c, const json& item, int cell, const Font* font) {
  const Rect2 r = kotak_px(item, cell);
  const Color w = warna(item, "warna", "#d9534f");
  c.draw_rect({r.position.x + 10.0f, r.position.y + 14.0f, r.size.x, r.size.y}, Color(0, 0, 0, 0.18f));
  // The counter with goods on it, the posts, then the striped awning over the back half.
  const float y_meja = r.position.y + r.size.y * 0.55f;
  isi_garis(c, {r.position.x + 6.0f, y_meja, r.size.x - 12.0f, r.end().y - y_meja}, Color::html("#9b6b43"));
  const Color barang[] = {Color::html("#e8c15a"), Color::html("#e86f7d"), Color::html("#7fb26a"), Color::html("#f4f1e8")};
  int i = 0;
  for (float x = r.position.x + 22.0f; x < r.end().x - 16.0f; x += 26.0f) c.draw_circle({x, y_meja + 10.0f}, 9.0f, barang[i++ % 4]);
  for (float x : {r.position.x + 8.0f, r.end().x - 16.0f}) isi_garis(c, {x, r.position.y + 20.0f, 8.0f, y_meja - r.position.y}, Color::html("#6b4a2e"));
  const float h_atap = r.size.y * 0.5f;
  const float belang = std::max(24.0f, r.size.x / 8.0f);
  int k = 0;
  for (float x = r.position.x - 6.0f; x < r.end().x + 6.0f; x += belang, ++k) {
    const float lebar = std::min(belang, r.end().x + 6.0f - x);
    c.draw_rect({x, r.position.y, lebar, h_atap}, k % 2 ? Color::html("#f7f2e6") : w);
    c.draw_circle({x + lebar / 2.0f, r.position.y + h_atap}, lebar / 2.0f, k % 2 ? Color::html("#f7f2e6") : w);
  }
  c.draw_rect({r.position.x - 6.0f, r.position.y, r.size.x + 12.0f, h_atap}, w.darkened(0.4f), false, 2.0f);
  if (item.contains("papan") && font) {
    catat_tulisan(font, item, item["papan"].get<std::string>(), {r.center().x, r.position.y + h_atap * 0.45f},
                  Gaya::PLANG, 22);
  }
}

void gambar_lampu(Canvas& c, Vector2 dasar) {
  // A street lamp: its foot, the pole and a warm lantern; the glow itself is the map's light.
  c.push_transform(Transform2D::from(dasar + Vector2{4.0f, 0.0f}, 0.0f, {1.0f, 0.45f}));
  c.draw_circle({}, 14.0f, Color(0, 0, 0, 0.22f));
  c.pop_transform();
  isi_garis(c, {dasar.x - 4.0f, dasar.y - 112.0f, 8.0f, 112.0f}, Color::html("#4a4a52"));
  isi_garis(c, {dasar.x - 12.0f, dasar.y - 6.0f, 24.0f, 8.0f}, Color::html("#4a4a52"));
  isi_garis(c, {dasar.x - 11.0f, dasar.y - 134.0f, 22.0f, 24.0f}, Color::html("#f6d77a"));
  c.draw_rect({dasar.x - 14.0f, dasar.y - 140.0f, 28.0f, 7.0f}, Color::html("#4a4a52"));
}

void gambar_bendera(Canvas& c, Vector2 a, Vector2 b) {
  // A sagging string of pennants.
  const Color warna_bendera[] = {Color::html("#e84a4a"), Color::html("#f4f1e8"), Color::html("#f2cc5c"), Color::html("#4a8fe8")};
  const int n = std::max(2, static_cast<int>((b - a).length() / 36.0f));
  std::vector<Vector2> tali;
  for (int i = 0; i <= n; ++i) {
    const float t = float(i) / n;
    tali.push_back(a.lerp(b, t) + Vector2{0.0f, 40.0f * 4.0f * t * (1.0f - t)});
  }
  c.draw_polyline(tali, Color::html("#5a4636"), 2.0f, true);
  for (int i = 0; i < n; ++i) {
    const Vector2 p = tali[size_t(i)], q = tali[size_t(i) + 1];
    std::vector<Vector2> seg = {p, q, (p + q) / 2.0f + Vector2{0.0f, 26.0f}};
    c.draw_colored_polygon(seg, warna_bendera[i % 4]);
  }
}

void gambar_layangan(Canvas& c, Vector2 p, Color w) {
  // A diamond kite with its cross sticks, a tail of bows and a string down to the ground.
  c.draw_line(p + Vector2{0.0f, 40.0f}, p + Vector2{-120.0f, 260.0f}, Color(1, 1, 1, 0.6f), 1.5f, true);
  std::vector<Vector2> badan = {p + Vector2{0.0f, -44.0f}, p + Vector2{30.0f, -6.0f}, p + Vector2{0.0f, 40.0f}, p + Vector2{-30.0f, -6.0f}};
  c.draw_colored_polygon(badan, w);
  c.draw_line(badan[0], badan[2], w.darkened(0.45f), 2.0f, true);
  c.draw_line(badan[1], badan[3], w.darkened(0.45f), 2.0f, true);
  badan.push_back(badan.front());
  c.draw_polyline(badan, w.darkened(0.45f), 2.0f, true);
  for (int i = 1; i <= 4; ++i) {
    const Vector2 e = p + Vector2{8.0f * std::sin(i * 1.3f), 40.0f + 16.0f * i};
    c.draw_circle(e, 4.0f, i % 2 ? Color::html("#f4f1e8") : w.lightened(0.2f));
  }
}

json prop(const std::string& name, const json& value);

// A door or spot that is used standing in front of it hangs its arrow beside the figure there,
// pointing down at its feet, so that the arrow covers neither the player nor a sign behind.
void panah_di_samping(json& props, const json& lebih) {
  if (!lebih.contains("arrow_offset_x") && !lebih.contains("arrow_offset_y")) {
    props.push_back(prop("arrow_offset_x", 80.0));
    props.push_back(prop("arrow_offset_y", -110.0));
  }
  if (!lebih.contains("arrow_angle")) props.push_back(prop("arrow_angle", 135.0));
}

json prop(const std::string& name, const json& value) {
  json p = {{"name", name}, {"value", value}};
  if (value.is_boolean()) {
    p["type"] = "bool";
  } else if (value.is_number_integer()) {
    p["type"] = "int";
  } else if (value.is_number()) {
    p["type"] = "float";
  } else if (name.rfind("warna", 0) == 0 && value.is_string() && value.get<std::string>().rfind('#', 0) == 0) {
    p["type"] = "color";  // a tint such as a room's lamp-lit night, "#rrggbb"
  } else {
    p["type"] = "string";
  }
  return p;
}

// A layout with its base layout folded in (see the header); none when a file is unreadable or
// the bases loop.
std::optional<json> baca_layout(const std::string& name, int kedalaman = 0) {
  const std::string path = "tools/layouts/" + name + ".json";
  std::ifstream in(path);
  json d = json::parse(in, nullptr, false);
  if (!d.is_object()) {
    std::fprintf(stderr, "gen_maps: cannot read %s\n", path.c_str());
    return std::nullopt;
  }
  if (!d.contains("dasar")) return d;
  if (kedalaman > 4) {
    std::fprintf(stderr, "gen_maps: %s: bases nest too deep\n", path.c_str());
    return std::nullopt;
  }
  std::optional<json> dasar = baca_layout(d["dasar"].get<std::string>(), kedalaman + 1);
  if (!dasar) return std::nullopt;
  json hasil = *dasar;
  for (auto& [k, v] : d.items()) {
    if (k == "dasar" || k == "hapus" || k == "items" || k == "spawns" || k == "doors" || k == "objects") continue;
    if (k == "properties" && hasil.contains("properties")) {
      for (auto& [pk, pv] : v.items()) hasil["properties"][pk] = pv;
    } else {
      hasil[k] = v;
    }
  }
  auto gabung = [&](const char* daftar, const char* kunci) {
    json& tujuan = hasil[daftar];
    if (!tujuan.is_array()) tujuan = json::array();
    for (const json& x : d.value(daftar, json::array())) {
      auto sama = std::find_if(tujuan.begin(), tujuan.end(), [&](const json& y) {
        return x.contains(kunci) && y.contains(kunci) && x[kunci] == y[kunci];
      });
      if (sama != tujuan.end()) {
        *sama = x;
      } else {
        tujuan.push_back(x);
      }
    }
  };
  // "hapus" drops the base's spawns, doors and objects of those names.
  for (const json& nama : d.value("hapus", json::array())) {
    for (const char* daftar : {"spawns", "doors", "objects"}) {
      json& isi = hasil[daftar];
      if (!isi.is_array()) continue;
      isi.erase(std::remove_if(isi.begin(), isi.end(), [&](const json& y) { return y.value("nama", "") == nama; }),
                isi.end());
    }
  }
  gabung("items", "id");
  gabung("spawns", "nama");
  gabung("doors", "nama");
  gabung("objects", "nama");
  return hasil;
}

// Shapes that stand up from the ground (drawn back to front by their foot after the ground)
// and the ones drawn over everything.
bool berdiri(const std::string& jenis) {
  return jenis == "pohon" || jenis == "bangunan" || jenis == "batu" || jenis == "plang" || jenis == "lapak" ||
         jenis == "lampu";
}
bool di_atas(const std::string& jenis) { return jenis == "bendera" || jenis == "layangan"; }

int jalankan(const std::string& name) {
  const std::optional<json> layout = baca_layout(name);
  if (!layout) return 1;
  const json& d = *layout;
  Peta peta;
  peta.cols = d.at("cols").get<int>();
  peta.rows = d.at("rows").get<int>();
  peta.cell = d.value("cell", 32);
  peta.jalan.assign(size_t(peta.cols * peta.rows), 1);
  const int W = peta.cols * peta.cell, H = peta.rows * peta.cell;
  tulisan_peta.clear();

  auto renderer = SdlRenderer::create_software(W, H);
  if (!renderer) {
    std::fprintf(stderr, "gen_maps: no software renderer\n");
    return 1;
  }
  const Font* font = Font::get_default();
  {
    SdlCanvas c(*renderer);
    c.clear(warna(d, "ground", "#8fc46e"));
    std::vector<const json*> tinggi;  // standing shapes, drawn back to front after the ground
    std::vector<const json*> atas;    // bunting and kites, drawn last
    for (const json& item : d.at("items")) {
      const std::string jenis = item.at("jenis").get<std::string>();
      if (di_atas(jenis)) {
        atas.push_back(&item);
        continue;
      }
      if (item.contains("at")) {
        // Round things block the cells around their foot.
        const float r = item.value("r", jenis == "plang" ? 0.4f : 2.0f);
        const int cx = item["at"][0].get<int>(), cy = item["at"][1].get<int>();
        const int ri = static_cast<int>(std::ceil(r));
        if (jenis == "pohon") {
          peta.tandai(cx - ri, cy - ri * 2, ri * 2 + 1, ri * 2 + 1, false);
        } else if (jenis == "batu") {
          peta.tandai(cx - ri + 1, cy - ri + 1, ri * 2 - 1, ri, false);
        } else {
          peta.tandai(cx, cy, 1, 1, false);
        }
        tinggi.push_back(&item);
        continue;
      }
      const json& rc = item.at("rect");
      const bool walk = jenis == "rumput" || jenis == "rumput_tinggi" || jenis == "jalan" || jenis == "setapak" ||
                        jenis == "bunga" || jenis == "pasir" || jenis == "lapangan" || jenis == "dermaga" ||
                        jenis == "lantai";
      peta.tandai(rc[0].get<int>(), rc[1].get<int>(), rc[2].get<int>(), rc[3].get<int>(), walk);
      if (berdiri(jenis)) {
        tinggi.push_back(&item);
        continue;
      }
      const Rect2 r = kotak_px(item, peta.cell);
      if (jenis == "rumput") gambar_rumput(c, r, warna(item, "warna", "#82b964"));
      if (jenis == "rumput_tinggi") gambar_rumput_tinggi(c, r, warna(item, "warna", "#6fa84f"));
      if (jenis == "jalan") gambar_jalan(c, r, warna(item, "warna", "#d8c08e"), true);
      if (jenis == "setapak") gambar_jalan(c, r, warna(item, "warna", "#c9a66b"), false);
      if (jenis == "pasir") gambar_pasir(c, r, warna(item, "warna", "#eed9a4"));
      if (jenis == "lapangan") gambar_lapangan(c, r, warna(item, "warna", "#7cb95a"));
      if (jenis == "dermaga") gambar_dermaga(c, r, warna(item, "warna", "#a8744a"));
      if (jenis == "pagar_hidup") gambar_pagar(c, r, warna(item, "warna", "#3f7a3a"));
      if (jenis == "pagar") gambar_pagar_kayu(c, r, warna(item, "warna", "#a8744a"));
      if (jenis == "air") gambar_air(c, r, warna(item, "warna", "#3aa6a0"));
      if (jenis == "laut") gambar_laut(c, r, warna(item, "warna", "#2f9bb0"), item.value("buih", ""));
      if (jenis == "lereng") {
        gambar_lereng(c, r, warna(item, "warna", "#7f8f56"), item.value("puncak", 0), item.value("salju", false));
      }
      if (jenis == "bunga") gambar_bunga(c, r);
      if (jenis == "lantai") gambar_lantai(c, r, warna(item, "warna", "#c99a63"));
      if (jenis == "tembok") gambar_tembok(c, r, warna(item, "warna", "#e8dcc4"));
      if (jenis == "perabot") gambar_perabot(c, item, peta.cell, font);
    }
    auto bawah = [&](const json* it) {
      if (it->contains("at")) return (*it)["at"][1].get<float>() + 1.0f;
      return (*it)["rect"][1].get<float>() + (*it)["rect"][3].get<float>();
    };
    std::stable_sort(tinggi.begin(), tinggi.end(), [&](const json* a, const json* b) { return bawah(a) < bawah(b); });
    for (const json* it : tinggi) {
      const std::string jenis = (*it)["jenis"].get<std::string>();
      if (it->contains("at")) {
        const Vector2 dasar{((*it)["at"][0].get<float>() + 0.5f) * peta.cell, ((*it)["at"][1].get<float>() + 1.0f) * peta.cell};
        const float r = it->value("r", 2.0f) * peta.cell;
        if (jenis == "pohon" && it->value("cemara", false)) gambar_cemara(c, dasar, r);
        if (jenis == "pohon" && !it->value("cemara", false)) gambar_pohon(c, dasar, r);
        if (jenis == "batu") gambar_batu(c, dasar, r);
        if (jenis == "plang") gambar_plang(c, font, *it, dasar, it->value("tulisan", ""), it->value("ukuran", 20));
        if (jenis == "lampu") gambar_lampu(c, dasar);
      } else if (jenis == "lapak") {
        gambar_lapak(c, *it, peta.cell, font);
      } else {
        gambar_bangunan(c, *it, peta.cell, font);
      }
    }
    for (const json* it : atas) {
      auto titik = [&](const char* k) {
        return Vector2{(*it)[k][0].get<float>() * peta.cell, (*it)[k][1].get<float>() * peta.cell};
      };
      if ((*it)["jenis"] == "bendera") gambar_bendera(c, titik("dari"), titik("ke"));
      if ((*it)["jenis"] == "layangan") gambar_layangan(c, titik("at"), warna(*it, "warna", "#e84a4a"));
    }
  }
  // The camera never shows past the picture's top, so a figure standing nearer to it than its
  // own height would lose its head: the top band does not walk, whatever lies there.
  {
    const json props = d.value("properties", json::object());
    const float skala = props.contains("skala_karakter") && props["skala_karakter"].is_number()
                            ? props["skala_karakter"].get<float>()
                            : 1.0f;
    peta.tandai(0, 0, peta.cols, static_cast<int>(std::ceil(TINGGI_SOSOK * skala / float(peta.cell))), false);
  }

  const std::string folder = "assets/maps/" + name;
  std::filesystem::create_directories(folder);
  if (!renderer->save_screenshot(folder + "/base.jpg", 88)) {
    std::fprintf(stderr, "gen_maps: cannot write %s/base.jpg\n", folder.c_str());
    return 1;
  }

  // The map file: settings, picture, grid, spawns and doors.
  int next_id = 1;
  json props = json::array();
  props.push_back(prop("display_name", d.value("display_name", name)));
  if (d.contains("properties")) {
    for (auto& [k, v] : d["properties"].items()) props.push_back(prop(k, v));
  }
  json spawns = json::array();
  for (const json& s : d.value("spawns", json::array())) {
    spawns.push_back({{"id", next_id++},
                      {"name", s.at("nama")},
                      {"type", "SpawnPoint"},
                      {"point", true},
                      {"x", s["at"][0]},
                      {"y", s["at"][1]},
                      {"width", 0},
                      {"height", 0},
                      {"rotation", 0},
                      {"visible", true},
                      {"properties",
                       {{{"name", "face"}, {"type", "string"}, {"propertytype", "Face"}, {"value", s.value("face", "BAWAH")}}}}});
  }
  json doors = json::array();
  for (const json& p : d.value("doors", json::array())) {
    json dp = json::array();
    dp.push_back(prop("label", p.value("label", "")));
    dp.push_back({{"name", "target_map"}, {"type", "file"}, {"value", p.at("target_map").get<std::string>() + ".tmj"}});
    dp.push_back(prop("target_spawn", p.value("target_spawn", "")));
    dp.push_back(prop("interact_radius", p.value("interact_radius", 80.0)));
    if (p.value("otomatis", false)) dp.push_back(prop("otomatis", true));
    const json lebih = p.value("properties", json::object());
    // A walk-in door where a road runs off the picture points its arrow off that edge, the way
    // on; elsewhere the arrow points down at the door, the door class's default.
    if (p.value("otomatis", false) && !lebih.contains("arrow_angle")) {
      const float x = p["at"][0].get<float>(), y = p["at"][1].get<float>(), tepi = 8.0f * float(peta.cell);
      std::optional<float> arah;
      if (x <= tepi) arah = 180.0f;
      if (float(W) - x <= tepi) arah = 0.0f;
      if (y <= tepi) arah = -90.0f;
      if (float(H) - y <= tepi) arah = 90.0f;
      if (arah && *arah != 90.0f) dp.push_back(prop("arrow_angle", *arah));
    }
    if (!p.value("otomatis", false)) panah_di_samping(dp, lebih);
    for (auto& [k, v] : lebih.items()) dp.push_back(prop(k, v));
    doors.push_back({{"id", next_id++},
                     {"name", p.at("nama")},
                     {"type", p.value("kelas", "MapDoor")},
                     {"point", true},
                     {"x", p["at"][0]},
                     {"y", p["at"][1]},
                     {"width", 0},
                     {"height", 0},
                     {"rotation", 0},
                     {"visible", true},
                     {"properties", dp}});
  }
  // Other objects, by layer in the order the layers first appear after Spawns and Doors.
  std::vector<std::pair<std::string, json>> lapisan = {{"Spawns", std::move(spawns)}, {"Doors", std::move(doors)}};
  for (const json& o : d.value("objects", json::array())) {
    const std::string nama_lapis = o.value("layer", "Objects");
    auto it = std::find_if(lapisan.begin(), lapisan.end(), [&](const auto& l) { return l.first == nama_lapis; });
    if (it == lapisan.end()) it = lapisan.insert(lapisan.end(), {nama_lapis, json::array()});
    json op = json::array();
    const json props_objek = o.value("properties", json::object());
    for (auto& [k, v] : props_objek.items()) {
      // "#rrggbb" strings are colours, as Tiled writes them.
      if (v.is_string() && v.get<std::string>().size() == 7 && v.get<std::string>()[0] == '#') {
        op.push_back({{"name", k}, {"type", "color"}, {"value", "#ff" + v.get<std::string>().substr(1)}});
      } else {
        op.push_back(prop(k, v));
      }
    }
    if (nama_lapis == "Doors" && o.at("kelas") != "QuestBoard" && !props_objek.value("otomatis", false)) {
      panah_di_samping(op, props_objek);
    }
    json obj = {{"id", next_id++}, {"name", o.at("nama")}, {"type", o.at("kelas")}, {"point", true},
                {"x", o["at"][0]}, {"y", o["at"][1]}, {"width", 0}, {"height", 0}, {"rotation", 0},
                {"visible", true}};
    // A placement of an object template (scenes/npc/<name>.tj) keeps only what differs.
    if (o.contains("template")) obj["template"] = "../npc/" + o["template"].get<std::string>() + ".tj";
    if (!op.empty()) obj["properties"] = op;
    it->second.push_back(std::move(obj));
  }
  std::vector<int> data(peta.jalan.begin(), peta.jalan.end());
  auto lapis_objek = [](int id, const std::string& nama, json objects) {
    return json{{"id", id}, {"name", nama}, {"type", "objectgroup"}, {"draworder", "topdown"}, {"opacity", 1},
                {"visible", true}, {"x", 0}, {"y", 0}, {"objects", std::move(objects)}};
  };
  json layers = json::array();
  layers.push_back({{"id", 1}, {"name", "BaseMap"}, {"type", "imagelayer"}, {"image", "../../" + folder + "/base.jpg"},
                    {"offsetx", 0}, {"offsety", 0}, {"opacity", 1}, {"visible", true}, {"x", 0}, {"y", 0}});
  layers.push_back({{"id", 2}, {"name", "Walkable"}, {"type", "tilelayer"}, {"width", peta.cols}, {"height", peta.rows},
                    {"data", data}, {"opacity", 0.4}, {"visible", true}, {"x", 0}, {"y", 0}});
  int layer_id = 3;
  for (auto& [nama_lapis, objs] : lapisan) layers.push_back(lapis_objek(layer_id++, nama_lapis, std::move(objs)));
  json tmj = {{"compressionlevel", -1},
              {"width", peta.cols},
              {"height", peta.rows},
              {"tilewidth", peta.cell},
              {"tileheight", peta.cell},
              {"infinite", false},
              {"orientation", "orthogonal"},
              {"renderorder", "right-down"},
              {"tiledversion", "1.10.2"},
              {"version", "1.10"},
              {"type", "map"},
              {"tilesets", json::array()},
              {"nextlayerid", layer_id},
              {"nextobjectid", next_id},
              {"properties", props},
              {"layers", layers}};
  std::ofstream(folder + "/tulisan.json") << json{{"tulisan", tulisan_peta}}.dump(1) << "\n";
  std::filesystem::create_directories("scenes/maps");
  std::ofstream("scenes/maps/" + name + ".tmj") << tmj.dump(1) << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: gen_maps NAME...   (reads tools/layouts/NAME.json)\n");
    return 2;
  }
  for (int i = 1; i < argc; ++i) {
    if (int rc = jalankan(argv[i]); rc != 0) return rc;
  }
  return 0;
}
