#include "_Game/Scripts/LevelData.h"

#include "_Game/Scripts/Level.h"
#include "engine/reflect/TypeBuilder.h"

namespace Qel {

void LevelData::Describe(engine::TypeBuilder<LevelData>& type) {
  type.Name("Qel.LevelData").Base<VelkorTools::LevelManager::Levels::Scenes::SceneLevelData>();
}

void LevelData::OnLevelCreated(VelkorTools::LevelManager::Levels::Level* level) {
  Level* gameLevel = dynamic_cast<Level*>(level);
  if (!gameLevel) return;
  // A level that can't spawn its pieces would never be won: the level manager goes on to the next one.
  if (const std::string problem = gameLevel->UnusableTemplate(); !problem.empty()) {
    AbandonLoad(problem);
    return;
  }
  gameLevel->Init();
}

}  // namespace Qel
