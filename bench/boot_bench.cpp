// Start-up: the game run headless to its first title frame and out (padaro --headless
// --frames 1) against a plain SDL program that opens the same software screen, draws one frame
// and quits, run in turn; the counters are medians of whole process lifetimes. BM_PeakMemory
// reports the peak resident size of a 600-frame game run on the first map. A child's peak
// counts the memory of the process it was spawned from, so this file's benchmarks run first,
// while the bench is still small (files run in name order).
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "start_up.hpp"

extern char** environ;

namespace bench_start_up {

int plain_first_frame() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
  SDL_Quit();
  return 0;
}

}  // namespace bench_start_up

namespace {

struct Run {
  double ms = 0;
  long peak_kb = 0;
  bool ok = false;
};

// Runs a program to its end with stdout and stderr silenced.
Run run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  Run out;
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) == pid) {
      out.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
      out.peak_kb = usage.ru_maxrss;
    }
  }
  out.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  posix_spawn_file_actions_destroy(&files);
  return out;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

std::string self_path() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  return n > 0 ? std::string(buf, size_t(n)) : std::string();
}

void scratch_saves() {
  static bool made = false;
  if (made) return;
  made = true;
  char dir[] = "/tmp/padaro_bench_start_XXXXXX";
  if (mkdtemp(dir)) setenv("PADARO_DATA_DIR", dir, 1);
}

void BM_StartUp(benchmark::State& state) {
  scratch_saves();
  std::vector<double> game, plain;
  bool ok = true;
  for (auto _ : state) {
    Run g = run({PADARO_EXE, "--headless", "--frames", "1"});
    Run p = run({self_path(), bench_start_up::PLAIN_FLAG});
    ok = ok && g.ok && p.ok;
    game.push_back(g.ms);
    plain.push_back(p.ms);
  }
  if (!ok) state.SkipWithError("a run failed");
  const double gm = median(game), pm = median(plain);
  state.counters["game_ms"] = gm;
  state.counters["plain_ms"] = pm;
  state.counters["ratio"] = pm > 0 ? gm / pm : 0;
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->Iterations(11);

void BM_PeakMemory(benchmark::State& state) {
  scratch_saves();
  long peak = 0;
  for (auto _ : state) {
    Run g = run({PADARO_EXE, "--headless", "--scene", "scenes/main", "--frames", "600"});
    if (!g.ok) state.SkipWithError("the run failed");
    peak = std::max(peak, g.peak_kb);
  }
  state.counters["peak_mib"] = double(peak) / 1024.0;
}
BENCHMARK(BM_PeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
