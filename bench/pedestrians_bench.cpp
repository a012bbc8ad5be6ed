// Jalan Serba Ada on a dry morning, drawn by the software SdlCanvas at 1280×720, without and
// with three passers-by on their way: the frame the passers-by add to. Compare both medians
// with BM_PlainSdlFrame (canvas_bench.cpp) from the same run.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/game_calendar.hpp"
#include "engine/log.hpp"
#include "engine/map_builder.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sdl_canvas.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/viewport.hpp"
#include "weather/world_classes.hpp"
#include "world/game_map.hpp"
#include "world/map_classes.hpp"
#include "world/pedestrians.hpp"

namespace {

// Builds a real street map once per benchmark and times step, clear, draw and present for each
// frame. DayStreet prepares the scene in its constructor, with or without walkers, and jalankan
// runs the same loop on either, so the two benchmarks differ only in the flag they pass. The log
// sink is global: it is silenced for the life of a DayStreet and reset by its destructor.
constexpr double FRAME = 1.0 / 60.0;

struct DayStreet {
  std::unique_ptr<eng::SdlRenderer> screen = eng::SdlRenderer::create_software(1280, 720);
  eng::SceneTree tree;
  eng::Viewport viewport{tree, screen.get()};
  padaro::Pedestrians* lewat = nullptr;

  explicit DayStreet(bool orang) {
    eng::log::set_sink([](eng::log::Level, std::string_view) {});
    padaro::register_world_classes();
    padaro::register_map_classes();
    padaro::GameCalendar::pastikan(tree)->pasang_tanggal({.phase = padaro::Phase::PAGI});
    eng::MapBuildResult built = eng::MapBuilder::build("scenes/maps/jalan_serba_ada");
    // A constructor cannot return a failure, so it leaves lewat null here and below, and jalankan
    // checks for that before it draws.
    if (!built.root) return;
    eng::Node2D* map = tree.root()->add_child(std::unique_ptr<eng::Node2D>(std::move(built.root)));
    tree.step(FRAME);
    lewat = dynamic_cast<padaro::Pedestrians*>(map->find_child("OrangLewat"));
    if (!lewat) return;
    lewat->rng().seed(3);
    lewat->maks_siang = orang ? 3 : 0;
    // A call may add nobody, so it is tried up to 40 times until three are out. If fewer appear
    // the run still goes on, and the walkers counter shows it.
    for (int i = 0; orang && i < 40 && lewat->jumlah() < 3; ++i) lewat->munculkan();
    for (int i = 0; i < 60; ++i) tree.step(FRAME);  // faded in
  }
  ~DayStreet() { eng::log::set_sink(nullptr); }
};

void jalankan(benchmark::State& state, bool orang) {
  DayStreet s(orang);
  if (!s.screen || !s.lewat) {
    state.SkipWithError("no software renderer or no passers-by layer");
    return;
  }
  eng::SdlCanvas canvas(*s.screen);
  for (auto _ : state) {
    s.tree.step(FRAME);
    canvas.clear(eng::Color(0.0f, 0.0f, 0.0f));
    s.viewport.draw(canvas);
    s.screen->present();
  }
  state.counters["walkers"] = static_cast<double>(s.lewat->jumlah());
}
void BM_DayStreetFrame(benchmark::State& state) { jalankan(state, false); }
BENCHMARK(BM_DayStreetFrame)->Unit(benchmark::kMillisecond);
void BM_DayStreetPassersByFrame(benchmark::State& state) { jalankan(state, true); }
BENCHMARK(BM_DayStreetPassersByFrame)->Unit(benchmark::kMillisecond);

}  // namespace
