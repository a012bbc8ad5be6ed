// Writes the opening illustration's pictures assets/intro/intro{1,2,4}_{cowo,cewe}.jpg (1280×720):
//   1  visiting Mother in hospital at night, the player holding her hand;
//   2  a warm memory: the player as a child helping Mother at the family's food stall;
//   4  the same stall years later, closed, empty and dusty, the player standing before it.
// The player's colours come from tools/figures/karakter.json, Mother's and the stall's from
// tools/figures/intro.json. Drawn with the engine's own canvas, headless; the same files on
// every run. Rerun from the repository root after a build:
//   g++ -std=c++20 -O2 -Isrc tools/gen_intro.cpp build/default/libpadaro_engine.a
//       $(pkg-config --cflags --libs sdl2 SDL2_image SDL2_ttf SDL2_mixer tomlplusplus vorbisfile) -o /tmp/gen_intro
//   /tmp/gen_intro tools/figures/karakter.json tools/figures/intro.json assets/intro
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/canvas.hpp"
#include "engine/color.hpp"
#include "engine/font.hpp"
#include "engine/random_number_generator.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "bentuk_datar.hpp"

using namespace eng;
using nlohmann::json;
using namespace bentuk_datar;

namespace {

constexpr int W = 1280;
constexpr int H = 720;

// A vertical gradient over a rectangle, the picture's width by default.
void gradasi(Canvas& c, float y0, float y1, Color atas, Color bawah, float x0 = 0, float x1 = W) {
  bentuk_datar::gradasi(c, y0, y1, atas, bawah, x0, x1);
}

// A soft glow: translucent discs growing fainter outward, added onto what is there.
void cahaya(Canvas& c, Vector2 p, float r, Color warna_) {
  c.set_blend_mode(BlendMode::ADD);
  for (int i = 32; i >= 1; --i) {
    Color w = warna_;
    w.a = 0.014f;
    c.draw_circle(p, r * static_cast<float>(i) / 32.0f, w);
  }
  c.set_blend_mode(BlendMode::MIX);
}

// Darker edges, as an old photograph.
void vinyet(Canvas& c, float kuat) {
  const Color gelap{0, 0, 0, kuat}, bening{0, 0, 0, 0};
  gradasi(c, 0, 140, gelap, bening);
  gradasi(c, H - 140, H, bening, gelap);
  const Vector2 kiri[] = {{0, 0}, {200, 0}, {200, H}, {0, H}};
  const Color kiri_c[] = {gelap, bening, bening, gelap};
  c.draw_polygon(kiri, kiri_c);
  const Vector2 kanan[] = {{W - 200, 0}, {W, 0}, {W, H}, {W - 200, H}};
  const Color kanan_c[] = {bening, gelap, gelap, bening};
  c.draw_polygon(kanan, kanan_c);
}

// --- Figures -------------------------------------------------------------------------------

void wajah(Canvas& c, Vector2 p, float r, const Orang& o, bool mata_tutup = false) {
  const Color gelap = Color::html("#2b1d14");
  for (float sisi : {-1.0f, 1.0f}) {
    const Vector2 mata = p + Vector2{sisi * r * 0.36f, r * 0.05f};
    if (mata_tutup) {
      c.draw_arc(mata, r * 0.12f, 0.3f, 2.84f, 8, gelap, 3, true);
    } else {
      c.draw_circle(mata, r * 0.1f, gelap);
      c.draw_circle(mata + Vector2{r * 0.03f, -r * 0.03f}, r * 0.03f, Color(1, 1, 1));
    }
    c.draw_circle(p + Vector2{sisi * r * 0.55f, r * 0.38f}, r * 0.14f, Color(0.95f, 0.5f, 0.45f, 0.35f));
  }
  c.draw_arc(p + Vector2{0, r * 0.36f}, r * 0.22f, 0.5f, 2.64f, 12, o.kulit.darkened(0.45f), 3, true);
}

void kepala_depan(Canvas& c, Vector2 p, float r, const Orang& o, bool mata_tutup = false) {
  if (o.kerudung.a > 0) {
    // A headscarf falling over the shoulders, the face in its opening.
    bentuk(c, {{p.x - r * 1.15f, p.y}, {p.x - r * 1.3f, p.y + r * 1.6f}, {p.x + r * 1.3f, p.y + r * 1.6f},
               {p.x + r * 1.15f, p.y}},
           o.kerudung);
    bulat(c, p + Vector2{0, -r * 0.05f}, r * 1.18f, o.kerudung);
    lonjong(c, p + Vector2{0, r * 0.12f}, r * 0.82f, r * 0.9f, o.kulit);
    wajah(c, p + Vector2{0, r * 0.12f}, r * 0.85f, o, mata_tutup);
    return;
  }
  if (o.rambut_panjang) kotak(c, p.x - r * 1.05f, p.y - r * 0.2f, r * 2.1f, r * 1.7f, o.rambut);
  bulat(c, p + Vector2{0, -r * 0.08f}, r * 1.08f, o.rambut);
  bulat(c, p + Vector2{-r, r * 0.1f}, r * 0.2f, o.kulit);
  bulat(c, p + Vector2{r, r * 0.1f}, r * 0.2f, o.kulit);
  bulat(c, p, r, o.kulit);
  bentuk(c, {{p.x - r * 0.95f, p.y - r * 0.1f}, {p.x - r * 0.8f, p.y - r * 0.7f}, {p.x - r * 0.3f, p.y - r * 1.05f},
             {p.x + r * 0.35f, p.y - r * 1.05f}, {p.x + r * 0.85f, p.y - r * 0.68f}, {p.x + r * 0.97f, p.y - r * 0.1f},
             {p.x + r * 0.6f, p.y - r * 0.5f}, {p.x, p.y - r * 0.55f}, {p.x - r * 0.55f, p.y - r * 0.45f}},
         o.rambut);
  wajah(c, p, r, o, mata_tutup);
}

void kepala_belakang(Canvas& c, Vector2 p, float r, const Orang& o) {
  bulat(c, p + Vector2{-r * 0.98f, r * 0.15f}, r * 0.2f, o.kulit);
  bulat(c, p + Vector2{r * 0.98f, r * 0.15f}, r * 0.2f, o.kulit);
  if (o.rambut_panjang) kotak(c, p.x - r * 0.95f, p.y, r * 1.9f, r * 2.3f, o.rambut);
  bulat(c, p, r * 1.04f, o.rambut);
  c.draw_arc(p + Vector2{-r * 0.2f, -r * 0.1f}, r * 0.6f, 3.6f, 4.6f, 8, o.rambut.lightened(0.25f), 4, true);
}

// Shoulders at bahu (centre), a torso of the given size; front or back alike.
void badan(Canvas& c, Vector2 bahu, float lebar, float tinggi, Color baju) {
  bentuk(c, {{bahu.x - lebar * 0.5f, bahu.y + 10}, {bahu.x - lebar * 0.4f, bahu.y}, {bahu.x + lebar * 0.4f, bahu.y},
             {bahu.x + lebar * 0.5f, bahu.y + 10}, {bahu.x + lebar * 0.44f, bahu.y + tinggi},
             {bahu.x - lebar * 0.44f, bahu.y + tinggi}},
         baju);
}

// A whole figure seen from behind, feet at kaki, tinggi tall.
void orang_belakang(Canvas& c, Vector2 kaki, float tinggi, const Orang& o) {
  const float r = tinggi * 0.11f;
  const float bahu_y = kaki.y - tinggi * 0.76f, pinggang_y = kaki.y - tinggi * 0.42f;
  lonjong(c, kaki + Vector2{0, 4}, tinggi * 0.2f, tinggi * 0.04f, Color(0, 0, 0, 0.25f), false);
  if (o.rok) {
    bentuk(c, {{kaki.x - r * 1.0f, pinggang_y}, {kaki.x + r * 1.0f, pinggang_y}, {kaki.x + r * 1.5f, kaki.y - tinggi * 0.14f},
               {kaki.x - r * 1.5f, kaki.y - tinggi * 0.14f}},
           o.bawah);
    lengan(c, {kaki.x - r * 0.45f, kaki.y - tinggi * 0.15f}, {kaki.x - r * 0.5f, kaki.y - 6}, r * 0.5f, o.kulit);
    lengan(c, {kaki.x + r * 0.45f, kaki.y - tinggi * 0.15f}, {kaki.x + r * 0.5f, kaki.y - 6}, r * 0.5f, o.kulit);
  } else {
    lengan(c, {kaki.x - r * 0.5f, pinggang_y}, {kaki.x - r * 0.55f, kaki.y - 6}, r * 0.8f, o.bawah);
    lengan(c, {kaki.x + r * 0.5f, pinggang_y}, {kaki.x + r * 0.55f, kaki.y - 6}, r * 0.8f, o.bawah);
  }
  lengan(c, {kaki.x - r * 1.3f, bahu_y + r * 0.4f}, {kaki.x - r * 1.55f, pinggang_y + r * 0.6f}, r * 0.55f, o.baju);
  lengan(c, {kaki.x + r * 1.3f, bahu_y + r * 0.4f}, {kaki.x + r * 1.55f, pinggang_y + r * 0.6f}, r * 0.55f, o.baju);
  bulat(c, {kaki.x - r * 1.58f, pinggang_y + r * 0.95f}, r * 0.32f, o.kulit);
  bulat(c, {kaki.x + r * 1.58f, pinggang_y + r * 0.95f}, r * 0.32f, o.kulit);
  badan(c, {kaki.x, bahu_y}, r * 2.7f, pinggang_y - bahu_y + r * 0.3f, o.baju);
  kepala_belakang(c, {kaki.x, bahu_y - r * 0.95f}, r, o);
}

// --- The pictures --------------------------------------------------------------------------

// 1: Mother in a hospital bed at night; the player on a chair, holding her hand.
void rumah_sakit(Canvas& c, const Orang& pemain, const Orang& ibu) {
  RandomNumberGenerator rng(101);
  gradasi(c, 0, 520, Color::html("#3b5262"), Color::html("#587283"));
  gradasi(c, 520, H, Color::html("#5f7178"), Color::html("#46565c"));
  for (int x = -200; x < W + 200; x += 120) c.draw_line({float(x), 520}, {float(x) - 160, H}, Color(0, 0, 0, 0.12f), 2);
  c.draw_line({0, 520}, {W, 520}, Color::html("#3c4a50"), 4);

  // The window, night outside, the moon.
  kotak(c, 850, 70, 340, 250, Color::html("#c5d3d9"));
  gradasi(c, 84, 306, Color::html("#14213d"), Color::html("#2c426b"), 864, 1176);
  for (int i = 0; i < 26; ++i) {
    c.draw_circle({864 + float(rng.randf()) * 312, 90 + float(rng.randf()) * 150}, 1.2f + float(rng.randf()) * 1.4f,
                  Color(1, 1, 0.9f, 0.8f));
  }
  cahaya(c, {1100, 140}, 90, Color::html("#f4ecc8"));
  bulat(c, {1100, 140}, 30, Color::html("#f3e9c4"));
  c.draw_line({1020, 84}, {1020, 306}, Color::html("#c5d3d9"), 8);
  c.draw_line({864, 195}, {1176, 195}, Color::html("#c5d3d9"), 8);
  bentuk(c, {{830, 60}, {900, 60}, {880, 340}, {815, 350}}, Color::html("#86aa9f"));
  bentuk(c, {{1210, 60}, {1140, 60}, {1160, 340}, {1225, 350}}, Color::html("#86aa9f"));

  // A heart monitor on the wall.
  kotak(c, 470, 120, 150, 100, Color::html("#2d3438"));
  kotak(c, 482, 132, 126, 70, Color::html("#10261c"));
  c.draw_polyline(std::vector<Vector2>{{486, 170}, {520, 170}, {530, 150}, {540, 188}, {550, 165}, {560, 170}, {604, 170}},
                  Color::html("#5ef08a"), 3, true);

  // The drip stand behind the head of the bed.
  c.draw_line({720, 110}, {720, 520}, Color::html("#9aa5ab"), 6, true);
  c.draw_line({680, 520}, {760, 520}, Color::html("#7f8a90"), 6, true);
  bentuk(c, {{698, 118}, {742, 118}, {746, 196}, {694, 196}}, Color(0.85f, 0.93f, 0.96f, 0.9f));
  c.draw_polyline(std::vector<Vector2>{{720, 196}, {722, 300}, {740, 380}, {760, 420}}, Color(0.85f, 0.93f, 0.96f, 0.9f),
                  3, true);

  // The bed: frame, mattress, pillow, Mother under the blanket.
  kotak(c, 560, 430, 640, 90, Color::html("#b8c4ca"));
  c.draw_line({575, 520}, {575, 600}, Color::html("#8e9aa0"), 10, true);
  c.draw_line({1185, 520}, {1185, 600}, Color::html("#8e9aa0"), 10, true);
  bentuk(c, {{580, 380}, {1190, 380}, {1200, 440}, {560, 440}}, Color::html("#eef2f3"));
  lonjong(c, {660, 372}, 82, 30, Color::html("#ffffff"));
  kepala_depan(c, {664, 340}, 40, ibu, true);
  bentuk(c, {{700, 360}, {780, 340}, {1150, 352}, {1188, 400}, {1180, 440}, {700, 440}}, Color::html("#9fc1d6"));
  c.draw_line({720, 372}, {1160, 380}, Color::html("#bcd6e4"), 6, true);
  lengan(c, {760, 410}, {700, 432}, 16, ibu.kulit);

  // The player on a chair beside the bed, seen from behind, reaching for her hand.
  kotak(c, 400, 500, 180, 22, Color::html("#8b5a2b"));
  c.draw_line({410, 522}, {410, 640}, Color::html("#6b4424"), 10, true);
  c.draw_line({570, 522}, {570, 640}, Color::html("#6b4424"), 10, true);
  lengan(c, {460, 500}, {560, 520}, 30, pemain.bawah);
  lengan(c, {560, 520}, {566, 630}, 26, pemain.bawah);
  badan(c, {490, 330}, 120, 180, pemain.baju);
  lengan(c, {540, 350}, {610, 410}, 24, pemain.baju);
  lengan(c, {610, 410}, {690, 432}, 18, pemain.kulit);
  bulat(c, {694, 432}, 13, pemain.kulit);
  kepala_belakang(c, {482, 286}, 42, pemain);
  kotak(c, 392, 410, 22, 130, Color::html("#7a4e2d"));  // the chair's back, in front of the player

  // A bedside lamp's warm light over them both.
  kotak(c, 90, 430, 170, 110, Color::html("#9a7152"));
  kotak(c, 160, 360, 12, 70, Color::html("#d8c9a8"));
  bentuk(c, {{130, 320}, {200, 320}, {215, 365}, {115, 365}}, Color::html("#f2dca8"));
  cahaya(c, {166, 350}, 330, Color::html("#ffcf7a"));
  vinyet(c, 0.45f);
}

// The stall's frame: posts, the striped roof and the sign; faded for the closed stall.
void warung(Canvas& c, const json& w, bool pudar, const Font* font) {
  auto col = [&](const char* key, const char* def) {
    Color x = warna(w, key, def);
    return pudar ? x.lerp(Color::html("#8f8a82"), 0.55f) : x;
  };
  const Color kayu = col("kayu", "#8b5a2b"), atap = col("atap", "#c8643c"), papan = col("papan", "#f1deb0");
  kotak(c, 230, 150, 28, 420, kayu);
  kotak(c, 1022, 150, 28, 420, kayu);
  bentuk(c, {{170, 100}, {1110, 100}, {1080, 200}, {200, 200}}, atap);
  for (float x = 240; x < 1080; x += 110) {
    bentuk(c, {{x, 100}, {x + 55, 100}, {x + 50, 200}, {x - 2, 200}}, atap.lightened(0.22f));
  }
  // The sign, tilted on the closed stall.
  const float miring = pudar ? 14.0f : 0.0f;
  bentuk(c, {{470, 206}, {810, 206 + miring}, {810, 262 + miring}, {470, 262}}, papan);
  if (font) {
    const std::string teks = w.value("tulisan", "WARUNG IBU");
    const Vector2 ukuran = font->get_string_size(teks, 34);
    c.draw_string(font, {640 - ukuran.x / 2, 248 + miring / 2}, teks, HAlign::LEFT, -1, 34,
                  pudar ? Color::html("#7d7468") : Color::html("#7a3b1c"));
  }
}

// The counter's front; its top is drawn by the caller.
void meja(Canvas& c, const json& w, bool pudar) {
  Color kayu = warna(w, "meja", "#a0683a");
  if (pudar) kayu = kayu.lerp(Color::html("#8f8a82"), 0.5f);
  kotak(c, 230, 430, 820, 140, kayu);
  for (float x = 330; x < 1050; x += 100) c.draw_line({x, 434}, {x, 566}, kayu.darkened(0.25f), 3);
  kotak(c, 215, 416, 850, 22, kayu.lightened(0.2f));
}

// The village behind the stall: sky, a row of trees, the packed-earth ground.
struct WarnaLatar {
  const char *langit_atas, *langit_bawah, *pohon_a, *pohon_b, *tanah_atas, *tanah_bawah;
};

void latar_desa(Canvas& c, RandomNumberGenerator& rng, const WarnaLatar& w) {
  gradasi(c, 0, 330, Color::html(w.langit_atas), Color::html(w.langit_bawah));
  for (int i = 0; i < 14; ++i) {
    const float x = -40 + float(i) * 100 + float(rng.randf()) * 40;
    bulat(c, {x, 300 + float(rng.randf()) * 30}, 70 + float(rng.randf()) * 30,
          i % 2 ? Color::html(w.pohon_a) : Color::html(w.pohon_b));
  }
  gradasi(c, 330, H, Color::html(w.tanah_atas), Color::html(w.tanah_bawah));
}

// 2: the child helping Mother at the stall, on a warm bright day, as remembered.
void kenangan(Canvas& c, const Orang& kecil, const Orang& ibu, const json& w, const Font* font) {
  RandomNumberGenerator rng(202);
  latar_desa(c, rng, {"#f7cf8c", "#fbe8c2", "#7fb069", "#679c5a", "#e2c393", "#cfa877"});
  cahaya(c, {1040, 80}, 260, Color::html("#ffd27a"));

  warung(c, w, false, font);
  // The back wall of the stall, shelves with jars.
  kotak(c, 258, 262, 764, 170, Color::html("#e9cf9f"));
  kotak(c, 280, 300, 180, 10, Color::html("#8b5a2b"));
  for (int i = 0; i < 5; ++i) bulat(c, {300 + float(i) * 36, 286}, 13, i % 2 ? Color::html("#e0923a") : Color::html("#c64b3a"));

  // Mother behind the counter, in her apron; the child on a stool beside her.
  badan(c, {540, 366}, 150, 100, ibu.baju);
  bentuk(c, {{500, 384}, {580, 384}, {590, 440}, {490, 440}}, Color::html("#f4efe4"));
  kepala_depan(c, {540, 318}, 42, ibu);
  lengan(c, {598, 380}, {676, 408}, 20, ibu.baju);
  bulat(c, {680, 408}, 12, ibu.kulit);

  badan(c, {770, 356}, 110, 90, kecil.baju);
  kepala_depan(c, {770, 308}, 42, kecil);
  lengan(c, {724, 372}, {744, 398}, 16, kecil.kulit);
  lengan(c, {816, 372}, {796, 398}, 16, kecil.kulit);
  bentuk(c, {{734, 390}, {806, 390}, {800, 418}, {740, 418}}, Color::html("#4f9a44"));  // rice in a banana leaf

  meja(c, w, false);
  // On the counter: the rice pot, the glass case with dishes, wrapped rice packs.
  lonjong(c, {350, 400}, 70, 22, Color::html("#a7adb2"));
  kotak(c, 290, 380, 120, 30, Color::html("#b9bfc4"));
  c.set_blend_mode(BlendMode::ADD);
  lonjong(c, {350, 372}, 40, 14, Color(1, 1, 1, 0.25f), false);
  c.set_blend_mode(BlendMode::MIX);
  kotak(c, 860, 330, 160, 90, Color(0.85f, 0.95f, 1.0f, 0.55f));
  const char* lauk[] = {"#d9822b", "#8a4b24", "#5f9c3a", "#e8c23a", "#c8452f", "#f0e2c0"};
  for (int i = 0; i < 6; ++i) lonjong(c, {885 + float(i % 3) * 55, 360 + float(i / 3) * 34}, 20, 11, Color::html(lauk[i]));
  for (int i = 0; i < 3; ++i) kotak(c, 440 + float(i) * 44, 398 - float(i % 2) * 6, 40, 22, Color::html("#4f9a44"));

  // The warm haze of a memory.
  c.draw_rect({{0, 0}, {W, H}}, Color(1.0f, 0.85f, 0.55f, 0.12f));
  vinyet(c, 0.35f);
}

// 4: the stall years later: shut, empty and dusty; the player stands before it.
void warung_tutup(Canvas& c, const Orang& pemain, const json& w, const Font* font) {
  RandomNumberGenerator rng(404);
  latar_desa(c, rng, {"#b3b8b4", "#d2d0c6", "#8c9a7c", "#7a8a6c", "#c8b89c", "#b09d80"});

  warung(c, w, true, font);
  // Shutters of grey planks where the stall once opened.
  for (float x = 258; x < 1022; x += 64) {
    kotak(c, x, 262, 64, 170, Color::html("#8a7f70").lerp(Color::html("#9b9080"), float(rng.randf())));
  }
  c.draw_line({258, 300}, {1022, 330}, Color::html("#6d6355"), 8, true);
  // A cardboard "closed" notice hanging on the shutters.
  c.draw_line({600, 318}, {640, 292}, Color::html("#5a5048"), 2, true);
  c.draw_line({680, 318}, {640, 292}, Color::html("#5a5048"), 2, true);
  bentuk(c, {{588, 318}, {692, 322}, {690, 372}, {586, 368}}, Color::html("#c9b48e"));
  // Its word is written over the picture by the game, in the language shown.
  meja(c, w, true);
  // Dust on the counter, cobwebs in the corners.
  for (int i = 0; i < 9; ++i) {
    lonjong(c, {260 + float(rng.randf()) * 760, 426 + float(rng.randf()) * 8}, 30 + float(rng.randf()) * 40, 4,
            Color(0.9f, 0.88f, 0.82f, 0.55f), false);
  }
  for (Vector2 sudut : {Vector2{258, 200}, Vector2{1022, 200}}) {
    const float arah = sudut.x < 640 ? 1.0f : -1.0f;
    for (int k = 0; k < 5; ++k) {
      const float a = 0.3f * float(k);
      c.draw_line(sudut, sudut + Vector2{arah * 90 * std::cos(a), 90 * std::sin(a)}, Color(0.95f, 0.95f, 0.92f, 0.6f), 1.5f,
                  true);
    }
    for (float r : {30.0f, 55.0f, 80.0f}) {
      c.draw_arc(sudut, r, arah > 0 ? 0.0f : 1.9f, arah > 0 ? 1.25f : 3.14f, 10, Color(0.95f, 0.95f, 0.92f, 0.5f), 1.2f,
                 true);
    }
  }
  // A stool on its side, dry leaves.
  bentuk(c, {{1080, 600}, {1170, 590}, {1175, 612}, {1085, 622}}, Color::html("#7d6a55"));
  c.draw_line({1100, 615}, {1140, 660}, Color::html("#6b5a47"), 8, true);
  c.draw_line({1150, 608}, {1190, 650}, Color::html("#6b5a47"), 8, true);
  for (int i = 0; i < 24; ++i) {
    lonjong(c, {float(rng.randf()) * W, 590 + float(rng.randf()) * 120}, 9, 4,
            Color::html(i % 3 ? "#8a6a3c" : "#a3803f"));
  }
  orang_belakang(c, {620, 700}, 340, pemain);
  // Dust in the still air.
  for (int i = 0; i < 40; ++i) {
    c.draw_circle({float(rng.randf()) * W, 120 + float(rng.randf()) * 480}, 1.5f + float(rng.randf()) * 2.0f,
                  Color(1, 1, 0.95f, 0.35f));
  }
  c.draw_rect({{0, 0}, {W, H}}, Color(0.55f, 0.55f, 0.58f, 0.12f));
  vinyet(c, 0.4f);
}

bool simpan(SdlRenderer& r, const std::string& path) {
  if (!r.save_screenshot(path, 86)) {
    std::fprintf(stderr, "gen_intro: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string karakter_path = argc > 1 ? argv[1] : "tools/figures/karakter.json";
  const std::string intro_path = argc > 2 ? argv[2] : "tools/figures/intro.json";
  const std::string folder = argc > 3 ? argv[3] : "assets/intro";
  std::ifstream k_in(karakter_path), i_in(intro_path);
  const json karakter = json::parse(k_in, nullptr, false), intro = json::parse(i_in, nullptr, false);
  if (!karakter.is_object() || !intro.is_object()) {
    std::fprintf(stderr, "gen_intro: cannot read %s or %s\n", karakter_path.c_str(), intro_path.c_str());
    return 1;
  }
  auto renderer = SdlRenderer::create_software(W, H);
  if (!renderer) {
    std::fprintf(stderr, "gen_intro: no software renderer\n");
    return 1;
  }
  const Font* font = Font::get_default();
  const Orang ibu = baca_orang(intro.value("ibu", json::object()));
  const json w = intro.value("warung", json::object());
  for (const char* g : {"cowo", "cewe"}) {
    const Orang pemain = baca_orang(karakter.value(std::string("karakter_") + g, json::object()));
    // The child wears what the memory gives it; hair and skin stay the player's.
    Orang kecil = pemain;
    const json kecil_j = intro.value(std::string("kecil_") + g, json::object());
    kecil.baju = warna(kecil_j, "baju", "#e0a040");
    const std::string akhir = std::string("_") + g + ".jpg";
    for (int nomor : {1, 2, 4}) {
      {
        SdlCanvas canvas(*renderer);
        canvas.clear(Color(0, 0, 0, 1));
        if (nomor == 1) rumah_sakit(canvas, pemain, ibu);
        if (nomor == 2) kenangan(canvas, kecil, ibu, w, font);
        if (nomor == 4) warung_tutup(canvas, pemain, w, font);
      }
      if (!simpan(*renderer, folder + "/intro" + std::to_string(nomor) + akhir)) return 1;
    }
  }
  return 0;
}
