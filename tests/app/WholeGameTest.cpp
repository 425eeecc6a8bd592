// The whole game played headless by the autoplay bot on the real content: two levels won through
// touches, with the save file, the analytics journal and the level-finished events checked.
#include <gtest/gtest.h>

#include "support/GameProcessReset.h"

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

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
#include "_Game/Scripts/HealthBars.h"
#include "_Game/Scripts/Progression.h"
#include "_Game/Scripts/UICharacterText.h"
#include "_Game/Scripts/UIMergeElementText.h"
#include "_Game/Scripts/Level.h"
#include "app/bot/AutoplayBot.h"
#include "VelkorTools/Lanthe/LantheGUI.h"
#include "VelkorTools/Lanthe/MethodAgent.h"
#include "VelkorTools/Lanthe/Minion.h"
#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FileSystem.h"
#include "engine/data/Preferences.h"
#include "engine/services/SdkServices.h"

namespace {

class WholeGameTest : public ::testing::Test {
 protected:
  void SetUp() override { Boot(true); }
  void Boot(bool withBot) {
    qel_test_support::ResetGameProcessState();
    engine::FileSystem::Delete(engine::FileSystem::DataFolder() + "/QelSave.save");
    engine::Preferences::DeleteAll();  // a first start after installation
    engine::FileSystem::SetContentFolder(std::string(QEL_SOURCE_DIR) + "/content");
    engine::Random::InitState(7);
    Qel::Boot::RegisterAllTypes();
    engine.RunStartupHooks(Qel::Boot::StartupHooks());
    ASSERT_TRUE(Qel::Boot::LoadFirstScene());
    if (withBot) engine.GetService<qel_bot::AutoplayBot>();
    VelkorTools::Core::DesignPatterns::EventBus::Get<Qel::Level::OnFinish>().AddListener([this](Qel::Level::OnFinishArgs args) {
      finishes.push_back(args);
      auto* data = VelkorTools::LevelManager::LevelManager::Instance()->ActiveLevelData();
      wonIds.push_back(data ? data->Id() : "?");
    });
  }
  void TearDown() override { engine::FileSystem::SetContentFolder(""); }

  engine::Engine engine;
  std::vector<Qel::Level::OnFinishArgs> finishes;
  std::vector<std::string> wonIds;
};

TEST_F(WholeGameTest, InPlayTheOverlaysShowBarsOverCharactersAndLevelNumbersOnPieces) {
  engine.RunFrames(420);  // the first level is in play, its board on screen
  ASSERT_NE(HealthBars::INSTANCE.Get(), nullptr);
  ASSERT_NE(UIMergeElementText::INSTANCE.Get(), nullptr);
  ASSERT_NE(UICharacterText::INSTANCE.Get(), nullptr);
  int bars = 0;
  for (const auto& entry : HealthBars::INSTANCE->Entities()) {
    if (!entry->active) continue;
    ++bars;
    const auto* bar = static_cast<const HealthBars::HealthBar*>(entry.get());
    EXPECT_TRUE(bar->progression->GetSceneObject().ActiveInHierarchy());
    EXPECT_GE(bar->progression->Value(), 0.0f);
  }
  int numbers = 0;
  for (const auto& entry : UIMergeElementText::INSTANCE->Entities()) {
    if (!entry->active) continue;
    ++numbers;
    EXPECT_EQ(static_cast<const UITexts::UIText*>(entry.get())->tmp->GetText(), "1");  // L01 starts with level 1
  }
  EXPECT_GE(bars, 3);     // the starting pieces' knights and the first chunk's enemy at least
  EXPECT_GE(numbers, 1);  // the pieces still on the board (the bot is merging and sending them)
  // Characters' labels stay hidden: setting a character up hides them for good.
  for (const auto& entry : UICharacterText::INSTANCE->Entities()) EXPECT_FALSE(entry->active);
}

TEST_F(WholeGameTest, TheBotWinsTwoLevelsThroughTouches) {
  const int64_t frameLimit = 60 * 60 * 12;  // twelve minutes of game time at most
  for (int64_t frame = 0; frame < frameLimit && finishes.size() < 2; ++frame) engine.Step();
  ASSERT_EQ(finishes.size(), 2u) << "the bot did not win two levels in time";
  // Next leads to the level after: let it come up and send its start.
  engine.RunFrames(600);
  EXPECT_EQ(finishes.size(), 2u);  // exactly one level-finished event per level
  // Each level's board leaves nothing behind: one drag target, the third level's, and no scene but the
  // first scene and the level's.
  int dragTargets = 0;
  for (const engine::SceneObject* object : engine.AllObjects()) dragTargets += object->Name() == "DragTarget";
  EXPECT_EQ(dragTargets, 1);
  EXPECT_EQ(engine::SceneManager::SceneCount(), 2);
  EXPECT_EQ(engine::SceneManager::GetSceneAt(0)->Name(), "Main");
  for (const auto& finish : finishes) EXPECT_EQ(finish.Status(), Qel::StandardSaveData::ERunStatus::WON);

  const Qel::StandardSaveData* save = Qel::GameManager::Save();
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->FakeLevelIndex(), 3);
  EXPECT_EQ(save->RoundLevelIndex(), 3);
  std::string file;
  ASSERT_TRUE(engine::FileSystem::ReadText(engine::FileSystem::DataFolder() + "/QelSave.save", file));
  const std::regex saveShape(
      "\\{\"m_coins\":0,\"m_firstTime\":true,\"m_levels\":\\["
      "\\{\"m_name\":\"" + wonIds[0] + "\",\"m_nbRuns\":1,\"m_totalDuration\":[0-9.e+-]+,\"m_averageDuration\":[0-9.e+-]+,"
      "\"m_nbUnplayed\":0,\"m_nbWon\":1,\"m_nbLost\":0,\"m_nbCancel\":0,\"m_nbSkip\":0,"
      "\"m_runs\":\\[\\{\"status\":1,\"duration\":[0-9.e+-]+\\}\\],\"m_currentRunIndex\":0\\},"
      "\\{\"m_name\":\"" + wonIds[1] + "\",\"m_nbRuns\":1,.*\"m_currentRunIndex\":0\\}\\],"
      "\"m_lowerMergeLevels\":1,\"m_fillBoxValue\":0,\"m_realLevelIndex\":1,\"m_fakeLevelIndex\":3,\"m_roundIndex\":3\\}");
  EXPECT_TRUE(std::regex_match(file, saveShape)) << file;

