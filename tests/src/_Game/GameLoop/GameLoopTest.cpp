// The whole game loop, headless on the virtual clock: the real first scene with its managers and menus,
// three fixture levels that win after two seconds, the Next button pressed through touches, and the
// save file and the analytics journal checked at the end.
#include <gtest/gtest.h>

#include "support/GameProcessReset.h"

#include <functional>
#include <string>
#include <vector>

#include "FixtureLevel.h"
#include "VelkorTools/Core/DesignPatterns/EventBus.h"
#include "VelkorTools/LevelManager/ABTestSequences.h"
#include "VelkorTools/LevelManager/LevelManager.h"
#include "VelkorTools/LevelManager/Levels/LevelSequences/LevelSequenceByLoop.h"
#include "VelkorTools/Menus/MenuManager.h"
#include "VelkorTools/OrvoManager/Analytics.h"
#include "VelkorTools/OrvoManager/Analyticss/AnalyticsTime.h"
#include "VelkorTools/VibrationManager/VibrationManager.h"
#include "Zub/UITransition.h"
#include "_Game/Scripts/Boot/GameBoot.h"
#include "_Game/Scripts/GameManager.h"
#include "_Game/Scripts/Menus/TransitionMenu.h"
#include "_Game/Scripts/Menus/WinMenu.h"
#include "engine/core/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/BuildList.h"
#include "engine/data/FileSystem.h"
#include "engine/data/Preferences.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/reflect/NumberText.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/services/SdkServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace GameLoopTests {

using VelkorTools::LevelManager::LevelManager;
using VelkorTools::Menus::MenuManager;

