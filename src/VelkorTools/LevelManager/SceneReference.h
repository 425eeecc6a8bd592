#pragma once
// A scene of the build list, named by build index (what loading uses), name and path.
#include <memory>
#include <string>

#include "engine/data/SceneLoadMode.h"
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

  // Asynchronous loads with a load mode or load parameters (the level code loads by build index,
  // additively).
  std::shared_ptr<engine::SceneOperation> LoadSceneByBuildIndexAsync(engine::LoadSceneMode mode) const;
  std::shared_ptr<engine::SceneOperation> LoadSceneByBuildIndexAsync(const engine::LoadSceneParameters& parameters) const;
  std::shared_ptr<engine::SceneOperation> LoadSceneByNameAsynch(engine::LoadSceneMode mode) const;
  std::shared_ptr<engine::SceneOperation> LoadSceneByNameAsynch(const engine::LoadSceneParameters& parameters) const;
  std::shared_ptr<engine::SceneOperation> LoadSceneByPathAsynch(engine::LoadSceneMode mode) const {
    return LoadSceneByNameAsynch(mode);
  }
  std::shared_ptr<engine::SceneOperation> LoadSceneByPathAsynch(const engine::LoadSceneParameters& parameters) const {
    return LoadSceneByNameAsynch(parameters);
  }
  // Synchronous loads: the scene is loaded when the call returns (an error is logged when it can't be).
  void LoadSceneByBuildIndex(engine::LoadSceneMode mode) const;
  void LoadSceneByName(engine::LoadSceneMode mode) const;
  void LoadSceneByPath(engine::LoadSceneMode mode) const { LoadSceneByName(mode); }
  // Null (with a warning) when no such scene is loaded; the options change nothing here.
  std::shared_ptr<engine::SceneOperation> UnloadSceneByBuildIndexAsync(
      engine::UnloadSceneOptions options = engine::UnloadSceneOptions::None) const;
  std::shared_ptr<engine::SceneOperation> UnloadSceneByNameAsynch(
      engine::UnloadSceneOptions options = engine::UnloadSceneOptions::None) const;
  std::shared_ptr<engine::SceneOperation> UnloadSceneByPathAsynch(
      engine::UnloadSceneOptions options = engine::UnloadSceneOptions::None) const {
    return UnloadSceneByNameAsynch(options);
  }

  std::string ToString() const { return scenePath; }

  int sceneBuildIndex = -1;
  std::string sceneName;
  std::string scenePath;
};

}  // namespace VelkorTools::LevelManager
