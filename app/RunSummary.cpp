/*
 * Records a level's id and duration whenever the level-finished event fires, and later formats the
 * record together with the state of the save. Listen has to run before the first level ends, and
 * only once, since a second listener would count each level twice.
 */
#include "app/RunSummary.h"

#include <cstdio>

#include "VelkorTools/Core/DesignPatterns/EventBus.h"
#include "VelkorTools/LevelManager/LevelManager.h"
#include "_Game/Scripts/GameManager.h"
#include "_Game/Scripts/Level.h"
#include "engine/core/Time.h"

namespace qel_app {

void RunSummary::Listen() {
  // The listener captures this, so the summary must stay at the same address while events can
  // still fire.
  VelkorTools::Core::DesignPatterns::EventBus::Get<Qel::Level::OnFinish>().AddListener([this](Qel::Level::OnFinishArgs args) {
    VelkorTools::LevelManager::LevelManager* levels = VelkorTools::LevelManager::LevelManager::Instance();
    // Without a manager or active level data the id becomes "?", so the level still counts towards
    // LevelsWon.
    const auto* data = levels ? levels->ActiveLevelData() : nullptr;
    m_won.push_back(WonLevel{data ? data->Id() : std::string("?"), args.Duration()});
  });
}

bool RunSummary::SaveFailed() {
  // No save at all counts as not failed.
  const Qel::StandardSaveData* save = Qel::GameManager::Save();
  return save && save->LastSaveFailed();
}

std::string RunSummary::Text(unsigned seed) const {
  // Reused for each line; snprintf cuts longer text to 255 characters.
  char line[256];
  std::string text;
  std::snprintf(line, sizeof(line), "qel: seed %u, %d level%s won in %lld frames (%.2f s of game time)\n", seed,
                LevelsWon(), LevelsWon() == 1 ? "" : "s", static_cast<long long>(engine::Time::FrameCount()),
                engine::Time::GameTimeAsDouble());
  text += line;
  for (size_t i = 0; i < m_won.size(); ++i) {
    std::snprintf(line, sizeof(line), "  level %zu %s: won in %.2f s\n", i + 1, m_won[i].id.c_str(), m_won[i].duration);
    text += line;
  }
  if (const Qel::StandardSaveData* save = Qel::GameManager::Save()) {
    if (save->LastSaveFailed()) {
      std::snprintf(line, sizeof(line), "  save: FAILED, level number %d, round %d not stored\n", save->FakeLevelIndex(),
                    save->RoundLevelIndex());
    } else {
      std::snprintf(line, sizeof(line), "  save: level number %d, round %d\n", save->FakeLevelIndex(), save->RoundLevelIndex());
    }
    text += line;
  }
  return text;
}

}  // namespace qel_app