  std::vector<std::string> progression, timing;
  int merges = 0, spawns = 0, deaths = 0;
  const std::regex merge("custom_merge:Round_000[123]\\.\\w+:\\d+\\.\\w+\\.\\d+:-?\\d+");
  const std::regex spawn("custom_spawn_unit:Round_000[123]\\.\\w+:\\w+\\.\\d+\\.\\w+:-?\\d+");
  const std::regex death("custom_death_unit:Round_000[123]\\.\\w+:\\w+\\.\\d+\\.\\w+:-?\\d+");
  for (const auto& e : engine.GetService<engine::SdkServices>().Journal().EntriesOf("analytics")) {
    if (e.call == "ProgressionEvent") {
      progression.push_back(e.args["status"].get<std::string>() + " " + e.args["progression01"].get<std::string>());
      continue;
    }
    if (e.call != "DesignEvent") continue;
    const std::string name = e.args["eventName"].get<std::string>();
    if (name.rfind("custom_merge:", 0) == 0) {
      ++merges;
      EXPECT_TRUE(std::regex_match(name, merge)) << name;
    } else if (name.rfind("custom_spawn_unit:", 0) == 0) {
      ++spawns;
      EXPECT_TRUE(std::regex_match(name, spawn)) << name;
    } else if (name.rfind("custom_death_unit:", 0) == 0) {
      ++deaths;
      EXPECT_TRUE(std::regex_match(name, death)) << name;
    } else {
      timing.push_back(name);
    }
  }
  EXPECT_EQ(progression, (std::vector<std::string>{"Start Level_0001", "Complete Level_0001", "Start Level_0002",
                                                   "Complete Level_0002", "Start Level_0003"}));
  EXPECT_EQ(timing, (std::vector<std::string>{"FirstAppLaunch", "AppLaunch", "AdsEstimation:Banner:Show", "Time:Level_0001", "Level_0001:Duration", "Time:Level_0002",
                                              "Level_0002:Duration"}));
  EXPECT_GT(merges, 0);
  EXPECT_GT(spawns, 0);
  EXPECT_GT(deaths, 0);
}

// A developer's session with the tuning inspector: no bot, one finger on the window's buttons.
class InspectorWholeGameTest : public WholeGameTest {
 protected:
  void SetUp() override { Boot(false); }
  // Taps the middle of a UI rect (screen-space canvas: world units are pixels).
  void TapOn(const engine::RectTransform& rect) {
    engine::Vector3 corners[4];
    rect.GetWorldCorners(corners);
    const engine::Vector2 middle((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    engine.GetService<engine::InputSystem>().UseScriptedSource().Tap(0, middle);
    engine.RunFrames(3);
  }
};

TEST_F(InspectorWholeGameTest, TheCornerButtonOpensTheInspectorWhoseNextLevelCommandLoadsTheNextLevel) {
  engine.RunFrames(300);  // the first level is in play
  auto* gui = engine::FindFirstObjectOfType<VelkorTools::Lanthe::LantheGUI>();
  ASSERT_NE(gui, nullptr);
  EXPECT_FALSE(gui->shown);  // hidden by default
  engine::SceneObject* corner = engine::SceneObject::Find("LantheButton");
  ASSERT_NE(corner, nullptr);
  TapOn(*engine::RectTransform::Of(&corner->GetTransform()));
  ASSERT_TRUE(gui->shown);

  // Panels for the game manager and the video hand (the game's content has no life bar yet).
  std::vector<std::string> names;
  VelkorTools::Lanthe::MethodAgent* next = nullptr;
  for (const auto& panel : gui->minions) {
    names.push_back(panel->typeName);
    for (const auto& agent : panel->agents) {
      if (agent && agent->field == "Next_Level") next = dynamic_cast<VelkorTools::Lanthe::MethodAgent*>(agent.Get());
    }
  }
  EXPECT_NE(std::find(names.begin(), names.end(), "Qel.GameManager"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "UAHand"), names.end());
  ASSERT_NE(next, nullptr);

  engine.RunFrames(2);  // the panels' layout is rebuilt a frame after they are made
  TapOn(*engine::RectTransform::Of(&next->executeButton->GetTransform()));
  engine.RunFrames(240);
  auto* data = VelkorTools::LevelManager::LevelManager::Instance()->ActiveLevelData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->Id(), "L02");
  EXPECT_EQ(Qel::GameManager::Save()->FakeLevelIndex(), 2);

  TapOn(*engine::RectTransform::Of(&corner->GetTransform()));
  EXPECT_FALSE(gui->shown);
}

}  // namespace
