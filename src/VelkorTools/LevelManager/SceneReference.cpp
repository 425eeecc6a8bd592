/*
 * Turns a stored scene reference into scene lookups and into load and unload requests for the
 * scene loader. Calls by build index pass sceneBuildIndex, while calls by name pass scenePath, so
 * the two groups agree only if both fields describe the same scene. The reference holds no loading
 * state: progress and results live in the returned operation.
 */
#include "VelkorTools/LevelManager/SceneReference.h"

#include "engine/core/Log.h"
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
  // The default index -1 counts as not registered. With 3 scenes in the build list, 0 to 2 pass
  // and 3 does not.
  return sceneBuildIndex >= 0 && sceneBuildIndex < engine::SceneLoader::Get().Builds().Count();
}

engine::Scene* SceneReference::Scene() const { return engine::SceneManager::GetSceneByPath(scenePath); }
engine::Scene* SceneReference::GetSceneByName() const { return engine::SceneManager::GetSceneByName(scenePath); }
engine::Scene* SceneReference::GetSceneByPath() const { return engine::SceneManager::GetSceneByName(scenePath); }
engine::Scene* SceneReference::GetSceneByBuildInex() const {
  return engine::SceneManager::GetSceneByBuildIndex(sceneBuildIndex);
}

std::shared_ptr<engine::SceneOperation> SceneReference::LoadSceneByBuildIndexAsync(engine::LoadSceneMode mode) const {
  // The index is passed on as stored, -1 included; IsRegisteredInBuildSettings can be asked
  // beforehand.
  return engine::SceneLoader::Get().LoadAsync(sceneBuildIndex, mode);
}

std::shared_ptr<engine::SceneOperation> SceneReference::LoadSceneByBuildIndexAsync(
    const engine::LoadSceneParameters& parameters) const {
  // Only the load mode is taken from the parameters.
  return LoadSceneByBuildIndexAsync(parameters.loadSceneMode);
}

std::shared_ptr<engine::SceneOperation> SceneReference::LoadSceneByNameAsynch(engine::LoadSceneMode mode) const {
  return engine::SceneLoader::Get().LoadAsync(scenePath, mode);
}

std::shared_ptr<engine::SceneOperation> SceneReference::LoadSceneByNameAsynch(
    const engine::LoadSceneParameters& parameters) const {
  return LoadSceneByNameAsynch(parameters.loadSceneMode);
}

void SceneReference::LoadSceneByBuildIndex(engine::LoadSceneMode mode) const {
  engine::SceneLoader::Get().Load(sceneBuildIndex, mode);
}

void SceneReference::LoadSceneByName(engine::LoadSceneMode mode) const { engine::SceneLoader::Get().Load(scenePath, mode); }

std::shared_ptr<engine::SceneOperation> SceneReference::UnloadSceneByBuildIndexAsync(engine::UnloadSceneOptions) const {
  return engine::SceneLoader::Get().UnloadAsync(sceneBuildIndex);
}

std::shared_ptr<engine::SceneOperation> SceneReference::UnloadSceneByNameAsynch(engine::UnloadSceneOptions) const {
  // The scene is looked up first because the loader is given the scene object here, not its path.
  // When it is not loaded there is no operation, so callers must test the result before polling
  // it.
  engine::Scene* scene = GetSceneByName();
  if (!scene) {
    engine::Log::Warning("Can't unload the scene " + scenePath + ": it is not loaded");
    return nullptr;
  }
  return engine::SceneLoader::Get().UnloadAsync(*scene);
}

}  // namespace VelkorTools::LevelManager
