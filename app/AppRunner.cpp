#include "app/AppRunner.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/NavMeshBaker.h"
#include "app/RunSummary.h"
#include "app/SampleScene.h"
#include "app/bot/AutoplayBot.h"
#include "VelkorTools/LevelManager/LevelManager.h"
#include "_Game/Scripts/Boot/GameBoot.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/DebugLines.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/data/FileSystem.h"
#include "engine/services/SdkServices.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowSystem.h"
#include "engine/ui/UiSystem.h"

namespace qel_app {
namespace {

constexpr int c_defaultWidth = 1080;
constexpr int c_defaultHeight = 1920;
constexpr int64_t c_defaultHeadlessFrames = 600;
constexpr int64_t c_framesPerLevelLimit = 60 * 60 * 10;
// Only the services' latest calls stay in memory: without --journal nobody reads the others, with it
// they are in the file already.
constexpr size_t c_journalRetention = 256;

// The level manager stopped trying: every level it tried in a row was broken (the log names them).
bool LevelsGaveUp() {
  const VelkorTools::LevelManager::LevelManager* levels = VelkorTools::LevelManager::LevelManager::Instance();
  return levels && levels->HasGivenUp();
}

}  // namespace

bool AppRunner::HasDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy")) return false;
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

void AppRunner::ConnectServices(engine::Engine& engine) const {
  engine::SdkServices& services = engine.GetService<engine::SdkServices>();
  if (m_commandLine.journal) services.WriteJournalTo(engine::FileSystem::DataFolder());
  services.Journal().SetRetention(c_journalRetention);
  if (!m_commandLine.remoteConfig.empty()) services.LoadRemoteConfigFile(m_commandLine.remoteConfig);
}

int AppRunner::Run() {
  const CommandLine& cl = m_commandLine;
  if (!cl.dataDir.empty()) engine::FileSystem::SetDataFolder(cl.dataDir);
  if (cl.bakeNavMeshes) return NavMeshBaker::Run();
  bool headless = cl.headless;
  if (!headless && !HasDisplay()) {
    std::fprintf(stderr, "qel: no display found; running headless\n");
    headless = true;
  }
  const int width = cl.width > 0 ? cl.width : c_defaultWidth;
  const int height = cl.height > 0 ? cl.height : c_defaultHeight;
  const bool wantsScreenshot = !cl.screenshot.empty();

  engine::EngineSettings settings;
  settings.virtualClock = headless;
  settings.randomSeed = cl.seed;
  settings.screenWidth = width;
  settings.screenHeight = height;
  engine::Engine engine(settings);
  // Temporaries left by a run that was killed mid-write: the files they were for are whole.
  engine::FileSystem::RemoveStaleTemporaries(engine::FileSystem::DataFolder());
  ConnectServices(engine);
  engine::DebugLines::SetShownInGameView(cl.gizmos);
  // Headless frames run faster than real time: a sound device would hear them garbled.
  if (headless) engine.GetService<engine::AudioSystem>().SetOutputEnabled(false);
  if (!cl.sample) {
    Qel::Boot::RegisterAllTypes();
    engine.RunStartupHooks(Qel::Boot::StartupHooks());
  }

  // Headless runs draw only when a screenshot is wanted, through SDL's offscreen driver.
  engine::WindowSystem& windows = engine.GetService<engine::WindowSystem>();
  std::string error;
  if (!headless) {
    engine::WindowSettings window;
    window.title = "Qel";
    window.width = width;
    window.height = height;
    if (!windows.Open(window, error)) {
      std::fprintf(stderr, "qel: %s\n", error.c_str());
      return 1;
    }
    windows.UseAsInputSource();
  } else if (wantsScreenshot && !windows.OpenHeadless(width, height, error)) {
    std::fprintf(stderr, "qel: no offscreen GL context for the screenshot: %s\n", error.c_str());
    return 1;
  }
  engine::RenderSystem& renderer = engine.GetService<engine::RenderSystem>();
  engine.GetService<engine::UiSystem>();
  // Nothing is drawn headless without a screenshot, so the immediate-mode frame would be wasted work.
  if (!headless || wantsScreenshot) engine.GetService<engine::ImmediateGui>();

  RunSummary summary;
  if (cl.sample) {
    SampleScene::Build();
  } else {
    summary.Listen();
    if (!Qel::Boot::LoadFirstScene(cl.scene)) return 1;
    if (cl.autoplay) engine.GetService<qel_bot::AutoplayBot>();
  }

  // A headless run stops at its frame or level limit; autoplay gets ten minutes of game time a level.
  int64_t frameLimit = cl.frames;
  if (frameLimit == 0 && headless && !wantsScreenshot) {
    frameLimit = cl.levels > 0 ? static_cast<int64_t>(cl.levels) * c_framesPerLevelLimit : c_defaultHeadlessFrames;
  }
  int exitCode = 0;
  while (!engine.HasQuit()) {
    engine.Step();
    const int64_t frame = engine::Time::FrameCount();
    if (wantsScreenshot && frame == cl.screenshotFrame) {
      if (renderer.SaveScreenshot(cl.screenshot)) {
        std::printf("qel: frame %lld written to %s\n", static_cast<long long>(frame), cl.screenshot.c_str());
      } else {
        exitCode = 1;
      }
      break;
    }
    if (frameLimit > 0 && frame >= frameLimit) break;
    if (cl.levels > 0 && summary.LevelsWon() >= cl.levels) break;
    if (LevelsGaveUp()) {
      std::fprintf(stderr, "qel: no level of the sequence could be loaded; stopping\n");
      exitCode = 1;
      break;
    }
  }
  if (!engine.HasQuit()) engine.NotifyQuit();
  if (headless && !cl.sample) {
    std::printf("%s", summary.Text(cl.seed).c_str());
    if (cl.levels > 0 && summary.LevelsWon() < cl.levels) {
      std::fprintf(stderr, "qel: only %d of %d levels won before the frame limit\n", summary.LevelsWon(), cl.levels);
      exitCode = 1;
    }
    if (RunSummary::SaveFailed()) {
      std::fprintf(stderr, "qel: the last save failed; the save file keeps an older state\n");
      exitCode = 1;
    }
  } else if (headless) {
    std::printf("qel: headless run of %lld frames, %.2f s of game time, %zu objects\n",
                static_cast<long long>(engine::Time::FrameCount()), engine::Time::GameTimeAsDouble(),
                engine.ObjectCount());
  }
  return exitCode;
}

}  // namespace qel_app
