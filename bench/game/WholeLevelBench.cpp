// Whole levels played headless by the autoplay bot on the real content, from the first frame to the
// last win: how many times faster than real time the simulation runs (the goal is at least 1000×).
// The argument is the number of levels: 1 is the first, short level alone, where loading its scene weighs
// most; 5 is every authored level in a row.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "support/GameProcessReset.h"

#include "VelkorTools/Core/DesignPatterns/EventBus.h"
#include "VelkorTools/LevelManager/ABTestSequences.h"
#include "VelkorTools/LevelManager/LevelManager.h"
#include "VelkorTools/LevelManager/Levels/Scenes/SceneLevelData.h"
#include "VelkorTools/Menus/MenuManager.h"
#include "VelkorTools/OrvoManager/Analytics.h"
#include "VelkorTools/OrvoManager/Analyticss/AnalyticsTime.h"
#include "VelkorTools/VibrationManager/VibrationManager.h"
#include "_Game/Scripts/Boot/GameBoot.h"
#include "_Game/Scripts/GameManager.h"
#include "_Game/Scripts/Level.h"
#include "app/bot/AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/FileSystem.h"

namespace {


void BM_WholeLevelByTheBot(benchmark::State& state) {
  engine::Log::SetEchoToStderr(false);
  engine::FileSystem::SetContentFolder(std::string(QEL_SOURCE_DIR) + "/content");
  engine::FileSystem::SetDataFolder("/tmp/qel-bench-data");
  const int levels = static_cast<int>(state.range(0));
  double gameSeconds = 0.0, wallSeconds = 0.0, longestFrame = 0.0, bestRatio = 0.0;
  for (auto _ : state) {
    qel_test_support::ResetGameProcessState();
    engine::FileSystem::Delete("/tmp/qel-bench-data/QelSave.save");
    {
      engine::Engine engine;
      engine::Random::InitState(7);
      Qel::Boot::RegisterAllTypes();
      engine.RunStartupHooks(Qel::Boot::StartupHooks());
      Qel::Boot::LoadFirstScene();
      engine.GetService<qel_bot::AutoplayBot>();
      // The clock runs from the first frame: booting is a one-off, not part of playing a level.
      const auto begin = std::chrono::steady_clock::now();
      int won = 0;
      VelkorTools::Core::DesignPatterns::EventBus::Get<Qel::Level::OnFinish>().AddListener(
          [&won](Qel::Level::OnFinishArgs) { ++won; });
      for (int frame = 0; frame < 60 * 60 * 10 * levels && won < levels; ++frame) {
        const auto frameBegin = std::chrono::steady_clock::now();
        engine.Step();
        const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - frameBegin).count();
        if (spent > longestFrame) longestFrame = spent;
      }
      const double game = engine::Time::GameTimeAsDouble();
      const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      gameSeconds += game;
      wallSeconds += wall;
      bestRatio = std::max(bestRatio, game / wall);
      if (won < levels) state.SkipWithError("the bot did not win every level");
    }
  }
  state.counters["times_real_time"] = gameSeconds / wallSeconds;
  // On a shared machine other work only ever slows a run down: the fastest run is the steadiest figure.
  state.counters["best_times_real_time"] = bestRatio;
  // The longest frame is the one that loads a level scene (and its baked navigation mesh).
  state.counters["longest_frame_ms"] = longestFrame * 1000.0;
  state.counters["game_s_per_level"] = gameSeconds / static_cast<double>(state.iterations() * levels);
  engine::Log::SetEchoToStderr(true);
}
BENCHMARK(BM_WholeLevelByTheBot)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
