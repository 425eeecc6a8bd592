// Asynchronous loading and unloading by build index, over frames.
#include <gtest/gtest.h>

#include "DataFixtures.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/data/SceneLoader.h"

using namespace engine;
using namespace data_test;

namespace {

// The members build in order, so the engine exists before the loader reference is taken, and they
// are destroyed in reverse, so the engine goes before the scratch folder. SetUp runs after all of
// them, which means the content files are written with the engine already up.
class SceneLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestTypes();
    // The trace outlives a single test, so it is emptied here; tests below compare its whole
    // content or its size.
    Trace().clear();
    // Position in this list is the build index: Main is 0, Level01 is 1, Broken is 2 and Missing
    // is 3. No file is written for Missing, so index 3 is listed but has nothing to read.
    scratch.WriteContent("build", R"({"scenes":["Scenes/Main","Scenes/Level01","Scenes/Broken","Scenes/Missing"]})");
    scratch.WriteContent("Scenes/Main", R"({"kind":"scene","objects":[{"name":"Boss","components":[{"type":"Tests.Manager"}]}]})");
    // Runner and Sleeper are roots and Leg hangs under id 1, so the scene has two roots from three
    // objects. Sleeper starts inactive, which keeps its Mover from waking.
    scratch.WriteContent("Scenes/Level01", R"({"kind":"scene","objects":[
        {"id":1,"name":"Runner","components":[{"type":"Tests.Mover"}]},
        {"name":"Sleeper","active":false,"components":[{"type":"Tests.Mover"}]},
        {"name":"Leg","parent":1}]})");
    // The first object is sound and the second gives an array for speed, so the load fails with
    // one good object already described. That lets a test check that no half-built scene remains.
    scratch.WriteContent("Scenes/Broken", R"({"kind":"scene","objects":[{"name":"Half","components":[{"type":"Tests.Mover"}]},
        {"components":[{"type":"Tests.Mover","fields":{"speed":[]}}]}]})");
  }
  ScratchFolder scratch;
  Engine engine;
  SceneLoader& loader = SceneLoader::Get();
};

TEST_F(SceneLoaderTest, ALoadCompletesAfterItsFramesWithTheActiveObjectsAwake) {
  // Three frames: the operation is still pending after steps one and two and completes inside step
  // three.
  loader.SetOperationFrames(3);
  const auto operation = loader.LoadAsync(1);
  ASSERT_NE(operation, nullptr);
  bool called = false;
  // The callback writes to a local by reference, so the operation has to finish while this test is
  // still running.
  operation->WhenDone([&called](SceneOperation& op) { called = op.IsDone(); });
  std::vector<float> progress;
  for (int i = 0; i < 2; ++i) {
    engine.Step();
    EXPECT_FALSE(operation->IsDone());
    progress.push_back(operation->Progress());
  }
  // Progress has to rise strictly from frame to frame and stay below 1 while pending; exactly 1 is
  // kept for a finished operation.
  EXPECT_LT(progress[0], progress[1]);
  EXPECT_LT(progress[1], 1.0f);
  // A pending scene cannot be found by index yet; it shows up in the manager when the operation
  // completes.
  EXPECT_EQ(SceneManager::GetSceneByBuildIndex(1), nullptr);
  engine.Step();
  ASSERT_TRUE(operation->IsDone());
  EXPECT_TRUE(called);
  EXPECT_FALSE(operation->HasError());
  EXPECT_EQ(operation->Progress(), 1.0f);
  Scene* scene = operation->GetScene();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->Name(), "Level01");
  EXPECT_EQ(scene->Path(), "Scenes/Level01");
  EXPECT_EQ(SceneManager::GetSceneByBuildIndex(1), scene);
  EXPECT_EQ(SceneManager::GetSceneByName("Level01"), scene);
  EXPECT_EQ(scene->RootCount(), 2);
  // One entry from three objects: Sleeper is inactive and Leg has no component.
  EXPECT_EQ(Trace(), std::vector<std::string>{"Mover.Awake Runner"});
  // The first scene file takes the place of the engine's empty start-up scene.
  EXPECT_EQ(SceneManager::GetActiveScene(), scene);
  EXPECT_EQ(SceneManager::SceneCount(), 1);
}

