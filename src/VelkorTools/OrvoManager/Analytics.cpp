/*
 * Builds colon-separated event names from level, world and step numbers and sends them to the
 * analytics SDK. GetLevel creates and caches a LevelEvent, whose GetStep does the same for its
 * steps, so a start time stored by ProgressionStart is still there when the matching complete or
 * failed call comes. Plain events go through the Design helpers, while progression events call the
 * SDK directly. Durations are differences between two readings of the session playtime.
 */
#include "VelkorTools/OrvoManager/Analytics.h"

#include <cstdio>
#include <cstdlib>

#include "VelkorTools/OrvoManager/Analyticss/AnalyticsTime.h"
#include "engine/core/Engine.h"
#include "engine/reflect/NumberText.h"
#include "engine/services/SdkServices.h"

namespace VelkorTools::OrvoManager {
namespace {

// Looked up anew for each event, so no reference to the service is kept from one call to the next.
engine::AnalyticsSdk& Sdk() { return engine::Engine::Current().GetService<engine::SdkServices>().Analytics(); }

void Design(const std::string& name) { Sdk().DesignEvent(name); }
void Design(const std::string& name, float value) { Sdk().DesignEvent(name, value); }

}  // namespace

std::string Analytics::FourDigits(int value) {
  char text[24];
  if (value < 0) {
    // "%04d" counts the minus sign in its width and would turn -1 into "-001", so the sign is
    // written apart to give "-0001". Widening to long long comes before the negation, because the
    // smallest int has no positive counterpart in int.
    std::snprintf(text, sizeof(text), "-%04lld", -static_cast<long long>(value));
  } else {
    std::snprintf(text, sizeof(text), "%04d", value);
  }
  return text;
}

float Analytics::SessionPlaytime() {
  const auto* clock = Analyticss::AnalyticsTime::Instance();
  return clock ? clock->SessionPlaytime() : 0.0f;
}

std::map<int, std::unique_ptr<Analytics::LevelEvent>>& Analytics::LevelEvents() {
  static std::map<int, std::unique_ptr<LevelEvent>> events;
  return events;
}

// References obtained earlier from GetLevel or GetStep dangle after this call.
void Analytics::ResetForTests() { LevelEvents().clear(); }

void Analytics::CustomEvent(const std::string& eventName) { Design(eventName); }
void Analytics::CustomEvent(const std::string& eventName, float eventValue) { Design(eventName, eventValue); }

Analytics::LevelEvent& Analytics::GetLevel(int index, const std::string& id) {
  auto& events = LevelEvents();
  auto it = events.find(index);
  // The id counts only when the entry is made: GetLevel(7, "a") followed by GetLevel(7, "b")
  // returns the same object, still with "LvlId_a".
  if (it == events.end()) it = events.emplace(index, std::make_unique<LevelEvent>(index, id)).first;
  return *it->second;
}

// ---------------------------------------------------------------------------------------------- level

Analytics::LevelEvent::LevelEvent(int index, const std::string& id)
    : m_index("Level_" + FourDigits(index)), m_indexAndWorld(m_index) {
  // Without an id, m_hasId stays false and the progression methods send only the event for the
  // level number.
  if (!id.empty()) {
    m_id = "LvlId_" + id;
    m_hasId = true;
  }
}

// Level 7 in world 2 becomes "Level_0007:World_0002". The name is rebuilt from m_index, so a
// second call replaces the world instead of appending another. Events sent before the first call
// carry the level alone.
void Analytics::LevelEvent::SetWorld(int index) {
  m_world = "World_" + FourDigits(index);
  m_indexAndWorld = m_index + ":" + m_world;
  m_hasWorld = true;
}

Analytics::LevelEvent::StepEvent& Analytics::LevelEvent::GetStep(int index) {
  auto it = m_stepEvents.find(index);
  // The step keeps a reference to this level event, so it must not outlive it; the level owns its
  // steps and destroys them with itself.
  if (it == m_stepEvents.end()) it = m_stepEvents.emplace(index, std::make_unique<StepEvent>(*this, index)).first;
  m_bStepEvent = it->second.get();
  return *m_bStepEvent;
}

void Analytics::LevelEvent::CustomEvent(const std::string& eventName) const { Design(m_index + ":" + eventName); }
void Analytics::LevelEvent::CustomEvent(const std::string& eventName, float eventValue) const {
  Design(m_index + ":" + eventName, eventValue);
}

void Analytics::LevelEvent::ProgressionStart() {
  Sdk().ProgressionEvent(engine::ProgressionStatus::Start, m_index);
  if (m_hasId) Sdk().ProgressionEvent(engine::ProgressionStatus::Start, m_id);
  // Without this call the start stays 0, and the time reported at the end is the whole session
  // playtime.
  m_sessionPlaytimeStart = SessionPlaytime();
}

void Analytics::LevelEvent::ProgressionComplete() {
  Sdk().ProgressionEvent(engine::ProgressionStatus::Complete, m_index);
  if (m_hasId) Sdk().ProgressionEvent(engine::ProgressionStatus::Complete, m_id);
  ProgressionTime();
}

void Analytics::LevelEvent::ProgressionFailed() {
  Sdk().ProgressionEvent(engine::ProgressionStatus::Fail, m_index);
  if (m_hasId) Sdk().ProgressionEvent(engine::ProgressionStatus::Fail, m_id);
  ProgressionTime();
}

// A start at 12.5 and an end at 40 report 27.5 seconds. The start is not cleared, so another call
// measures from the same point again.
void Analytics::LevelEvent::ProgressionTime() { Design("Time:" + m_index, SessionPlaytime() - m_sessionPlaytimeStart); }
void Analytics::LevelEvent::Reset() const { Design("Reset:" + m_index); }
void Analytics::LevelEvent::Skip() const { Design("Skip:" + m_index); }

// The amounts are sent as float, which holds whole numbers exactly only up to 16,777,216; larger
// ones may be rounded.
void Analytics::LevelEvent::Money(int value, int valueInWallet) const {
  Design("ClaimableMoney:" + m_indexAndWorld, static_cast<float>(value));
  Design("TotalMoney:" + m_indexAndWorld, static_cast<float>(valueInWallet));
}

void Analytics::LevelEvent::Score(int value) const { Design("Score:" + m_indexAndWorld, static_cast<float>(value)); }
void Analytics::LevelEvent::Progression(int value) const {
  Design("Progression:" + m_indexAndWorld, static_cast<float>(value));
}

void Analytics::LevelEvent::PlayerPerformance(const std::string& name, int value) const {
  PlayerPerformance(name, std::to_string(value));
}
void Analytics::LevelEvent::PlayerPerformance(const std::string& name, float value) const {
  PlayerPerformance(name, engine::ShortestText(value));
}
// The other two overloads end here with their number turned into text. The value becomes part of
// the event name, as in "PlayerPerformance:Level_0007:Stars:3", so different values produce
// different events.
void Analytics::LevelEvent::PlayerPerformance(const std::string& name, const std::string& value) const {
  Design("PlayerPerformance:" + m_indexAndWorld + ":" + name + ":" + value);
}

// Name "Speed" at upgrade level 3 gives "SpeedLvl:Level_0007:3" while no world is set.
void Analytics::LevelEvent::IncrementalUpgrade(const std::string& name, int level) const {
  Design(name + "Lvl:" + m_indexAndWorld + ":" + std::to_string(level));
}

void Analytics::LevelEvent::IncrementalOfflineReward(int value) const {
  Design("OfflineReward:" + m_indexAndWorld, static_cast<float>(value));
}

// ----------------------------------------------------------------------------------------------- step

Analytics::LevelEvent::StepEvent::StepEvent(LevelEvent& levelEvent, int index)
    : m_levelEvent(levelEvent), m_index("Part_" + FourDigits(index)) {}

// Step 2 of level 7 gives "Level_0007:Part_0002"; the world is left out even when the level has
// one.
std::string Analytics::LevelEvent::StepEvent::Prefix() const { return m_levelEvent.Index() + ":" + m_index; }

void Analytics::LevelEvent::StepEvent::CustomEvent(const std::string& eventName) const { Design(Prefix() + ":" + eventName); }
void Analytics::LevelEvent::StepEvent::CustomEvent(const std::string& eventName, float eventValue) const {
  Design(Prefix() + ":" + eventName, eventValue);
}

void Analytics::LevelEvent::StepEvent::ProgressionStart() {
  Sdk().ProgressionEvent(engine::ProgressionStatus::Start, m_levelEvent.Index(), m_index);
  // Kept apart from the level's own start, so timing a step leaves the level's time untouched.
  m_sessionPlaytimeStart = SessionPlaytime();
}

void Analytics::LevelEvent::StepEvent::ProgressionComplete() {
  Sdk().ProgressionEvent(engine::ProgressionStatus::Complete, m_levelEvent.Index(), m_index);
  ProgressionTime();
}

void Analytics::LevelEvent::StepEvent::ProgressionFailed() {
  Sdk().ProgressionEvent(engine::ProgressionStatus::Fail, m_levelEvent.Index(), m_index);
  ProgressionTime();
}

void Analytics::LevelEvent::StepEvent::ProgressionTime() {
  Design("Time:" + Prefix(), SessionPlaytime() - m_sessionPlaytimeStart);
}
void Analytics::LevelEvent::StepEvent::Reset() const { Design("Reset:" + Prefix()); }
void Analytics::LevelEvent::StepEvent::Skip() const { Design("Skip:" + Prefix()); }

}  // namespace VelkorTools::OrvoManager
