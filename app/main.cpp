// qel: boots the engine and runs the game, in a window or headless.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const std::optional<qel_app::CommandLine> cl = qel_app::ParseCommandLine(args, error);
  if (!cl) {
    std::fprintf(stderr, "qel: %s\n%s", error.c_str(), qel_app::UsageText());
    return 2;
  }
  if (cl->help) {
    std::printf("%s", qel_app::UsageText());
    return 0;
  }

  engine::EngineSettings settings;
  settings.virtualClock = true;
  settings.randomSeed = cl->seed;
  engine::Engine engine(settings);
  engine.RunStartupHooks({});
  const int64_t frames = cl->frames > 0 ? cl->frames : 600;
  engine.RunUntilQuit(frames);
  std::printf("qel: headless run of %lld frames, %.2f s of game time, %zu objects\n",
              static_cast<long long>(engine::Time::FrameCount()), engine::Time::GameTimeAsDouble(),
              engine.ObjectCount());
  return 0;
}
