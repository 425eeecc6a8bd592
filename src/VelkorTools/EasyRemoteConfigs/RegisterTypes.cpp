/*
 * Enters the binder's class in the global type registry, which makes it available to reflection.
 */
#include "VelkorTools/EasyRemoteConfigs/RegisterTypes.h"

#include "VelkorTools/EasyRemoteConfigs/EasyRemoteConfig.h"
#include "engine/reflect/TypeRegistry.h"

namespace VelkorTools::EasyRemoteConfigs {

void RegisterTypes() { engine::TypeRegistry::Global().Register<EasyRemoteConfig>(); }

}  // namespace VelkorTools::EasyRemoteConfigs
