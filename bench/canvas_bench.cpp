// One busy 1280×720 frame on the software renderer: 2,000 filled rects, 200 textured sprites
// and 50 labels, drawn through SdlCanvas and as a plain SDL loop (fill rect, copy, text
// rendered once up front). The Interleaved case runs both in turn and reports their ratio.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl_canvas.hpp"
#include "engine/sdl_font.hpp"

using namespace eng;

namespace {

constexpr int WIDTH = 1280, HEIGHT = 720, RECTS = 2000, SPRITES = 200, LABELS = 50, FONT_SIZE = 18;

// Members are built in this order and destroyed in reverse, so the renderer exists before the
// canvas and sprite that depend on it and outlives them both.
struct Scene {
  std::unique_ptr<SdlRenderer> renderer = SdlRenderer::create_software(WIDTH, HEIGHT);
  std::unique_ptr<SdlCanvas> canvas = std::make_unique<SdlCanvas>(*renderer);
  std::unique_ptr<Texture> sprite;
  std::vector<Rect2> rects;
  std::vector<Color> colors;
  std::vector<Vector2> sprite_at;
  std::vector<std::string> labels;
  std::vector<Vector2> label_at;
  // The plain loop's own copies: SDL rects and labels rendered once.
  std::vector<SDL_Rect> sdl_rects;
  std::vector<SDL_Color> sdl_colors;
  // Raw pointers owned by this struct and freed in the destructor.
  std::vector<SDL_Texture*> label_textures;
  std::vector<SDL_Rect> label_rects;

  Scene() {
    uint32_t seed = 12345;
    // Multiply-and-add generator that relies on unsigned 32-bit wraparound and yields 0 to range -
    // 1. The fixed seed gives the same kind of busy scene each run, and the shift drops the low
    // bits, which repeat soonest.
    auto next = [&](int range) {
      seed = seed * 1664525u + 1013904223u;
      return int((seed >> 8) % uint32_t(range));
    };
    Image img = Image::create(64, 64, Color(0.9f, 0.6f, 0.2f, 1.0f));
    // Clears the corners to leave a disc of radius 30 around (32, 32): (32, 2) gives 900 and
    // stays, (32, 1) gives 961 and turns transparent. Sprites therefore have see-through pixels.
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        if ((x - 32) * (x - 32) + (y - 32) * (y - 32) > 900) img.set_pixel(x, y, Color(0, 0, 0, 0));
    sprite = renderer->create_texture(img);
    for (int i = 0; i < RECTS; ++i) {
      // Rects stay on screen: x is at most 1239 and width at most 39, ending at 1278. The compiler
      // may evaluate these calls in another order, which changes the layout but not the
      // comparison, since both loops draw this list.
      rects.emplace_back(float(next(WIDTH - 40)), float(next(HEIGHT - 40)), float(8 + next(32)),
                         float(8 + next(32)));
      // Every fourth rect, 500 of the 2,000, is translucent, so both loops also pay for blending.
      colors.emplace_back(float(next(256)) / 255, float(next(256)) / 255, float(next(256)) / 255,
                          i % 4 ? 1.0f : 0.6f);
      const Rect2& r = rects.back();
      // The coordinates hold whole numbers, so the casts lose nothing.
      sdl_rects.push_back({int(r.position.x), int(r.position.y), int(r.size.x), int(r.size.y)});
      const Color& c = colors.back();
      sdl_colors.push_back({Color::to_byte(c.r), Color::to_byte(c.g), Color::to_byte(c.b), Color::to_byte(c.a)});
    }
    for (int i = 0; i < SPRITES; ++i) sprite_at.emplace_back(float(next(WIDTH - 64)), float(next(HEIGHT - 64)));
    Font* font = Font::get_default();
    TTF_Font* ttf = sdl_font::open(font->face_for(U'A'), FONT_SIZE);
    for (int i = 0; i < LABELS; ++i) {
      labels.push_back("Rp " + std::to_string(1000 * (i + 1)) + " · label " + std::to_string(i));
      label_at.emplace_back(float(next(WIDTH - 200)), float(30 + next(HEIGHT - 40)));
      // Rendered in white so that the colour mod in plain_frame can tint it.
      SDL_Surface* s = TTF_RenderUTF8_Blended(ttf, labels.back().c_str(), SDL_Color{255, 255, 255, 255});
      label_textures.push_back(SDL_CreateTextureFromSurface(renderer->sdl(), s));
      // label_at is a baseline, while SDL copies from the top-left corner, so the ascent is
      // subtracted.
      label_rects.push_back({int(label_at.back().x), int(label_at.back().y - font->get_ascent(FONT_SIZE)), s->w, s->h});
      SDL_FreeSurface(s);
    }
  }
  // Runs before the members are destroyed, while the renderer that these textures belong to is
  // still alive.
  ~Scene() {
    for (SDL_Texture* t : label_textures) SDL_DestroyTexture(t);
  }

