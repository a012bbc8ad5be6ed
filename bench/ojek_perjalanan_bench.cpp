// The ride's travel scene at night in full cruise (cars, dust, speed lines, lamp glows, the
// veil), drawn by the software SdlCanvas at 1280×720 over an empty world. Compare its median
// with BM_PlainSdlFrame (canvas_bench.cpp) from the same run.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/game_calendar.hpp"
#include "engine/canvas_layer.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/viewport.hpp"
#include "phone/ojek_perjalanan.hpp"

namespace {

constexpr double FRAME = 1.0 / 60.0;

struct NightRide {
  std::unique_ptr<eng::SdlRenderer> screen = eng::SdlRenderer::create_software(1280, 720);
  eng::SceneTree tree;
  eng::Viewport viewport{tree, screen.get()};
  eng::SdlCanvas canvas{*screen};
  eng::NodeRef<eng::CanvasLayer> layer;

  NightRide() {
    padaro::GameCalendar* cal = padaro::GameCalendar::pastikan(tree);
    cal->pasang_tanggal({.phase = padaro::Phase::MALAM});
    open();
  }
  ~NightRide() {
    if (eng::CanvasLayer* l = layer.get()) l->queue_free();
    tree.step(0);
  }
  // A new ride, run up to the middle of its longest cruise.
  void open() {
    if (eng::CanvasLayer* l = layer.get()) l->queue_free();
    auto l = std::make_unique<eng::CanvasLayer>("Ojek");
    l->set_layer(padaro::OjekPerjalanan::LAYER);
    l->add_child(std::make_unique<padaro::OjekPerjalanan>("Pasar", padaro::OjekPerjalanan::LAMA_MAKS));
    layer = tree.root()->add_child(std::move(l));
    for (int i = 0; i < 150; ++i) frame();
  }
  bool cruising() const {
    const padaro::OjekPerjalanan* s = padaro::OjekPerjalanan::instance.get();
    return s && s->tahap() == padaro::OjekPerjalanan::Tahap::JALAN && s->kecepatan() > 0.99;
  }
  void frame() {
    tree.step(FRAME);
    canvas.clear(eng::Color(0.0f, 0.0f, 0.0f));
    viewport.draw(canvas);
    screen->present();
  }
};

void BM_OjekMalamFrame(benchmark::State& state) {
  NightRide r;
  if (!r.screen) {
    state.SkipWithError("no software renderer");
    return;
  }
  for (auto _ : state) {
    if (!r.cruising()) {
      state.PauseTiming();
      r.open();
      state.ResumeTiming();
    }
    r.frame();
  }
  state.counters["items"] = static_cast<double>(r.viewport.drawn_item_count());
}
BENCHMARK(BM_OjekMalamFrame)->Unit(benchmark::kMillisecond);

}  // namespace
