// Path finding on a village-sized grid and reading a map file of the same size.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "engine/tiled_map.hpp"
#include "engine/walkable_grid.hpp"
#include "village_map.hpp"

using namespace eng;

namespace {

// The village follows from this size: 200 columns put fences at x = 20, 60, 100, 140 and 180, and
// 120 rows put their gaps at y = 0–4 and 60–64.
constexpr int W = 200, H = 120;
constexpr float CELL = 16.0f;

// A village: houses (7×5 blocks on a 12×10 lattice), five long fences with two gaps each and,
// for the rough variant, 12% of the cells blocked at random as well.
bool is_open(int x, int y, bool rough, std::mt19937& rng) {
  // Drawn ahead of the returns, so a cell's noise depends on its place in the scan and not on the
  // houses before it.
  bool noise = std::uniform_int_distribution<int>(0, 99)(rng) < 12;
  if (x % 40 == 20 && y % 60 > 4) return false;
  // Cell (15, 14) gives 3 and 4, inside a house; (14, 14) gives 2 and 4, the street beside it.
  if (x % 12 >= 3 && x % 12 < 10 && y % 10 >= 3 && y % 10 < 8) return false;
  return !(rough && noise);
}

WalkableGrid make_village(bool rough) {
  std::mt19937 rng(42);
  WalkableGrid g(W, H, {CELL, CELL});
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) g.set_cell(x, y, is_open(x, y, rough, rng));
  return g;
}

// Draws pairs of cells until n of them are open and joined by a path, so the timed searches all
// have a route to find. The fixed seed repeats the same trips for the same grid; a grid without
// any route would keep it looping.
std::vector<std::pair<Vector2, Vector2>> random_trips(const WalkableGrid& g, size_t n) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> rx(0, W - 1), ry(0, H - 1);
  std::vector<std::pair<Vector2, Vector2>> trips;
  while (trips.size() < n) {
    WalkableGrid::Cell a{rx(rng), ry(rng)}, b{rx(rng), ry(rng)};
    if (!g.is_walkable_cell(a) || !g.is_walkable_cell(b)) continue;
    if (g.get_path(g.cell_to_local(a), g.cell_to_local(b)).empty()) continue;
    trips.push_back({g.cell_to_local(a), g.cell_to_local(b)});
  }
  return trips;
}

void BM_PathRandomTrips(benchmark::State& state) {
  WalkableGrid g = make_village(state.range(0) != 0);
  auto trips = random_trips(g, 64);
  size_t i = 0;
  for (auto _ : state) {
    const auto& [from, to] = trips[i++ % trips.size()];
    benchmark::DoNotOptimize(g.get_path(from, to));
  }
}
BENCHMARK(BM_PathRandomTrips)->ArgName("rough")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Edge to edge, through every fence: the passers-by case.
void BM_PathAcrossTheMap(benchmark::State& state) {
  WalkableGrid g = make_village(state.range(0) != 0);
  // Row 61 lies in the fences' second gap and between house rows, so the plain village is open
  // along it from edge to edge. Noise may block an end cell in the rough one, hence the nearest
  // open cell.
  Vector2 from = *g.nearest_walkable(g.cell_to_local({0, H / 2 + 1}));
  Vector2 to = *g.nearest_walkable(g.cell_to_local({W - 1, H / 2 + 1}));
  for (auto _ : state) benchmark::DoNotOptimize(g.get_path(from, to));
}
BENCHMARK(BM_PathAcrossTheMap)->ArgName("rough")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_NearestWalkable(benchmark::State& state) {
  WalkableGrid g = make_village(false);
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> px(0, W * CELL), py(0, H * CELL);
  // The two random draws are timed along with the lookup.
  for (auto _ : state) benchmark::DoNotOptimize(g.nearest_walkable({px(rng), py(rng)}));
}
BENCHMARK(BM_NearestWalkable)->Unit(benchmark::kMicrosecond);

std::string village_map_text() {
  std::mt19937 rng(42);
  return padaro_bench::village_map_text(W, H, [&rng](int x, int y) { return is_open(x, y, false, rng); });
}

void BM_ReadMapFile(benchmark::State& state) {
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / ("padaro_map_bench_" + std::to_string(::getpid()));
  fs::create_directories(root / "scenes/maps");
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // first read.
  std::ofstream(root / "scenes/maps/desa.tmj") << village_map_text();
  std::string previous = Engine::data_root();
  Engine::set_data_root(root.string());
  // Drops whatever was cached under the previous root; the second call below keeps this map from
  // outliving its folder.
  Resources::clear_cache();
  for (auto _ : state) {
    TiledMapData m = TiledMap::read_map("scenes/maps/desa");
    if (!m.walkable || !m.warnings.empty()) state.SkipWithError("the map did not read cleanly");
    benchmark::DoNotOptimize(m);
  }
  Engine::set_data_root(previous);
  Resources::clear_cache();
  fs::remove_all(root);
}
BENCHMARK(BM_ReadMapFile)->Unit(benchmark::kMillisecond);

}  // namespace
