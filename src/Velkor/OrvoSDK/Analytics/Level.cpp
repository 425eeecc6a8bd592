/*
 * Turns level milestones into events of the internal analytics manager, which it holds by
 * reference and which must outlive it. Start, completion and failure use the manager's level
 * calls; everything else becomes a custom event whose name contains the formatted level. The start
 * time links ProgressionStart to the time posted at the end.
 */
#include "Velkor/OrvoSDK/Analytics/Level.h"

#include <algorithm>

#include "Velkor/Internal/Analytics/AnalyticsManager.h"
#include "engine/core/Time.h"

namespace Velkor::OrvoSDK::Analytics {

// "42" gets 4 - 2 = 2 zeros and becomes "Level_0042"; "12345" is already long enough and stays
// whole. A sign counts as text, so "-3" gives "Level_-3", and an empty name gives just "Level_".
std::string Level::FormatLevelNumber(const std::string& levelNumber) {
  const bool digitsOnly = !levelNumber.empty() && std::all_of(levelNumber.begin(), levelNumber.end(),
                                                              [](char c) { return c >= '0' && c <= '9'; });
  std::string number = levelNumber;
  if (digitsOnly && number.size() < 4) number.insert(0, 4 - number.size(), '0');
  return "Level_" + number;
}

Level::Level(const std::string& levelNumber, Internal::Analytics::AnalyticsManager& analyticsManager)
    : _analyticsManager(analyticsManager), m_levelNumber(levelNumber), _formattedLevelNumber(FormatLevelNumber(levelNumber)) {}

void Level::ProgressionStart() {
  _levelStartedDate = engine::Time::UnscaledTime();
  _analyticsManager.LevelStarted(_formattedLevelNumber);
}

void Level::ProgressionComplete() {
  _analyticsManager.LevelPassed(_formattedLevelNumber, 0);
  // The time goes out with the result, so a caller that also calls PostTime reports it twice.
  PostTime();
}

void Level::ProgressionFailed() {
  _analyticsManager.LevelFailed(_formattedLevelNumber, 0);
  PostTime();
}

// Started at 12.5 and posted at 40, the value is 27.5. The start is not cleared, so a later call
// measures from the same point; without any start it counts from 0.
void Level::PostTime() {
  _analyticsManager.CustomEvent("Time:" + _formattedLevelNumber, engine::Time::UnscaledTime() - _levelStartedDate);
}

void Level::Score(int score) { _analyticsManager.CustomEvent(_formattedLevelNumber, static_cast<float>(score)); }

void Level::Progression(int percentage) {
  _analyticsManager.CustomEvent("Progression:" + _formattedLevelNumber, static_cast<float>(percentage));
}

void Level::EarnMoney(int earnedValue, int totalValue) {
  _analyticsManager.CustomEvent("ClaimableMoney:" + _formattedLevelNumber, static_cast<float>(earnedValue));
  _analyticsManager.CustomEvent("TotalMoney:" + _formattedLevelNumber, static_cast<float>(totalValue));
}

// Same event name as Score, so a reset reads as a score of 0.
void Level::Reset() { _analyticsManager.CustomEvent(_formattedLevelNumber, 0.0f); }

void Level::Skip() { _analyticsManager.CustomEvent("Skip:" + _formattedLevelNumber, 0.0f); }

void Level::CustomEvent(const std::string& eventName) {
  _analyticsManager.CustomEvent(_formattedLevelNumber + ":" + eventName);
}

void Level::CustomEvent(const std::string& eventName, float eventValue) {
  _analyticsManager.CustomEvent(_formattedLevelNumber + ":" + eventName, eventValue);
}

}  // namespace Velkor::OrvoSDK::Analytics
