// Writes Dani's photograph for the last page of his letter, assets/dani/dani_foto1.jpg
// (960×640): Dani in his green guard uniform and cap beside the player in the village park, a
// sunny afternoon, both smiling at the camera. Dani's colours and his uniform come from
// tools/figures/karakter.json ("npc" → "dani" and its "dani_hansip" portrait), the player's from
// "karakter_cewe" there (Dani's story is courted by a female player). Drawn with the engine's
// own canvas, headless, flat shapes with the house's darker outline; the same file on every
// run. Rerun from the repository root after a build:
//   g++ -std=c++20 -O2 -Isrc tools/gen_dani_foto.cpp build/default/libpadaro_engine.a
//       $(pkg-config --cflags --libs sdl2 SDL2_image SDL2_ttf SDL2_mixer tomlplusplus vorbisfile) -o /tmp/gen_dani_foto
//   /tmp/gen_dani_foto tools/figures/karakter.json assets/dani/dani_foto1.jpg
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/canvas.hpp"
#include "engine/color.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "bentuk_datar.hpp"

using namespace eng;
using nlohmann::json;
using namespace bentuk_datar;

namespace {

constexpr int W = 960;
constexpr int H = 640;

void gradasi(Canvas& c, float y0, float y1, Color atas, Color bawah) {
  bentuk_datar::gradasi(c, y0, y1, atas, bawah, 0, float(W));
}

// --- The park ------------------------------------------------------------------------------

void pohon(Canvas& c, Vector2 kaki, float tinggi) {
  lengan(c, kaki, kaki + Vector2{0, -tinggi * 0.45f}, tinggi * 0.09f, Color::html("#7a5236"));
  const Color daun = Color::html("#5f9e4e");
  bulat(c, kaki + Vector2{-tinggi * 0.18f, -tinggi * 0.55f}, tinggi * 0.24f, daun.darkened(0.08f));
  bulat(c, kaki + Vector2{tinggi * 0.2f, -tinggi * 0.58f}, tinggi * 0.22f, daun.darkened(0.04f));
  bulat(c, kaki + Vector2{0, -tinggi * 0.75f}, tinggi * 0.27f, daun);
  c.draw_circle(kaki + Vector2{-tinggi * 0.08f, -tinggi * 0.85f}, tinggi * 0.08f, daun.lightened(0.2f));
}

void taman(Canvas& c) {
  gradasi(c, 0, 300, Color::html("#9fd3ec"), Color::html("#dff1f4"));
  lonjong(c, {180, 90}, 70, 22, Color(1, 1, 1, 0.85f), false);
  lonjong(c, {230, 78}, 50, 20, Color(1, 1, 1, 0.85f), false);
  lonjong(c, {740, 120}, 80, 20, Color(1, 1, 1, 0.8f), false);
  bulat(c, {860, 70}, 36, Color::html("#fff1b0"));
  // Far hedge and trees.
  bentuk(c, {{0, 300}, {float(W), 280}, {float(W), 360}, {0, 360}}, Color::html("#7fb86a"));
  pohon(c, {90, 360}, 300);
  pohon(c, {830, 350}, 320);
  pohon(c, {640, 330}, 200);
  // The lawn, a sandy path and a bench.
  gradasi(c, 360, float(H), Color::html("#8cc56e"), Color::html("#6fae57"));
  bentuk(c, {{380, float(H)}, {470, 360}, {540, 360}, {700, float(H)}}, Color::html("#e6cf9c"));
  const Color kayu = Color::html("#a0683f");
  kotak(c, 120, 430, 200, 16, kayu);
  kotak(c, 120, 400, 200, 14, kayu.lightened(0.1f));
  kotak(c, 134, 446, 12, 50, kayu.darkened(0.2f));
  kotak(c, 294, 446, 12, 50, kayu.darkened(0.2f));
  // Flowers in the grass.
  RandomNumberGenerator rng(11);
  const Color bunga[] = {Color::html("#f06a8a"), Color::html("#ffd15a"), Color::html("#ffffff")};
  for (int i = 0; i < 40; ++i) {
    const Vector2 p{float(rng.randf()) * W, 380 + float(rng.randf()) * 250};
    if (p.x > 360 && p.x < 720) continue;
    c.draw_circle(p, 4, bunga[i % 3]);
    c.draw_circle(p, 1.5f, Color::html("#c08a20"));
  }
}

// --- Figures seen from the front -------------------------------------------------------------

void wajah(Canvas& c, Vector2 p, float r) {
  const Color gelap = Color::html("#2b1d14");
  for (float sisi : {-1.0f, 1.0f}) {
    // Smiling eyes, closed in a happy arc.
    c.draw_arc(p + Vector2{sisi * r * 0.36f, r * 0.08f}, r * 0.13f, 3.5f, 5.9f, 8, gelap, 3, true);
    c.draw_circle(p + Vector2{sisi * r * 0.58f, r * 0.4f}, r * 0.15f, Color(0.95f, 0.5f, 0.45f, 0.35f));
  }
  // A wide open smile: the lower half of a disc.
  std::vector<Vector2> mulut;
  for (int i = 0; i <= 12; ++i) {
    const float a = static_cast<float>(i) * 3.14159265f / 12.0f;
    mulut.push_back(p + Vector2{r * 0.3f * std::cos(a), r * 0.34f + r * 0.24f * std::sin(a)});
  }
  bentuk(c, mulut, Color::html("#9a3a3a"));
}

void kepala(Canvas& c, Vector2 p, float r, const Orang& o) {
  bulat(c, p + Vector2{0, -r * 0.1f}, r * 1.08f, o.rambut);
  bulat(c, p + Vector2{-r, r * 0.12f}, r * 0.2f, o.kulit);
  bulat(c, p + Vector2{r, r * 0.12f}, r * 0.2f, o.kulit);
  bulat(c, p, r, o.kulit);
  if (o.topi.a > 0) {
    // A guard's cap with its peak and badge.
    bentuk(c, {{p.x - r * 1.02f, p.y - r * 0.35f}, {p.x - r * 0.9f, p.y - r * 1.05f}, {p.x, p.y - r * 1.3f},
               {p.x + r * 0.9f, p.y - r * 1.05f}, {p.x + r * 1.02f, p.y - r * 0.35f}},
           o.topi);
    bentuk(c, {{p.x - r * 1.1f, p.y - r * 0.38f}, {p.x + r * 1.1f, p.y - r * 0.38f}, {p.x + r * 0.8f, p.y - r * 0.18f},
               {p.x - r * 0.8f, p.y - r * 0.18f}},
           o.topi.darkened(0.2f));
    bulat(c, p + Vector2{0, -r * 0.8f}, r * 0.18f, o.lencana);
  } else {
    bentuk(c, {{p.x - r * 0.97f, p.y - r * 0.05f}, {p.x - r * 0.8f, p.y - r * 0.7f}, {p.x - r * 0.3f, p.y - r * 1.05f},
               {p.x + r * 0.35f, p.y - r * 1.05f}, {p.x + r * 0.85f, p.y - r * 0.68f}, {p.x + r * 0.97f, p.y - r * 0.05f},
               {p.x + r * 0.6f, p.y - r * 0.5f}, {p.x, p.y - r * 0.58f}, {p.x - r * 0.55f, p.y - r * 0.45f}},
           o.rambut);
  }
  wajah(c, p, r);
}

// A whole figure from the front, feet at kaki, tinggi tall; one arm waves (melambai) or both hang.
void orang_depan(Canvas& c, Vector2 kaki, float tinggi, const Orang& o, bool melambai) {
  const float r = tinggi * 0.11f;
  const float bahu_y = kaki.y - tinggi * 0.74f, pinggang_y = kaki.y - tinggi * 0.4f;
  lonjong(c, kaki + Vector2{0, 4}, tinggi * 0.2f, tinggi * 0.04f, Color(0, 0, 0, 0.22f), false);
  // Long hair falls behind the shoulders.
  if (o.rambut_panjang) kotak(c, kaki.x - r * 1.1f, bahu_y - r * 1.0f, r * 2.2f, r * 1.9f, o.rambut);
  if (o.rok) {
    bentuk(c, {{kaki.x - r * 1.05f, pinggang_y}, {kaki.x + r * 1.05f, pinggang_y}, {kaki.x + r * 1.55f, kaki.y - tinggi * 0.14f},
               {kaki.x - r * 1.55f, kaki.y - tinggi * 0.14f}},
           o.bawah);
    lengan(c, {kaki.x - r * 0.45f, kaki.y - tinggi * 0.15f}, {kaki.x - r * 0.5f, kaki.y - 6}, r * 0.5f, o.kulit);
    lengan(c, {kaki.x + r * 0.45f, kaki.y - tinggi * 0.15f}, {kaki.x + r * 0.5f, kaki.y - 6}, r * 0.5f, o.kulit);
  } else {
    lengan(c, {kaki.x - r * 0.5f, pinggang_y}, {kaki.x - r * 0.55f, kaki.y - 6}, r * 0.85f, o.bawah);
    lengan(c, {kaki.x + r * 0.5f, pinggang_y}, {kaki.x + r * 0.55f, kaki.y - 6}, r * 0.85f, o.bawah);
  }
  lengan(c, {kaki.x - r * 1.3f, bahu_y + r * 0.4f}, {kaki.x - r * 1.6f, pinggang_y + r * 0.6f}, r * 0.55f, o.baju);
  bulat(c, {kaki.x - r * 1.62f, pinggang_y + r * 0.95f}, r * 0.32f, o.kulit);
  if (melambai) {
    lengan(c, {kaki.x + r * 1.3f, bahu_y + r * 0.4f}, {kaki.x + r * 2.2f, bahu_y - r * 0.9f}, r * 0.55f, o.baju);
    bulat(c, {kaki.x + r * 2.3f, bahu_y - r * 1.25f}, r * 0.36f, o.kulit);
  } else {
    lengan(c, {kaki.x + r * 1.3f, bahu_y + r * 0.4f}, {kaki.x + r * 1.6f, pinggang_y + r * 0.6f}, r * 0.55f, o.baju);
    bulat(c, {kaki.x + r * 1.62f, pinggang_y + r * 0.95f}, r * 0.32f, o.kulit);
  }
  bentuk(c, {{kaki.x - r * 1.35f, bahu_y + 10}, {kaki.x - r * 1.1f, bahu_y}, {kaki.x + r * 1.1f, bahu_y},
             {kaki.x + r * 1.35f, bahu_y + 10}, {kaki.x + r * 1.2f, pinggang_y + r * 0.3f},
             {kaki.x - r * 1.2f, pinggang_y + r * 0.3f}},
         o.baju);
  if (o.lencana.a > 0) {
    // The uniform's pocket flaps and the badge on the chest.
    kotak(c, kaki.x - r * 0.95f, bahu_y + r * 0.6f, r * 0.6f, r * 0.4f, o.baju.darkened(0.12f));
    kotak(c, kaki.x + r * 0.35f, bahu_y + r * 0.6f, r * 0.6f, r * 0.4f, o.baju.darkened(0.12f));
    bentuk(c, {{kaki.x - r * 0.72f, bahu_y + r * 0.15f}, {kaki.x - r * 0.45f, bahu_y + r * 0.15f},
               {kaki.x - r * 0.58f, bahu_y + r * 0.5f}},
           o.lencana);
    kotak(c, kaki.x - r * 1.2f, pinggang_y, r * 2.4f, r * 0.25f, o.bawah.darkened(0.2f));
  }
  kepala(c, {kaki.x, bahu_y - r * 0.95f}, r, o);
}

// A printed photograph's white border and a little warmth, as if taken on a phone and printed.
void bingkai(Canvas& c) {
  c.draw_rect({{0, 0}, {float(W), float(H)}}, Color(1.0f, 0.85f, 0.6f, 0.08f));
  const Color putih{0.98f, 0.97f, 0.94f};
  c.draw_rect({{0, 0}, {float(W), 18}}, putih);
  c.draw_rect({{0, float(H) - 18}, {float(W), 18}}, putih);
  c.draw_rect({{0, 0}, {18, float(H)}}, putih);
  c.draw_rect({{float(W) - 18, 0}, {18, float(H)}}, putih);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string karakter_path = argc > 1 ? argv[1] : "tools/figures/karakter.json";
  const std::string out = argc > 2 ? argv[2] : "assets/dani/dani_foto1.jpg";
  std::ifstream in(karakter_path);
  const json karakter = json::parse(in, nullptr, false);
  if (!karakter.is_object()) {
    std::fprintf(stderr, "gen_dani_foto: cannot read %s\n", karakter_path.c_str());
    return 1;
  }
  const json dani_j = karakter.value("npc", json::object()).value("dani", json::object());
  Orang dani = baca_orang(dani_j);
  const json seragam = dani_j.value("potret", json::object()).value("dani_hansip", json::object());
  dani.baju = warna(seragam, "baju", "#4a6a3a");
  dani.lencana = warna(seragam, "lencana", "#e0b040");
  dani.topi = warna(seragam.value("topi", json::object()), "warna", "#3b5b2a");
  const Orang pemain = baca_orang(karakter.value("karakter_cewe", json::object()));

  auto renderer = SdlRenderer::create_software(W, H);
  if (!renderer) {
    std::fprintf(stderr, "gen_dani_foto: no software renderer\n");
    return 1;
  }
  {
    SdlCanvas canvas(*renderer);
    canvas.clear(Color(0, 0, 0, 1));
    taman(canvas);
    orang_depan(canvas, {590, 610}, 430, pemain, false);
    orang_depan(canvas, {380, 620}, 470, dani, true);
    bingkai(canvas);
  }
  if (!renderer->save_screenshot(out, 88)) {
    std::fprintf(stderr, "gen_dani_foto: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
