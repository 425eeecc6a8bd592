#include "_Game/Scripts/LevelData.h"

#include "_Game/Scripts/Level.h"
#include "engine/reflect/TypeBuilder.h"

namespace Qel {

void LevelData::Describe(engine::TypeBuilder<LevelData>& type) {
  type.Name("Qel.LevelData").Base<VelkorTools::LevelManager::Levels::Scenes::SceneLevelData>();
}

void LevelData::OnLevelCreated(VelkorTools::LevelManager::Levels::Level* level) {
  if (Level* gameLevel = dynamic_cast<Level*>(level)) gameLevel->Init();
}

}  // namespace Qel
