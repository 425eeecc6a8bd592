#pragma once
// The haptics stand-in: records each preset played in the journal (service "haptics").
#include "engine/services/HapticsSdk.h"
#include "engine/services/ServiceJournal.h"

namespace engine {

class LocalHaptics : public HapticsSdk {
 public:
  static constexpr const char* c_service = "haptics";

  explicit LocalHaptics(ServiceJournal& journal) : m_journal(journal) {}

  // A value outside 0 to 9 is not played: a warning.
  void PlayPreset(HapticPreset preset) override;

 private:
  ServiceJournal& m_journal;
};

}  // namespace engine
