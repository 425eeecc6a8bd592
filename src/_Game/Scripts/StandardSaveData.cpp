/*
 * Keeps the player's progress and the run statistics of each level. NewLevel selects a record and
 * opens a run in it, and UpdateCurrentLevel later closes that run and moves the shown level number
 * and the round, so the two calls come in pairs. m_realLevelIndex is a position in m_levels, while
 * m_fakeLevelIndex is the number shown, and they change independently. After a load, OnAfterLoad
 * pulls indices and counters back into range before they are used to reach into the vectors.
 */
#include "_Game/Scripts/StandardSaveData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reflect/NumberText.h"

namespace Qel {

void StandardSaveData::SRun::Describe(engine::TypeBuilder<SRun>& type) {
  type.Name("Qel.StandardSaveData+SRun");
  type.Field("status", &SRun::status);
  type.Field("duration", &SRun::duration);
}

void StandardSaveData::Level::Describe(engine::TypeBuilder<Level>& type) {
  type.Name("Qel.StandardSaveData+Level");
  type.Field("m_name", &Level::m_name).Private().Serialized();
  type.Field("m_nbRuns", &Level::m_nbRuns).Private().Serialized();
  type.Field("m_totalDuration", &Level::m_totalDuration).Private().Serialized();
  type.Field("m_averageDuration", &Level::m_averageDuration).Private().Serialized();
  type.Field("m_nbUnplayed", &Level::m_nbUnplayed).Private().Serialized();
  type.Field("m_nbWon", &Level::m_nbWon).Private().Serialized();
  type.Field("m_nbLost", &Level::m_nbLost).Private().Serialized();
  type.Field("m_nbCancel", &Level::m_nbCancel).Private().Serialized();
  type.Field("m_nbSkip", &Level::m_nbSkip).Private().Serialized();
  type.Field("m_runs", &Level::m_runs);
  type.Field("m_currentRunIndex", &Level::m_currentRunIndex);
}

void StandardSaveData::Describe(engine::TypeBuilder<StandardSaveData>& type) {
  type.Name("Qel.StandardSaveData");
  // The names and numbers here must stay in step with ERunStatus.
  type.Enum<ERunStatus>("ERunStatus", {{"UNPLAYED", 0}, {"WON", 1}, {"LOST", 2}, {"CANCELED", 3}, {"SKIP", 4}});
  type.Field("m_coins", &StandardSaveData::m_coins).Private().Serialized();
  type.Field("m_firstTime", &StandardSaveData::m_firstTime).Private().Serialized();
  type.Field("m_levels", &StandardSaveData::m_levels).Private().Serialized();
  type.Field("m_lowerMergeLevels", &StandardSaveData::m_lowerMergeLevels).Private().Serialized();
  type.Field("m_fillBoxValue", &StandardSaveData::m_fillBoxValue).Private().Serialized();
  type.Field("m_realLevelIndex", &StandardSaveData::m_realLevelIndex).Private().Serialized();
  type.Field("m_fakeLevelIndex", &StandardSaveData::m_fakeLevelIndex).Private().Serialized();
  type.Field("m_roundIndex", &StandardSaveData::m_roundIndex).Private().Serialized();
}

// The run index starts at -1, so this first NewRun brings it to 0, the run just added.
StandardSaveData::Level::Level(const std::string& name) : m_name(name) { NewRun(); }

void StandardSaveData::Level::NewRun() {
  m_runs.push_back(SRun{ERunStatus::UNPLAYED, 0.0f});
  m_nbRuns = static_cast<int>(m_runs.size());
  m_nbUnplayed += 1;
  // Moves one step with each added run, so an index that named the last run names the new last
  // one.
  m_currentRunIndex += 1;
}

// Needs an open run, since the index is used unchecked. Each closing call takes one off
// m_nbUnplayed, which balances the one NewRun added.
void StandardSaveData::Level::UpdateCurrentRun(ERunStatus runStatus, float duration) {
  m_runs[static_cast<size_t>(m_currentRunIndex)] = SRun{runStatus, duration};
  m_totalDuration += duration;
  // NewRun has already counted the open run, so the divisor includes it: runs of 10 s and 20 s
  // give 30 / 2 = 15.
  m_averageDuration = m_totalDuration / static_cast<float>(m_nbRuns);
  // An unplayed result still stores its duration, but the run stays in the unplayed count.
  if (runStatus == ERunStatus::UNPLAYED) return;
  m_nbUnplayed -= 1;
  switch (runStatus) {
    case ERunStatus::WON: ++m_nbWon; break;
    case ERunStatus::LOST: ++m_nbLost; break;
    case ERunStatus::CANCELED: ++m_nbCancel; break;
    case ERunStatus::SKIP: ++m_nbSkip; break;
    case ERunStatus::UNPLAYED: break;
  }
}

bool StandardSaveData::Level::RepairCurrentRunIndex() {
  const int runs = static_cast<int>(m_runs.size());
  // Without runs only -1 is valid; otherwise the index must name an element. With 3 runs, an index
  // of 5 becomes 2.
  const bool valid = runs == 0 ? m_currentRunIndex == -1 : (m_currentRunIndex >= 0 && m_currentRunIndex < runs);
  if (valid) return false;
  m_currentRunIndex = static_cast<int>(m_runs.size()) - 1;
  return true;
}

// Level number and round count from 1. The record index 0 names nothing while m_levels is empty,
// so HasCurrentRun is false until NewLevel has run.
void StandardSaveData::CreateDefault() {
  m_coins = 0;
  m_firstTime = true;
  m_levels = {};
  m_lowerMergeLevels = 1;
  m_fillBoxValue = 0;
  m_realLevelIndex = 0;
  m_fakeLevelIndex = 1;
  m_roundIndex = 1;
}

void StandardSaveData::NewLevel(const std::string& name) {
  // A level played before keeps its record and statistics and gets one more run; the first record
  // with a matching name is taken.
  for (size_t i = 0; i < m_levels.size(); ++i) {
    if (m_levels[i].Name() != name) continue;
    m_realLevelIndex = static_cast<int>(i);
    m_levels[i].NewRun();
    return;
  }
  // The constructor opens the first run itself, so calling NewRun here as well would count it
  // twice.
  m_levels.emplace_back(name);
  m_realLevelIndex = static_cast<int>(m_levels.size()) - 1;
}

bool StandardSaveData::HasCurrentRun() const {
  // The bounds are tested first because the element access after them is unchecked.
  return m_realLevelIndex >= 0 && m_realLevelIndex < static_cast<int>(m_levels.size()) &&
         m_levels[static_cast<size_t>(m_realLevelIndex)].HasCurrentRun();
}

void StandardSaveData::UpdateCurrentLevel(ERunStatus runStatus, float duration) {
  m_levels[static_cast<size_t>(m_realLevelIndex)].UpdateCurrentRun(runStatus, duration);
  switch (runStatus) {
    case ERunStatus::SKIP:
      // The sign of the duration gives the direction of a skip: negative goes back one level, zero
      // or more goes forward. Going back stops at 1, while the round rises either way.
      if (duration < 0.0f) {
        m_fakeLevelIndex = std::max(1, m_fakeLevelIndex - 1);
      } else {
        m_fakeLevelIndex += 1;
      }
      m_roundIndex += 1;
      break;
    case ERunStatus::WON:
      m_fakeLevelIndex += 1;
      m_roundIndex += 1;
      break;
    // A loss uses up a round but keeps the player on the same level number; a cancelled run
    // changes neither.
    case ERunStatus::LOST: m_roundIndex += 1; break;
    case ERunStatus::UNPLAYED:
    case ERunStatus::CANCELED: break;
  }
}

// Clamps one loaded value in place and logs only when it changed: a round of -3 with limits from 1
// becomes 1. The lowest limit must not exceed the highest, as std::clamp requires.
void StandardSaveData::RepairMember(const char* member, int& value, int lowest, int highest) {
  const int repaired = std::clamp(value, lowest, highest);
  if (repaired == value) return;
  engine::Log::Warning(std::string("[Save] ") + member + " was " + std::to_string(value) + ", outside " +
                           std::to_string(lowest) + " to " + std::to_string(highest) + "; it is now " +
                           std::to_string(repaired),
                       this);
  value = repaired;
}

void StandardSaveData::OnAfterLoad() {
  RepairMember("m_lowerMergeLevels", m_lowerMergeLevels, 1, c_largestCounter);
  RepairMember("m_fillBoxValue", m_fillBoxValue, 0, c_largestCounter);
  // The outer max keeps the upper limit at 0 when there are no records, where size minus one would
  // be -1. With 3 records, an index of 7 becomes 2.
  RepairMember("m_realLevelIndex", m_realLevelIndex, 0, std::max(0, static_cast<int>(m_levels.size()) - 1));
  RepairMember("m_fakeLevelIndex", m_fakeLevelIndex, 1, c_largestCounter);
  RepairMember("m_roundIndex", m_roundIndex, 1, c_largestCounter);
  for (Level& level : m_levels) {
    // Saved for the warning, because the repair overwrites it.
    const int before = level.m_currentRunIndex;
    if (level.RepairCurrentRunIndex()) {
      engine::Log::Warning("[Save] The record " + level.Name() + " had the current run index " + std::to_string(before) +
                               " outside its " + std::to_string(level.m_runs.size()) + " runs; it now names run " +
                               std::to_string(level.m_currentRunIndex),
                           this);
    }
  }
}

// Builds a readable summary: a header, then one line per record with its position in m_levels.
// Skipped runs are not listed, so the counts in brackets can add up to less than NbRuns.
std::string StandardSaveData::ToText() const {
  std::string text = "CurrentLevelIndex = " + std::to_string(m_realLevelIndex) + "\n" + "FakeLevelIndex = " +
                     std::to_string(m_fakeLevelIndex) + "\n" + "Coins = " + std::to_string(m_coins) + "\n";
  for (size_t i = 0; i < m_levels.size(); ++i) {
    const Level& l = m_levels[i];
    if (i > 0) text += "\n";
    text += std::to_string(i) + " " + l.Name() + ") NbRuns = " + std::to_string(l.NbRuns()) +
            " (Unplayed=" + std::to_string(l.NbUnplayed()) + "|Won=" + std::to_string(l.NbWon()) +
            "|Fail=" + std::to_string(l.NbLost()) + "|Cancel=" + std::to_string(l.NbCancel()) +
            "), AverageDuration = " + engine::ShortestText(l.AverageDuration());
  }
  return text;
}

}  // namespace Qel
