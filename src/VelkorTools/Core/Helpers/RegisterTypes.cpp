/*
 * Enters the version check and the device watcher in the global type registry, with one Register
 * call for each class.
 */
#include "VelkorTools/Core/Helpers/RegisterTypes.h"

#include "VelkorTools/Core/Helpers/AppVersion.h"
#include "VelkorTools/Core/Helpers/Device.h"
#include "engine/reflect/TypeRegistry.h"

namespace VelkorTools::Core::Helpers {

void RegisterTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  registry.Register<AppVersion>();
  registry.Register<Device>();
}

}  // namespace VelkorTools::Core::Helpers
