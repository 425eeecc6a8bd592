#pragma once
// Plays the haptics library's one-shot presets behind the player's switch, kept in the preference store
// under "VibrationEnabled" (absent means on). Every request reads the switch from the store, so a change
// made anywhere applies to the next one. Made on first access when no scene provides one.
#include "CindralProperty/Bool.h"
#include "VelkorTools/Core/DesignPatterns/Singleton.h"
#include "engine/services/HapticsSdk.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace VelkorTools::VibrationManager {

class VibrationManager : public Core::DesignPatterns::Singleton<VibrationManager> {
 public:
  static constexpr const char* VIBRATION_PARAM = "VibrationEnabled";

  VibrationManager();

  static void Describe(engine::TypeBuilder<VibrationManager>& type);

  // The switch's stored value.
  bool IsEnableInSettings() const { return m_vibrationEnabled.Value(); }
  // Plays the preset once while the switch is on; silently nothing while it is off.
  void Vibrate(engine::HapticPreset type);
  // Stores the opposite of the switch, raising its change events.
  void SwitchVibration();

  // The switch itself, for a settings control that listens to its change events.
  CindralProperty::Bool& VibrationEnabled() { return m_vibrationEnabled; }

 protected:
  // Listeners learn the current state once, without a write.
  void Start() override;

 private:
  CindralProperty::Bool m_vibrationEnabled{VIBRATION_PARAM, true};
};

}  // namespace VelkorTools::VibrationManager