// Runs the real first scene through a sequence of quick fixture levels, frame by frame, and
// compares what the player sees, what is saved and what analytics receive with exact expectations.
// SetUp clears the state left by an earlier run, registers the types, loads the first scene and
// swaps in the fixture sequence, and it does all this before any frame is stepped. The tests then
// move the engine with Step or StepUntil and look at the menus, the level manager and the save
// between frames. Durations announced on the event bus are collected in the fixture, so that the
// saved file can be checked against them.
class GameLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qel_test_support::ResetGameProcessState();
    // The flag is static and outlives a test, while the win menu it speaks of does not. If it
    // stayed true, the next test's win menu would never get the listener that hides it.
    FixtureLevel::s_nextHidesWinMenu = false;
    engine::FileSystem::Delete(engine::FileSystem::DataFolder() + "/QelSave.save");  // first launch: no save
    engine::Preferences::DeleteAll();                                                // nor preferences

    Qel::Boot::RegisterAllTypes();
    // The two types defined for these tests are added to the game's own, before any scene or asset
    // that uses them is loaded.
    engine::TypeRegistry::Global().Register<FixtureLevel>();
    engine::TypeRegistry::Global().Register<FixtureLevelData>();
    engine::FileSystem::SetContentFolder(std::string(QEL_SOURCE_DIR) + "/content");
    engine::BuildList builds;
    // The raw string is closed and reopened around QEL_SOURCE_DIR to splice the source path into
    // the JSON. The order of the scenes matters: the main scene gets index 0 and the fixture scene
    // index 1, which the level data below refer to.
    ASSERT_TRUE(engine::BuildList::Parse(R"({"scenes":["Scenes/Main",")" + std::string(QEL_SOURCE_DIR) +
                                             R"(/tests/src/_Game/GameLoop/fixtures/FixtureLevel"]})",
                                         builds));
    engine::SceneLoader::Get().SetBuilds(builds);
    engine.RunStartupHooks(Qel::Boot::StartupHooks());
    ASSERT_TRUE(Qel::Boot::LoadFirstScene());

    auto* sequence = engine::DataAsset::Create<VelkorTools::LevelManager::Levels::LevelSequences::LevelSequenceByLoop>();
    // The three levels share one scene and differ in their id alone, so the tests tell them apart
    // by the id of the active level data.
    for (const char* id : {"F1", "F2", "F3"}) {
      auto* level = engine::DataAsset::Create<FixtureLevelData>();
      level->SetId(id);
      level->GetSceneReference().sceneBuildIndex = 1;
      sequence->m_levelsData.emplace_back(level);
    }
    ASSERT_NE(LevelManager::Instance(), nullptr);
    // The sequence has to be in place before the first Step, because that step already requests
    // the first level.
    LevelManager::Instance()->SetLevelSequence(sequence);
    input = &engine.GetService<engine::InputSystem>().UseScriptedSource();
    // Keeps each duration exactly as the event announced it. The first test later writes these
    // floats into the save text it expects.
    VelkorTools::Core::DesignPatterns::EventBus::Get<Qel::Level::OnFinish>().AddListener(
        [this](Qel::Level::OnFinishArgs args) { durations.push_back(args.Duration()); });
  }
  // The content folder is set through a static call and not on the engine member, so it would
  // otherwise stay set after this fixture is gone.
  void TearDown() override { engine::FileSystem::SetContentFolder(""); }

  VelkorTools::Menus::MenuList& Menus() { return MenuManager::Instance()->MenuList(); }
  Zub::UITransition& Iris() { return *Menus().TransitionMenu()->UITransition(); }
  // The x scale alone stands for the hole's size: 0 is a closed iris and MaxScale() a fully open
  // one.
  float HoleScale() { return Iris().Hole()->LocalScale().x; }
  // Asks for the state in the hierarchy, so the button also counts as hidden while one of its
  // parents is inactive.
  bool NextShown() { return Menus().WinMenu()->NextButton()->GetSceneObject().ActiveInHierarchy(); }
  // The in-game screen's level label.
  std::string LevelLabel() {
    // The first label with the right object name wins. Without one, the result is an empty text,
    // which makes a comparison fail with a readable message.
    for (engine::Text* label : Menus().InGameMenu()->GetComponentsInChildren<engine::Text>(true)) {
      if (label->GetSceneObject().Name() == "LevelText") return label->GetText();
    }
    return "";
  }

  // Steps until the condition holds; false when it did not within the frames.
  bool StepUntil(const std::function<bool()>& condition, int maxFrames = 1200) {
    // The condition is checked before each step, so one that already holds costs no frame. The
    // check after the loop sees the effect of the last step: with maxFrames 30 there are up to 30
    // steps and 31 checks.
    for (int i = 0; i < maxFrames; ++i) {
      if (condition()) return true;
      engine.Step();
    }
    return condition();
  }

  void PressNext() {
    engine::Vector3 corners[4];
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (100, 50) and (300,
    // 110) give (200, 80). The tap is only scripted here, and the caller has to step the engine
    // for it to be handled.
    static_cast<engine::RectTransform&>(Menus().WinMenu()->NextButton()->GetTransform()).GetWorldCorners(corners);
    const engine::Vector2 centre((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    input->Tap(0, centre);
  }

  // A float as the JSON writer writes it: the shortest text, with ".0" on whole numbers.
  std::string Text(float value) {
    // A text with a point or an exponent is already a float in JSON and stays as it is. A whole
    // number gets the suffix: 2 becomes "2.0", while 2.5 stays "2.5".
    std::string text = engine::ShortestText(value);
    if (text.find_first_of(".eE") == std::string::npos) text += ".0";
    return text;
  }

  // GoogleTest builds a new fixture object for each test, so each test has its own engine. As a
  // member it exists before SetUp runs and is destroyed after TearDown.
  engine::Engine engine;
  // Points into the engine's input service and is not owned. It is null until SetUp has switched
  // the service to the scripted source.
  engine::ScriptedInputSource* input = nullptr;
  std::vector<float> durations;
};

TEST_F(GameLoopTest, ThreeLevelsThroughTheNextButton) {
  engine.Step();  // the game manager starts: save defaults, the first level requested behind the iris
  EXPECT_TRUE(Menus().TransitionMenu()->IsShownOrAlmost());
  EXPECT_EQ(LevelLabel(), "LEVEL 1");  // the first launch shows the first level's number
  EXPECT_FALSE(engine::FileSystem::FileExists(engine::FileSystem::DataFolder() + "/QelSave.save"));

  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_TRUE(StepUntil([&] { return HoleScale() == 0.0f; })) << "the iris closes";
    ASSERT_TRUE(StepUntil([&] {
      // The id and the level object are both required, because the data alone would not show that
      // the level itself is there.
      auto* data = LevelManager::Instance()->ActiveLevelData();
      return data && data->Id() == "F" + std::to_string(level) && LevelManager::Instance()->ActiveLevel();
    })) << "the level comes up";
    ASSERT_TRUE(StepUntil([&] { return !Menus().TransitionMenu()->IsDisplayed(); })) << "the iris opens";
    EXPECT_FLOAT_EQ(HoleScale(), Iris().MaxScale());
    // The number counts from 1 and still names the level being played. The win moves it on, not
    // the press on Next.
    EXPECT_EQ(Qel::GameManager::Instance()->FakeLevelIndex(), level);

    ASSERT_TRUE(StepUntil([&] { return Menus().WinMenu()->IsShownOrAlmost(); })) << "the level is won";
    // One announcement per win: a second event for the same level would make the list too long
    // here. It also guards the indexing of durations further down.
    ASSERT_EQ(durations.size(), static_cast<size_t>(level));
    EXPECT_FALSE(NextShown());
    engine.RunFrames(60);  // the text is still typing: Next stays hidden
    EXPECT_FALSE(NextShown());
    ASSERT_TRUE(StepUntil([&] { return NextShown(); }, 240)) << "Next appears after the text and the delay";

    // Pressed only once the button is visible. The transition and the hiding of the win menu are
    // then awaited separately, since the second comes from the listener that FixtureLevel adds.
    PressNext();
    ASSERT_TRUE(StepUntil([&] { return Menus().TransitionMenu()->IsShownOrAlmost(); }, 30)) << "Next loads";
    ASSERT_TRUE(StepUntil([&] { return !Menus().WinMenu()->IsDisplayed(); }, 60)) << "Next hides the win menu";
  }

  // The fourth level (the loop's first again) comes up and sends its progression start.
  ASSERT_TRUE(StepUntil([&] { return !Menus().TransitionMenu()->IsDisplayed(); }));
  EXPECT_EQ(LevelManager::Instance()->ActiveLevelData()->Id(), "F1");

  std::string levels;
  for (int i = 0; i < 3; ++i) {
    // Each level was run once, so its total, its average and the duration of its single run are
    // the same number and share one text.
    const std::string d = Text(durations[static_cast<size_t>(i)]);
    if (i > 0) levels += ",";
    levels += "{\"m_name\":\"F" + std::to_string(i + 1) + "\",\"m_nbRuns\":1,\"m_totalDuration\":" + d +
              ",\"m_averageDuration\":" + d +
              ",\"m_nbUnplayed\":0,\"m_nbWon\":1,\"m_nbLost\":0,\"m_nbCancel\":0,\"m_nbSkip\":0,"
              "\"m_runs\":[{\"status\":1,\"duration\":" + d + "}],\"m_currentRunIndex\":0}";
  }
  std::string file;
  ASSERT_TRUE(engine::FileSystem::ReadText(engine::FileSystem::DataFolder() + "/QelSave.save", file));
  // The file is compared as one text, so the order of the keys and the format of the numbers count
  // too. Three wins starting from 1 leave both the level number and the round at 4.
  EXPECT_EQ(file, "{\"m_coins\":0,\"m_firstTime\":true,\"m_levels\":[" + levels +
                      "],\"m_lowerMergeLevels\":1,\"m_fillBoxValue\":0,\"m_realLevelIndex\":2,"
                      "\"m_fakeLevelIndex\":4,\"m_roundIndex\":4}");

  std::vector<std::string> calls;
  // Keeps the progression and design events in the order they were sent and passes over other
  // analytics calls. A progression event becomes its status and its level, as in "Start
  // Level_0001".
  for (const auto& e : engine.GetService<engine::SdkServices>().Journal().EntriesOf("analytics")) {
    if (e.call == "ProgressionEvent") {
      calls.push_back(e.args["status"].get<std::string>() + " " + e.args["progression01"].get<std::string>());
    } else if (e.call == "DesignEvent") {
      calls.push_back(e.args["eventName"].get<std::string>());
    }
  }
  // A won level sends four events: start, complete, time and duration. The banner estimate appears
  // once, between the first two levels, and the fourth level has a start without a completion
  // because the test ends there.
  const std::vector<std::string> expected{
      "FirstAppLaunch", "AppLaunch",
      "Start Level_0001", "Complete Level_0001", "Time:Level_0001", "Level_0001:Duration",
      "AdsEstimation:Banner:Show",  // five seconds in
      "Start Level_0002", "Complete Level_0002", "Time:Level_0002", "Level_0002:Duration",
      "Start Level_0003", "Complete Level_0003", "Time:Level_0003", "Level_0003:Duration",
      "Start Level_0004"};
  EXPECT_EQ(calls, expected);
}

TEST_F(GameLoopTest, DebugSkipsBeforeAnyRunChangeNothingAndNextLevelSkips) {
  engine::LogCapture capture;
  engine.Step();
  Qel::GameManager* game = Qel::GameManager::Instance();
  ASSERT_NE(game, nullptr);
  // No run record yet (the first level is still loading).
  engine::TypeRegistry::Global().Find<Qel::GameManager>()->FindMethod("Next_Level")->InvokeOn(*game, {});
  EXPECT_TRUE(capture.Contains(engine::LogType::Warning, "no run to skip"));
  EXPECT_EQ(game->FakeLevelIndex(), 1);
  // Waits for the open iris and a live level, so that a run exists for the second call to skip.
  ASSERT_TRUE(StepUntil([&] { return !Menus().TransitionMenu()->IsDisplayed() && LevelManager::Instance()->ActiveLevel(); }));
  engine::TypeRegistry::Global().Find<Qel::GameManager>()->FindMethod("Next_Level")->InvokeOn(*game, {});
  // The same call that was refused above now moves the level number and the round together, from 1
  // to 2.
  EXPECT_EQ(game->FakeLevelIndex(), 2);
  EXPECT_EQ(Qel::GameManager::Save()->RoundLevelIndex(), 2);
  EXPECT_EQ(game->FormatedRound(), "Round_0002");
  EXPECT_EQ(game->CurrentABTest(), Qel::GameManager::eABTest::SL04);
  ASSERT_TRUE(StepUntil([&] { return LevelManager::Instance()->ActiveLevelData()->Id() == "F2"; }));
}

// Between a win and the next load the won run is still the current one: a debug skip rewrites it as a
// skip, counts it again and moves the level number a second time.
TEST_F(GameLoopTest, ADebugSkipBetweenAWinAndTheNextLoadRewritesTheWonRun) {
  ASSERT_TRUE(StepUntil([&] { return Menus().WinMenu()->IsShownOrAlmost(); })) << "the first level is won";
  Qel::GameManager* game = Qel::GameManager::Instance();
  const Qel::StandardSaveData* save = Qel::GameManager::Save();
  // The win alone has already moved the number from 1 to 2, so the skip below takes it to 3.
  ASSERT_EQ(save->FakeLevelIndex(), 2);
  ASSERT_EQ(save->Levels().at(0).NbWon(), 1);
  engine::TypeRegistry::Global().Find<Qel::GameManager>()->FindMethod("Next_Level")->InvokeOn(*game, {});
  const Qel::StandardSaveData::Level& record = save->Levels().at(0);
  EXPECT_EQ(record.m_runs.at(0).status, Qel::StandardSaveData::ERunStatus::SKIP);
  // The skip also replaces the duration: the win's two seconds or so become 1.
  EXPECT_FLOAT_EQ(record.m_runs.at(0).duration, 1.0f);
  // The skip is added beside the win and does not take it back, so one run is counted twice and
  // the unplayed count drops from 0 to -1.
  EXPECT_EQ(record.NbSkip(), 1);
  EXPECT_EQ(record.NbWon(), 1);
  EXPECT_EQ(record.NbUnplayed(), -1);
  EXPECT_EQ(save->FakeLevelIndex(), 3);
  EXPECT_EQ(save->RoundLevelIndex(), 3);
  EXPECT_EQ(LevelLabel(), "LEVEL 3");
  // The sequence follows the number, so F3 is loaded and F2 is passed over.
  ASSERT_TRUE(StepUntil([&] { return LevelManager::Instance()->ActiveLevelData()->Id() == "F3"; }));
}

TEST_F(GameLoopTest, ASavedLevelNumberOfZeroIsRepairedToOneAndShownSo) {
  engine::FileSystem::CreateFolders(engine::FileSystem::DataFolder());
  // The file must be there before the first Step, when the game manager reads the save.
  engine::FileSystem::WriteTextAtomic(engine::FileSystem::DataFolder() + "/QelSave.save",
                                      R"({"m_fakeLevelIndex":0,"m_roundIndex":12345})");
  VelkorTools::LevelManager::ABTestSequences::m_currentLevelSequenceIndex = 1;  // a remote variant
  engine::LogCapture log;
  engine.Step();
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "m_fakeLevelIndex was 0"));
  Qel::GameManager* game = Qel::GameManager::Instance();
  // This index counts from zero, so the repaired level number 1 gives 0.
  EXPECT_EQ(game->CurrentLevelIndex(), 0);
  EXPECT_EQ(LevelLabel(), "LEVEL 1");
  // Four digits are a minimum width: a longer round number is written in full and not cut.
  EXPECT_EQ(game->FormatedRound(), "Round_12345");
  EXPECT_EQ(game->CurrentABTest(), Qel::GameManager::eABTest::ENEMY_DINO);
}

