#include <benchmark/benchmark.h>

#include <cstring>

#include "start_up.hpp"

int main(int argc, char** argv) {
  // The plain SDL program the game's start-up is measured against (boot_bench.cpp).
  if (argc > 1 && std::strcmp(argv[1], bench_start_up::PLAIN_FLAG) == 0) return bench_start_up::plain_first_frame();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
