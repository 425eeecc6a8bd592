/*
 * Adds the vibration manager, the only class registered here, to the global type registry.
 */
#include "VelkorTools/VibrationManager/RegisterTypes.h"

#include "VelkorTools/VibrationManager/VibrationManager.h"
#include "engine/reflect/TypeRegistry.h"

namespace VelkorTools::VibrationManager {

void RegisterTypes() { engine::TypeRegistry::Global().Register<VibrationManager>(); }

}  // namespace VelkorTools::VibrationManager
