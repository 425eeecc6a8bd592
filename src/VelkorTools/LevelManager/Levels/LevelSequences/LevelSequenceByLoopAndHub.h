#pragma once
// A loop with a hub: every negative index is the hub level; the rest loops like the plain kind, with the
// reset index used as stored.
#include <vector>

#include "VelkorTools/LevelManager/Levels/LevelSequences/LevelSequence.h"
#include "engine/core/Ref.h"

namespace VelkorTools::LevelManager::Levels::LevelSequences {

class LevelSequenceByLoopAndHub : public LevelSequence {
 public:
  static void Describe(engine::TypeBuilder<LevelSequenceByLoopAndHub>& type);

  LevelData* GetLevel(int index) override;
  std::vector<Scenes::SceneLevelData*> GetSceneLevelsData() override;

  int NbLevels() const { return static_cast<int>(m_levelsData.size()); }
  int MaxIndex() const { return NbLevels() - 1; }

  engine::Ref<LevelData> m_hubData;
  std::vector<engine::Ref<LevelData>> m_levelsData;
  int m_resetIndex = 0;
};

}  // namespace VelkorTools::LevelManager::Levels::LevelSequences
