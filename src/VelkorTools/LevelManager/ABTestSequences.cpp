/*
 * Chooses a level sequence by index and installs it on the level manager. Awake takes the index
 * already set in the process, else the stored one, and falls back to 0 when it is out of range. A
 * remote update that passes the same check is stored and installed at once, while a rejected one
 * puts an earlier index back. The index and the last accepted one are static, so they outlive a
 * single component.
 */
#include "VelkorTools/LevelManager/ABTestSequences.h"

#include <memory>

#include "VelkorTools/EasyRemoteConfigs/OnRemoteConfigsUpdatedAttribute.h"
#include "VelkorTools/EasyRemoteConfigs/RemoteConfigAttribute.h"
#include "VelkorTools/LevelManager/LevelManager.h"
#include "VelkorTools/LevelManager/Levels/LevelSequences/LevelSequence.h"
#include "engine/core/Log.h"
#include "engine/data/Preferences.h"

namespace VelkorTools::LevelManager {

void ABTestSequences::Describe(engine::TypeBuilder<ABTestSequences>& type) {
  type.Name("VelkorTools.LevelManager.ABTestSequences");
  type.Field("m_levelSequences", &ABTestSequences::m_levelSequences).Private().Serialized();
  type.StaticField("m_currentLevelSequenceIndex", &ABTestSequences::m_currentLevelSequenceIndex)
      .Private()
      .With(std::make_shared<EasyRemoteConfigs::RemoteConfigAttribute>(m_remoteName, ""));
  type.StaticMethod("OnRemoteConfigsUpdated", &ABTestSequences::OnRemoteConfigsUpdated)
      .With(std::make_shared<EasyRemoteConfigs::OnRemoteConfigsUpdatedAttribute>());
}

void ABTestSequences::ResetStaticStateForTests() {
  m_instance.Reset();
  m_currentLevelSequenceIndex = -1;
  s_lastAcceptedIndex = -1;
}

// A missing manager is not remembered, so a later call can still find the chooser.
ABTestSequences* ABTestSequences::Instance() {
  if (m_instance) return m_instance.Get();
  LevelManager* manager = LevelManager::Instance();
  if (!manager) return nullptr;
  m_instance = manager->GetComponent<ABTestSequences>();
  return m_instance.Get();
}

int ABTestSequences::CurrentLevelSequenceIndex() const {
  const int stored = engine::Preferences::GetInt(m_currentLevelSequenceParam, 0);
  // The stored index fills in only for -1: with 2 stored and 1 already delivered, the result is 1.
  // A delivered -1 counts as not read yet.
  if (m_currentLevelSequenceIndex == -1) m_currentLevelSequenceIndex = stored;
  return m_currentLevelSequenceIndex;
}

// The list is indexed without a check, so callers must test IsCandidate first.
void ABTestSequences::Install(int index) const {
  if (LevelManager* manager = LevelManager::Instance()) {
    manager->SetLevelSequence(m_levelSequences[static_cast<size_t>(index)].Get());
  }
}

void ABTestSequences::Awake() {
  ABTestSequences* chooser = Instance();
  if (!chooser) {
    engine::Log::Warning("ABTestSequences: no level manager to install a sequence on", this);
    return;
  }
  const int index = chooser->CurrentLevelSequenceIndex();
  if (!chooser->IsCandidate(index)) {
    // A stored index of another build: treated as absent.
    engine::Log::Warning("ABTestSequences: the stored sequence index " + std::to_string(index) + " is outside 0.." +
                             std::to_string(static_cast<int>(chooser->m_levelSequences.size()) - 1) + "; using 0",
                         this);
    // Only the index in the process changes; the stored preference keeps its old number.
    m_currentLevelSequenceIndex = 0;
    // Index 0 fails only for an empty list. Nothing is installed then, and s_lastAcceptedIndex
    // stays as it was.
    if (!chooser->IsCandidate(0)) return;
  }
  s_lastAcceptedIndex = m_currentLevelSequenceIndex;
  chooser->Install(m_currentLevelSequenceIndex);
}

void ABTestSequences::OnRemoteConfigsUpdated() {
  ABTestSequences* chooser = Instance();
  if (!chooser) return;
  const int index = chooser->CurrentLevelSequenceIndex();
  if (!chooser->IsCandidate(index)) {
    // The stored index steps in only when none has been accepted in this process. With 3
    // candidates and 1 accepted, a remote 7 puts 1 back and the installed sequence stays.
    const int previous = s_lastAcceptedIndex >= 0 ? s_lastAcceptedIndex : engine::Preferences::GetInt(m_currentLevelSequenceParam, 0);
    engine::Log::Warning("ABTestSequences: the remote sequence index " + std::to_string(index) + " is outside 0.." +
                             std::to_string(static_cast<int>(chooser->m_levelSequences.size()) - 1) +
                             "; keeping " + std::to_string(previous),
                         chooser);
    m_currentLevelSequenceIndex = previous;
    return;
  }
  engine::Preferences::SetInt(m_currentLevelSequenceParam, index);
  s_lastAcceptedIndex = index;
  chooser->Install(index);
}

void ABTestSequences::ResetSequenceIDSaved() {
  engine::Preferences::DeleteKey(m_currentLevelSequenceParam);
  // The key is already deleted, so this reads the default 0. The installed sequence and
  // s_lastAcceptedIndex do not change here.
  m_currentLevelSequenceIndex = engine::Preferences::GetInt(m_currentLevelSequenceParam, 0);
}

}  // namespace VelkorTools::LevelManager
