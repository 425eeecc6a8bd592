/*
 * Creates a level by instantiating a template under the level manager's transform, and takes it
 * down by destroying that copy. Load returns early with a logged error when the template, the
 * manager or the copy is missing, and the manager is not told of the failure. Unload works on the
 * copy kept by SetLevel, so the template remains for the next load.
 */
#include "VelkorTools/LevelManager/Levels/Stavels/StavelLevelData.h"

#include "VelkorTools/Core/Extensions/ObjectX.h"
#include "VelkorTools/LevelManager/LevelManager.h"
#include "engine/core/Log.h"
#include "engine/data/ObjectCloner.h"

namespace VelkorTools::LevelManager::Levels::Stavels {

void StavelLevelData::Describe(engine::TypeBuilder<StavelLevelData>& type) {
  type.Name("VelkorTools.LevelManager.Levels.Stavels.StavelLevelData").Base<LevelData>();
  type.Field("m_levelRef", &StavelLevelData::m_levelRef).Private().Serialized();
}

void StavelLevelData::Load(LoadProgressCallback onProgressLoad, LevelCallback onFinishLoad) {
  (void)onProgressLoad;
  // Like a scene that fails to load: nothing comes up, so the finish callback does not run.
  const StavelLevel* levelTemplate = m_levelRef.Get();
  if (!levelTemplate) {
    engine::Log::Error("StavelLevelData " + Name() + ": no level template to instantiate", this);
    return;
  }
  LevelManager* manager = LevelManager::Instance();
  if (!manager) {
    engine::Log::Error("StavelLevelData " + Name() + ": no level manager to hold the level", this);
    return;
  }
  StavelLevel* level = engine::Instantiate(*levelTemplate, &manager->GetTransform());
  if (!level) {
    engine::Log::Error("StavelLevelData " + Name() + ": the level template could not be instantiated", this);
    return;
  }
  SetLevel(level);
  level->SetLevelData(this);
  // The level, its data and the manager are linked before the callback, which can therefore
  // already use the active level.
  manager->SetActiveLevelData(this);
  if (onFinishLoad) onFinishLoad();
}

void StavelLevelData::Unload(LevelCallback onFinishUnload) {
  // A root already destroyed reads as none: there is nothing left to take down.
  if (Level* level = GetLevel()) {
    // Switching the object off first means it is already inactive whenever its destruction takes
    // effect.
    level->GetSceneObject().SetActive(false);
    Core::Extensions::ObjectX::SafeDestroy(&level->GetSceneObject());
  }
  if (onFinishUnload) onFinishUnload();
}

}  // namespace VelkorTools::LevelManager::Levels::Stavels