TEST_F(SceneLoaderTest, WhenTheActiveLevelUnloadsTheFirstSceneTakesOverForObjectsMadeBeforeTheNextLoad) {
  loader.SetOperationFrames(0);
  // With zero frames the operation is finished when LoadAsync returns, so its scene can be read
  // straight from the returned operation.
  Scene* main = loader.LoadAsync(0)->GetScene();
  ASSERT_NE(main, nullptr);
  // The second round repeats the takeover after a level has already come and gone, so state left
  // by the first unload would show.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Scene* level = loader.LoadAsync(1)->GetScene();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene(), main);  // additive: the active scene stays
    // The level must be made active by hand, since an additive load leaves main active. Otherwise
    // the unload below would not have to hand the active role over.
    EXPECT_TRUE(SceneManager::SetActiveScene(level));
    loader.UnloadAsync(*level);
    EXPECT_EQ(SceneManager::GetActiveScene(), main);
    // Made between an unload and the next load: it belongs to a scene that is still there.
    EXPECT_EQ(SceneObject::Create("Between")->GetScene(), main);
  }
  EXPECT_EQ(SceneManager::SceneCount(), 1);
  EXPECT_EQ(main->RootCount(), 3);  // Boss and the two objects made between the levels
}

TEST_F(SceneLoaderTest, AStartUpSceneThatHoldsObjectsStaysWhenTheFirstSceneLoads) {
  loader.SetOperationFrames(0);
  Scene* startup = SceneManager::GetActiveScene();
  // A single object is enough to keep the start-up scene; when it is empty, the first loaded scene
  // replaces it. The Ref turns false if the object is destroyed, which is what the check after the
  // load relies on.
  Ref<SceneObject> early(SceneObject::Create("Early"));
  Scene* main = loader.LoadAsync(0)->GetScene();
  EXPECT_TRUE(startup->IsLoaded());
  EXPECT_TRUE(early);
  EXPECT_EQ(SceneManager::GetActiveScene(), startup);
  EXPECT_EQ(SceneManager::SceneCount(), 2);
  // With every scene gone an empty one stands in, so new objects always have a scene.
  loader.UnloadAsync(*main);
  loader.UnloadAsync(*startup);
  Scene* standIn = SceneManager::GetActiveScene();
  ASSERT_NE(standIn, nullptr);
  EXPECT_TRUE(standIn->IsLoaded());
  EXPECT_EQ(SceneObject::Create("Late")->GetScene(), standIn);
}

TEST_F(SceneLoaderTest, ZeroFramesIsAtOnceAndASecondLoadAddsAnotherScene) {
  loader.SetOperationFrames(0);
  const auto first = loader.LoadAsync(0);
  EXPECT_TRUE(first->IsDone());
  // The name finds the same build entry as index 0. Loading it again gives a second scene with the
  // same build index instead of returning the first one.
  const auto second = loader.LoadAsync("Main");
  ASSERT_TRUE(second->IsDone());
  EXPECT_NE(first->GetScene(), second->GetScene());
  EXPECT_EQ(first->GetScene()->BuildIndex(), second->GetScene()->BuildIndex());
  // One entry for the Boss of each loaded scene.
  EXPECT_EQ(Trace().size(), 2u);
}

TEST_F(SceneLoaderTest, AnUnloadDestroysTheObjectsThenIsDone) {
  loader.SetOperationFrames(0);
  Scene* scene = loader.LoadAsync(1)->GetScene();
  // Roots keep the file's order, so index 0 is Runner. The Ref is taken before the unload to watch
  // for its destruction.
  Ref<SceneObject> runner(scene->RootObjects()[0]);
  // The load above was immediate; two frames from here on leave a pending unload to look at
  // between steps.
  loader.SetOperationFrames(2);
  const auto operation = loader.UnloadAsync(1);
  ASSERT_NE(operation, nullptr);
  // Capture starts after the accepted unload, so the three warnings come from the three refused
  // calls, one each. The refused call at the end of the test comes after the count.
  LogCapture log;
  EXPECT_EQ(loader.UnloadAsync(1), nullptr);  // already unloading
  EXPECT_EQ(loader.UnloadAsync(*scene), nullptr);
  EXPECT_EQ(loader.UnloadAsync(7), nullptr);  // never loaded
  EXPECT_EQ(log.Count(LogType::Warning), 3);
  engine.Step();
  EXPECT_FALSE(operation->IsDone());
  // Objects live through the waiting frames and are destroyed in the frame that completes the
  // operation.
  EXPECT_TRUE(runner);
  engine.Step();
  EXPECT_TRUE(operation->IsDone());
  EXPECT_FALSE(runner);
  EXPECT_FALSE(scene->IsLoaded());
  EXPECT_EQ(SceneManager::GetSceneByBuildIndex(1), nullptr);
  EXPECT_EQ(loader.UnloadAsync(1), nullptr);
}

