// The three kinds of level sequence.
#include "VelkorTools/LevelManager/Levels/LevelData.h"
#include "VelkorTools/LevelManager/Levels/LevelSequences/LevelSequenceByLoop.h"
#include "VelkorTools/LevelManager/Levels/LevelSequences/LevelSequenceByLoopAndHub.h"
#include "VelkorTools/LevelManager/Levels/LevelSequences/LevelSequenceByLoopAndStep.h"
#include "VelkorTools/LevelManager/Levels/Scenes/SceneLevelData.h"
#include "engine/core/Log.h"

namespace VelkorTools::LevelManager::Levels::LevelSequences {
namespace {

// The cast yields null for an empty reference as well as for a level of another kind, so callers
// may pass any entry and the output can be shorter than the list it comes from. Nothing is
// deduplicated: a level listed twice is appended twice.
void AppendSceneLevel(std::vector<Scenes::SceneLevelData*>& out, const engine::Ref<LevelData>& level) {
  if (auto* scene = dynamic_cast<Scenes::SceneLevelData*>(level.Get())) out.push_back(scene);
}

// "LevelSequenceByLoop 'name'" for messages; data assets made in code have no name.
std::string Label(const char* kind, const engine::Object& asset) {
  return asset.Name().empty() ? std::string(kind) : std::string(kind) + " '" + asset.Name() + "'";
}

// The element of a wrapped index: r + (i − N) mod (N − r).
LevelData* WrappedLevel(const std::vector<engine::Ref<LevelData>>& levels, int index, int resetIndex) {
  // Callers must ensure index ≥ n and 0 ≤ resetIndex < n; otherwise the divisor can be zero or the
  // position can fall outside the list. With 5 levels and reset index 2, indexes 5, 6 and 7 give
  // positions 2, 3 and 4, and index 8 starts again at 2, so positions 0 and 1 are played once.
  const int n = static_cast<int>(levels.size());
  return levels[static_cast<size_t>(resetIndex + (index - n) % (n - resetIndex))].Get();
}

}  // namespace

void LevelSequence::Describe(engine::TypeBuilder<LevelSequence>& type) {
  type.Name("VelkorTools.LevelManager.Levels.LevelSequences.LevelSequence").Abstract();
}

// ------------------------------------------------------------------------------------------ plain loop

void LevelSequenceByLoop::Describe(engine::TypeBuilder<LevelSequenceByLoop>& type) {
  type.Name("VelkorTools.LevelManager.Levels.LevelSequences.LevelSequenceByLoop").Base<LevelSequence>();
  type.Field("m_levelsData", &LevelSequenceByLoop::m_levelsData).Private().Serialized();
  type.Field("m_resetIndex", &LevelSequenceByLoop::m_resetIndex).Private().Serialized();
}

LevelData* LevelSequenceByLoop::GetLevel(int index) {
  const int n = NbLevels();
  // The empty list has to be ruled out first, because the clamp and the wrap below both assume at
  // least one level.
  if (n == 0) {
    engine::Log::Error(Label("LevelSequenceByLoop", *this) + " has no levels", this);
    return nullptr;
  }
  if (index < 0) {
    engine::Log::Error(Label("LevelSequenceByLoop", *this) + " got the negative level index " + std::to_string(index), this);
    return nullptr;
  }
  if (index < n) return m_levelsData[static_cast<size_t>(index)].Get();
  // The clamp keeps the reset index within 0..n-1, so the wrap's divisor n - reset is at least 1.
  // The corrected value is written back to the field, not just used for this call. With 4 levels
  // and a stored 9 it becomes 3, and every index from 4 on gives the last level.
  m_resetIndex = m_resetIndex < 0 ? 0 : (m_resetIndex > n - 1 ? n - 1 : m_resetIndex);
  return WrappedLevel(m_levelsData, index, m_resetIndex);
}

std::vector<Scenes::SceneLevelData*> LevelSequenceByLoop::GetSceneLevelsData() {
  std::vector<Scenes::SceneLevelData*> out;
  for (const auto& level : m_levelsData) AppendSceneLevel(out, level);
  return out;
}

// --------------------------------------------------------------------------------------- loop and hub

void LevelSequenceByLoopAndHub::Describe(engine::TypeBuilder<LevelSequenceByLoopAndHub>& type) {
  type.Name("VelkorTools.LevelManager.Levels.LevelSequences.LevelSequenceByLoopAndHub").Base<LevelSequence>();
  type.Field("m_hubData", &LevelSequenceByLoopAndHub::m_hubData).Private().Serialized();
  type.Field("m_levelsData", &LevelSequenceByLoopAndHub::m_levelsData).Private().Serialized();
  type.Field("m_resetIndex", &LevelSequenceByLoopAndHub::m_resetIndex).Private().Serialized();
}

LevelData* LevelSequenceByLoopAndHub::GetLevel(int index) {
  // The hub is answered before the list is looked at, so it works even with no levels. An unset
  // hub reference is passed on without a log message.
  if (index < 0) return m_hubData.Get();
  const int n = NbLevels();
  if (n == 0) {
    engine::Log::Error(Label("LevelSequenceByLoopAndHub", *this) + " has no levels", this);
    return nullptr;
  }
  if (index < n) return m_levelsData[static_cast<size_t>(index)].Get();
  // A bad reset index is refused here, not clamped as in the plain loop, and it only matters once
  // an index wraps. With 4 levels and reset index 4, indexes 0 to 3 are still served, while index
  // 4 logs the error and gives null; wrapping it would divide by zero.
  if (m_resetIndex < 0 || m_resetIndex >= n) {
    engine::Log::Error(Label("LevelSequenceByLoopAndHub", *this) + " has the reset index " + std::to_string(m_resetIndex) +
                           " outside 0.." + std::to_string(n - 1),
                       this);
    return nullptr;
  }
  return WrappedLevel(m_levelsData, index, m_resetIndex);
}

std::vector<Scenes::SceneLevelData*> LevelSequenceByLoopAndHub::GetSceneLevelsData() {
  std::vector<Scenes::SceneLevelData*> out;
  for (const auto& level : m_levelsData) AppendSceneLevel(out, level);
  // The hub comes after the looping levels, so positions in this result don't line up with level
  // indexes.
  AppendSceneLevel(out, m_hubData);
  return out;
}

// -------------------------------------------------------------------------------------- loop and step

void LevelSequenceByLoopAndStep::Step::Describe(engine::TypeBuilder<Step>& type) {
  type.Name("VelkorTools.LevelManager.Levels.LevelSequences.LevelSequenceByLoopAndStep+Step");
  type.Field("m_levels", &Step::m_levels).Private().Serialized();
}

const LevelSequenceByLoopAndStep::Step* LevelSequenceByLoopAndStep::Loop::GetStep(int index) const {
  if (index < 0 || index >= NumberOfStep()) {
    engine::Log::Error("A level loop has no step " + std::to_string(index) + " (it has " + std::to_string(NumberOfStep()) + ")");
    return nullptr;
  }
  // The pointer refers to an element of m_steps, so it is valid only until that vector is changed.
  return &m_steps[static_cast<size_t>(index)];
}

// Reads the list in its stored order, without the seeded deal, and answers an index outside it
// with a quiet null.
LevelData* LevelSequenceByLoopAndStep::Step::GetLevel(int index) const {
  if (index < 0 || index >= LevelCount()) return nullptr;
  return m_levels[static_cast<size_t>(index)].Get();
}

// Index / n picks the block and index % n the place within its dealt order. With 3 levels and seed
// 10, index 7 lies in block 2, is dealt with seed 12 and takes place 1. Place 0 of each block is
// the first stored level, since ShuffleOrdered leaves it in front. The order is dealt afresh on
// each call, but equal inputs give equal answers.
LevelData* LevelSequenceByLoopAndStep::Step::GetLevel(int index, int seed) const {
  const int n = LevelCount();
  if (n == 0) {
    engine::Log::Error("A level step has no levels");
    return nullptr;
  }
  if (index < 0) {
    engine::Log::Error("A level step got the negative level index " + std::to_string(index));
    return nullptr;
  }
  // The seed wraps like the 32-bit arithmetic it stands for.
  const int32_t blockSeed = static_cast<int32_t>(static_cast<uint32_t>(seed) + static_cast<uint32_t>(index / n));
  const std::vector<engine::Ref<LevelData>> order = ShuffleOrdered(m_levels, blockSeed);
  return order[static_cast<size_t>(index % n)].Get();
}

void LevelSequenceByLoopAndStep::Loop::Describe(engine::TypeBuilder<Loop>& type) {
  type.Name("VelkorTools.LevelManager.Levels.LevelSequences.LevelSequenceByLoopAndStep+Loop");
  type.Field("m_levelMin", &Loop::m_levelMin).Private().Serialized();
  type.Field("m_steps", &Loop::m_steps).Private().Serialized();
}

// Consecutive indexes go to consecutive steps: with minimum 10 and 3 steps, index 14 gives (14 -
// 10) % 3 = 1, and step 1 is then asked for 14, not 4. The sequence's GetLevel calls this with
// indexes at or above the minimum.
LevelData* LevelSequenceByLoopAndStep::Loop::GetLevel(int index, int seed) const {
  if (m_steps.empty()) {
    engine::Log::Error("A level loop has no steps");
    return nullptr;
  }
  const int step = (index - m_levelMin) % NumberOfStep();
  if (step < 0) {
    engine::Log::Error("Level index " + std::to_string(index) + " lies below its loop's minimum " +
                       std::to_string(m_levelMin));
    return nullptr;
  }
  return m_steps[static_cast<size_t>(step)].GetLevel(index, seed);
}

void LevelSequenceByLoopAndStep::Describe(engine::TypeBuilder<LevelSequenceByLoopAndStep>& type) {
  type.Name("VelkorTools.LevelManager.Levels.LevelSequences.LevelSequenceByLoopAndStep").Base<LevelSequence>();
  type.Field("m_defaultlevel", &LevelSequenceByLoopAndStep::m_defaultlevel).Private().Serialized();
  type.Field("m_seed", &LevelSequenceByLoopAndStep::m_seed).Private().Serialized();
  type.Field("m_loops", &LevelSequenceByLoopAndStep::m_loops).Private().Serialized();
}

LevelData* LevelSequenceByLoopAndStep::GetLevel(int index) {
  // An answer given once is repeated from the map, so later changes to the seed or the loops reach
  // only indexes that have no entry yet.
  if (auto it = m_cachedLevels.find(index); it != m_cachedLevels.end()) {
    m_cachedLevel = it->second;
    return it->second.Get();
  }
  // Going backwards, the last listed loop whose minimum is not above the index wins, so the loops
  // must be listed by rising minimum. With minimums 0, 10 and 20, index 15 goes to the loop
  // starting at 10.
  for (auto loop = m_loops.rbegin(); loop != m_loops.rend(); ++loop) {
    if (loop->LevelMin() > index) continue;
    LevelData* level = loop->GetLevel(index, m_seed);
    // A null answer is stored as well, so a loop that failed for this index logs its error once
    // and then stays quiet.
    m_cachedLevels[index] = level;
    m_cachedLevel = level;
    return level;
  }
  // Without loops the default level answers every index; neither cache is touched on this path.
  if (m_loops.empty()) return m_defaultlevel.Get();
  // Below every loop's minimum: raise the index by loop 0's number of steps until it is served.
  const Loop& first = m_loops.front();
  if (first.NumberOfStep() == 0) {
    engine::Log::Error(Label("LevelSequenceByLoopAndStep", *this) + ": its first loop has no steps", this);
    return nullptr;
  }
  const int64_t steps = first.NumberOfStep();
  // The shortfall is rounded up to a whole number of step cycles, which puts the raised index at
  // or just above the minimum. With minimum 10, 3 steps and index 5, 5 are missing, 6 are added
  // and index 11 is served by step 1. The 64-bit values keep the subtraction from overflowing for
  // a very low index.
  const int64_t missing = static_cast<int64_t>(first.LevelMin()) - index;
  const int raised = static_cast<int>(index + (missing + steps - 1) / steps * steps);
  LevelData* level = first.GetLevel(raised, m_seed);
  m_cachedLevel = level;
  // The answer is filed under the raised index, and emplace leaves an entry already there
  // untouched. The index asked for gets no entry, so it is worked out again next time.
  m_cachedLevels.emplace(raised, level);
  return level;
}

// Collects by loop, then step, then stored order, not in the dealt order. A level used in several
// steps appears once for each use, and the default level is not included.
std::vector<Scenes::SceneLevelData*> LevelSequenceByLoopAndStep::GetSceneLevelsData() {
  std::vector<Scenes::SceneLevelData*> out;
  for (const Loop& loop : m_loops) {
    for (const Step& step : loop.m_steps) {
      for (const auto& level : step.m_levels) AppendSceneLevel(out, level);
    }
  }
  return out;
}

}  // namespace VelkorTools::LevelManager::Levels::LevelSequences