// An edited round below 1 is repaired when the save is read, so the round name never shows it.
TEST_F(GameLoopTest, AnEditedNegativeRoundIsRepairedBeforeItIsNamed) {
  engine::FileSystem::CreateFolders(engine::FileSystem::DataFolder());
  engine::FileSystem::WriteTextAtomic(engine::FileSystem::DataFolder() + "/QelSave.save", R"({"m_roundIndex":-5})");
  engine.Step();
  EXPECT_EQ(Qel::GameManager::Instance()->FormatedRound(), "Round_0001");
}

TEST_F(GameLoopTest, FillBoxArithmetic) {
  engine.Step();
  Qel::GameManager* game = Qel::GameManager::Instance();
  struct Case {
    int value, stored, lowestLevelRise;
    std::string logTail;
  };
  // A full box goes back to 0 and raises the lowest level by one, with nothing carried over: 7
  // gives the same result as 4. Smaller values are stored as given, even negative ones. The value
  // replaces the old one and is not added to it, since 2 after -3 stores 2 and not -1.
  const Case cases[] = {{4, 0, 1, "0"}, {7, 0, 1, "0"}, {-3, 0, 0, "-3"}, {2, 2, 0, "2"}};
  for (const Case& c : cases) {
    engine::LogCapture capture;
    // Read again for each case, because the rises add up: by the third case the level is already
    // two higher than at the start.
    const int before = game->LowerCharacterLevel();
    game->UpdateFillBoxValue(c.value);
    EXPECT_EQ(game->FillBoxValue(), c.stored) << c.value;
    EXPECT_EQ(game->LowerCharacterLevel() - before, c.lowestLevelRise) << c.value;
    EXPECT_TRUE(capture.Contains(engine::LogType::Log, "UpdateFillBox Callback to " + c.logTail)) << c.value;
  }
}

}  // namespace GameLoopTests
