#include "engine/services/LocalHaptics.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

void LocalHaptics::PlayPreset(HapticPreset preset) {
  const char* name = HapticPresetName(preset);
  if (!name) {
    Log::Warning("Haptics: preset " + std::to_string(static_cast<int>(preset)) + " is not one of 0 to 9; not played");
    return;
  }
  m_journal.Record(c_service, "PlayPreset", {{"preset", static_cast<int>(preset)}, {"name", name}});
}

}  // namespace engine
