/*
 * Static front to the current engine's scenes: every call asks Engine::Current() afresh and keeps
 * no state here. Lookups walk the loaded scenes in the engine's order and return the first match,
 * or null without one.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

Scene* SceneManager::GetActiveScene() { return Engine::Current().ActiveScene(); }
bool SceneManager::SetActiveScene(Scene* scene) { return Engine::Current().SetActiveScene(scene); }
int SceneManager::SceneCount() { return static_cast<int>(Engine::Current().LoadedScenes().size()); }

Scene* SceneManager::GetSceneAt(int index) {
  // The index is a position among the loaded scenes, not a build index, and may point to another
  // scene after a load or unload.
  const std::vector<Scene*> scenes = Engine::Current().LoadedScenes();
  if (index < 0 || index >= static_cast<int>(scenes.size())) return nullptr;
  return scenes[static_cast<size_t>(index)];
}

Scene* SceneManager::GetSceneByName(const std::string& nameOrPath) {
  for (Scene* s : Engine::Current().LoadedScenes()) {
    // The empty check keeps a scene without a path from matching an empty argument through its
    // path.
    if (s->Name() == nameOrPath || (!s->Path().empty() && s->Path() == nameOrPath)) return s;
  }
  return nullptr;
}

Scene* SceneManager::GetSceneByPath(const std::string& path) {
  for (Scene* s : Engine::Current().LoadedScenes()) {
    if (s->Path() == path) return s;
  }
  return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
  for (Scene* s : Engine::Current().LoadedScenes()) {
    if (s->BuildIndex() == buildIndex) return s;
  }
  return nullptr;
}

Scene* SceneManager::CreateScene(const std::string& name) { return &Engine::Current().CreateScene(name); }

void SceneManager::MoveObjectToScene(SceneObject& root, Scene& scene) {
  if (root.GetTransform().Parent()) {
    Log::Warning("Only root objects move between scenes; " + root.Name() + " has a parent", &root);
    return;
  }
  // Pointers to unloaded scenes stay valid, so a caller can still pass one; the object then stays
  // where it is.
  if (!scene.IsLoaded()) {
    Log::Warning("Can't move " + root.Name() + " to the unloaded scene " + scene.Name(), &root);
    return;
  }
  Engine::Current().MoveRootToScene(root, scene);
}

}  // namespace engine
