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
// a hedge): "rumput" (a grass patch), "jalan" (road), "setapak" (footpath), "bunga" (flower
// bed) walk; "pagar_hidup" (hedge), "air" (water), "bangunan" (a building: "dinding", "atap",
// optional "papan" sign text and "pintu" doorway columns from its left edge) and "pohon" (a
// tree at "at" with radius "r") block; a building's "kubah" colour puts a dome on its roof.
// Indoors: "lantai" (floorboards) walks, "tembok" (wall) blocks, "perabot" (furniture: "warna",
// optional "tulisan" caption) blocks. "spawns" and "doors" are objects at pixel positions;
// "objects" are any other map objects ("nama", "kelas", "at", "layer", optional "properties"),
// each in its layer: "Root" puts it under the map's root, "Spawns" and "Doors" join those.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/canvas.hpp"
#include "engine/color.hpp"
#include "engine/font.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"

using namespace eng;
using nlohmann::json;

namespace {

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
  if (item.contains("tulisan") && font) {
    const std::string teks = item["tulisan"].get<std::string>();
    const int ukuran = 22;
    const Vector2 ts = font->get_string_size(teks, ukuran);
    const Rect2 label{r.center().x - ts.x / 2.0f - 10.0f, r.center().y - ts.y / 2.0f - 5.0f, ts.x + 20.0f, ts.y + 10.0f};
    isi_garis(c, label, Color::html("#f7ecd2"));
    c.draw_string(font, {label.position.x + 10.0f, label.position.y + 5.0f + font->get_ascent(ukuran)}, teks,
                  HAlign::LEFT, -1.0f, ukuran, Color::html("#3a2414"));
  }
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
  const float tinggi_atap = std::round(r.size.y * 0.55f);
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
  const float lebar_pintu = cell * 1.6f;
  for (float x : pintu) {
    isi_garis(c, {x, r.end().y - h_dinding * 0.78f, lebar_pintu, h_dinding * 0.78f}, Color::html("#3a2a22"));
    isi_garis(c, {x - 8.0f, r.end().y + 2.0f, lebar_pintu + 16.0f, 14.0f}, Color::html("#9b6b43"));
  }
  const float w_jendela = cell * 1.4f, h_jendela = h_dinding * 0.38f;
  for (float x = r.position.x + cell * 0.8f; x + w_jendela < r.end().x - cell * 0.5f; x += cell * 2.6f) {
    bool kena = false;
    for (float p : pintu) kena = kena || (x < p + lebar_pintu + 12.0f && x + w_jendela > p - 12.0f);
    if (kena) continue;
    const Rect2 j{x, y_dinding + h_dinding * 0.28f, w_jendela, h_jendela};
    isi_garis(c, j.grown(3.0f), Color::html("#8a5a3a"));
    isi_garis(c, j, Color::html("#8fc3d9"));
    c.draw_line({j.center().x, j.position.y}, {j.center().x, j.end().y}, Color::html("#8a5a3a"), 3.0f);
  }

  // The sign, with the building's name in the UI font.
  if (item.contains("papan") && font) {
    const std::string teks = item["papan"].get<std::string>();
    const int ukuran = 30;
    const Vector2 ts = font->get_string_size(teks, ukuran);
    const Rect2 papan{r.center().x - ts.x / 2.0f - 18.0f, y_dinding - ts.y - 14.0f, ts.x + 36.0f, ts.y + 16.0f};
    isi_garis(c, papan, Color::html("#6b4328"));
    c.draw_rect(papan.grown(-5.0f), Color::html("#f7ecd2"));
    c.draw_string(font, {papan.position.x + 18.0f, papan.position.y + 8.0f + font->get_ascent(ukuran)}, teks,
                  HAlign::LEFT, -1.0f, ukuran, Color::html("#3a2414"));
  }
}

