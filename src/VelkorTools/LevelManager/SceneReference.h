#pragma once
// A scene of the build list, named by build index (what loading uses), name and path.
#include <memory>
#include <string>

#include "engine/reflect/TypeBuilder.h"

namespace engine {
class Scene;
class SceneOperation;
}  // namespace engine

namespace VelkorTools::LevelManager {

class SceneReference {
 public:
  static void Describe(engine::TypeBuilder<SceneReference>& type);

  int SceneBuildIndex() const { return sceneBuildIndex; }
  const std::string& ScenePath() const { return scenePath; }
  void SetScenePath(const std::string& path) { scenePath = path; }
  const std::string& SceneName() const { return scenePath; }
  // True for an index of the build list.
  bool IsRegisteredInBuildSettings() const;

  engine::Scene* Scene() const;
  engine::Scene* GetSceneByName() const;
  engine::Scene* GetSceneByPath() const;
  engine::Scene* GetSceneByBuildInex() const;

  // Additive loads.
  std::shared_ptr<engine::SceneOperation> LoadSceneByBuildIndexAsync() const;
  std::shared_ptr<engine::SceneOperation> LoadSceneByNameAsynch() const;
  std::shared_ptr<engine::SceneOperation> LoadSceneByPathAsynch() const { return LoadSceneByNameAsynch(); }
  // Null (with a warning) when no such scene is loaded.
  std::shared_ptr<engine::SceneOperation> UnloadSceneByBuildIndexAsync() const;
  std::shared_ptr<engine::SceneOperation> UnloadSceneByNameAsynch() const;
  std::shared_ptr<engine::SceneOperation> UnloadSceneByPathAsynch() const { return UnloadSceneByNameAsynch(); }

  std::string ToString() const { return scenePath; }

  int sceneBuildIndex = -1;
  std::string sceneName;
  std::string scenePath;
};

}  // namespace VelkorTools::LevelManager
