// Costs of the engine core: a frame of a large tree, signal emits and task resumption.
#include <benchmark/benchmark.h>

#include "engine/scene_tree.hpp"
#include "engine/signal.hpp"
#include "engine/task.hpp"

using namespace eng;

namespace {
class Counter : public Node {
 public:
  int64_t ticks = 0;

 protected:
  void _process(double) override { ++ticks; }
};

Task<> wait_once(Signal<>* sig, int64_t* resumed) {
  co_await sig->wait();
  ++*resumed;
}
}  // namespace

// One frame of a tree of 10,000 processing nodes (100 groups of 100), reported per node.
static void BM_TreeFrame10k(benchmark::State& state) {
  SceneTree tree;
  for (int g = 0; g < 100; ++g) {
    Node* group = tree.root()->make_child<Counter>();
    for (int i = 0; i < 99; ++i) group->make_child<Counter>();
  }
  tree.step(1.0 / 60);
  for (auto _ : state) tree.step(1.0 / 60);
  state.counters["ns_per_node"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * 10000, benchmark::Counter::kIsRate |
                                                           benchmark::Counter::kInvert);
}
BENCHMARK(BM_TreeFrame10k)->Unit(benchmark::kMicrosecond);

static void BM_SignalEmitTo10(benchmark::State& state) {
  Signal<int> sig;
  int64_t sum = 0;
  for (int i = 0; i < 10; ++i) sig.connect([&sum](int v) { sum += v; });
  for (auto _ : state) sig.emit(1);
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_SignalEmitTo10);

// 10,000 tasks waiting on one signal, resumed by one emit; reported per task.
static void BM_Resume10kTasks(benchmark::State& state) {
  SceneTree tree;
  int64_t resumed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Signal<> sig;
    for (int i = 0; i < 10000; ++i) spawn(*tree.root(), wait_once(&sig, &resumed));
    state.ResumeTiming();
    sig.emit();
  }
  benchmark::DoNotOptimize(resumed);
  state.counters["ns_per_task"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * 10000,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Resume10kTasks)->Unit(benchmark::kMicrosecond);
