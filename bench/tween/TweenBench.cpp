// The cost of a frame with 1,000 live tweens: transform moves (each writes a transform every frame) and
// plain float tweens through a getter and setter (the library's own overhead). The tweens loop for ever so
// every frame measured has all of them live.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

void BM_FrameWithTransformTweens(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Engine engine;
  for (int i = 0; i < count; ++i) {
    Transform& t = SceneObject::Create("moving")->GetTransform();
    Tweens::Move(t, Vector3(static_cast<float>(i), 1.0f, 2.0f), 1.0f + 0.001f * i)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
  }
  engine.Step();
  for (auto _ : state) engine.Step();
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["tweens"] = count;
}
BENCHMARK(BM_FrameWithTransformTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithFloatTweens(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Engine engine;
  std::vector<float> values(static_cast<size_t>(count), 0.0f);
  for (float& value : values) {
    Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.75f)
        .SetEase(Ease::OutQuad)
        .SetLoops(-1, LoopType::Restart);
  }
  engine.Step();
  for (auto _ : state) engine.Step();
  benchmark::DoNotOptimize(values.data());
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["tweens"] = count;
}
BENCHMARK(BM_FrameWithFloatTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One sequence per object (two moves and a callback), as menus and tutorials build them.
void BM_FrameWithSequences(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Engine engine;
  int calls = 0;
  for (int i = 0; i < count; ++i) {
    Transform& t = SceneObject::Create("sequenced")->GetTransform();
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::LocalMoveY(t, 2.0f, 0.5f)).Append(Tweens::LocalMoveY(t, 0.0f, 0.5f)).AppendCallback([&calls] {
      ++calls;
    });
    s.SetLoops(-1);
  }
  engine.Step();
  for (auto _ : state) engine.Step();
  benchmark::DoNotOptimize(calls);
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["sequences"] = count;
}
BENCHMARK(BM_FrameWithSequences)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
