#pragma once
// What a headless run reports when it ends: the levels won with their ids and durations, and the save's
// level number and round. It listens to the level-finished event on the event bus.
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace qel_app {

class RunSummary {
 public:
  struct WonLevel {
    std::string id;
    float duration = 0.0f;
  };

  // Starts listening; the listener stays for the rest of the process, like the game manager's.
  void Listen();
  int LevelsWon() const { return static_cast<int>(m_won.size()); }
  const std::vector<WonLevel>& Won() const { return m_won; }
  // True when the game's latest save stored nothing: the file holds an older state than the summary.
  static bool SaveFailed();
  // The lines printed at the end of a headless run.
  std::string Text(unsigned seed) const;

 private:
  std::vector<WonLevel> m_won;
};

}  // namespace qel_app
