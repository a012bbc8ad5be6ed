#pragma once
// The screen a bench draws its case on: a 1280×720 software screen with a scene tree and its
// viewport, the engine's log quiet while it lives. The game services a case sets up are its own
// to reset (a case's struct derives from this one and resets them in its destructor).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input_event.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/task.hpp"
#include "engine/viewport.hpp"
#include "frame_loop.hpp"

namespace padaro_bench {

struct Layar {
  static constexpr double FRAME = 1.0 / 60.0;

  // First in, last out: quiet from before the screen is made until after it is gone.
  struct Sunyi {
    Sunyi() { eng::log::set_sink([](eng::log::Level, std::string_view) {}); }
    ~Sunyi() { eng::log::set_sink(nullptr); }
  } sunyi;
  std::unique_ptr<eng::SdlRenderer> screen = eng::SdlRenderer::create_software(1280, 720);
  eng::SceneTree tree;
  eng::Viewport viewport{tree, screen.get()};

  Layar() = default;
  Layar(const Layar&) = delete;
  Layar& operator=(const Layar&) = delete;

  // False, the case skipped, without a software renderer.
  bool siap(benchmark::State& state) const {
    if (!screen) state.SkipWithError("no software renderer");
    return bool(screen);
  }
  void tunggu(int frames) {
    for (int i = 0; i < frames; ++i) tree.step(FRAME);
  }
  // A mouse event as the window sends it, touches included; routed at the next step.
  void mouse(const eng::InputEvent& e) {
    for (eng::InputEvent& x : eng::emulate_touch_from_mouse(e)) tree.push_input(std::move(x));
  }
  // Opens a window with its opening task and steps langkah frames past it; W's open instance,
  // or null with the case skipped.
  template <class W>
  W* buka(benchmark::State& state, eng::Task<> t, int langkah) {
    if (!siap(state)) return nullptr;
    eng::spawn(*tree.root(), std::move(t));
    tunggu(langkah);
    W* w = W::instance.get();
    if (!w) state.SkipWithError("the window did not open");
    return w;
  }
};

// A grid-and-detail window's frames as a player browses it: another card every 30 frames.
template <class W>
void ukur_jendela(benchmark::State& state, Layar& s, W& w) {
  const std::vector<std::string> kartu = w.card_order();
  ukur_frame(state, *s.screen, s.tree, s.viewport, Layar::FRAME, [&](int f) {
    if (f % 30 == 0 && !kartu.empty()) w.select(kartu[size_t(f / 30) % kartu.size()]);
  });
  state.counters["kartu"] = double(kartu.size());
}

}  // namespace padaro_bench
