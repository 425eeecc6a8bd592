// Long play: the game headless with the autoplay bot for many levels, as `qel --headless --autoplay`
// runs it. When each level has come up it samples the resident memory and the live counts (scene
// objects, components, routines, tweens, invoke timers, listeners of the event bus, the touch manager
// and the log). It fails when a level starts with other counts than its previous play (from its third
// play on: the first may show tutorials), or, for 100 levels or more, when the memory at the last level
// is more than 10 % above level 10.
//   bench_soak [--levels N] [--objects-may-grow]   (default 100 levels; the option tolerates a rising
//   scene-object count, for as long as the board leaves a drag-target object behind every level)
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/GameProcessReset.h"

#include "VelkorTools/Core/DesignPatterns/EventBus.h"
#include "VelkorTools/Lanthe/LantheGUI.h"
#include "VelkorTools/LevelManager/LevelManager.h"
#include "VelkorTools/TouchInput/TouchInputHandler.h"
#include "VelkorTools/TouchInput/TouchManager.h"
#include "_Game/Scripts/Boot/GameBoot.h"
#include "_Game/Scripts/Level.h"
#include "app/bot/AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/InvokeTimers.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/data/FileSystem.h"
#include "engine/services/SdkServices.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr size_t c_journalRetention = 256;  // what the app keeps without --journal
constexpr int64_t c_framesPerLevelLimit = 60 * 60 * 10;

struct Sample {
  int number = 0;  // the level's place in the run, from 1
  std::string level;
  double residentMb = 0.0;
  size_t objects = 0, components = 0, routines = 0, timers = 0;
  int tweens = 0, busListeners = 0, touchListeners = 0, logListeners = 0;

  bool SameCountsAs(const Sample& other, bool objectsMayGrow) const {
    return (objects == other.objects || (objectsMayGrow && objects > other.objects)) &&
           components == other.components && routines == other.routines &&
           timers == other.timers && tweens == other.tweens && busListeners == other.busListeners &&
           touchListeners == other.touchListeners && logListeners == other.logListeners;
  }
};

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

Sample Take(engine::Engine& engine) {
  Sample s;
  const auto* levels = VelkorTools::LevelManager::LevelManager::Instance();
  const auto* data = levels ? levels->ActiveLevelData() : nullptr;
  s.level = data ? data->Id() : "?";
  s.residentMb = ResidentMegabytes();
  // The level manager keeps a copy of every level asset it was asked for until the program ends, by design:
  // those copies are the one thing allowed to grow.
  const size_t levelCopies = levels ? levels->GetAllLoadedLevelData().size() : 0;
  s.objects = engine::ObjectTable::LiveCount() - levelCopies;
  s.components = engine.LiveComponentCount();
  s.routines = engine.Routines().RunningCount();
  s.timers = engine.GetService<engine::InvokeTimers>().ActiveCount();
  s.tweens = engine::Tweens::ActiveCount();
  s.busListeners = VelkorTools::Core::DesignPatterns::EventBus::ListenerCount();
  const auto* touch = VelkorTools::TouchInput::TouchInputHandler::FindTouchManager();
  s.touchListeners = touch ? touch->ListenerCount() : 0;
  s.logListeners = engine::Log::MessageReceived().ListenerCount();
  return s;
}

void Print(int levelNumber, const Sample& s) {
  std::printf("%6d %-4s %9.1f %8zu %10zu %8zu %6d %6zu %4d %5d %4d\n", levelNumber, s.level.c_str(), s.residentMb,
              s.objects, s.components, s.routines, s.tweens, s.timers, s.busListeners, s.touchListeners,
              s.logListeners);
}

}  // namespace

int main(int argc, char** argv) {
  int levels = 100;
  bool objectsMayGrow = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--levels") == 0 && i + 1 < argc) levels = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--objects-may-grow") == 0) objectsMayGrow = true;
  }
  engine::Log::SetEchoToStderr(false);
  const std::string data = "/tmp/qel-soak-" + std::to_string(::getpid());
  engine::FileSystem::SetContentFolder(std::string(QEL_SOURCE_DIR) + "/content");
  engine::FileSystem::SetDataFolder(data);
  qel_test_support::ResetGameProcessState();

  std::vector<Sample> samples;
  int failures = 0;
  {
    engine::Engine engine;
    engine::Random::InitState(7);
    engine.GetService<engine::SdkServices>().Journal().SetRetention(c_journalRetention);
    Qel::Boot::RegisterAllTypes();
    engine.RunStartupHooks(Qel::Boot::StartupHooks());
    if (!Qel::Boot::LoadFirstScene()) return 2;
    // The tuning inspector keeps one line object per log message for as long as it runs, by design; the
    // soak measures the game, so its inspectors stop listening.
    for (VelkorTools::Lanthe::LantheGUI* inspector : engine::FindObjectsOfType<VelkorTools::Lanthe::LantheGUI>(true)) {
      inspector->SetEnabled(false);
    }
    engine.GetService<qel_bot::AutoplayBot>();
    int won = 0;
    VelkorTools::Core::DesignPatterns::EventBus::Get<Qel::Level::OnFinish>().AddListener(
        [&won](Qel::Level::OnFinishArgs) { ++won; });
    std::printf("%6s %-4s %9s %8s %10s %8s %6s %6s %4s %5s %4s\n", "level", "id", "rss MB", "objects", "components",
                "routines", "tweens", "timers", "bus", "touch", "log");
    std::map<std::string, std::vector<Sample>> plays;  // by level id, in order
    const VelkorTools::LevelManager::Levels::LevelData* shown = nullptr;
    for (int64_t frame = 0; won < levels; ++frame) {
      if (frame > c_framesPerLevelLimit * (won + 1)) {
        std::fprintf(stderr, "bench_soak: level %d was not won\n", won + 1);
        return 1;
      }
      engine.Step();
      // Sampled in the frame a level has come up (the previous one gone, nothing played yet), so every
      // play of a level is measured at the same moment of its road.
      const auto* manager = VelkorTools::LevelManager::LevelManager::Instance();
      const auto* active = manager ? manager->ActiveLevelData() : nullptr;
      if (!active || active == shown) continue;
      shown = active;
      Sample sample = Take(engine);
      sample.number = static_cast<int>(samples.size()) + 1;
      samples.push_back(sample);
      const int level = sample.number;
      if (level == 1 || level % 10 == 0 || level == levels) Print(level, sample);
      // The first play of a level may differ (its tutorials): from the third play on, each matches the one before.
      const auto earlier = plays.find(sample.level);
      if (earlier != plays.end() && earlier->second.size() >= 2 &&
          !sample.SameCountsAs(earlier->second.back(), objectsMayGrow)) {
        std::printf("bench_soak: level %d (%s) starts with other counts than its previous play (then, now):\n", level,
                    sample.level.c_str());
        Print(earlier->second.back().number, earlier->second.back());
        Print(level, sample);
        ++failures;
      }
      plays[sample.level].push_back(sample);
    }
  }
  if (levels >= 100) {
    const double at10 = samples[9].residentMb, atEnd = samples.back().residentMb;
    std::printf("bench_soak: resident %.1f MB at level 10, %.1f MB at level %d (%+.1f %%)\n", at10, atEnd, levels,
                (atEnd / at10 - 1.0) * 100.0);
    if (atEnd > at10 * 1.10) ++failures;
  }
  engine::FileSystem::Delete(data + "/QelSave.save");
  engine::FileSystem::Delete(data + "/prefs.json");
  ::rmdir(data.c_str());
  return failures == 0 ? 0 : 1;
}
