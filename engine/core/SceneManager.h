#pragma once
// The running engine's scenes: the active scene, lookups, and moving objects between scenes. Loading and
// unloading scene files by build index is added by the data module.
#include <string>
#include <vector>

namespace engine {

class Scene;
class SceneObject;

class SceneManager {
 public:
  static Scene* GetActiveScene();
  // False (and nothing changes) for an unloaded scene or the kept scene.
  static bool SetActiveScene(Scene* scene);
  static int SceneCount();
  static Scene* GetSceneAt(int index);
  // Loaded scenes only; a name lookup also accepts a path.
  static Scene* GetSceneByName(const std::string& nameOrPath);
  static Scene* GetSceneByPath(const std::string& path);
  static Scene* GetSceneByBuildIndex(int buildIndex);
  static Scene* CreateScene(const std::string& name);
  static void MoveObjectToScene(SceneObject& root, Scene& scene);
};

}  // namespace engine
