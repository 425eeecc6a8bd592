#pragma once
// The game's one save: the level number shown to the player, the round, per-level run statistics, the
// lowest unit level, the fill-box value, coins and a first-time flag. Its fields, in this order, are the
// members of "QelSave.save".
#include <cstdint>
#include <string>
#include <vector>

#include "VelkorTools/Core/Save/SaveData.h"
#include "engine/reflect/TypeBuilder.h"

namespace Qel {

class StandardSaveData : public VelkorTools::Core::Save::SaveData<StandardSaveData> {
 public:
  enum class ERunStatus : int32_t { UNPLAYED = 0, WON = 1, LOST = 2, CANCELED = 3, SKIP = 4 };

  struct SRun {
    static void Describe(engine::TypeBuilder<SRun>& type);
    ERunStatus status = ERunStatus::UNPLAYED;
    float duration = 0.0f;
  };

  // The statistics of one level id.
  class Level {
   public:
    static void Describe(engine::TypeBuilder<Level>& type);
    Level() = default;
    // A record with one unplayed run open.
    explicit Level(const std::string& name);

    void NewRun();
    // Closes the current run with its status and duration.
    void UpdateCurrentRun(ERunStatus runStatus, float duration);

    const std::string& Name() const { return m_name; }
    int NbRuns() const { return m_nbRuns; }
    float TotalDuration() const { return m_totalDuration; }
    float AverageDuration() const { return m_averageDuration; }
    int NbUnplayed() const { return m_nbUnplayed; }
    int NbWon() const { return m_nbWon; }
    int NbLost() const { return m_nbLost; }
    int NbCancel() const { return m_nbCancel; }
    int NbSkip() const { return m_nbSkip; }
    // A current run index that names an existing run.
    bool HasCurrentRun() const { return m_currentRunIndex >= 0 && m_currentRunIndex < static_cast<int>(m_runs.size()); }
    // Puts an out-of-range current run index back on the last run (−1 without runs); true when it changed.
    bool RepairCurrentRunIndex();

    std::vector<SRun> m_runs;
    int m_currentRunIndex = -1;

   private:
    std::string m_name;
    int m_nbRuns = 0;
    float m_totalDuration = 0.0f;
    float m_averageDuration = 0.0f;
    int m_nbUnplayed = 0;
    int m_nbWon = 0;
    int m_nbLost = 0;
    int m_nbCancel = 0;
    int m_nbSkip = 0;
  };

  static void Describe(engine::TypeBuilder<StandardSaveData>& type);

  void CreateDefault();
  // Selects or creates the record of a level id and opens a run in it.
  void NewLevel(const std::string& name);
  // Closes the current run of the current record and advances the level number and round.
  void UpdateCurrentLevel(ERunStatus runStatus, float duration);
  // True when the current record exists and has a current run (what UpdateCurrentLevel needs).
  bool HasCurrentRun() const;

  int LowerMergeLevel() const { return m_lowerMergeLevels; }
  int FakeLevelIndex() const { return m_fakeLevelIndex; }
  int FillBoxValue() const { return m_fillBoxValue; }
  int RealLevelIndex() const { return m_realLevelIndex; }
  int RoundLevelIndex() const { return m_roundIndex; }
  bool FirstTime() const { return m_firstTime; }
  int Coins() const { return m_coins; }
  const std::vector<Level>& Levels() const { return m_levels; }
  void UpdateFirstTime(bool value) { m_firstTime = value; }
  void UpdateFillBoxValue(int value) { m_fillBoxValue = value; }
  void UpdateLowerMergeLevel(int value) { m_lowerMergeLevels = value; }
  // The level number when the level that came up is not the one asked for (a broken one was skipped).
  void UpdateFakeLevelIndex(int value) { m_fakeLevelIndex = value; }

  std::string ToText() const;

 protected:
  // Values read back out of range (a level number below 1 or so large that the next win would overflow,
  // a current run index outside its runs) are put on the nearest sound value, with a warning each.
  void OnAfterLoad() override;

 private:
  // Far above any real progress, far enough below the integer limit that counting on cannot overflow.
  static constexpr int c_largestCounter = 1000000000;

  void RepairMember(const char* member, int& value, int lowest, int highest);

  int m_coins = 0;
  bool m_firstTime = true;
  std::vector<Level> m_levels;
  int m_lowerMergeLevels = 1;
  int m_fillBoxValue = 0;
  int m_realLevelIndex = 0;
  int m_fakeLevelIndex = 1;
  int m_roundIndex = 1;
};

}  // namespace Qel
