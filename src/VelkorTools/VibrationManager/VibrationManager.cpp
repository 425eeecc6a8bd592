/*
 * Lets a haptic request through to the SDK services only while the stored switch is on. The
 * service is fetched from the current engine for each request, so no reference to it is kept
 * between calls.
 */
#include "VelkorTools/VibrationManager/VibrationManager.h"

#include "engine/core/Engine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/services/SdkServices.h"

namespace VelkorTools::VibrationManager {

VibrationManager::VibrationManager() { SetFrameCallbacks(0); }

void VibrationManager::Describe(engine::TypeBuilder<VibrationManager>& type) {
  type.Name("VelkorTools.VibrationManager.VibrationManager");
  type.Field("m_vibrationEnabled", &VibrationManager::m_vibrationEnabled).Private();
  type.Method("Vibrate", &VibrationManager::Vibrate).Params({"type"});
  type.Method("SwitchVibration", &VibrationManager::SwitchVibration);
}

void VibrationManager::Vibrate(engine::HapticPreset type) {
  // Tested before the lookup, so a switched-off request touches neither the engine nor its
  // services.
  if (!IsEnableInSettings()) return;
  engine::Engine::Current().GetService<engine::SdkServices>().Haptics().PlayPreset(type);
}

void VibrationManager::SwitchVibration() { m_vibrationEnabled.SetValue(!m_vibrationEnabled.Value()); }

void VibrationManager::Start() { m_vibrationEnabled.TriggerEvents(); }

}  // namespace VelkorTools::VibrationManager