TEST_F(SceneLoaderTest, BadScenesFinishWithAnErrorAndLeaveNothing) {
  loader.SetOperationFrames(1);
  LogCapture log;
  // Four ways to fail: 2 has a bad field, 3 is listed without a file, 9 lies past the four entries
  // and -1 lies below them.
  const int indexes[] = {2, 3, 9, -1};
  for (const int index : indexes) {
    // Counted afresh for each index, so an object left behind by a failed load, such as Half from
    // Broken, would make the later count differ.
    const size_t before = engine.ObjectCount();
    // Even an index outside the list gives an operation, not null; the failure is reported through
    // HasError once the frame has run.
    const auto operation = loader.LoadAsync(index);
    engine.Step();
    EXPECT_TRUE(operation->IsDone()) << index;
    EXPECT_TRUE(operation->HasError()) << index;
    EXPECT_EQ(operation->GetScene(), nullptr) << index;
    if (index >= 0) {
      EXPECT_EQ(SceneManager::GetSceneByBuildIndex(index), nullptr) << index;
    }
    EXPECT_EQ(engine.ObjectCount(), before) << index;
  }
  EXPECT_EQ(log.Count(LogType::Error), 4);
  // Half is valid by itself, yet its Awake must not run, because the scene it belongs to failed.
  EXPECT_TRUE(Trace().empty());
}

TEST_F(SceneLoaderTest, ASingleLoadReplacesTheOtherScenesButNotTheKeptOneAndASynchronousLoadIsDoneAtOnce) {
  loader.SetOperationFrames(1);
  SceneObject* kept = SceneObject::Create("Kept");
  // Keeping the object also takes it out of the reckoning: the count below is 2, Main and Level01,
  // so neither the start-up scene nor a place for kept objects is included.
  kept->DontDestroyOnLoad();
  // Load returns a finished scene without a step, although the operation frames are set to 1; that
  // setting delays the asynchronous calls.
  Scene* main = loader.Load("Main", LoadSceneMode::Additive);
  ASSERT_NE(main, nullptr);
  Scene* first = loader.Load(1, LoadSceneMode::Additive);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(SceneManager::SceneCount(), 2);

  const auto single = loader.LoadAsync("Scenes/Level01", LoadSceneMode::Single);
  EXPECT_EQ(SceneManager::SceneCount(), 2);  // nothing is replaced before the load completes
  engine.Step();
  ASSERT_TRUE(single->IsDone());
  EXPECT_FALSE(main->IsLoaded());
  EXPECT_FALSE(first->IsLoaded());
  EXPECT_EQ(SceneManager::SceneCount(), 1);
  EXPECT_EQ(SceneManager::GetActiveScene(), single->GetScene());
  EXPECT_TRUE(Ref<SceneObject>(kept));

  Scene* again = loader.Load(0, LoadSceneMode::Single);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(SceneManager::SceneCount(), 1);
  EXPECT_EQ(SceneManager::GetActiveScene(), again);
  LogCapture log;
  // Index 9 and the unknown name each give null and one logged error. The first asks for a single
  // load, so it would have removed the current scene if replacing came before the lookup.
  EXPECT_EQ(loader.Load(9, LoadSceneMode::Single), nullptr);
  EXPECT_EQ(loader.Load("Nowhere", LoadSceneMode::Additive), nullptr);
  EXPECT_EQ(log.Count(LogType::Error), 2);
  EXPECT_TRUE(again->IsLoaded());  // a load that fails replaces nothing
}

}  // namespace
