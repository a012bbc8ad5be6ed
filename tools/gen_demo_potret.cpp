// Writes assets/demo/potret.png: a plain villager bust on a transparent background, for the
// drawing demo's portrait frames (their mood tints, shake and rings need a picture to show).
// Drawn with the engine's own canvas, headless; the same file on every run. Rerun from the
// repository root after a build (any build folder):
//   g++ -std=c++20 -O2 -Isrc tools/gen_demo_potret.cpp build/default/libpadaro_engine.a
//       $(pkg-config --cflags --libs sdl2 SDL2_image SDL2_ttf SDL2_mixer tomlplusplus) -o /tmp/gen
//   /tmp/gen assets/demo/potret.png
#include <cstdio>
#include <string>
#include <vector>

#include "engine/canvas.hpp"
#include "engine/color.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"

using namespace eng;

namespace {

constexpr int W = 384;
constexpr int H = 480;

// A flat fill with the house's 2 px darker outline.
void disc(Canvas& c, Vector2 at, float r, Color fill) {
  c.draw_circle(at, r, fill);
  c.draw_circle_outline(at, r, fill.darkened(0.35f), 2.0f);
}

void shape(Canvas& c, const std::vector<Vector2>& pts, Color fill) {
  c.draw_colored_polygon(pts, fill);
  std::vector<Vector2> ring = pts;
  ring.push_back(pts.front());
  c.draw_polyline(ring, fill.darkened(0.35f), 2.0f, true);
}

void draw_bust(Canvas& c) {
  const Color kulit = Color::html("#d9a27a");
  const Color rambut = Color::html("#3b2a20");
  const Color baju = Color::html("#4f8a6e");
  const Vector2 head{192, 170};

  // Shoulders and shirt, then the neck.
  shape(c, {{40, 480}, {60, 380}, {120, 336}, {264, 336}, {324, 380}, {344, 480}}, baju);
  shape(c, {{160, 250}, {224, 250}, {230, 344}, {154, 344}}, kulit.darkened(0.12f));
  shape(c, {{150, 336}, {192, 380}, {234, 336}}, baju.lightened(0.25f));

  // Hair behind, face, ears, hair fringe on top.
  disc(c, head + Vector2{0, -10}, 118, rambut);
  disc(c, head + Vector2{-104, 10}, 20, kulit);
  disc(c, head + Vector2{104, 10}, 20, kulit);
  disc(c, head, 104, kulit);
  shape(c, {{88, 150}, {96, 96}, {140, 62}, {192, 52}, {250, 62}, {292, 100}, {298, 150},
            {262, 112}, {200, 104}, {128, 116}},
        rambut);

  // Eyes, brows, cheeks, nose and a smile.
  for (float side : {-1.0f, 1.0f}) {
    c.draw_circle(head + Vector2{side * 38, 10}, 13, Color(1, 1, 1));
    c.draw_circle(head + Vector2{side * 38, 12}, 7, Color::html("#2b1d14"));
    c.draw_line(head + Vector2{side * 56, -18}, head + Vector2{side * 22, -22}, rambut, 6, true);
    c.draw_circle(head + Vector2{side * 58, 46}, 14, Color(0.95f, 0.5f, 0.45f, 0.35f));
  }
  c.draw_line(head + Vector2{0, 18}, head + Vector2{-6, 44}, kulit.darkened(0.3f), 3, true);
  c.draw_arc(head + Vector2{0, 52}, 26, 0.35f, 2.79f, 16, Color::html("#8a3b32"), 5, true);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "assets/demo/potret.png";
  auto renderer = SdlRenderer::create_software(W, H);
  if (!renderer) {
    std::fprintf(stderr, "gen_demo_potret: no software renderer\n");
    return 1;
  }
  {
    SdlCanvas canvas(*renderer);
    canvas.clear(Color(0, 0, 0, 0));
    draw_bust(canvas);
  }
  if (!renderer->save_screenshot(out)) {
    std::fprintf(stderr, "gen_demo_potret: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
