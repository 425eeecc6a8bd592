/*
 * Turns load and unload requests into scenes, either inside the call or at the end of a later
 * frame. The asynchronous calls queue a request in m_pending with its start and due frames and
 * hand back an operation to watch; OnEndOfFrame picks out what is due and Complete carries it out.
 * Both ways of loading go through LoadNow, which reads the whole file at that moment, so nothing
 * is read while an operation waits. A lookup by path or name ends in the index version.
 */
#include "engine/data/SceneLoader.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/FileSystem.h"
#include "engine/data/JsonText.h"
#include "engine/data/ObjectGraphReader.h"
#include "engine/data/Path.h"

namespace engine {

SceneLoader& SceneLoader::Get() { return Engine::Current().GetService<SceneLoader>(); }

const BuildList& SceneLoader::Builds() {
  // SetBuilds sets the same flag, so a list handed in before the first use is not overwritten by
  // the one from the content folder.
  if (!m_buildsRead) {
    m_builds = BuildList::Load();
    m_buildsRead = true;
  }
  return m_builds;
}

std::shared_ptr<SceneOperation> SceneLoader::LoadAsync(int buildIndex, LoadSceneMode mode) {
  auto operation = std::make_shared<SceneOperation>(SceneOperation::Kind::Load, buildIndex);
  if (!Builds().IsValidIndex(buildIndex)) {
    const std::string error = "No scene has the build index " + std::to_string(buildIndex) + " (the build list has " +
                              std::to_string(Builds().Count()) + ")";
    Log::Error(error);
    // Finished before the caller sees it, so a WhenDone added afterwards runs at once and the
    // caller needs no null check.
    operation->Finish(nullptr, error);
    return operation;
  }
  const int64_t frame = GetEngine().Times().frameCount;
  m_pending.push_back(Pending{operation, frame, frame + m_operationFrames, nullptr, mode});
  if (m_operationFrames == 0) {
    // Taken off the queue before it completes: completion runs callbacks that may queue further
    // operations, and a push could move the vector's elements from under a reference into it.
    Pending pending = m_pending.back();
    m_pending.pop_back();
    Complete(pending);
  }
  return operation;
}

std::shared_ptr<SceneOperation> SceneLoader::LoadAsync(const std::string& pathOrName, LoadSceneMode mode) {
  const int index = Builds().IndexOf(pathOrName);
  if (index < 0) {
    const std::string error = "No scene " + pathOrName + " in the build list";
    Log::Error(error);
    auto operation = std::make_shared<SceneOperation>(SceneOperation::Kind::Load, -1);
    operation->Finish(nullptr, error);
    return operation;
  }
  return LoadAsync(index, mode);
}

Scene* SceneLoader::Load(int buildIndex, LoadSceneMode mode) {
  if (!Builds().IsValidIndex(buildIndex)) {
    Log::Error("No scene has the build index " + std::to_string(buildIndex) + " (the build list has " +
               std::to_string(Builds().Count()) + ")");
    return nullptr;
  }
  std::string error;
  Scene* scene = LoadNow(Builds().PathAt(buildIndex), buildIndex, error);
  if (!scene) {
    Log::Error("Can't load the scene with build index " + std::to_string(buildIndex) + ": " + error);
    return nullptr;
  }
  if (mode == LoadSceneMode::Single) ReplaceOtherScenes(*scene);
  return scene;
}

Scene* SceneLoader::Load(const std::string& pathOrName, LoadSceneMode mode) {
  const int index = Builds().IndexOf(pathOrName);
  if (index < 0) {
    Log::Error("No scene " + pathOrName + " in the build list");
    return nullptr;
  }
  return Load(index, mode);
}

void SceneLoader::ReplaceOtherScenes(Scene& scene) {
  for (Scene* other : GetEngine().LoadedScenes()) {
    if (other != &scene) GetEngine().UnloadSceneNow(*other);
  }
  GetEngine().SetActiveScene(&scene);
}

std::shared_ptr<SceneOperation> SceneLoader::UnloadAsync(int buildIndex) {
  for (Scene* scene : GetEngine().LoadedScenes()) {
    // Skipping scenes already on their way out lets repeated calls work through duplicates: with
    // index 3 loaded twice, two calls queue one copy each.
    if (scene->BuildIndex() == buildIndex && !IsUnloading(*scene)) return UnloadAsync(*scene);
  }
  Log::Warning("Can't unload the scene with build index " + std::to_string(buildIndex) + ": it is not loaded");
  return nullptr;
}

std::shared_ptr<SceneOperation> SceneLoader::UnloadAsync(Scene& scene) {
  if (!scene.IsLoaded() || scene.IsKeptScene() || IsUnloading(scene)) {
    Log::Warning("Can't unload the scene " + scene.Name() + ": it is not loaded, or already unloading");
    return nullptr;
  }
  auto operation = std::make_shared<SceneOperation>(SceneOperation::Kind::Unload, scene.BuildIndex());
  const int64_t frame = GetEngine().Times().frameCount;
  // The scene pointer is what IsUnloading looks for; the mode is only a filler, since Complete
  // returns before reading it for an unload.
  m_pending.push_back(Pending{operation, frame, frame + m_operationFrames, &scene, LoadSceneMode::Additive});
  if (m_operationFrames == 0) {
    Pending pending = m_pending.back();
    m_pending.pop_back();
    Complete(pending);
  }
  return operation;
}

Scene* SceneLoader::LoadNow(const std::string& path, int buildIndex, std::string& error) {
  const std::string file = Path::Combine(FileSystem::ContentFolder(), path + ".json");
  std::string text;
  if (!FileSystem::ReadText(file, text)) {
    error = "can't read the scene file " + file;
    return nullptr;
  }
  Json document;
  // Checked before CreateScene, so a file that can't be parsed or is of another kind leaves no
  // scene to take back.
  if (!JsonText::Parse(text, document, &error) || !ObjectGraphReader::CheckKind(document, "scene", error)) {
    error = file + ": " + error;
    return nullptr;
  }
  Scene& scene = GetEngine().CreateScene(Path::FileName(path), buildIndex, path);
  // Before its objects wake, so what they create lands in the first real scene.
  GetEngine().ReplaceStartupScene(scene);
  ObjectGraph graph;
  const bool built = ObjectGraphReader::Build(document, &scene, nullptr, graph, error);
  JsonText::Release(document);
  if (!built) {
    error = file + ": " + error;
    // The scene already exists by now, so one whose graph fails to build has to be unloaded again.
    GetEngine().UnloadSceneNow(scene);
    return nullptr;
  }
  return &scene;
}

void SceneLoader::Complete(Pending& pending) {
  SceneOperation& operation = *pending.operation;
  if (operation.GetKind() == SceneOperation::Kind::Unload) {
    GetEngine().UnloadSceneNow(*pending.scene);
    operation.Finish(pending.scene, "");
    return;
  }
  std::string error;
  Scene* scene = LoadNow(Builds().PathAt(operation.BuildIndex()), operation.BuildIndex(), error);
  if (!scene) Log::Error("Can't load the scene with build index " + std::to_string(operation.BuildIndex()) + ": " + error);
  if (scene && pending.mode == LoadSceneMode::Single) ReplaceOtherScenes(*scene);
  operation.Finish(scene, scene ? "" : error);
}

bool SceneLoader::IsUnloading(const Scene& scene) const {
  // Loads wait with a null scene, so only queued unloads can match.
  return std::any_of(m_pending.begin(), m_pending.end(), [&scene](const Pending& p) { return p.scene == &scene; });
}

void SceneLoader::OnEndOfFrame() {
  if (m_pending.empty()) return;
  const int64_t frame = GetEngine().Times().frameCount;
  // Operations asked for while these complete wait for a later frame.
  std::vector<Pending> due;
  for (auto it = m_pending.begin(); it != m_pending.end();) {
    if (it->dueFrame <= frame) {
      due.push_back(std::move(*it));
      it = m_pending.erase(it);
    } else {
      const float span = static_cast<float>(it->dueFrame - it->startFrame);
      // Frames waited over frames asked for, held at 0.9 so that 1 is left to Finish. With 20
      // frames, 5 waited gives 0.25, and 19 gives 0.95, shown as 0.9. The span can't be zero here,
      // as the due frame is still ahead.
      it->operation->SetProgress(std::min(0.9f, static_cast<float>(frame - it->startFrame) / span));
      ++it;
    }
  }
  for (Pending& pending : due) Complete(pending);
}

}  // namespace engine
