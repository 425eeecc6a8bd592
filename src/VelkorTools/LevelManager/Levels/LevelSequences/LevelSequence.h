#pragma once
// A level sequence answers which level asset stands at a 0-based level index, and how indexes past the end
// of its list wrap around. The level manager uses these assets directly; they are never copied.
#include <vector>

#include "engine/reflect/DataAsset.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::LevelManager::Levels {
class LevelData;
namespace Scenes {
class SceneLevelData;
}
}  // namespace VelkorTools::LevelManager::Levels

namespace VelkorTools::LevelManager::Levels::LevelSequences {

class LevelSequence : public engine::DataAsset {
 public:
  static void Describe(engine::TypeBuilder<LevelSequence>& type);

  // The asset at that index, or none.
  virtual LevelData* GetLevel(int index) = 0;
  // Every scene-level asset the sequence can hand out, duplicates kept, empty entries skipped.
  virtual std::vector<Scenes::SceneLevelData*> GetSceneLevelsData() = 0;
};

}  // namespace VelkorTools::LevelManager::Levels::LevelSequences
