/*
 * Brings a level's scene up and down with routines that poll a scene operation once per frame.
 * Load starts the operation and hands it to CheckLoadProgression, which activates the scene, ties
 * its level root to this data and informs the level manager before the finish callback runs.
 * Failures leave that path through ReportLoadFailure, directly or by way of AbandonLoad, which
 * first unloads the scene. Unload is simpler: its routine calls back even when there was no
 * operation to wait for.
 */
#include "VelkorTools/LevelManager/Levels/Scenes/SceneLevelData.h"

#include "VelkorTools/LevelManager/LevelManager.h"
#include "VelkorTools/LevelManager/Levels/Scenes/SceneLevel.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/SceneOperation.h"

namespace VelkorTools::LevelManager::Levels::Scenes {

void SceneLevel::Describe(engine::TypeBuilder<SceneLevel>& type) {
  type.Name("VelkorTools.LevelManager.Levels.Scenes.SceneLevel").Base<Level>();
}

void SceneLevelData::Runnel::Describe(engine::TypeBuilder<Runnel>& type) {
  type.Name("VelkorTools.LevelManager.Levels.Scenes.SceneLevelData+Runnel");
}

// Without a runner the routine is dropped and an empty handle returned, so the callbacks given to
// that load or unload don't run.
engine::RoutineHandle SceneLevelData::Runnel::Start(engine::Routine routine) {
  Runnel* runner = Instance();
  if (!runner) {
    engine::Log::Error("The scene-level runner could not be created; the routine does not run");
    return {};
  }
  return runner->StartRoutine(std::move(routine));
}

// The runner's object is hidden from the editor's hierarchy; there is no editor here.
void SceneLevelData::Runnel::Start() {}

void SceneLevelData::Describe(engine::TypeBuilder<SceneLevelData>& type) {
  type.Name("VelkorTools.LevelManager.Levels.Scenes.SceneLevelData").Base<LevelData>();
  type.Field("m_sceneReference", &SceneLevelData::m_sceneReference).Private().Serialized();
}

void SceneLevelData::Load(LoadProgressCallback onProgressLoad, LevelCallback onFinishLoad) {
  m_asyncOperation = m_sceneReference.LoadSceneByBuildIndexAsync(engine::LoadSceneMode::Additive);
  // The routine holds its own shared pointer to the operation, so a later load or unload can
  // replace m_asyncOperation without disturbing this wait.
  Runnel::Start(CheckLoadProgression(m_asyncOperation, std::move(onProgressLoad), std::move(onFinishLoad)));
}

void SceneLevelData::Unload(LevelCallback onFinishUnload) {
  m_asyncOperation = m_sceneReference.UnloadSceneByBuildIndexAsync();
  Runnel::Start(CheckUnloadProgression(m_asyncOperation, std::move(onFinishUnload)));
}

engine::Routine SceneLevelData::CheckLoadProgression(std::shared_ptr<engine::SceneOperation> operation,
                                                     LoadProgressCallback onProgress, LevelCallback onFinish) {
  while (operation && !operation->IsDone()) {
    if (onProgress) onProgress(operation->Progress());
    co_await engine::NextFrame{};
  }
  if (!operation || operation->HasError() || !operation->GetScene()) {
    // The loader has logged why; nothing came up, so neither the hook nor the finish callback runs.
    ReportLoadFailure("its scene " + SceneText() + " did not load");
    co_return;
  }
  co_await engine::WaitSeconds{0.0};
  engine::Scene* scene = operation->GetScene();
  // The scene may have gone during the wait above, so it is checked again. In that case the
  // routine ends quietly, with neither the finish callback nor a failure report.
  if (!scene->IsLoaded()) co_return;
  engine::SceneManager::SetActiveScene(scene);
  const std::vector<engine::SceneObject*> roots = scene->RootObjects();
  SceneLevel* level = nullptr;
  // Roots are searched in order and the first SceneLevel found wins; further ones are ignored.
  for (engine::SceneObject* root : roots) {
    level = root->GetComponentInChildren<SceneLevel>();
    if (level) break;
  }
  if (!level) {
    AbandonLoad("its scene " + SceneText() + " holds no active SceneLevel");
    co_return;
  }
  // Level, roots and the manager's active level are all set before OnLevelCreated, so an override
  // can rely on them.
  level->SetLevelData(this);
  level->SetRootHaldens(std::vector<engine::Ref<engine::SceneObject>>(roots.begin(), roots.end()));
  SetLevel(level);
  if (LevelManager* manager = LevelManager::Instance()) manager->SetActiveLevelData(this);
  // The flag may still be set from an earlier load of this same asset, so it is cleared right
  // before the hook that can set it again.
  m_loadAbandoned = false;
  OnLevelCreated(level);
  if (m_loadAbandoned) co_return;
  engine::Log::Info("CheckLoadProgression Ended ");
  if (onFinish) onFinish();
}

std::string SceneLevelData::SceneText() const {
  const engine::BuildList& build = engine::SceneLoader::Get().Builds();
  const int index = m_sceneReference.SceneBuildIndex();
  const std::string path = build.PathAt(index);
  return "(build index " + std::to_string(index) + (path.empty() ? "" : ", " + path) + ")";
}

// The unload is started before the failure is reported, because the manager may react by loading
// at once; if it loaded this same asset, a later assignment here would overwrite the newer
// operation.
void SceneLevelData::AbandonLoad(const std::string& reason) {
  // The scene goes again, so it can't pile up beside the next one.
  m_loadAbandoned = true;
  m_asyncOperation = m_sceneReference.UnloadSceneByBuildIndexAsync();
  ReportLoadFailure(reason);
}

void SceneLevelData::ReportLoadFailure(const std::string& reason) {
  if (LevelManager* manager = LevelManager::Instance()) {
    manager->OnLevelLoadFailed(this, reason);
  } else {
    engine::Log::Error("SceneLevelData " + Name() + ": " + reason, this);
  }
}

engine::Routine SceneLevelData::CheckUnloadProgression(std::shared_ptr<engine::SceneOperation> operation,
                                                       LevelCallback onFinish) {
  // Without an operation (no such scene loaded, already warned about) the caller still goes on.
  while (operation && !operation->IsDone()) co_await engine::NextFrame{};
  // This wait is reached with or without an operation, so both cases end the same way.
  co_await engine::WaitSeconds{0.0};
  if (onFinish) onFinish();
}

}  // namespace VelkorTools::LevelManager::Levels::Scenes
