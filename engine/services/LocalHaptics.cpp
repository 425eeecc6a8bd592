#include "engine/services/LocalHaptics.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

void LocalHaptics::PlayPreset(HapticPreset preset) {
  const char* name = HapticPresetName(preset);
  if (!name) {
    Log::Warning("Haptics: preset " + std::to_string(static_cast<int>(preset)) + " is not one of 0 to 9; not played");
    return;
  }
  // Filled member by member: the same object, in the same key order, as the literal {{"preset", ...}, {"name",
  // ...}} gives, without the literal's temporary arrays and their copies (haptics play on every drag and hit).
  nlohmann::ordered_json args = nlohmann::ordered_json::object();
  args.emplace("preset", static_cast<int>(preset));
  args.emplace("name", name);
  m_journal.Record(c_service, "PlayPreset", std::move(args));
}

}  // namespace engine
