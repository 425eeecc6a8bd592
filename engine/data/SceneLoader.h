#pragma once
// Loading and unloading scene files by build index, additively and asynchronously: the running engine's
// service (SceneLoader::Get()). The scene lookups and the active scene are in core's SceneManager.
//
// An operation completes `OperationFrames()` frames after the one it was asked in, at that frame's end
// (0: at once, inside the call). A completed load has woken the scene's active objects; a completed
// unload has destroyed the scene's objects. Loading an index that is already loaded adds a second
// scene. A missing or malformed scene file, or an index outside the build list, logs an error and
// gives an operation that is done with an error; nothing of the scene stays.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/data/BuildList.h"
#include "engine/data/SceneLoadMode.h"
#include "engine/data/SceneOperation.h"

namespace engine {

class Scene;

class SceneLoader : public EngineService {
 public:
  explicit SceneLoader(Engine& engine) : EngineService(engine) {}

  // The running engine's loader.
  static SceneLoader& Get();

  // Frames an operation takes; 1 by default, 0 completes at once.
  void SetOperationFrames(int frames) { m_operationFrames = frames < 0 ? 0 : frames; }
  int OperationFrames() const { return m_operationFrames; }

  // The content folder's build list, read on first use.
  const BuildList& Builds();
  void SetBuilds(BuildList builds) { m_builds = std::move(builds); m_buildsRead = true; }

  // Additive unless asked otherwise (a single load replaces the other scenes when it completes).
  std::shared_ptr<SceneOperation> LoadAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Additive);
  // By the path or the name the build list gives the scene.
  std::shared_ptr<SceneOperation> LoadAsync(const std::string& pathOrName, LoadSceneMode mode = LoadSceneMode::Additive);
  // Loads at once, inside the call; null (with the error logged) when the scene can't be loaded.
  Scene* Load(int buildIndex, LoadSceneMode mode);
  Scene* Load(const std::string& pathOrName, LoadSceneMode mode);
  // The first loaded scene with that index that is not already unloading; null (with a warning) when
  // there is none.
  std::shared_ptr<SceneOperation> UnloadAsync(int buildIndex);
  // Null (with a warning) for a scene that is not loaded, the kept scene, or one already unloading.
  std::shared_ptr<SceneOperation> UnloadAsync(Scene& scene);

  // Reads a scene file (a path under content/ without extension) into a new loaded scene now; null
  // with the reason on failure.
  Scene* LoadNow(const std::string& path, int buildIndex, std::string& error);

  void OnEndOfFrame() override;

 private:
  struct Pending {
    std::shared_ptr<SceneOperation> operation;
    int64_t startFrame = 0;
    int64_t dueFrame = 0;
    Scene* scene = nullptr;  // the scene to unload
    LoadSceneMode mode = LoadSceneMode::Additive;
  };

  // Unloads every other loaded scene and makes the scene the active one.
  void ReplaceOtherScenes(Scene& scene);

  void Complete(Pending& pending);
  bool IsUnloading(const Scene& scene) const;

  BuildList m_builds;
  bool m_buildsRead = false;
  int m_operationFrames = 1;
  std::vector<Pending> m_pending;
};

}  // namespace engine
