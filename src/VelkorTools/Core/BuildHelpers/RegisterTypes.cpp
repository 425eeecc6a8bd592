/*
 * Enters the build enums and the module's three reflected classes into the global type registry.
 */
#include "VelkorTools/Core/BuildHelpers/RegisterTypes.h"

#include "VelkorTools/Core/BuildHelpers/BuildSetting.h"
#include "VelkorTools/Core/BuildHelpers/BuildSettingJSON.h"
#include "VelkorTools/Core/BuildHelpers/ScriptingSymbolManaged.h"
#include "engine/reflect/TypeRegistry.h"

namespace VelkorTools::Core::BuildHelpers {

void RegisterTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  // The enums are global, so their names carry no namespace. The pairs repeat the enum headers by
  // hand, and a new enumerator must be added in both places.
  registry.RegisterEnum<Platforms>("Platforms", {{"iOs", 0}, {"Android", 1}});
  registry.RegisterEnum<BuildTypes>("BuildTypes", {{"Development", 0}, {"UA", 1}, {"SoftLaunch", 2}, {"Launch", 3}});
  registry.Register<BuildSetting>();
  registry.Register<BuildSettingJSON>();
  registry.Register<ScriptingSymbolManaged>();
}

}  // namespace VelkorTools::Core::BuildHelpers
