#pragma once
// A plain loop: the listed levels in order, then the part from the reset index on, repeated.
#include <vector>

#include "VelkorTools/LevelManager/Levels/LevelSequences/LevelSequence.h"
#include "engine/core/Ref.h"

namespace VelkorTools::LevelManager::Levels::LevelSequences {

class LevelSequenceByLoop : public LevelSequence {
 public:
  static void Describe(engine::TypeBuilder<LevelSequenceByLoop>& type);

  LevelData* GetLevel(int index) override;
  std::vector<Scenes::SceneLevelData*> GetSceneLevelsData() override;

  int NbLevels() const { return static_cast<int>(m_levelsData.size()); }
  int MaxIndex() const { return NbLevels() - 1; }
  int ResetIndex() const { return m_resetIndex; }

  std::vector<engine::Ref<LevelData>> m_levelsData;
  int m_resetIndex = 0;
};

}  // namespace VelkorTools::LevelManager::Levels::LevelSequences
