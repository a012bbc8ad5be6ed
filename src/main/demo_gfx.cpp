/*
 * Paints one fixed board of samples of the MiniGfx helpers, row by row from top to bottom.
 * build_gfx_demo() makes a CanvasItem whose draw callback passes the tree's game time to
 * draw_gfx(), which holds the whole layout in coordinates for a 1280 x 720 screen. No state is
 * kept between frames: even the list of effects is built again on each call.
 */
#include "main/demo_gfx.hpp"

#include <array>
#include <cstdio>
#include <vector>

#include "engine/canvas.hpp"
#include "engine/canvas_item.hpp"
#include "engine/scene_tree.hpp"
#include "widgets/mini_gfx.hpp"

namespace padaro {

namespace {
using namespace eng;

constexpr const char* POTRET = "assets/demo/potret";

// Captions go straight to the canvas and not through MiniGfx::teks(), so a change to that helper
// leaves them readable.
void label(Canvas& c, Vector2 at, const char* text) {
  c.draw_string(nullptr, at, text, HAlign::LEFT, -1, 14, Color(1, 1, 1, 0.85f));
}

// Only the portraits use waktu; the other samples are drawn from constants and look the same in
// every frame.
void draw_gfx(Canvas& c, double waktu) {
  MiniGfx::gradien(c, Rect2(0, 0, 1280, 720), Color::html("#34454e"), Color::html("#1d2529"));

  // Boxes, gradient, wood, awning.
  label(c, {20, 28}, "kotak: default / border / no shadow, square");
  MiniGfx::kotak(c, Rect2(20, 44, 130, 96), Color::html("#f3e3c3"));
  MiniGfx::kotak(c, Rect2(170, 44, 130, 96), Color::html("#f3e3c3"), 14, Color::html("#8c5c33"));
  // The clear border colour and the width are spelled out only because the last argument, which
  // turns the shadow off, comes after them.
  MiniGfx::kotak(c, Rect2(320, 44, 130, 96), Color::html("#81b29a"), 0, Color(0, 0, 0, 0), 3,
                 false);
  label(c, {480, 28}, "gradien");
  MiniGfx::gradien(c, Rect2(480, 44, 130, 96), Color::html("#ffd27a"), Color::html("#e0603a"));
  label(c, {640, 28}, "kayu");
  MiniGfx::kayu(c, Rect2(640, 44, 300, 110));
  label(c, {970, 28}, "tenda: 9 / 6 stripes");
  MiniGfx::tenda(c, Rect2(970, 44, 290, 64), Color::html("#d94f3d"), Color::html("#f7efe2"));
  MiniGfx::tenda(c, Rect2(970, 116, 290, 40), Color::html("#2e86ab"), Color::html("#f7efe2"), 6);

  // Text, buttons, ground shadows.
  label(c, {20, 190}, "teks: left / centre / right / no shadow");
  // The outline has the same left edge and the same 320 px width as the texts in it, so each
  // alignment can be judged against its sides.
  c.draw_rect(Rect2(20, 200, 320, 120), Color(1, 1, 1, 0.25f), false, 1);
  MiniGfx::teks(c, {20, 226}, "Warung Padaro", 320, 20, Color(1, 1, 1), HAlign::LEFT);
  MiniGfx::teks(c, {20, 256}, "Warung Padaro", 320, 20, Color::html("#ffd166"));
  MiniGfx::teks(c, {20, 286}, "Warung Padaro", 320, 20, Color::html("#a8dadc"), HAlign::RIGHT);
  MiniGfx::teks(c, {20, 312}, "Warung Padaro", 320, 20, Color(1, 1, 1), HAlign::CENTER, false);

  label(c, {370, 190}, "tombol: normal / pressed / colours / size 16");
  MiniGfx::tombol(c, Rect2(370, 204, 130, 54), "BERI", Color::html("#4caf50"));
  MiniGfx::tombol(c, Rect2(515, 204, 130, 54), "BERI", Color::html("#4caf50"), 22, true);
  MiniGfx::tombol(c, Rect2(660, 204, 130, 54), "ULANG", Color::html("#e07a3f"));
  MiniGfx::tombol(c, Rect2(370, 270, 130, 50), "PUTAR", Color::html("#3f7fbf"));
  MiniGfx::tombol(c, Rect2(515, 270, 130, 50), "TAWAR", Color::html("#b0413e"), 16);
  MiniGfx::tombol(c, Rect2(660, 270, 60, 50), "◀", Color::html("#6d597a"));
  MiniGfx::tombol(c, Rect2(730, 270, 60, 50), "▶", Color::html("#6d597a"), 22, true);

  label(c, {830, 190}, "bayangan: 0.28 / 0.5 / wide");
  MiniGfx::bayangan(c, {880, 300}, 30, 12);
  c.draw_circle({880, 262}, 26, Color::html("#e9c46a"));
  MiniGfx::bayangan(c, {980, 300}, 30, 12, 0.5f);
  c.draw_circle({980, 262}, 26, Color::html("#f4a261"));
  MiniGfx::bayangan(c, {1130, 296}, 110, 20);

  // Portraits, one per mood case.
  label(c, {20, 350}, "potret: missing picture, then mood");
  struct Mood {
    float mood;
    const char* name;
  };
  // Index 0 is the case without a picture; the others run the mood from -1 to 1. The values -0.1
  // and 0.1 sit close to 0 to show whether a slight mood already changes the portrait.
  const std::array<Mood, 8> moods{{{0, "missing"}, {-1, "-1"}, {-0.5f, "-0.5"}, {-0.1f, "-0.1"},
                                   {0, "0"}, {0.1f, "0.1"}, {0.5f, "0.5"}, {1, "1"}}};
  for (size_t i = 0; i < moods.size(); ++i) {
    // The eighth portrait starts at 40 + 155 * 7 = 1125 and ends at 1235, inside the screen. A
    // ninth would start at 1280, just off it.
    const Rect2 r(40.0f + 155.0f * float(i), 376, 110, 120);
    MiniGfx::potret(c, i == 0 ? "assets/demo/tidak_ada" : POTRET, r, waktu, moods[i].mood);
    c.draw_string(nullptr, {r.position.x, 522}, moods[i].name, HAlign::CENTER, r.size.x, 14,
                  Color(1, 1, 1, 0.85f));
  }

  // Money: every denomination, then scales and no label.
  label(c, {20, 556}, "uang: 100 … 100000, 3000 / scale 0.5 / 1.5 / no label");
  // 3000 is not a rupiah note or coin, so it shows what uang() draws for an amount outside the
  // denominations.
  const std::array<int64_t, 10> values{100, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000, 3000};
  for (size_t i = 0; i < values.size(); ++i) {
    // The tenth sample is centred at 58 + 80 * 9 = 778. An eleventh would land at 858, on top of
    // the first scaled one at 850.
    MiniGfx::uang(c, {58.0f + 80.0f * float(i), 596}, values[i]);
  }
  MiniGfx::uang(c, {850, 596}, 500, 0.5f);
  MiniGfx::uang(c, {895, 596}, 5000, 0.5f);
  MiniGfx::uang(c, {980, 596}, 50000, 1.5f);
  MiniGfx::uang(c, {1090, 596}, 1000, 1.0f, false);
  MiniGfx::uang(c, {1180, 596}, 20000, 1.0f, false);

  // Effects frozen at several ages: text rising and fading, sparks flying out and falling.
  label(c, {20, 646}, "efek_gambar: text at k = 0, 0.25, 0.5, 0.75, 1; sparks at 0.1 s and 0.35 s");
  std::vector<MiniGfx::Efek> efek;
  for (int i = 0; i < 5; ++i) {
    MiniGfx::Efek e;
    e.posisi = {20.0f + 150.0f * float(i), 708};
    // Ages are set by hand and nothing advances them, so each text stays frozen at its stage: 0,
    // 0.25, 0.5, 0.75 and 1.
    e.umur = 0.25 * i;
    e.teks = "+Rp 5.000";
    e.warna = Color::html("#ffd166");
    efek.push_back(e);
  }
  const std::array<Color, 3> spark_colours{Color::html("#ffd166"), Color::html("#ef476f"),
                                           Color::html("#06d6a0")};
  for (int burst = 0; burst < 2; ++burst) {
    for (int i = 0; i < 10; ++i) {
      MiniGfx::Efek e;
      e.jenis = MiniGfx::Efek::Jenis::PERCIKAN;
      e.posisi = {900.0f + 220.0f * float(burst), 680};
      // Against a durasi of 0.7 the first burst is at one seventh of its life and the second at
      // half, which puts an early and a late stage side by side.
      e.umur = burst == 0 ? 0.1 : 0.35;
      e.durasi = 0.7;
      // Ten sparks leave 36 degrees apart at the same speed, so i = 5 flies opposite to i = 0.
      e.kecepatan = Vector2::from_angle(Canvas::TAU * float(i) / 10.0f) * 140.0f;
      // The colours repeat every three sparks: 0, 3, 6 and 9 share the first one.
      e.warna = spark_colours[size_t(i) % spark_colours.size()];
      efek.push_back(e);
    }
  }
  MiniGfx::efek_gambar(c, efek);
}

}  // namespace

std::unique_ptr<Node> build_gfx_demo() {
  auto root = std::make_unique<Node>("DemoGfx");
  auto* board = root->make_child<CanvasItem>("Helpers");
  // The item owns this callback, so its own pointer outlives every call.
  board->set_draw_callback([board](Canvas& c) {
    // Without a tree there is no clock to read, so the portraits are drawn at time 0.
    draw_gfx(c, board->tree() ? board->tree()->game_time() : 0.0);
  });
  return root;
}

}  // namespace padaro
