/*
 * Turns a haptic preset into its name through a table indexed by the enum's value.
 */
#include "engine/services/HapticsSdk.h"

namespace engine {

const char* HapticPresetName(HapticPreset preset) {
  // Order must follow the enum: 4 gives LightImpact.
  static constexpr const char* c_names[] = {"Selection",    "Success",     "Warning",     "Failure",    "LightImpact",
                                            "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact", "None"};
  const int index = static_cast<int>(preset);
  return index >= 0 && index < 10 ? c_names[index] : nullptr;
}

}  // namespace engine
