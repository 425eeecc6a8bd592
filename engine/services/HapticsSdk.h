#pragma once
// The haptics library as the system calls it: play one of its one-shot presets once.
namespace engine {

enum class HapticPreset {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  RigidImpact = 7,
  SoftImpact = 8,
  None = 9,
};

// The preset's name, or null for a value outside 0 to 9.
const char* HapticPresetName(HapticPreset preset);

class HapticsSdk {
 public:
  virtual ~HapticsSdk() = default;
  // Returns at once; a value outside 0 to 9 plays nothing.
  virtual void PlayPreset(HapticPreset preset) = 0;
};

}  // namespace engine
