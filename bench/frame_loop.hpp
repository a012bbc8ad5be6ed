#pragma once
// The measured loop of the screen benches: each iteration runs the case's own step, one frame of
// the tree, and draws the viewport through the software canvas, as the game's frame does.
#include <benchmark/benchmark.h>

#include <functional>

#include "engine/scene_tree.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/viewport.hpp"

namespace padaro_bench {

inline void ukur_frame(benchmark::State& state, eng::SdlRenderer& screen, eng::SceneTree& tree,
                       eng::Viewport& viewport, double dt, const std::function<void(int)>& tiap) {
  eng::SdlCanvas canvas(screen);
  int frame = 0;
  for (auto _ : state) {
    tiap(frame++);
    tree.step(dt);
    canvas.clear(eng::Color(0.0f, 0.0f, 0.0f));
    viewport.draw(canvas);
    screen.present();
  }
}

}  // namespace padaro_bench
