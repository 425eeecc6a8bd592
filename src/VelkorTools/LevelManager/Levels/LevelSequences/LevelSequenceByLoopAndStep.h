#pragma once
// A loop made of steps: each loop serves the indexes from its minimum on, cycling through its steps; each
// step deals its levels in a seeded order, one dealt order per block of as many indexes as it has levels.
#include <map>
#include <vector>

#include "VelkorTools/LevelManager/Levels/LevelSequences/LevelSequence.h"
#include "engine/core/Ref.h"
#include "engine/core/SubtractiveRandom.h"

namespace VelkorTools::LevelManager::Levels::LevelSequences {

class LevelSequenceByLoopAndStep : public LevelSequence {
 public:
  class Step {
   public:
    static void Describe(engine::TypeBuilder<Step>& type);
    int LevelCount() const { return static_cast<int>(m_levels.size()); }
    LevelData* GetLevel(int index) const;
    // The level for an absolute index, dealt in the seeded order of the index's block; none when empty.
    LevelData* GetLevel(int index, int seed) const;

    std::vector<engine::Ref<LevelData>> m_levels;
  };

  class Loop {
   public:
    static void Describe(engine::TypeBuilder<Loop>& type);
    int LevelMin() const { return m_levelMin; }
    int NumberOfStep() const { return static_cast<int>(m_steps.size()); }
    // None (with an error) for an index outside the steps.
    const Step* GetStep(int index) const;
    // The step receives the index as asked, not relative to the loop; none without steps.
    LevelData* GetLevel(int index, int seed) const;

    int m_levelMin = 0;
    std::vector<Step> m_steps;
  };

  static void Describe(engine::TypeBuilder<LevelSequenceByLoopAndStep>& type);

  LevelData* GetLevel(int index) override;
  std::vector<Scenes::SceneLevelData*> GetSceneLevelsData() override;

  // The dealt order: the first element stays first; the rest are taken at one drawn number modulo the
  // remaining count.
  template <class T>
  static std::vector<T> ShuffleOrdered(const std::vector<T>& list, int seed) {
    std::vector<T> working = list;
    std::vector<T> result;
    if (working.empty()) return result;
    engine::SubtractiveRandom generator(seed);
    const int32_t r = generator.Next();
    result.push_back(working.front());
    working.erase(working.begin());
    while (!working.empty()) {
      const size_t k = static_cast<size_t>(r % static_cast<int32_t>(working.size()));
      result.push_back(working[k]);
      working.erase(working.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return result;
  }

  engine::Ref<LevelData> m_defaultlevel;
  int m_seed = 0;
  std::vector<Loop> m_loops;

 protected:
  void Awake() override {}

 private:
  std::map<int, engine::Ref<LevelData>> m_cachedLevels;  // answers already given, by index
  engine::Ref<LevelData> m_cachedLevel;                   // the last answer
};

}  // namespace VelkorTools::LevelManager::Levels::LevelSequences
