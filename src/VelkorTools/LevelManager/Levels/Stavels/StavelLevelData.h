#pragma once
// A level whose content is a template instantiated under the level manager instead of a scene. Loading
// and unloading finish within the call; the progress callback is never called.
#include "VelkorTools/LevelManager/Levels/LevelData.h"
#include "VelkorTools/LevelManager/Levels/Stavels/StavelLevel.h"
#include "engine/core/Ref.h"

namespace VelkorTools::LevelManager::Levels::Stavels {

class StavelLevelData : public LevelData {
 public:
  static void Describe(engine::TypeBuilder<StavelLevelData>& type);

  void Load(LoadProgressCallback onProgressLoad, LevelCallback onFinishLoad) override;
  void Unload(LevelCallback onFinishUnload) override;

  StavelLevel* LevelRef() const { return m_levelRef.Get(); }
  void SetLevelRef(StavelLevel* level) { m_levelRef = level; }

 private:
  engine::Ref<StavelLevel> m_levelRef;  // the level root on the template of the level's content
};

}  // namespace VelkorTools::LevelManager::Levels::Stavels
