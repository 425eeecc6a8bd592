// The scene the game starts in: the build list's first, or one named in its place (qel --scene NAME), and
// the debug overlays the first one carries; the demo scenes open the same way.
#include <gtest/gtest.h>

#include <string>

#include "VelkorTools/CameraManager/CameraManager.h"
#include "VelkorTools/CameraManager/Examples/CameraManagerExampleUI.h"
#include "VelkorTools/Lanthe/LantheGUI.h"
#include "VelkorTools/Lanthe/Minion.h"
#include "VelkorTools/Lanthe/SliderAgent.h"
#include "_Game/Scripts/Boot/GameBoot.h"
#include "_Game/Scripts/DebugOverlays/FPSDisplay.h"
#include "_Game/Scripts/VideoHand/UAHand.h"
#include "support/GameProcessReset.h"
#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/BuildList.h"
#include "engine/data/FileSystem.h"
#include "engine/data/SceneLoader.h"
#include "engine/ui/Canvas.h"

namespace {

// Gives each test the registered types and a content folder set to the source tree's own, so a
// load reads the same scenes as the game. Tests that load one scene use the fixture's engine,
// while those that loop over several build a fresh one per pass. The two static helpers hold what
// only the camera demo is asked, and return void because gtest's ASSERT macros leave the function
// with a plain return.
class FirstSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Qel::Boot::RegisterAllTypes();
    engine::FileSystem::SetContentFolder(std::string(QEL_SOURCE_DIR) + "/content");
  }
  // The folder is set through a static call and would outlast the fixture, so it is emptied for
  // whatever test runs next in the process.
  void TearDown() override { engine::FileSystem::SetContentFolder(""); }

  // Two or more managed cameras, one named "Sphere", a shake that ends, a camera and a transition.
  static void ExpectWhatTheCameraButtonsLookUp() {
    using VelkorTools::CameraManager::CameraManager;
    const CameraManager* manager = CameraManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_GE(manager->ManagedCameras().size(), 2u);
    EXPECT_NE(manager->GetManagedCamera("Sphere"), nullptr);
    const auto* ui = engine::FindFirstObjectOfType<VelkorTools::CameraManager::CameraManagerExampleUI>();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->shake.Get(), nullptr);
    // A shake that ends needs both halves: a length above zero and no looping.
    EXPECT_GT(ui->shake.Get()->Duration(), 0.0f);
    EXPECT_FALSE(ui->shake.Get()->Loop());
    EXPECT_NE(ui->managedCamera.Get(), nullptr);
    EXPECT_NE(ui->transitionOverride.Get(), nullptr);
  }

  // The demo's own inspector lists the camera hook's seven sliders and its Reset, and the front camera
  // (the hook's) stays active, so the scan still finds it after another camera takes over.
  static void ExpectTheInspectorTunesTheFrontCamera() {
    auto* gui = engine::FindFirstObjectOfType<VelkorTools::Lanthe::LantheGUI>();
    ASSERT_NE(gui, nullptr);
    gui->Toggle();
    const VelkorTools::Lanthe::Minion* hook = nullptr;
    for (const auto& panel : gui->minions) {
      // Empty panel references are skipped, and the match is on the type name, so the test needs
      // no header for the hook. The loop does not stop at a hit: with two such panels the last
      // would be the one checked.
      if (panel && panel->typeName == "Fendrel.CameraLantheDebug") hook = panel.Get();
    }
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(hook->objectName, "Front");
    int sliders = 0;
    // The cast gives null for an agent of another kind, so the sum counts sliders alone, wherever
    // they stand in the list. The Reset is looked up apart, by its field name at the front.
    for (const auto& agent : hook->agents) sliders += dynamic_cast<VelkorTools::Lanthe::SliderAgent*>(agent.Get()) ? 1 : 0;
    EXPECT_EQ(sliders, 7);
    EXPECT_EQ(hook->agents.front()->field, "Reset");
    const auto* front = VelkorTools::CameraManager::CameraManager::Instance()->GetManagedCamera("Front");
    ASSERT_NE(front, nullptr);
    EXPECT_TRUE(front->StayActivate());
  }

  // Built before SetUp and destroyed after TearDown, so it is still alive when the content folder
  // is emptied.
  engine::Engine engine;
};

