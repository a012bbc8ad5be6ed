#pragma once
// The plain-SDL floor a screen's frame is read against, as the game-frame benches build it:
// clear, one full-screen copy of an opaque picture (a map's), and as many 64×64 alpha sprites as
// the viewport drew. ukur_frame_lantai alternates the screen's frames with floor frames, so
// machine noise falls on both alike, and reports their medians and the ratio.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/image.hpp"
#include "engine/render_context.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/viewport.hpp"

namespace padaro_bench {

class LantaiFrame {
 public:
  explicit LantaiFrame(eng::SdlRenderer& screen, const std::string& picture = "assets/maps/padaro/base.jpg")
      : _screen(screen) {
    std::vector<Uint32> px(64 * 64);
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        const bool in = (x - 32) * (x - 32) + (y - 32) * (y - 32) <= 900;
        px[size_t(y * 64 + x)] = in ? 0xffe09930u : 0x00000000u;
      }
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), 64, 64, 32, 64 * 4, SDL_PIXELFORMAT_ARGB8888);
    _sprite = SDL_CreateTextureFromSurface(screen.sdl(), s);
    SDL_SetTextureBlendMode(_sprite, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(s);
    // Decoded the way a plain SDL program would: an opaque picture makes an opaque texture.
    if (auto img = eng::Image::load(eng::resolve_data_path(picture))) {
      SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(img->data(), img->width(), img->height(), 32,
                                                             img->pitch(), SDL_PIXELFORMAT_RGBA32);
      SDL_Surface* rgb = SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_RGB888, 0);
      _picture = SDL_CreateTextureFromSurface(screen.sdl(), rgb);
      SDL_FreeSurface(rgb);
      SDL_FreeSurface(rgba);
    }
  }
  ~LantaiFrame() {
    if (_picture) SDL_DestroyTexture(_picture);
    if (_sprite) SDL_DestroyTexture(_sprite);
  }
  LantaiFrame(const LantaiFrame&) = delete;
  LantaiFrame& operator=(const LantaiFrame&) = delete;

  // One floor frame, in ms.
  double ms(size_t sprites) {
    const auto t0 = std::chrono::steady_clock::now();
    SDL_Renderer* r = _screen.sdl();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    const int w = _screen.width(), h = _screen.height();
    if (_picture) {
      SDL_Rect src{0, 0, w, h};
      SDL_RenderCopy(r, _picture, &src, nullptr);
    }
    for (size_t i = 0; i < sprites; ++i) {
      SDL_Rect dst{int(i * 97 % size_t(w - 64)), int(i * 53 % size_t(h - 64)), 64, 64};
      SDL_RenderCopy(r, _sprite, nullptr, &dst);
    }
    SDL_RenderFlush(r);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  }

 private:
  eng::SdlRenderer& _screen;
  SDL_Texture* _picture = nullptr;
  SDL_Texture* _sprite = nullptr;
};

// As ukur_frame, each frame followed by a floor frame of as many sprites as it drew items.
inline void ukur_frame_lantai(benchmark::State& state, eng::SdlRenderer& screen, eng::SceneTree& tree,
                              eng::Viewport& viewport, double dt, const std::function<void(int)>& tiap) {
  eng::SdlCanvas canvas(screen);
  LantaiFrame lantai(screen);
  std::vector<double> frame, floor;
  int n = 0;
  for (auto _ : state) {
    tiap(n++);
    const auto t0 = std::chrono::steady_clock::now();
    tree.step(dt);
    canvas.clear(eng::Color(0.0f, 0.0f, 0.0f));
    viewport.draw(canvas);
    screen.present();
    frame.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    floor.push_back(lantai.ms(viewport.drawn_item_count()));
  }
  auto median = [](std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  const double f = median(frame), fl = median(floor);
  state.counters["frame_ms"] = f;
  state.counters["floor_ms"] = fl;
  state.counters["ratio"] = fl > 0 ? f / fl : 0.0;
  state.counters["items"] = double(viewport.drawn_item_count());
}

}  // namespace padaro_bench
