// The frame loop's cost per updated component, and weak-handle resolution.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

using namespace engine;

namespace {

class Ticker : public Component {
 public:
  int ticks = 0;

 protected:
  void Update() override { ++ticks; }
};

// One frame with N components updating; `dead` objects were created and destroyed before, and must not
// cost anything per frame.
void BM_FrameUpdates(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const int dead = static_cast<int>(state.range(1));
  Engine engine;
  for (int i = 0; i < dead; ++i) Object::DestroyImmediate(SceneObject::Create("dead"));
  for (int i = 0; i < count; ++i) SceneObject::Create("t")->AddComponent<Ticker>();
  engine.Step();
  for (auto _ : state) engine.Step();
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["s_per_component"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameUpdates)->Args({1000, 0})->Args({10000, 0})->Args({1000, 100000})->Unit(benchmark::kMicrosecond);

void BM_RefResolve(benchmark::State& state) {
  Engine engine;
  std::vector<Ref<Ticker>> refs;
  for (int i = 0; i < 1000; ++i) refs.emplace_back(SceneObject::Create("t")->AddComponent<Ticker>());
  for (auto _ : state) {
    int alive = 0;
    for (const Ref<Ticker>& r : refs) alive += r ? 1 : 0;
    benchmark::DoNotOptimize(alive);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RefResolve);

}  // namespace