// Asks once by scene name (index 2) and once by path (index 1). The path case still expects the
// scene to carry its name, so the two spellings must lead to the same kind of entry.
TEST_F(FirstSceneTest, ANamedSceneLoadsInPlaceOfTheFirstWithItsOwnBuildIndex) {
  struct Case {
    std::string asked;
    std::string name;
    int buildIndex;
  };
  const engine::BuildList& builds = engine::SceneLoader::Get().Builds();
  // Index 2 is read just below, so a shorter build list has to stop the test here.
  ASSERT_GE(builds.Count(), 3);
  for (const Case& c : {Case{builds.NameAt(2), builds.NameAt(2), 2}, Case{builds.PathAt(1), builds.NameAt(1), 1}}) {
    // A new engine for each case, so what the first case loaded is not what the second one finds.
    engine::Engine fresh;
    engine::LogCapture capture;
    ASSERT_TRUE(Qel::Boot::LoadFirstScene(c.asked)) << c.asked;
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->Name(), c.name);
    EXPECT_EQ(active->BuildIndex(), c.buildIndex);
    EXPECT_EQ(engine::SceneManager::GetSceneByBuildIndex(0), nullptr) << "the first scene is not loaded as well";
  }
}

TEST_F(FirstSceneTest, AnUnknownSceneNameLogsAnErrorAndLoadsNothing) {
  // Taken before the attempt and compared by address afterwards, which also holds when no scene is
  // active and both are null.
  const engine::Scene* before = engine::SceneManager::GetActiveScene();
  engine::LogCapture capture;
  EXPECT_FALSE(Qel::Boot::LoadFirstScene("NoSuchScene"));
  EXPECT_TRUE(capture.Contains(engine::LogType::Error, "NoSuchScene"));
  EXPECT_EQ(engine::SceneManager::GetActiveScene(), before);
  EXPECT_EQ(engine::SceneManager::GetSceneByBuildIndex(0), nullptr);
}

TEST_F(FirstSceneTest, TheFirstSceneHoldsTheFrameTimeDisplayAndTheVideoHandInactiveOnAnOverlayCanvas) {
  qel_test_support::ResetGameProcessState();
  // Opened before the startup hooks, so the error count of zero covers them as well as the scene
  // load.
  engine::LogCapture capture;
  engine.RunStartupHooks(Qel::Boot::StartupHooks());  // the build settings and the SDK, as the app has them
  ASSERT_TRUE(Qel::Boot::LoadFirstScene());
  EXPECT_EQ(capture.Count(engine::LogType::Error), 0);
  EXPECT_NE(engine::FindFirstObjectOfType<FPSDisplay>(), nullptr);
  UAHand* hand = engine::FindFirstObjectOfType<UAHand>();
  ASSERT_NE(hand, nullptr);
  const engine::Canvas* canvas = hand->GetSceneObject().GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->GetRenderMode(), engine::RenderMode::ScreenSpaceOverlay);
  EXPECT_FALSE(hand->active);
  // Stops the test on a missing link, since the pivot is dereferenced below.
  ASSERT_TRUE(hand->pivot.Get() && hand->self.Get() && hand->image.Get() && hand->circleImage.Get());
  EXPECT_FALSE(hand->pivot.Get()->GetSceneObject().ActiveSelf());
  EXPECT_GE(hand->assets.size(), 2u);
  // Lets the loaded objects live through a few frames before the hand is asked to show itself.
  engine.RunFrames(3);
  hand->Activate();
  EXPECT_TRUE(hand->pivot.Get()->GetSceneObject().ActiveInHierarchy());
}

TEST_F(FirstSceneTest, TheInputAndCameraDemosOpenByNameWithWhatTheirButtonsLookUp) {
  const engine::BuildList& builds = engine::SceneLoader::Get().Builds();
  EXPECT_EQ(builds.IndexOf("L05"), 5);  // the levels keep their build indexes
  for (const char* demo : {"InputExample", "CameraExample"}) {
    SCOPED_TRACE(demo);
    // Each pass loads another scene in the same process, so static state left by the previous demo
    // is cleared before the next engine is built.
    qel_test_support::ResetGameProcessState();
    VelkorTools::CameraManager::CameraManager::ResetStaticStateForTests();
    engine::Engine fresh;
    engine::LogCapture capture;
    ASSERT_TRUE(Qel::Boot::LoadFirstScene(demo));
    // The frames run before the log is counted, so messages from the first updates count as well
    // as those from loading.
    fresh.RunFrames(3);
    EXPECT_EQ(capture.Count(engine::LogType::Error), 0);
    EXPECT_EQ(capture.Count(engine::LogType::Warning), 0);
    // Wrapped in a std::string because comparing two char pointers would compare addresses, not
    // letters.
    if (std::string(demo) == "CameraExample") {
      ExpectWhatTheCameraButtonsLookUp();
      ExpectTheInspectorTunesTheFrontCamera();
    }
  }
}

}  // namespace
