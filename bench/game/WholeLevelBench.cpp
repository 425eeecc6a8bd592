// Whole levels played headless by the autoplay bot on the real content, from the first frame to the
// last win: how many times faster than real time the simulation runs (the goal is at least 1000×).
// The argument is the number of levels: 1 is the first, short level alone, where loading its scene weighs
// most; 5 is every authored level in a row. Beside the in-process figure, the same runs as whole `qel`
// processes (start-up, boot and first scene included), which is what a soak run or a seed sweep pays.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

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

struct ProcessRun {
  double gameSeconds = 0.0;  // from the run's summary; 0 when it could not be read
  double wallSeconds = 0.0;
};

// Runs `qel --headless --autoplay` for levels levels with the benchmark's seed as a child process and reads
// the game time back from its summary line ("... frames (303.33 s of game time)").
ProcessRun RunWholeProcess(int levels) {
  const std::string dataDir = "/tmp/qel-bench-process-data";
  std::system(("rm -rf " + dataDir).c_str());
  const std::string command = std::string(QEL_APP) + " --headless --autoplay --seed 7 --levels " +
                              std::to_string(levels) + " --data-dir " + dataDir + " 2>/dev/null";
  ProcessRun run;
  const auto begin = std::chrono::steady_clock::now();
  FILE* out = popen(command.c_str(), "r");
  if (out == nullptr) return run;
  std::string text;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, n);
  const int status = pclose(out);
  run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  const size_t marker = text.find(" s of game time)");
  const size_t open = marker == std::string::npos ? std::string::npos : text.rfind('(', marker);
  if (status == 0 && open != std::string::npos) run.gameSeconds = std::strtod(text.c_str() + open + 1, nullptr);
  return run;
}

// The whole-process counters for the same runs: mean and fastest, over as many runs as the in-process part.
void CountWholeProcesses(benchmark::State& state, int levels, int runs) {
  double gameSeconds = 0.0, wallSeconds = 0.0, bestRatio = 0.0;
  for (int i = 0; i < runs; ++i) {
    const ProcessRun run = RunWholeProcess(levels);
    if (run.gameSeconds <= 0.0) {
      state.SkipWithError("the qel process did not print its summary");
      return;
    }
    gameSeconds += run.gameSeconds;
    wallSeconds += run.wallSeconds;
    bestRatio = std::max(bestRatio, run.gameSeconds / run.wallSeconds);
  }
  state.counters["process_times_real_time"] = gameSeconds / wallSeconds;
  state.counters["best_process_times_real_time"] = bestRatio;
  state.counters["process_ms"] = wallSeconds * 1000.0 / runs;
}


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
  // Outside the measured loop, so the benchmark's own time stays the in-process one.
  CountWholeProcesses(state, levels, static_cast<int>(state.iterations()));
}
BENCHMARK(BM_WholeLevelByTheBot)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
