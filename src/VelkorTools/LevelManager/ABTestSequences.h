#pragma once
// The A/B chooser of level sequences: an index, delivered by remote configuration and remembered on the
// device under "PPref_SequenceID", picks which candidate sequence the level manager uses. It sits on the
// level manager's object in the first scene.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::LevelManager {

namespace Levels::LevelSequences {
class LevelSequence;
}

class ABTestSequences : public engine::Component {
 public:
  static constexpr const char* m_remoteName = "SequenceID";
  static constexpr const char* m_currentLevelSequenceParam = "PPref_SequenceID";

  static void Describe(engine::TypeBuilder<ABTestSequences>& type);

  // The registered chooser, else the one on the level manager's object (found once, then kept).
  static ABTestSequences* Instance();

  // Reads the stored index (0 when absent) on every call; the process index takes it while still unread.
  int CurrentLevelSequenceIndex() const;
  void SetCurrentLevelSequenceIndex(int index) const { m_currentLevelSequenceIndex = index; }

  // After a remote update has written the index: store it and install its sequence. An index outside the
  // candidates is neither stored nor installed: the previous index comes back, with a warning.
  static void OnRemoteConfigsUpdated();
  // Forgets the stored index; the index in force becomes 0.
  void ResetSequenceIDSaved();

  const std::vector<engine::Ref<Levels::LevelSequences::LevelSequence>>& Candidates() const { return m_levelSequences; }
  std::vector<engine::Ref<Levels::LevelSequences::LevelSequence>> m_levelSequences;

  // The index in force for the whole process; −1 until the preference has been read.
  static inline int m_currentLevelSequenceIndex = -1;
  static void ResetStaticStateForTests();

 protected:
  void Awake() override;

 private:
  bool IsCandidate(int index) const { return index >= 0 && index < static_cast<int>(m_levelSequences.size()); }
  void Install(int index) const;

  static inline engine::Ref<ABTestSequences> m_instance;
  static inline int s_lastAcceptedIndex = -1;  // what a rejected remote value falls back to
};

}  // namespace VelkorTools::LevelManager
