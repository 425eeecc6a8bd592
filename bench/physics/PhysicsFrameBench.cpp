// The physics share of one battle frame, through the engine's layer and on bare Bullet doing the same
// work (see EngineBattlePhysics and BareBattlePhysics). The goal is at most 10 % over bare Bullet. Wall
// clock on a shared machine is noisy: physics_frame_count measures the same frames in instructions.
#include <benchmark/benchmark.h>

#include "BareBattlePhysics.h"
#include "EngineBattlePhysics.h"

namespace {

template <class Scene>
void RunBattleFrames(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Scene scene(count);
  for (auto _ : state) scene.Frame();
  benchmark::DoNotOptimize(scene.Found());
  state.counters["found_per_query"] =
      static_cast<double>(scene.Found()) / static_cast<double>(state.iterations() * count);
}

void BM_BattlePhysicsEngine(benchmark::State& state) { RunBattleFrames<bench::EngineBattlePhysics>(state); }
BENCHMARK(BM_BattlePhysicsEngine)->Arg(20)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_BattlePhysicsBareBullet(benchmark::State& state) { RunBattleFrames<bench::BareBattlePhysics>(state); }
BENCHMARK(BM_BattlePhysicsBareBullet)->Arg(20)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