json prop(const std::string& name, const json& value) {
  json p = {{"name", name}, {"value", value}};
  if (value.is_boolean()) {
    p["type"] = "bool";
  } else if (value.is_number_integer()) {
    p["type"] = "int";
  } else if (value.is_number()) {
    p["type"] = "float";
  } else {
    p["type"] = "string";
  }
  return p;
}

int jalankan(const std::string& name) {
  const std::string desc_path = "tools/layouts/" + name + ".json";
  std::ifstream in(desc_path);
  const json d = json::parse(in, nullptr, false);
  if (!d.is_object()) {
    std::fprintf(stderr, "gen_maps: cannot read %s\n", desc_path.c_str());
    return 1;
  }
  Peta peta;
  peta.cols = d.at("cols").get<int>();
  peta.rows = d.at("rows").get<int>();
  peta.cell = d.value("cell", 32);
  peta.jalan.assign(size_t(peta.cols * peta.rows), 1);
  const int W = peta.cols * peta.cell, H = peta.rows * peta.cell;

  auto renderer = SdlRenderer::create_software(W, H);
  if (!renderer) {
    std::fprintf(stderr, "gen_maps: no software renderer\n");
    return 1;
  }
  const Font* font = Font::get_default();
  {
    SdlCanvas c(*renderer);
    c.clear(warna(d, "ground", "#8fc46e"));
    std::vector<const json*> tinggi;  // buildings and trees, drawn back to front after the ground
    for (const json& item : d.at("items")) {
      const std::string jenis = item.at("jenis").get<std::string>();
      if (jenis == "pohon") {
        const float r = item.value("r", 2.0f);
        const int cx = item["at"][0].get<int>(), cy = item["at"][1].get<int>();
        const int ri = static_cast<int>(std::ceil(r));
        peta.tandai(cx - ri, cy - ri * 2, ri * 2 + 1, ri * 2 + 1, false);
        tinggi.push_back(&item);
        continue;
      }
      if (jenis == "bangunan") {
        const json& rc = item.at("rect");
        peta.tandai(rc[0].get<int>(), rc[1].get<int>(), rc[2].get<int>(), rc[3].get<int>(), false);
        tinggi.push_back(&item);
        continue;
      }
      const json& rc = item.at("rect");
      const bool walk = jenis != "pagar_hidup" && jenis != "air" && jenis != "tembok" && jenis != "perabot";
      peta.tandai(rc[0].get<int>(), rc[1].get<int>(), rc[2].get<int>(), rc[3].get<int>(), walk);
      const Rect2 r = kotak_px(item, peta.cell);
      if (jenis == "rumput") gambar_rumput(c, r, warna(item, "warna", "#82b964"));
      if (jenis == "jalan") gambar_jalan(c, r, warna(item, "warna", "#d8c08e"), true);
      if (jenis == "setapak") gambar_jalan(c, r, warna(item, "warna", "#c9a66b"), false);
      if (jenis == "pagar_hidup") gambar_pagar(c, r, warna(item, "warna", "#3f7a3a"));
      if (jenis == "air") gambar_air(c, r, warna(item, "warna", "#3aa6a0"));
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
      if (it->contains("at")) {
        const Vector2 dasar{((*it)["at"][0].get<float>() + 0.5f) * peta.cell, ((*it)["at"][1].get<float>() + 1.0f) * peta.cell};
        gambar_pohon(c, dasar, it->value("r", 2.0f) * peta.cell);
      } else {
        gambar_bangunan(c, *it, peta.cell, font);
      }
    }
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
    doors.push_back({{"id", next_id++},
                     {"name", p.at("nama")},
                     {"type", "MapDoor"},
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
    json obj = {{"id", next_id++}, {"name", o.at("nama")}, {"type", o.at("kelas")}, {"point", true},
                {"x", o["at"][0]}, {"y", o["at"][1]}, {"width", 0}, {"height", 0}, {"rotation", 0},
                {"visible", true}};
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
