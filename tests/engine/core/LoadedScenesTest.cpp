// A scene's place among the loaded scenes: load order, unloaded and kept scenes left out.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

using namespace engine;

TEST(LoadedScenesTest, ASceneIsPlacedAsInTheListOfLoadedScenesAndTheOthersAfterTheEnd) {
  Engine engine;
  Scene& a = engine.CreateScene("A");
  Scene& b = engine.CreateScene("B");
  Scene& c = engine.CreateScene("C");
  engine.UnloadSceneNow(b);
  const std::vector<Scene*> loaded = engine.LoadedScenes();  // the start-up scene, A and C
  ASSERT_EQ(loaded.size(), 3u);
  for (size_t i = 0; i < loaded.size(); ++i) EXPECT_EQ(engine.LoadedSceneIndex(loaded[i]), i);
  EXPECT_EQ(engine.LoadedSceneIndex(&a), 1u);
  EXPECT_EQ(engine.LoadedSceneIndex(&c), 2u);
  EXPECT_EQ(engine.LoadedSceneIndex(&b), 3u);
  EXPECT_EQ(engine.LoadedSceneIndex(&engine.KeptScene()), 3u);
  EXPECT_EQ(engine.LoadedSceneIndex(nullptr), 3u);
}
