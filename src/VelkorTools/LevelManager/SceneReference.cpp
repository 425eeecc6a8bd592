#include "VelkorTools/LevelManager/SceneReference.h"

#include "engine/core/SceneManager.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/SceneOperation.h"

namespace VelkorTools::LevelManager {

void SceneReference::Describe(engine::TypeBuilder<SceneReference>& type) {
  type.Name("VelkorTools.LevelManager.SceneReference");
  type.Field("sceneBuildIndex", &SceneReference::sceneBuildIndex);
  type.Field("sceneName", &SceneReference::sceneName);
  type.Field("scenePath", &SceneReference::scenePath);
}

bool SceneReference::IsRegisteredInBuildSettings() const {
  return sceneBuildIndex >= 0 && sceneBuildIndex < engine::SceneLoader::Get().Builds().Count();
}

engine::Scene* SceneReference::Scene() const { return engine::SceneManager::GetSceneByPath(scenePath); }
engine::Scene* SceneReference::GetSceneByName() const { return engine::SceneManager::GetSceneByName(scenePath); }
engine::Scene* SceneReference::GetSceneByPath() const { return engine::SceneManager::GetSceneByName(scenePath); }
engine::Scene* SceneReference::GetSceneByBuildInex() const {
  return engine::SceneManager::GetSceneByBuildIndex(sceneBuildIndex);
}

std::shared_ptr<engine::SceneOperation> SceneReference::LoadSceneByBuildIndexAsync() const {
  return engine::SceneLoader::Get().LoadAsync(sceneBuildIndex);
}

std::shared_ptr<engine::SceneOperation> SceneReference::LoadSceneByNameAsynch() const {
  return engine::SceneLoader::Get().LoadAsync(scenePath);
}

std::shared_ptr<engine::SceneOperation> SceneReference::UnloadSceneByBuildIndexAsync() const {
  return engine::SceneLoader::Get().UnloadAsync(sceneBuildIndex);
}

std::shared_ptr<engine::SceneOperation> SceneReference::UnloadSceneByNameAsynch() const {
  engine::Scene* scene = GetSceneByName();
  return scene ? engine::SceneLoader::Get().UnloadAsync(*scene) : engine::SceneLoader::Get().UnloadAsync(-1);
}

}  // namespace VelkorTools::LevelManager