  void engine_frame() {
    canvas->clear(Color(0.1f, 0.1f, 0.1f));
    for (int i = 0; i < RECTS; ++i) canvas->draw_rect(rects[size_t(i)], colors[size_t(i)]);
    for (const Vector2& p : sprite_at) canvas->draw_texture(*sprite, p);
    for (int i = 0; i < LABELS; ++i) {
      canvas->draw_string(nullptr, label_at[size_t(i)], labels[size_t(i)], HAlign::LEFT, -1, FONT_SIZE,
                          Color(1, 1, 0.8f));
    }
    renderer->present();
  }

  void plain_frame() {
    SDL_Renderer* r = renderer->sdl();
    // Matches the engine's clear colour: 0.1 × 255 = 25.5, taken as 26.
    SDL_SetRenderDrawColor(r, 26, 26, 26, 255);
    SDL_RenderClear(r);
    // SDL fills ignore alpha by default; without this the translucent rects would be drawn opaque
    // and cost less.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    for (int i = 0; i < RECTS; ++i) {
      const SDL_Color& c = sdl_colors[size_t(i)];
      SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
      SDL_RenderFillRect(r, &sdl_rects[size_t(i)]);
    }
    for (const Vector2& p : sprite_at) {
      SDL_Rect dst{int(p.x), int(p.y), 64, 64};
      SDL_RenderCopy(r, sprite->sdl(), nullptr, &dst);
    }
    for (int i = 0; i < LABELS; ++i) {
      // The engine's label colour in bytes: 0.8 × 255 = 204.
      SDL_SetTextureColorMod(label_textures[size_t(i)], 255, 255, 204);
      SDL_RenderCopy(r, label_textures[size_t(i)], nullptr, &label_rects[size_t(i)]);
    }
    // SDL may queue draw calls, so the flush makes the drawing happen inside the timed frame.
    SDL_RenderFlush(r);
  }
};

// Built on the first call and shared by the benchmarks below, which fetch it before their loops so
// that set-up is not timed.
Scene& scene() {
  static Scene s;
  return s;
}

void BM_CanvasFrame(benchmark::State& state) {
  Scene& s = scene();
  for (auto _ : state) s.engine_frame();
}
BENCHMARK(BM_CanvasFrame)->Unit(benchmark::kMillisecond);

void BM_PlainSdlFrame(benchmark::State& state) {
  Scene& s = scene();
  for (auto _ : state) s.plain_frame();
}
BENCHMARK(BM_PlainSdlFrame)->Unit(benchmark::kMillisecond);

// Both in turn, so that machine noise falls on each alike.
void BM_CanvasVsPlainInterleaved(benchmark::State& state) {
  Scene& s = scene();
  using Clock = std::chrono::steady_clock;
  double engine = 0, plain = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    s.engine_frame();
    auto t1 = Clock::now();
    s.plain_frame();
    auto t2 = Clock::now();
    engine += std::chrono::duration<double, std::milli>(t1 - t0).count();
    plain += std::chrono::duration<double, std::milli>(t2 - t1).count();
  }
  double n = double(state.iterations());
  state.counters["engine_ms"] = engine / n;
  state.counters["plain_ms"] = plain / n;
  // A ratio of summed times, so long frames weigh more than in a mean of per-frame ratios: totals
  // of 30 and 20 ms give 1.5.
  state.counters["ratio"] = plain > 0 ? engine / plain : 0;
}
BENCHMARK(BM_CanvasVsPlainInterleaved)->Unit(benchmark::kMillisecond);

}  // namespace
